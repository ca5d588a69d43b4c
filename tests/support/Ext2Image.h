// A small ext2 file system, made in an image file and mounted on a folder for the life of a test: a
// file system without room reservation (fallocate), on which a disk can be filled for real.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/MountedFileSystem.h"
#include "support/TempFolder.h"

namespace zv::test {

class Ext2Image {
 public:
  // Mounts a fresh ext2 file system of `kilobytes` on `mountPoint` (an empty folder). Only an
  // administrator may mount, and only where the machine allows it: Mounted() tells.
  Ext2Image(const std::filesystem::path& mountPoint, int kilobytes) : mountPoint_(mountPoint) {
    if (::geteuid() != 0) return;
    const std::filesystem::path image = images_.Path() / "disk.img";
    const std::string quiet = " >/dev/null 2>&1";
    const std::string make = "dd if=/dev/zero of='" + image.string() +
                             "' bs=1K count=" + std::to_string(kilobytes) + quiet +
                             " && mkfs.ext2 -q -F -m 0 '" + image.string() + "'" + quiet;
    if (std::system(make.c_str()) != 0) return;
    mount_.emplace("-o loop '" + image.string() + "'", mountPoint);
    if (Mounted()) std::filesystem::remove_all(mountPoint / "lost+found");
  }
  Ext2Image(const Ext2Image&) = delete;
  Ext2Image& operator=(const Ext2Image&) = delete;

  bool Mounted() const { return mount_ && mount_->Mounted(); }

  // Fills the file system with the file `name` until no byte more fits; returns the bytes written.
  std::size_t Fill(const std::string& name) const {
    const int fd = ::open((mountPoint_ / name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::size_t written = 0;
    const std::vector<char> block(4096, 'f');
    for (std::size_t size = block.size(); fd >= 0 && size > 0;) {
      const ssize_t put = ::write(fd, block.data(), size);
      if (put > 0) {
        written += static_cast<std::size_t>(put);
      } else {
        size /= 2;  // the last blocks, to the last byte
      }
    }
    if (fd >= 0) {
      ::fsync(fd);
      ::close(fd);
    }
    return written;
  }

 private:
  TempFolder images_;
  std::filesystem::path mountPoint_;
  std::optional<MountedFileSystem> mount_;  // unmounted before the image's folder goes
};

}  // namespace zv::test
