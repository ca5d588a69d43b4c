// The causes of failed reads and writes of files, in the planner's words.
#include "dataset/FileErrorCauses.h"

#include <cerrno>
#include <cstring>

namespace zv {

namespace {

// The causes a read and a write share; empty for an error that needs words of its own.
std::string_view CommonCause(int error) {
  switch (error) {
    case ENOTDIR:
      return kCauseNotAFolderOnPath;
    case EISDIR:
      return kCauseIsFolder;
    case ELOOP:
      return kCauseLinkLoop;
    case ENAMETOOLONG:
      return "the name is too long";
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "your disk quota is full";
    case EROFS:
      return "the file system is read-only";
    case EIO:
      return "the disk reported an error";
    case EFBIG:
      return "the file is too large for the file system";
    case EMFILE:
    case ENFILE:
      return "too many files are open";
    case ETXTBSY:
      return "it is a program that is running";
    default:
      return {};
  }
}

// The system's own words for any other error ("Operation not supported").
std::string SystemWords(int error) {
  return std::strerror(error);
}

}  // namespace

std::string WriteFailureCause(int error) {
  if (error == ENOENT) return "its folder does not exist";
  if (error == EACCES || error == EPERM) return std::string(kCauseFolderNotWritable);
  if (const std::string_view cause = CommonCause(error); !cause.empty()) return std::string(cause);
  return SystemWords(error);
}

std::string ReadFailureCause(int error) {
  if (error == ENOENT) return {};
  if (error == EACCES || error == EPERM) return std::string(kCauseFolderNotSearchable);
  if (const std::string_view cause = CommonCause(error); !cause.empty()) return std::string(cause);
  return SystemWords(error);
}

}  // namespace zv
