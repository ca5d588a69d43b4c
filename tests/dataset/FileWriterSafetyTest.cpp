// The writer when things go wrong: every call that changes a file failing in turn, a real full disk
// without room reservation, a copy-on-write file system, links that another user planted in a shared
// folder, and the folder synced after a rename.
//
// The tests may run as an administrator; the cases of other users are made by giving files and links to
// the user "nobody" (65534), which only an administrator may do, and by writing as that user in a child
// process.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <linux/magic.h>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "dataset/Errors.h"
#include "dataset/TextFile.h"
#include "dataset/WriterSystemCalls.h"
#include "support/Ext2Image.h"
#include "support/FileChecks.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::InodeOf;
using test::MessageOf;
using test::ModeOf;
using test::NamesIn;

constexpr uid_t kNobody = 65534;

// Puts the bytes into the file as they are, without the writer (and without its syncs, which would only
// take time here).
void PutBytes(const fs::path& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(fd, 0) << path;
  EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

// ---- One call failing ----

// The calls of the writer that can fail while it changes a file.
enum class Call { PWrite, FTruncate, FSync, Close, RenameAt, OpenAt };
constexpr std::array kCalls = {Call::PWrite, Call::FTruncate, Call::FSync,
                               Call::Close,  Call::RenameAt,  Call::OpenAt};
constexpr std::array kErrors = {ENOSPC, EDQUOT, EIO, EOPNOTSUPP};

// The cause a message names for each error: the planner's words, or the system's for an error without
// them.
std::string CauseOf(int error) {
  switch (error) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "your disk quota is full";
    case EIO:
      return "the disk reported an error";
    default:
      return std::strerror(error);
  }
}

const char* NameOf(Call call) {
  constexpr const char* kNames[] = {"pwrite", "ftruncate", "fsync", "close", "renameat", "openat"};
  return kNames[static_cast<int>(call)];
}

// Which calls fail: `Times` calls of the kind `Failing` (one by default) after `Before` calls of that kind
// succeeded. A failing write first writes half its bytes, so that a failure leaves bytes behind as a full
// disk may.
struct Injection {
  Call Failing = Call::PWrite;
  int Before = -1;  // below 0: nothing fails
  int Error = 0;
  bool Hit = false;
  std::vector<std::string> Trace;  // the calls made, "fsync folder" for a folder's sync
  int Times = 1;
} injection;

bool FailsNow(Call call) {
  if (injection.Before < 0 || call != injection.Failing || injection.Times == 0) return false;
  if (injection.Before > 0) {
    --injection.Before;
    return false;
  }
  --injection.Times;
  injection.Hit = true;
  errno = injection.Error;
  return true;
}

const WriterSystemCalls kFailingCalls{
    .OpenAt =
        [](int folder, const char* name, int flags, mode_t mode) {
          injection.Trace.push_back("openat");
          if (FailsNow(Call::OpenAt)) return -1;
          return SystemWriterCalls().OpenAt(folder, name, flags, mode);
        },
    .PRead = [](int file, void* bytes, size_t size,
                off_t offset) { return SystemWriterCalls().PRead(file, bytes, size, offset); },
    .PWrite = [](int file, const void* bytes, size_t size, off_t offset) -> ssize_t {
      injection.Trace.push_back("pwrite");
      if (injection.Failing == Call::PWrite && injection.Before == 0 && injection.Times > 0 && size > 1)
        SystemWriterCalls().PWrite(file, bytes, size / 2, offset);
      if (FailsNow(Call::PWrite)) return -1;
      return SystemWriterCalls().PWrite(file, bytes, size, offset);
    },
    .FTruncate =
        [](int file, off_t length) {
          injection.Trace.push_back("ftruncate");
          if (FailsNow(Call::FTruncate)) return -1;
          return SystemWriterCalls().FTruncate(file, length);
        },
    .FSync =
        [](int file) {
          struct stat status {};
          ::fstat(file, &status);
          injection.Trace.push_back(S_ISDIR(status.st_mode) ? "fsync folder" : "fsync");
          if (FailsNow(Call::FSync)) return -1;
          return 0;  // what reaches the disk is not looked at here: a real sync would only take time
        },
    .Close =
        [](int file) {
          injection.Trace.push_back("close");
          const int closed = SystemWriterCalls().Close(file);
          if (FailsNow(Call::Close)) return -1;
          return closed;
        },
    .FChown = SystemWriterCalls().FChown,
    .FChmod = SystemWriterCalls().FChmod,
    .RenameAt =
        [](int fromFolder, const char* from, int toFolder, const char* to) {
          injection.Trace.push_back("renameat");
          if (FailsNow(Call::RenameAt)) return -1;
          return SystemWriterCalls().RenameAt(fromFolder, from, toFolder, to);
        },
    .FStatFs = SystemWriterCalls().FStatFs,
    .AclGetFile = SystemWriterCalls().AclGetFile,
    .AclSetFd = SystemWriterCalls().AclSetFd,
    .ListXattr = SystemWriterCalls().ListXattr,
    .GetXattr = SystemWriterCalls().GetXattr,
    .FSetXattr = SystemWriterCalls().FSetXattr,
    .GetInodeFlags = SystemWriterCalls().GetInodeFlags,
    .SetInodeFlags = SystemWriterCalls().SetInodeFlags,
    .Flock = SystemWriterCalls().Flock,
    .PauseMilliseconds = SystemWriterCalls().PauseMilliseconds,
};

// How the target is written: replaced through a new file, or in place because its folder may not be
// written.
enum class Way { Replaced, InPlace };

// Each call failing in turn, with each error, for a file that grows, shrinks or keeps its size: the file
// holds its old content or its whole new one (and the old one wherever a failure came before the new
// content was whole), no other file is left, and the file keeps its mode and, written in place, its
// inode. Without a failure the new content is there.
TEST(FileWriterFailures, EveryFailingCallLeavesTheOldOrTheWholeNewContent) {
  test::TempFolder folder;
  const fs::path locked = folder.Path() / "locked";
  fs::create_directory(locked);
  const fs::path target = locked / "data set.txt";
  const std::string longer(5000, 'L');
  const std::pair<std::string, std::string> contents[] = {
      {"old", longer}, {longer, "new"}, {std::string(3000, 'o'), std::string(3000, 'n')}};
  std::set<std::pair<Way, Call>> failed;  // each kind of call failed at least once, each way
  for (const Way way : {Way::Replaced, Way::InPlace}) {
    for (const auto& [old, fresh] : contents) {
      for (const Call call : kCalls) {
        for (const int error : kErrors) {
          for (int before = 0;; ++before) {
            SCOPED_TRACE(std::string(way == Way::Replaced ? "replaced" : "in place") + ", " +
                         std::to_string(old.size()) + " -> " + std::to_string(fresh.size()) + " bytes, " +
                         NameOf(call) + " " + std::to_string(before + 1) + " fails with " +
                         std::strerror(error));
            ::chmod(locked.c_str(), 0755);
            PutBytes(target, old);
            ::chmod(target.c_str(), 0640);
            const ino_t inode = InodeOf(target);
            std::string message;
            {
              test::FolderMode mode(locked, way == Way::Replaced ? 0755 : 0555);
              injection = {call, before, error, false, {}};
              const ReplacedWriterCalls failing(&kFailingCalls);
              message = MessageOf([&] { WriteFileBytes(target, fresh); });
            }
            const std::string now = ReadFileBytes(target);
            EXPECT_EQ(NamesIn(locked), std::vector<std::string>{"data set.txt"});
            EXPECT_EQ(ModeOf(target), 0640u);
            if (way == Way::InPlace) {
              EXPECT_EQ(InodeOf(target), inode);
            }
            if (!injection.Hit) {
              EXPECT_EQ(message, "");
              EXPECT_EQ(now, fresh);
              break;
            }
            failed.emplace(way, call);
            if (message.empty()) {
              // Only a folder's sync may fail as "not supported": the file system syncs no folders.
              EXPECT_EQ(injection.Trace.back(), "fsync folder");
              EXPECT_EQ(error, EOPNOTSUPP);
              EXPECT_EQ(now, fresh);
              continue;
            }
            // The cause is the failing call's own, not that of a call that tidied up after it.
            EXPECT_EQ(message, "Cannot write file (" + CauseOf(error) + "): " + target.string());
            EXPECT_TRUE(now == old || now == fresh) << now.size() << " bytes";
            // The new content stays only where the failing call came after it was whole: the folder's
            // sync after the rename, or the last sync or the close of a file written in place.
            const bool afterWhole =
                injection.Trace.back() == "fsync folder" ||
                (way == Way::InPlace &&
                 (call == Call::Close || (call == Call::FSync && fresh.size() < old.size() && before == 2)));
            if (!afterWhole) {
              EXPECT_EQ(now, old);
            }
          }
        }
      }
    }
  }
  EXPECT_EQ(failed, (std::set<std::pair<Way, Call>>{{Way::Replaced, Call::PWrite},
                                                    {Way::Replaced, Call::FSync},
                                                    {Way::Replaced, Call::Close},
                                                    {Way::Replaced, Call::RenameAt},
                                                    {Way::Replaced, Call::OpenAt},
                                                    {Way::InPlace, Call::PWrite},
                                                    {Way::InPlace, Call::FTruncate},
                                                    {Way::InPlace, Call::FSync},
                                                    {Way::InPlace, Call::Close},
                                                    {Way::InPlace, Call::OpenAt}}));
}

// The order of the calls: the new file is synced before it is renamed, and the folder after; a file
// written in place is read, its room secured and synced before a new byte is written, and a failure
// while the room is secured leaves the file synced as it was.
TEST(FileWriterFailures, SyncsTheFileBeforeAndTheFolderAfterTheRename) {
  test::TempFolder folder;
  const fs::path target = folder.Path() / "results.txt";
  WriteFileBytes(target, "old");
  injection = {};
  {
    const ReplacedWriterCalls tracing(&kFailingCalls);
    WriteFileBytes(target, "the new results");
  }
  EXPECT_EQ(injection.Trace,
            (std::vector<std::string>{"openat", "pwrite", "fsync", "close", "renameat", "fsync folder"}));

  injection = {};
  {
    test::FolderMode locked(folder.Path(), 0555);
    const ReplacedWriterCalls tracing(&kFailingCalls);
    WriteFileBytes(target, "new");
  }
  EXPECT_EQ(ReadFileBytes(target), "new");
  // The old bytes over themselves and synced; the new ones and synced; the cut to the new length, synced.
  EXPECT_EQ(injection.Trace, (std::vector<std::string>{"openat", "pwrite", "fsync", "pwrite", "fsync",
                                                       "ftruncate", "fsync", "close"}));

  // A full disk while a growing file's room is secured: the file is cut back to its old length and the
  // cut is synced, so that a crash after the failure cannot bring back a file with part of the new end.
  for (const bool grows : {true, false}) {
    SCOPED_TRACE(grows ? "grows" : "shrinks");
    injection = {Call::PWrite, grows ? 1 : 0, ENOSPC, false, {}};
    {
      test::FolderMode locked(folder.Path(), 0555);
      const ReplacedWriterCalls failing(&kFailingCalls);
      EXPECT_EQ(MessageOf([&] { WriteFileBytes(target, grows ? "the longer results" : "n"); }),
                "Cannot write file (the disk is full): " + target.string());
    }
    EXPECT_EQ(ReadFileBytes(target), "new");
    const std::vector<std::string> trace =
        grows ? std::vector<std::string>{"openat", "pwrite", "pwrite", "ftruncate", "fsync"}
              : std::vector<std::string>{"openat", "pwrite"};
    EXPECT_EQ(injection.Trace, trace);
  }
}

// A write in place whose put-back fails too (the disk reports errors): the message says the file may be
// damaged, since it may hold part of the new content, and not that it was left as it was. The new bytes'
// write fails and then the old bytes' (a file that grows, shrinks or keeps its size), or, for a growing
// file, the sync of its secured room fails and then the sync of the cut back to its old length.
TEST(FileWriterFailures, APutBackThatFailsSaysTheFileMayBeDamaged) {
  test::TempFolder folder;
  const fs::path target = folder.Path() / "data set.txt";
  const std::string old(3000, 'o');
  struct Case {
    const char* Name;
    std::string Fresh;
    Call Failing;
    int Before;
  };
  const Case cases[] = {
      {"grows: new bytes, put-back", std::string(5000, 'n'), Call::PWrite, 2},
      {"shrinks: new bytes, put-back", "new", Call::PWrite, 1},
      {"same size: new bytes, put-back", std::string(3000, 'n'), Call::PWrite, 1},
      {"grows: sync of the room, sync of the cut back", std::string(5000, 'n'), Call::FSync, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    PutBytes(target, old);
    std::string message;
    {
      test::FolderMode locked(folder.Path(), 0555);
      injection = {c.Failing, c.Before, EIO, false, {}, 2};
      const ReplacedWriterCalls failing(&kFailingCalls);
      message = MessageOf([&] { WriteFileBytes(target, c.Fresh); });
    }
    EXPECT_EQ(injection.Times, 0);
    EXPECT_EQ(message,
              "Cannot write file, nor put its old content back (it may be damaged): " + target.string());
  }
}

// ---- File systems ----

// A copy-on-write file system needs new room for every byte written over: no room can be secured there,
// so a file that can only be written in place is refused untouched.
TEST(FileWriterFailures, CopyOnWriteFileSystemsAreNotWrittenInPlace) {
  test::TempFolder folder;
  const fs::path target = folder.Path() / "zorvanelle.ini";
  WriteFileBytes(target, "old");
  static unsigned long reported = 0;
  WriterSystemCalls calls = SystemWriterCalls();
  calls.FStatFs = [](int file, struct statfs* status) {
    const int got = SystemWriterCalls().FStatFs(file, status);
    status->f_type = static_cast<decltype(status->f_type)>(reported);
    return got;
  };
  const ReplacedWriterCalls copyOnWrite(&calls);
  const std::pair<unsigned long, std::string> systems[] = {{BTRFS_SUPER_MAGIC, "btrfs"},
                                                           {0x2FC12FC1, "ZFS"},
                                                           {0xCA451A4E, "bcachefs"},
                                                           {NILFS_SUPER_MAGIC, "NILFS"}};
  for (const auto& [magic, name] : systems) {
    reported = magic;
    {
      test::FolderMode locked(folder.Path(), 0555);
      EXPECT_EQ(
          MessageOf([&] { WriteFileBytes(target, "new"); }),
          "Cannot write file in place on a copy-on-write file system (" + name + "): " + target.string());
    }
    EXPECT_EQ(ReadFileBytes(target), "old");
    WriteFileBytes(target, "old");  // a folder that may be written: replaced as ever
  }
  reported = EXT4_SUPER_MAGIC;
  test::FolderMode locked(folder.Path(), 0555);
  WriteFileBytes(target, "new");
  EXPECT_EQ(ReadFileBytes(target), "new");
}

// Written in place, a sparse file gets its gaps filled before the new content goes over it, and a file
// grows and shrinks to the new length.
TEST(FileWriterFailures, InPlaceWritesFillGapsAndTakeTheNewLength) {
  test::TempFolder folder;
  const fs::path target = folder.Path() / "sparse.txt";
  WriteFileBytes(target, "start");
  fs::resize_file(target, 1 << 20);  // a gap of a megabyte
  const std::string fresh = std::string(300000, 'a') + "end";
  test::FolderMode locked(folder.Path(), 0555);
  WriteFileBytes(target, fresh);
  EXPECT_EQ(ReadFileBytes(target), fresh);
  WriteFileBytes(target, fresh + fresh + fresh + fresh);
  EXPECT_EQ(ReadFileBytes(target), fresh + fresh + fresh + fresh);
  WriteFileBytes(target, "");
  EXPECT_EQ(ReadFileBytes(target), "");
  WriteFileBytes(target, "short");
  EXPECT_EQ(ReadFileBytes(target), "short");
}

// A real full disk on a file system that reserves no room (ext2): a file that must be written in place
// and would grow is refused whole, one that shrinks is written; a file replaced through a new one keeps
// its old content when the new one does not fit. Once there is room, the same write succeeds.
TEST(FileWriterFailures, AFullExt2DiskLeavesEveryFileWhole) {
  test::TempFolder folder;
  const fs::path disk = folder.Path() / "disk";
  fs::create_directory(disk);
  test::Ext2Image image(disk, 1024);
  if (!image.Mounted()) GTEST_SKIP() << "this machine does not let the tests mount an ext2 image";
  const fs::path locked = disk / "locked";
  fs::create_directory(locked);
  std::string old;
  for (int line = 1; line <= 2100; ++line) old += "line " + std::to_string(line) + "\r\n";
  const fs::path inPlace = locked / "in place.txt";
  const fs::path replaced = disk / "replaced.txt";
  WriteFileBytes(inPlace, old);
  WriteFileBytes(replaced, old);
  image.Fill("filler");
  std::string larger;
  for (int line = 1; line <= 20000; ++line) larger += "new line " + std::to_string(line) + "\r\n";
  {
    test::FolderMode mode(locked, 0555);
    EXPECT_EQ(MessageOf([&] { WriteFileBytes(inPlace, larger); }),
              "Cannot write file (the disk is full): " + inPlace.string());
    EXPECT_EQ(ReadFileBytes(inPlace), old);
  }
  EXPECT_EQ(MessageOf([&] { WriteFileBytes(replaced, larger); }),
            "Cannot write file (the disk is full): " + replaced.string());
  EXPECT_EQ(ReadFileBytes(replaced), old);
  EXPECT_EQ(NamesIn(disk), (std::vector<std::string>{"filler", "locked", "replaced.txt"}));
  {
    test::FolderMode mode(locked, 0555);
    WriteFileBytes(inPlace, old.substr(0, 1000));
    EXPECT_EQ(ReadFileBytes(inPlace), old.substr(0, 1000));
  }
  fs::remove(disk / "filler");
  test::FolderMode mode(locked, 0555);
  WriteFileBytes(inPlace, larger);
  EXPECT_EQ(ReadFileBytes(inPlace), larger);
}

// ---- Links in shared folders ----

// Runs `action` as the user "nobody" in a child process; returns its message, "" when it raised none.
template <class Action>
std::string MessageAsNobody(Action action) {
  int pipe[2];
  if (::pipe(pipe) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    std::string message = "cannot become nobody";
    if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) message = MessageOf(action);
    [[maybe_unused]] const ssize_t put = ::write(pipe[1], message.data(), message.size());
    ::_exit(0);
  }
  ::close(pipe[1]);
  std::string message;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) message.append(buffer, got);
  ::close(pipe[0]);
  ::waitpid(child, nullptr, 0);
  return message;
}

// A folder every user may pass through, with a folder "shared" in it, for links of other users: made by
// an administrator, who alone may give a link to another user or act as another user.
class FileWriterLinks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only an administrator may give a link to another user";
    ::chmod(folder.Path().c_str(), 0755);
    fs::create_directory(shared);
  }
  test::TempFolder folder;
  const fs::path shared = folder.Path() / "shared";
};

// A link in a folder that is sticky and writable for everybody (as /tmp) is followed only when it is the
// user's own or the folder owner's: another user's link there may point at any file this user may write.
// Elsewhere every link is followed. The rule holds for links on the way to the file as for the file's.
TEST_F(FileWriterLinks, AnotherUsersLinkInASharedFolderIsNotFollowed) {
  const fs::path victim = folder.Path() / "victim.txt";
  const fs::path link = shared / "report.txt";
  const fs::path folderLink = shared / "folder";
  const fs::path ownLink = folder.Path() / "mine.txt";
  fs::create_symlink(link, ownLink);

  struct Case {
    mode_t FolderMode;
    uid_t FolderOwner;
    uid_t LinkOwner;
    bool Followed;
  };
  const Case cases[] = {
      {01777, 0, kNobody, false},       // another user's link in a shared folder
      {01777, 0, 0, true},              // the user's own link
      {01777, kNobody, kNobody, true},  // the folder owner's link
      {00777, 0, kNobody, true},        // not sticky
      {01775, 0, kNobody, true},        // not writable for everybody
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.FolderMode) + " folder of " + std::to_string(c.FolderOwner) + ", link of " +
                 std::to_string(c.LinkOwner));
    ASSERT_EQ(::chown(shared.c_str(), c.FolderOwner, c.FolderOwner), 0);
    ASSERT_EQ(::chmod(shared.c_str(), c.FolderMode), 0);
    for (const fs::path& made : {link, folderLink}) fs::remove(made);
    fs::create_symlink(victim, link);
    fs::create_symlink(folder.Path(), folderLink);
    for (const fs::path& made : {link, folderLink})
      ASSERT_EQ(::lchown(made.c_str(), c.LinkOwner, c.LinkOwner), 0);
    WriteFileBytes(victim, "keep me");
    ASSERT_EQ(::chmod(victim.c_str(), 0644), 0);

    // The link itself, the same through a link of the user's own, and a linked folder on the way.
    const std::pair<fs::path, fs::path> writes[] = {
        {link, link}, {ownLink, link}, {folderLink / "victim.txt", folderLink}};
    for (const auto& [path, named] : writes) {
      SCOPED_TRACE(path);
      const std::string message = MessageOf([&] { WriteFileBytes(path, "replaced"); });
      if (c.Followed) {
        EXPECT_EQ(message, "");
        EXPECT_EQ(ReadFileBytes(victim), "replaced");
        WriteFileBytes(victim, "keep me");
      } else {
        EXPECT_EQ(message, "Link not followed (another user's link in a shared folder): " + named.string());
        EXPECT_EQ(ReadFileBytes(victim), "keep me");
      }
      EXPECT_TRUE(fs::is_symlink(link));
      EXPECT_EQ(ModeOf(victim), 0644u);
    }
  }
}

// A user's own link in a shared folder is written through, also for a user who is no administrator;
// a third user's link there is not followed for that user.
TEST_F(FileWriterLinks, AUsersOwnLinkInASharedFolderIsWrittenThrough) {
  ::chmod(shared.c_str(), 01777);
  const fs::path theirs = shared / "theirs.txt";
  WriteFileBytes(theirs, "old");
  ASSERT_EQ(::chown(theirs.c_str(), kNobody, kNobody), 0);
  const fs::path link = shared / "link.txt";
  fs::create_symlink(theirs, link);
  ASSERT_EQ(::lchown(link.c_str(), kNobody, kNobody), 0);
  EXPECT_EQ(MessageAsNobody([&] { WriteFileBytes(link, "new"); }), "");
  EXPECT_EQ(ReadFileBytes(theirs), "new");
  EXPECT_TRUE(fs::is_symlink(link));
  struct stat status {};
  ASSERT_EQ(::stat(theirs.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, kNobody);

  const fs::path thirdsLink = shared / "third user's link.txt";
  fs::create_symlink(theirs, thirdsLink);
  ASSERT_EQ(::lchown(thirdsLink.c_str(), 4321, 4321), 0);
  EXPECT_EQ(MessageAsNobody([&] { WriteFileBytes(thirdsLink, "newer"); }),
            "Link not followed (another user's link in a shared folder): " + thirdsLink.string());
  EXPECT_EQ(ReadFileBytes(theirs), "new");
}

// A file that may be written but not read cannot be written in place: its old bytes could not be put
// back after a failure.
TEST(FileWriterFailures, AFileThatMayNotBeReadIsNotWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "only an administrator may act as another user";
  test::TempFolder folder;
  ::chmod(folder.Path().c_str(), 0755);
  const fs::path locked = folder.Path() / "locked";
  fs::create_directory(locked);
  const fs::path target = locked / "write only.txt";
  WriteFileBytes(target, "old");
  ASSERT_EQ(::chown(target.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(target.c_str(), 0200), 0);
  test::FolderMode mode(locked, 0555);
  EXPECT_EQ(MessageAsNobody([&] { WriteFileBytes(target, "new"); }),
            "Cannot write file in place, since it may not be read: " + target.string());
  EXPECT_EQ(ReadFileBytes(target), "old");
}

}  // namespace
}  // namespace zv
