// Reading and writing 8-bit text files with CR LF line ends.
#include "dataset/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "dataset/Errors.h"
#include "dataset/FileDescriptor.h"
#include "dataset/FileErrorCauses.h"

namespace zv {

namespace fs = std::filesystem;

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

namespace {

[[noreturn]] void RaiseTooLarge(const fs::path& path, const FileSizeLimit& limit) {
  throw ZorvaError("File too large to be " + std::string(limit.What) + " (more than " +
                   std::to_string(limit.MaxBytes >> 20) + " MB): " + QuotedName(path.string()));
}

// Only a regular file is a file to read or replace; a folder counts as a file that is not there.
void CheckRegular(const struct stat& status, const fs::path& path) {
  if (S_ISDIR(status.st_mode)) throw FileNotFoundError(path.string(), kCauseIsFolder);
  if (!S_ISREG(status.st_mode)) throw NotRegularFileError(path.string());
}

}  // namespace

std::string ReadFileBytes(const fs::path& path, const FileSizeLimit& limit) {
  // A pipe is never opened, since opening one waits for a writer; the type is checked again on the
  // file that was opened, in case the name was given to another file in between.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw FileNotFoundError(path.string(), ReadFailureCause(errno));
  CheckRegular(status, path);
  if (static_cast<std::uintmax_t>(status.st_size) > limit.MaxBytes) RaiseTooLarge(path, limit);
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.Valid()) {
    // The name was looked at a moment ago: a refusal now is the file's own permission.
    const int error = errno;
    throw FileNotFoundError(path.string(), error == EACCES || error == EPERM ? std::string(kCauseNotReadable)
                                                                             : ReadFailureCause(error));
  }
  if (::fstat(file.Get(), &status) != 0) throw ZorvaError("I/O error reading " + QuotedName(path.string()));
  CheckRegular(status, path);
  if (static_cast<std::uintmax_t>(status.st_size) > limit.MaxBytes) RaiseTooLarge(path, limit);

  // Read straight into the text, which has room for the file as it was opened and grows in steps of
  // 64 kB while more comes.
  constexpr std::size_t kStep = std::size_t{1} << 16;
  std::string bytes;
  std::size_t size = 0;
  bytes.resize(static_cast<std::size_t>(status.st_size) + 1);
  for (;;) {
    if (size == bytes.size()) bytes.resize(size + kStep);
    const ssize_t got = ::read(file.Get(), bytes.data() + size, bytes.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) throw ZorvaError("I/O error reading " + QuotedName(path.string()));
    if (got == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (size + static_cast<std::uintmax_t>(got) > limit.MaxBytes) RaiseTooLarge(path, limit);
    size += static_cast<std::size_t>(got);
  }
  bytes.resize(size);
  return bytes;
}

std::vector<std::string> ReadTextLines(const fs::path& path, const FileSizeLimit& limit) {
  return SplitLines(ReadFileBytes(path, limit));
}

void WriteTextLines(const fs::path& path, const std::vector<std::string>& lines) {
  std::string bytes;
  size_t size = 0;
  for (const auto& line : lines) size += line.size() + 2;
  bytes.reserve(size);
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  WriteFileBytes(path, bytes);
}

}  // namespace zv
