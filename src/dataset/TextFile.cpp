// Reading and writing 8-bit text files with CR LF line ends.
#include "dataset/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>

#include "dataset/Errors.h"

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

// An open file descriptor, closed when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }
  bool Valid() const { return fd_ >= 0; }
  // Closes the file and tells whether the close (which may report a late write error) succeeded.
  bool Close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

[[noreturn]] void RaiseTooLarge(const fs::path& path, const FileSizeLimit& limit) {
  throw ZorvaError("File too large to be " + std::string(limit.What) + " (more than " +
                   std::to_string(limit.MaxBytes >> 20) + " MB): " + path.string());
}

[[noreturn]] void RaiseCannotWrite(const fs::path& path) {
  throw ZorvaError("Cannot write file: " + path.string());
}

// Only a regular file is a file to read or replace; a folder counts as a file that is not there.
void CheckRegular(const struct stat& status, const fs::path& path) {
  if (S_ISDIR(status.st_mode)) throw FileNotFoundError(path.string());
  if (!S_ISREG(status.st_mode)) throw NotRegularFileError(path.string());
}

}  // namespace

std::string ReadFileBytes(const fs::path& path, const FileSizeLimit& limit) {
  // A pipe is never opened, since opening one waits for a writer; the type is checked again on the
  // file that was opened, in case the name was given to another file in between.
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) throw FileNotFoundError(path.string());
  CheckRegular(status, path);
  if (static_cast<std::uintmax_t>(status.st_size) > limit.MaxBytes) RaiseTooLarge(path, limit);
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (!file.Valid()) throw FileNotFoundError(path.string());
  if (::fstat(file.Get(), &status) != 0) throw ZorvaError("I/O error reading " + path.string());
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
    if (got < 0) throw ZorvaError("I/O error reading " + path.string());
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

namespace {

// A write permission of the platform is not enough: an administrator may write every file, yet a file
// or folder without any write bit was made read-only by its owner and is kept so.
bool MayWrite(const fs::path& path, const struct stat& status) {
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  const int wanted = S_ISDIR(status.st_mode) ? (W_OK | X_OK) : W_OK;
  return ::faccessat(AT_FDCWD, path.c_str(), wanted, AT_EACCESS) == 0;
}

// The file a name stands for: links are followed as writing into the name would follow them, and the
// last name found is the one to replace.
fs::path FollowLinks(const fs::path& path) {
  fs::path current = path;
  for (int depth = 0; depth < 40; ++depth) {
    struct stat status {};
    if (::lstat(current.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return current;
    std::error_code ec;
    const fs::path target = fs::read_symlink(current, ec);
    if (ec) RaiseCannotWrite(path);
    current = target.is_absolute() ? target : current.parent_path() / target;
  }
  RaiseCannotWrite(path);  // a loop of links
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t put = ::write(fd, bytes.data(), bytes.size());
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
  }
  return true;
}

// A name no file has yet, next to the target and telling whose it is: "." + the target's name (cut so the
// whole name stays within the 255 bytes a name may have) + ".tmp-" and eight random characters.
std::string TemporaryName(const std::string& targetName, std::mt19937_64& random) {
  constexpr std::size_t kMaxKept = 200;
  std::size_t kept = std::min(targetName.size(), kMaxKept);
  // Not inside a UTF-8 character.
  while (kept > 0 && kept < targetName.size() &&
         (static_cast<unsigned char>(targetName[kept]) & 0xC0) == 0x80)
    --kept;
  std::string name;
  name.reserve(kept + 14);
  name += '.';
  name.append(targetName, 0, kept);
  name += ".tmp-";
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  for (int i = 0; i < 8; ++i) name += kLetters[random() % kLetters.size()];
  return name;
}

enum class Replaced { Yes, NoFileInFolder, OwnerNotKept };

// Writes a new temporary file in the target's folder and renames it over the target. `old` is the
// target's status when it exists.
Replaced ReplaceThroughTemporary(const fs::path& target, const struct stat* old, std::string_view bytes,
                                 const fs::path& shown) {
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  std::mt19937_64 random(std::random_device{}());
  fs::path temporary;
  int fd = -1;
  // A replaced file's content is never readable by more than the file was: the temporary file starts
  // as the owner's alone. A new file gets what the user's file-creation mask gives.
  const mode_t startMode = old != nullptr ? S_IRUSR | S_IWUSR : 0666;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = folder / TemporaryName(target.filename().string(), random);
    // O_EXCL makes a new file or fails: a link or file planted under the name is never written through.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, startMode);
    if (fd >= 0) break;
    if (errno == EEXIST || errno == EINTR) continue;
    if (errno == EACCES || errno == EPERM) return Replaced::NoFileInFolder;
    RaiseCannotWrite(shown);
  }
  if (fd < 0) RaiseCannotWrite(shown);
  Descriptor file(fd);
  struct Remover {
    const fs::path& path;
    bool keep = false;
    ~Remover() {
      if (!keep) ::unlink(path.c_str());
    }
  } remover{temporary};

  if (old != nullptr) {
    struct stat made {};
    if (::fstat(file.Get(), &made) != 0) RaiseCannotWrite(shown);
    if ((made.st_uid != old->st_uid || made.st_gid != old->st_gid) &&
        ::fchown(file.Get(), old->st_uid, old->st_gid) != 0)
      return Replaced::OwnerNotKept;
    if (::fchmod(file.Get(), old->st_mode & 07777) != 0) RaiseCannotWrite(shown);
  }
  if (!WriteAll(file.Get(), bytes) || ::fsync(file.Get()) != 0 || !file.Close()) RaiseCannotWrite(shown);
  if (::rename(temporary.c_str(), target.c_str()) != 0) RaiseCannotWrite(shown);
  remover.keep = true;
  return Replaced::Yes;
}

// Writes over the file itself, keeping its owner, permissions, links and every name it has. The space is
// reserved first where the file system allows, so that a full disk stops the write before it begins.
void WriteInPlace(const fs::path& target, const struct stat& old, std::string_view bytes,
                  const fs::path& shown) {
  Descriptor file(::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!file.Valid()) RaiseCannotWrite(shown);
  struct stat opened {};
  if (::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != old.st_dev ||
      opened.st_ino != old.st_ino)
    RaiseCannotWrite(shown);
  if (!bytes.empty() &&
      ::fallocate(file.Get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      errno == ENOSPC)
    RaiseCannotWrite(shown);
  if (!WriteAll(file.Get(), bytes) || ::ftruncate(file.Get(), static_cast<off_t>(bytes.size())) != 0 ||
      ::fsync(file.Get()) != 0 || !file.Close())
    RaiseCannotWrite(shown);
}

}  // namespace

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  const fs::path target = FollowLinks(path);
  struct stat old {};
  const bool exists = ::lstat(target.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) RaiseCannotWrite(path);
  if (exists) {
    if (S_ISDIR(old.st_mode)) RaiseCannotWrite(path);
    if (!S_ISREG(old.st_mode)) throw NotRegularFileError(path.string());
    if (!MayWrite(target, old)) throw ZorvaError("File is not writable: " + path.string());
  }
  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  struct stat folderStatus {};
  const bool folderWritable = ::stat(folder.c_str(), &folderStatus) == 0 && S_ISDIR(folderStatus.st_mode) &&
                              MayWrite(folder, folderStatus);
  if (folderWritable &&
      ReplaceThroughTemporary(target, exists ? &old : nullptr, bytes, path) == Replaced::Yes)
    return;
  if (!exists) RaiseCannotWrite(path);
  WriteInPlace(target, old, bytes, path);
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
