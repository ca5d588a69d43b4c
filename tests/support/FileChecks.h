// Looking at files as the tests of the readers and writers need: a file's permission bits and inode, the
// names in a folder, the message of the error an action raises, and a folder made read-only for the length
// of a test.
#pragma once

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "dataset/Errors.h"

namespace zv::test {

// The permission bits of the file or link itself.
inline mode_t ModeOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status.st_mode & 07777;
}

// The inode of the file or link itself: the same inode after a write is the same file, written in place.
inline ino_t InodeOf(const std::filesystem::path& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
  return status.st_ino;
}

// The names in the folder, of every kind of file, in order.
inline std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The message of the error `action` raises, or "" when it raises none.
template <class Action>
std::string MessageOf(Action action) {
  try {
    action();
  } catch (const ZorvaError& error) {
    return error.what();
  }
  return "";
}

// Gives a folder a mode for the life of a test and then 0755 again, so that it can be removed.
class FolderMode {
 public:
  FolderMode(std::filesystem::path path, mode_t mode) : path_(std::move(path)) {
    ::chmod(path_.c_str(), mode);
  }
  ~FolderMode() { ::chmod(path_.c_str(), 0755); }
  FolderMode(const FolderMode&) = delete;
  FolderMode& operator=(const FolderMode&) = delete;

 private:
  std::filesystem::path path_;
};

}  // namespace zv::test
