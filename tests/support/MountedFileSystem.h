// A file system mounted on a folder for the life of a test (a small tmpfs, an image file), unmounted after
// it, lazily where a file on it is still open.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zv::test {

class MountedFileSystem {
 public:
  // Runs "mount ARGUMENTS MOUNTPOINT" ("-t tmpfs -o ro,size=64k tmpfs", "-o loop IMAGE"). Only an
  // administrator may mount, and only where the machine allows it: Mounted() tells.
  MountedFileSystem(const std::string& arguments, const std::filesystem::path& mountPoint)
      : mountPoint_(mountPoint) {
    if (::geteuid() != 0) return;
    mounted_ = std::system(("mount " + arguments + " '" + mountPoint.string() + "'" + kQuiet).c_str()) == 0;
  }
  ~MountedFileSystem() {
    if (mounted_ && std::system(("umount '" + mountPoint_.string() + "'" + kQuiet).c_str()) != 0)
      std::system(("umount -l '" + mountPoint_.string() + "'" + kQuiet).c_str());
  }
  MountedFileSystem(const MountedFileSystem&) = delete;
  MountedFileSystem& operator=(const MountedFileSystem&) = delete;

  bool Mounted() const { return mounted_; }

 private:
  static constexpr const char* kQuiet = " >/dev/null 2>&1";
  std::filesystem::path mountPoint_;
  bool mounted_ = false;
};

}  // namespace zv::test
