// Writing a file whole or not at all: a new file renamed over the target, or, where no file can be made
// next to it (or the new file could not be given all the old one had), the target written over in place,
// under its lock, with its room secured first and its old bytes put back on any failure.
#include <acl/libacl.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dataset/Errors.h"
#include "dataset/FileDescriptor.h"
#include "dataset/FileErrorCauses.h"
#include "dataset/LockWait.h"
#include "dataset/StandardStreams.h"
#include "dataset/TextFile.h"
#include "dataset/WriterSystemCalls.h"

namespace zv {

namespace {

namespace fs = std::filesystem;

// The message names the cause in the planner's words: "Cannot write file (the disk is full): PATH".
[[noreturn]] void RaiseCannotWrite(const fs::path& path, std::string_view cause) {
  throw ZorvaError("Cannot write file (" + std::string(cause) + "): " + QuotedName(path.string()));
}

// A call that failed with `error` (errno, read at once: the clean-up on the way out may change it).
[[noreturn]] void RaiseCannotWrite(const fs::path& path, int error) {
  RaiseCannotWrite(path, WriteFailureCause(error));
}

// A write in place failed and so did putting the old content back: the file may hold part of each.
[[noreturn]] void RaiseNotPutBack(const fs::path& path) {
  throw ZorvaError("Cannot write file, nor put its old content back (it may be damaged): " +
                   QuotedName(path.string()));
}

// ---- Finding the file to write, links followed ----

// Where a file is written: its folder, open, and its name in that folder, which is no link; or a stream
// the program has open (its standard output, or any descriptor the shell gave it), named through the
// system's folder of the program's descriptors (/dev/stdout, /dev/fd/N, /proc/self/fd/N).
struct WritePlace {
  FileDescriptor Folder;  // opened as a path only: it may be a folder the user may not read
  std::string Name;
  bool Exists = false;
  struct stat Status {};  // of the file, when it exists
  int Stream = -1;        // the descriptor, for a stream
};

// The links the system follows in one path at most.
constexpr int kMaxLinks = 40;

// Whether a link may be followed for this user, as the system's protection of links in shared folders
// decides it where the protection is on: the link belongs to the user or to the folder's owner, or the
// folder is not both sticky and writable for everybody (as /tmp is). Otherwise another user may have
// put the link there, pointing at any file this user may write.
bool FollowedForThisUser(const struct stat& folder, const struct stat& link) {
  if (link.st_uid == ::geteuid()) return true;
  if ((folder.st_mode & (S_ISVTX | S_IWOTH)) != (S_ISVTX | S_IWOTH)) return true;
  return link.st_uid == folder.st_uid;
}

// Puts the names of `path` ("/" separated, empty names left out) in front of `rest`, in their order.
void PutInFront(std::deque<std::string>& rest, std::string_view path) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
  rest.insert(rest.begin(), names.begin(), names.end());
}

std::string ReadLinkAt(int folder, const std::string& name, const fs::path& shown) {
  std::string target(256, '\0');
  for (;;) {
    const ssize_t length = ::readlinkat(folder, name.c_str(), target.data(), target.size());
    if (length < 0) RaiseCannotWrite(shown, errno);
    if (static_cast<std::size_t>(length) < target.size()) {
      target.resize(static_cast<std::size_t>(length));
      return target;
    }
    target.resize(target.size() * 2);
  }
}

// Opens a folder on the way to the file written at `path`.
FileDescriptor OpenFolderPath(int from, const char* name, const fs::path& path) {
  FileDescriptor folder(::openat(from, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
  if (!folder.Valid()) RaiseCannotWrite(path, errno);
  return folder;
}

// A name that names a folder (it ends in "/", or its links lead to one so named): no file can be written
// there. Where a name on the way is a file ("ex.txt/" of a file ex.txt), that is what is in the way.
[[noreturn]] void RaiseFolderName(const fs::path& path) {
  struct stat status {};
  const bool fileOnTheWay = ::stat(path.c_str(), &status) != 0 && errno == ENOTDIR;
  RaiseCannotWrite(path, fileOnTheWay ? kCauseNotAFolderOnPath : kCauseIsFolder);
}

// Whether `folder` is the system's folder of this program's open descriptors (/proc/self/fd, or the
// calling thread's, which lists the same descriptors).
bool IsDescriptorFolder(int folder) {
  struct stat status {};
  if (::fstat(folder, &status) != 0) return false;
  for (const char* descriptors : {"/proc/self/fd", "/proc/thread-self/fd"}) {
    struct stat own {};
    if (::stat(descriptors, &own) == 0 && own.st_dev == status.st_dev && own.st_ino == status.st_ino)
      return true;
  }
  return false;
}

bool IsOnProcessFileSystem(int folder) {
  constexpr unsigned long kProcFileSystem = 0x9FA0;  // PROC_SUPER_MAGIC
  struct statfs system {};
  return ::fstatfs(folder, &system) == 0 && static_cast<unsigned long>(system.f_type) == kProcFileSystem;
}

// The descriptor a name of the descriptors' folder stands for ("1"), when it is one.
std::optional<int> DescriptorNumber(std::string_view name) {
  int number = -1;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (ec != std::errc() || end != name.data() + name.size() || number < 0) return std::nullopt;
  return number;
}

// Walks the path name by name as the system would, following every link on the way (in the folders and
// at the end) itself, so that each link is checked before it is followed and the file found is the one
// written: the folder stays open, and every later step works inside it.
WritePlace FindWritePlace(const fs::path& path) {
  const std::string& text = path.native();
  // A name that ends in "/" is a folder's.
  if (text.empty() || text.back() == '/') RaiseFolderName(path);
  std::deque<std::string> rest;
  PutInFront(rest, text);
  const bool absolute = text.front() == '/';
  FileDescriptor folder = OpenFolderPath(AT_FDCWD, absolute ? "/" : ".", path);
  fs::path reached = absolute ? "/" : "";  // the folder as reached, for messages
  int links = 0;
  while (!rest.empty()) {
    const std::string name = std::move(rest.front());
    rest.pop_front();
    const bool last = rest.empty();
    if (name == "." || name == "..") {
      if (last) RaiseCannotWrite(path, kCauseIsFolder);
      if (name == "..") folder = OpenFolderPath(folder.Get(), "..", path);
      reached /= name;
      continue;
    }
    // A stream the program has open is written where it leads, never replaced by a file: the link the
    // system shows for it names a file, a pipe or a terminal.
    if (last && IsDescriptorFolder(folder.Get()))
      if (const auto stream = DescriptorNumber(name))
        return WritePlace{std::move(folder), name, false, {}, *stream};
    struct stat status {};
    if (::fstatat(folder.Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      // Another program's stream (/proc/PID/fd/N) leads to a pipe or a socket through a link whose text,
      // "pipe:[...]", names nothing: it is no file to write.
      if (last && errno == ENOENT && IsOnProcessFileSystem(folder.Get()))
        throw NotRegularFileError(path.string());
      if (last && errno == ENOENT) return WritePlace{std::move(folder), name, false, {}};
      // A folder on the way that may not be searched: the name in it cannot even be looked at.
      RaiseCannotWrite(path,
                       errno == EACCES ? std::string(kCauseFolderNotSearchable) : WriteFailureCause(errno));
    }
    if (S_ISLNK(status.st_mode)) {
      struct stat folderStatus {};
      if (++links > kMaxLinks) RaiseCannotWrite(path, kCauseLinkLoop);
      if (::fstat(folder.Get(), &folderStatus) != 0) RaiseCannotWrite(path, errno);
      if (!FollowedForThisUser(folderStatus, status))
        throw ZorvaError("Link not followed (another user's link in a shared folder): " +
                         QuotedName((reached / name).string()));
      const std::string targetName = ReadLinkAt(folder.Get(), name, path);
      // A link that names a folder ("/", "dir/") leaves no file to write.
      if (targetName.empty() || (last && targetName.back() == '/')) RaiseFolderName(path);
      PutInFront(rest, targetName);
      if (targetName.front() == '/') {
        folder = OpenFolderPath(AT_FDCWD, "/", path);
        reached = "/";
      }
      continue;
    }
    if (last) return WritePlace{std::move(folder), name, true, status};
    if (!S_ISDIR(status.st_mode)) RaiseCannotWrite(path, kCauseNotAFolderOnPath);
    folder = OpenFolderPath(folder.Get(), name.c_str(), path);
    reached /= name;
  }
  RaiseCannotWrite(path, kCauseIsFolder);  // the links lead to a folder
}

// ---- Writing into a stream ----

// Writes into a stream the program has open, at its position as the shell opened it (at its end where the
// shell appends, ">>"), so that what the stream held before, and what the program says on its other
// stream into the same file, stay. A stream is not replaced and not written whole or not at all: a
// failure part-way leaves what was written. A pipe whose reader has gone is an error of the write (the
// signal it raises is taken here), not the end of the program.
void WriteToStream(int stream, std::string_view bytes, const fs::path& shown) {
  const int flags = ::fcntl(stream, F_GETFL);
  // Not open, one of the program's own look-ups of a path, or the program's /dev/null over a stream the
  // shell closed: no stream.
  if (flags < 0 || (flags & O_PATH) != 0 || ClosedAtStart(stream))
    RaiseCannotWrite(shown, "the program has no stream " + std::to_string(stream) + " open");
  if ((flags & O_ACCMODE) == O_RDONLY) RaiseCannotWrite(shown, "the stream is open for reading only");

  sigset_t pipeSignal;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &before);
  sigset_t pending;
  sigpending(&pending);
  const bool pendingBefore = sigismember(&pending, SIGPIPE) == 1;
  int error = 0;
  while (!bytes.empty()) {
    const ssize_t put = ::write(stream, bytes.data(), bytes.size());
    if (put > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(put));
      continue;
    }
    if (put < 0 && errno == EINTR) continue;
    if (put < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // A stream the shell made non-blocking: wait until it takes bytes again.
      pollfd ready{stream, POLLOUT, 0};
      if (::poll(&ready, 1, -1) >= 0 || errno == EINTR) continue;
    }
    error = put == 0 ? EIO : errno;
    break;
  }
  if (error == EPIPE && !pendingBefore) {
    const timespec none{0, 0};
    while (sigtimedwait(&pipeSignal, nullptr, &none) < 0 && errno == EINTR) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  if (error == EPIPE) RaiseCannotWrite(shown, "the pipe's reader has closed it");
  if (error != 0) RaiseCannotWrite(shown, error);
}

// The attributes of a file or folder that no permission overrides: an append-only file may only grow, an
// immutable one not change at all (chattr +a, +i), whoever writes. `name` is "" for the folder itself.
// Empty when neither is set, or the file system has no such attributes.
std::string_view AttributeInTheWay(int folder, const char* name, bool isFolder) {
  struct statx status {};
  if (::statx(folder, name, AT_SYMLINK_NOFOLLOW | (*name == '\0' ? AT_EMPTY_PATH : 0), 0, &status) != 0)
    return {};
  const auto set = [&](std::uint64_t attribute) {
    return (status.stx_attributes_mask & attribute) != 0 && (status.stx_attributes & attribute) != 0;
  };
  if (set(STATX_ATTR_IMMUTABLE)) return isFolder ? "its folder is immutable" : "the file is immutable";
  if (set(STATX_ATTR_APPEND)) return isFolder ? "its folder is append-only" : "the file is append-only";
  return {};
}

// A write permission of the platform is not enough: an administrator may write every file, yet a file
// or folder without any write bit was made read-only by its owner and is kept so. `name` is "." for the
// folder itself. Gives 0 when it may be written, otherwise why not (EACCES, EROFS, ...).
int WhyNotWritable(int folder, const char* name, const struct stat& status) {
  if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return EACCES;
  const int wanted = S_ISDIR(status.st_mode) ? (W_OK | X_OK) : W_OK;
  return ::faccessat(folder, name, wanted, AT_EACCESS) == 0 ? 0 : errno;
}

// ---- Writing ----

bool WriteAllAt(const WriterSystemCalls& calls, int file, std::string_view bytes, off_t offset) {
  while (!bytes.empty()) {
    const ssize_t put = calls.PWrite(file, bytes.data(), bytes.size(), offset);
    if (put < 0 && errno == EINTR) continue;
    if (put == 0) errno = EIO;  // no byte taken: the disk gives no reason
    if (put <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(put));
    offset += put;
  }
  return true;
}

bool ReadAllAt(const WriterSystemCalls& calls, int file, std::string& bytes, off_t offset) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = calls.PRead(file, bytes.data() + done, bytes.size() - done, offset);
    if (got < 0 && errno == EINTR) continue;
    if (got == 0) errno = 0;  // the file became shorter: another program changed it
    if (got <= 0) return false;
    done += static_cast<std::size_t>(got);
    offset += got;
  }
  return true;
}

// Closes a file the writer wrote: a late write error may show only here.
bool CloseWritten(const WriterSystemCalls& calls, FileDescriptor& file) {
  return calls.Close(file.Release()) == 0;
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

// Makes a rename in the folder last through a crash. A folder the user may not read cannot be opened to
// be synced, and a file system that cannot sync a folder says so: neither is a failure of the write.
void SyncFolder(const WriterSystemCalls& calls, const WritePlace& place, const fs::path& shown) {
  FileDescriptor folder(::openat(place.Folder.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder.Valid()) return;
  if (calls.FSync(folder.Get()) != 0 && errno != EINVAL && errno != EOPNOTSUPP && errno != ENOTSUP)
    RaiseCannotWrite(shown, errno);
}

// ---- What a replaced file has besides its bytes ----

bool NotSupported(int error) {
  return error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS;
}

// The replaced file, opened as a path only (it may be a file the user may write but not read), with its
// status as it is now and its name under /proc/self/fd for the calls that read attributes by name: that
// name leads to this very file, whatever happens to the folder meanwhile.
struct ReplacedFile {
  FileDescriptor File;
  struct stat Status {};
  std::string ProcName;
};

ReplacedFile OpenReplacedFile(const WritePlace& place, const fs::path& shown) {
  ReplacedFile old;
  old.File.Reset(::openat(place.Folder.Get(), place.Name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  // Gone, or something else under the name since it was looked at: nothing is written.
  if (!old.File.Valid() || ::fstat(old.File.Get(), &old.Status) != 0 || !S_ISREG(old.Status.st_mode))
    RaiseCannotWrite(shown, kCauseChanged);
  old.ProcName = "/proc/self/fd/" + std::to_string(old.File.Get());
  return old;
}

// The new file takes the replaced file's access ACL, so that it gives no more than the old one did: not
// the group's bits for the ACL's mask (a named user's read access would become the whole group's), nor
// the entries of a folder's default ACL that the new file took at its creation. False when the ACL
// cannot be read or given; a file system without ACLs has only the permission bits, which the caller
// gives.
bool KeepAccessAcl(const WriterSystemCalls& calls, const ReplacedFile& old, int file) {
  const acl_t acl = calls.AclGetFile(old.ProcName.c_str());
  if (acl == nullptr) return NotSupported(errno);
  const int error = calls.AclSetFd(file, acl) == 0 ? 0 : errno;
  const bool plain = ::acl_equiv_mode(acl, nullptr) == 0;  // no more than the permission bits
  ::acl_free(acl);
  return error == 0 || (NotSupported(error) && plain);
}

// Reads a list or value whose size may change between the call that measures it and the one that reads
// it: `read(buffer, size)` as the xattr calls (size 0 measures). Returns false on an error (errno set).
template <class Read>
bool ReadSized(std::string& bytes, Read read) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    const ssize_t got = read(bytes.data(), bytes.size());
    // A read into no room only measures: what grew from nothing since is read again.
    if (got >= 0 && static_cast<std::size_t>(got) <= bytes.size()) {
      bytes.resize(static_cast<std::size_t>(got));
      return true;
    }
    if (got < 0 && errno != ERANGE) return false;
  }
  return false;
}

// The new file takes every extended attribute of the replaced one ("user." attributes, security labels,
// and any other the user may read); the ACLs are the ACL calls' own. False when one cannot be read or
// given.
bool KeepExtendedAttributes(const WriterSystemCalls& calls, const ReplacedFile& old, int file) {
  const char* from = old.ProcName.c_str();
  std::string names;
  if (!ReadSized(names, [&](char* buffer, std::size_t size) { return calls.ListXattr(from, buffer, size); }))
    return NotSupported(errno);  // a file system without extended attributes: there are none to keep
  for (std::size_t start = 0; start < names.size();) {
    const std::string name(names.c_str() + start);
    start += name.size() + 1;
    if (name.empty() || name == "system.posix_acl_access" || name == "system.posix_acl_default") continue;
    std::string value;
    if (!ReadSized(value, [&](char* buffer, std::size_t size) {
          return calls.GetXattr(from, name.c_str(), buffer, size);
        })) {
      if (errno == ENODATA) continue;  // removed since the list was read
      return false;
    }
    if (calls.FSetXattr(file, name.c_str(), value.data(), value.size(), 0) != 0) return false;
  }
  return true;
}

// The inode flags a replaced file keeps (chattr's letters): s, u, c (compressed), S (synchronous), d (no
// dump), A (no access time), m (not compressed), t, j (data journalled), C (no copy on write), P and x.
// Those of a file that cannot be replaced at all (i immutable, a append-only) never reach here; those the
// file system sets itself (e extents, N inline data, E encrypted, V verity, I index) are the new file's own.
constexpr int kKeptInodeFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL |
                                FS_NOATIME_FL | FS_NOCOMP_FL | FS_NOTAIL_FL | FS_JOURNAL_DATA_FL |
                                FS_NOCOW_FL | FS_PROJINHERIT_FL | FS_DAX_FL;

bool NoInodeFlags(int error) {
  return NotSupported(error) || error == ENOTTY || error == EINVAL;
}

// The new file, still empty (no copy on write and compression take effect only so), takes the replaced
// file's inode flags. The flags are read through a descriptor of the file open for reading, or for
// writing where it may not be read (the writer only replaces a file it may write). False when they cannot
// be read or given; a file system without inode flags has none to keep.
bool KeepInodeFlags(const WriterSystemCalls& calls, const ReplacedFile& old, int file) {
  FileDescriptor flagsOf;
  for (const int mode : {O_RDONLY, O_WRONLY}) {
    flagsOf.Reset(::open(old.ProcName.c_str(), mode | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (flagsOf.Valid()) break;
  }
  if (!flagsOf.Valid()) return false;
  int oldFlags = 0;
  if (calls.GetInodeFlags(flagsOf.Get(), &oldFlags) != 0) return NoInodeFlags(errno);
  int newFlags = 0;
  if (calls.GetInodeFlags(file, &newFlags) != 0) return (oldFlags & kKeptInodeFlags) == 0;
  const int wanted = (newFlags & ~kKeptInodeFlags) | (oldFlags & kKeptInodeFlags);
  return wanted == newFlags || calls.SetInodeFlags(file, &wanted) == 0;
}

enum class Replaced { Yes, NoFileInFolder, OwnerNotKept, AttributesNotKept };

// Writes a new temporary file in the target's folder, syncs it, renames it over the target and syncs
// the folder.
Replaced ReplaceThroughTemporary(const WritePlace& place, std::string_view bytes, const fs::path& shown) {
  const WriterSystemCalls& calls = CurrentWriterCalls();
  std::mt19937_64 random(std::random_device{}());
  std::string temporary;
  int fd = -1;
  // A replaced file's content is never readable by more than the file was: the temporary file starts
  // as the owner's alone. A new file gets what the user's file-creation mask gives.
  const mode_t startMode = place.Exists ? S_IRUSR | S_IWUSR : 0666;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = TemporaryName(place.Name, random);
    // O_EXCL makes a new file or fails: a link or file planted under the name is never written through.
    fd = calls.OpenAt(place.Folder.Get(), temporary.c_str(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, startMode);
    if (fd >= 0) break;
    if (errno == EEXIST || errno == EINTR) continue;
    if (errno == EACCES || errno == EPERM) return Replaced::NoFileInFolder;
    RaiseCannotWrite(shown, errno);
  }
  if (fd < 0) RaiseCannotWrite(shown, errno);
  FileDescriptor file(fd);
  struct Remover {
    int folder;
    const std::string& name;
    bool keep = false;
    ~Remover() {
      if (!keep) ::unlinkat(folder, name.c_str(), 0);
    }
  } remover{place.Folder.Get(), temporary};

  if (place.Exists) {
    // The new file takes the old one's owner, group, ACL, extended attributes, inode flags and permission
    // bits, in this order: the ACL before the bits, since the bits of a file with an ACL set its mask, and
    // the ACL leaves the new file at no moment readable by more than the old one. Where any of them cannot be
    // given, the old file is written in place instead, which keeps all it has.
    const ReplacedFile old = OpenReplacedFile(place, shown);
    struct stat made {};
    if (::fstat(file.Get(), &made) != 0) RaiseCannotWrite(shown, errno);
    if ((made.st_uid != old.Status.st_uid || made.st_gid != old.Status.st_gid) &&
        calls.FChown(file.Get(), old.Status.st_uid, old.Status.st_gid) != 0)
      return Replaced::OwnerNotKept;
    if (!KeepAccessAcl(calls, old, file.Get()) || !KeepExtendedAttributes(calls, old, file.Get()) ||
        !KeepInodeFlags(calls, old, file.Get()))
      return Replaced::AttributesNotKept;
    if (calls.FChmod(file.Get(), old.Status.st_mode & 07777) != 0) RaiseCannotWrite(shown, errno);
  }
  if (!WriteAllAt(calls, file.Get(), bytes, 0) || calls.FSync(file.Get()) != 0 || !CloseWritten(calls, file))
    RaiseCannotWrite(shown, errno);
  if (calls.RenameAt(place.Folder.Get(), temporary.c_str(), place.Folder.Get(), place.Name.c_str()) != 0)
    RaiseCannotWrite(shown, errno);
  remover.keep = true;
  SyncFolder(calls, place, shown);
  return Replaced::Yes;
}

// File systems that write every change of a file to new room (copy on write, or a log). Writing over a
// file there needs free space even where the file had its room, and putting the old bytes back needs
// it again, so a full disk could leave the file half written whatever the writer does.
struct CopyOnWriteSystem {
  unsigned long Magic;  // the file system's type, as statfs gives it
  std::string_view Name;
};
constexpr CopyOnWriteSystem kCopyOnWrite[] = {
    {0x9123683EUL, "btrfs"}, {0x2FC12FC1UL, "ZFS"}, {0xCA451A4EUL, "bcachefs"}, {0x3434UL, "NILFS"}};

// Takes the file's exclusive lock (flock), waiting while another writer holds it, up to
// kLockWaitMilliseconds of pauses. The thread's observer (the window's) is told of every pause and may
// give up, which leaves the file untouched. A file system that has no such locks is written without one.
void LockForWriting(const WriterSystemCalls& calls, int file, const fs::path& shown) {
  LockWaitObserver* const observer = ObservedLockWaits::Current();
  bool observed = false;
  const auto ended = [&](bool locked) {
    if (observed) observer->WaitEnded(locked);
  };
  // The pauses grow to 100 ms; a window that shows the wait handles its events between two pauses, so
  // there they grow to 20 ms only, and the window answers as fast as a person looks.
  const int longestPause = observer != nullptr ? 20 : 100;
  int waited = 0;
  int pause = 1;
  for (;;) {
    if (calls.Flock(file, LOCK_EX | LOCK_NB) == 0) return ended(true);
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK) return ended(true);
    if (waited >= kLockWaitMilliseconds) {
      ended(false);
      throw ZorvaError("File is being written by another program (it stayed locked for " +
                       std::to_string(kLockWaitMilliseconds / 1000) + " s): " + QuotedName(shown.string()));
    }
    calls.PauseMilliseconds(pause);
    waited += pause;
    pause = std::min(pause * 2, longestPause);
    if (observer != nullptr) {
      observed = true;
      if (!observer->KeepWaiting(shown, waited, kLockWaitMilliseconds)) {
        ended(false);
        throw ZorvaError(
            "Writing cancelled while another program kept the file locked (the file is left as it was): " +
            QuotedName(shown.string()));
      }
    }
  }
}

// Writes over the file itself, keeping its owner, permissions, ACL, attributes, links and every name it
// has, so that it ends with its old or its whole new content whatever fails (a kill or a power loss
// part-way can leave part of each: only a write through a new file is whole against them):
// 0. the file's lock is taken, so that other writers in place wait until this one is done;
// 1. the bytes of the file that the new content will cover are read and kept;
// 2. the room is secured: those bytes are written over themselves (which gives a gap in a sparse file,
//    or a block shared with a copy, room of its own), the file is extended with the new content's end
//    where it grows, and all is synced, so that a file system that allocates late reports a full disk
//    now; a failure here cuts the file back to its old length and leaves its bytes as they were;
// 3. the new bytes are written and synced and the file is cut to its new length and synced again; a
//    failure before the cut writes the old bytes back and cuts the file to its old length.
// A copy-on-write file system is refused before anything is written: there no room can be secured.
void WriteInPlace(const WritePlace& place, std::string_view bytes, const fs::path& shown) {
  const WriterSystemCalls& calls = CurrentWriterCalls();
  FileDescriptor file(calls.OpenAt(place.Folder.Get(), place.Name.c_str(),
                                   O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0));
  if (!file.Valid()) {
    if (errno == EACCES && ::faccessat(place.Folder.Get(), place.Name.c_str(), R_OK, AT_EACCESS) != 0)
      throw ZorvaError("Cannot write file in place, since it may not be read: " + QuotedName(shown.string()));
    RaiseCannotWrite(shown, errno == EACCES || errno == EPERM ? std::string(kCauseFileNotWritable)
                                                              : WriteFailureCause(errno));
  }
  // Writers in place take turns: the old bytes are read and the new ones written under the lock, so that
  // two of them never blend their contents. The lock goes with the file's closing.
  LockForWriting(calls, file.Get(), shown);
  struct stat opened {};
  if (::fstat(file.Get(), &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_dev != place.Status.st_dev ||
      opened.st_ino != place.Status.st_ino)
    RaiseCannotWrite(shown, kCauseChanged);
  struct statfs system {};
  if (calls.FStatFs(file.Get(), &system) != 0) RaiseCannotWrite(shown, errno);
  for (const CopyOnWriteSystem& cow : kCopyOnWrite)
    if (static_cast<unsigned long>(system.f_type) == cow.Magic)
      throw ZorvaError("Cannot write file in place on a copy-on-write file system (" + std::string(cow.Name) +
                       "): " + QuotedName(shown.string()));

  const off_t oldSize = opened.st_size;
  const off_t newSize = static_cast<off_t>(bytes.size());
  const bool grows = newSize > oldSize;
  std::string old(static_cast<std::size_t>(std::min(oldSize, newSize)), '\0');
  if (!ReadAllAt(calls, file.Get(), old, 0))
    RaiseCannotWrite(shown, errno == 0 ? std::string(kCauseChanged) : WriteFailureCause(errno));

  const int fd = file.Get();
  const auto secured = [&] {
    return WriteAllAt(calls, fd, old, 0) &&
           (!grows || WriteAllAt(calls, fd, bytes.substr(old.size()), oldSize)) && calls.FSync(fd) == 0;
  };
  if (!secured()) {
    const int error = errno;
    // The cut is synced, as the put-back below is: a crash must not bring back part of the new end. (The
    // old bytes written over themselves changed nothing.)
    if (grows && !(calls.FTruncate(fd, oldSize) == 0 && calls.FSync(fd) == 0)) RaiseNotPutBack(shown);
    RaiseCannotWrite(shown, error);
  }
  const auto written = [&] {
    return WriteAllAt(calls, fd, bytes.substr(0, old.size()), 0) && calls.FSync(fd) == 0 &&
           (grows || newSize == oldSize || calls.FTruncate(fd, newSize) == 0);
  };
  if (!written()) {
    const int error = errno;
    // The old bytes go back where the new ones went; the room for them is the file's own, so only an
    // error of the disk can stop them, and then the message says that the file is no longer as it was.
    bool putBack = WriteAllAt(calls, fd, old, 0);
    if (grows) putBack = calls.FTruncate(fd, oldSize) == 0 && putBack;
    putBack = calls.FSync(fd) == 0 && putBack;
    if (!putBack) RaiseNotPutBack(shown);
    RaiseCannotWrite(shown, error);
  }
  // From here the file holds the whole new content: a failure is still reported, since the file may not
  // have reached the disk.
  if ((newSize < oldSize && calls.FSync(fd) != 0) || !CloseWritten(calls, file))
    RaiseCannotWrite(shown, errno);
}

}  // namespace

template <>
LockWaitObserver*& ThreadChoice<LockWaitObserver*>::Current() {
  thread_local LockWaitObserver* observer = nullptr;
  return observer;
}

std::optional<int> ProgramStreamOf(const fs::path& path) {
  try {
    const WritePlace place = FindWritePlace(path);
    if (place.Stream >= 0) return place.Stream;
  } catch (const ZorvaError&) {
  }
  return std::nullopt;
}

void WriteFileBytes(const fs::path& path, std::string_view bytes) {
  const WritePlace place = FindWritePlace(path);
  if (place.Stream >= 0) return WriteToStream(place.Stream, bytes, path);
  if (place.Exists) {
    if (S_ISDIR(place.Status.st_mode)) RaiseCannotWrite(path, kCauseIsFolder);
    if (!S_ISREG(place.Status.st_mode)) throw NotRegularFileError(path.string());
    if (const auto attribute = AttributeInTheWay(place.Folder.Get(), place.Name.c_str(), false);
        !attribute.empty())
      RaiseCannotWrite(path, attribute);
    const int why = WhyNotWritable(place.Folder.Get(), place.Name.c_str(), place.Status);
    if (why == EACCES || why == EPERM) throw ZorvaError("File is not writable: " + QuotedName(path.string()));
    if (why != 0) RaiseCannotWrite(path, why);
  }
  // In an append-only folder a file can be made but not renamed nor removed, in an immutable one neither:
  // a file that is there is written in place, and a new one cannot be written whole.
  const std::string_view folderAttribute = AttributeInTheWay(place.Folder.Get(), "", true);
  if (!place.Exists && !folderAttribute.empty()) RaiseCannotWrite(path, folderAttribute);
  struct stat folderStatus {};
  const int folderWhy = ::fstat(place.Folder.Get(), &folderStatus) == 0
                            ? WhyNotWritable(place.Folder.Get(), ".", folderStatus)
                            : errno;
  if (folderWhy == 0 && folderAttribute.empty() &&
      ReplaceThroughTemporary(place, bytes, path) == Replaced::Yes)
    return;
  // A new file needs a folder it may be made in.
  if (!place.Exists) RaiseCannotWrite(path, folderWhy == 0 ? EACCES : folderWhy);
  WriteInPlace(place, bytes, path);
}

}  // namespace zv
