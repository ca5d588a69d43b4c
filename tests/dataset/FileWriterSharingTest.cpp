// The writer and files shared with others: a replaced file keeps its ACL and extended attributes and
// gives nobody more than it did, and writers in place take turns on one file.
//
// The ACL and attribute tests need a file system with POSIX ACLs and "user." attributes for the
// temporary folder (TMPDIR); elsewhere they are skipped, saying so.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <acl/libacl.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dataset/Errors.h"
#include "dataset/FileDescriptor.h"
#include "dataset/LockWait.h"
#include "dataset/TextFile.h"
#include "dataset/WriterSystemCalls.h"
#include "support/FileChecks.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::InodeOf;
using test::MessageOf;
using test::ModeOf;

constexpr const char* kNote = "user.zorvanelle.note";
constexpr const char* kNoteValue = "shared with one colleague";

// Sets an ACL given in the short text form; the error number, 0 when it was set.
int SetAcl(const fs::path& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
  const acl_t acl = ::acl_from_text(text);
  if (acl == nullptr) return EINVAL;
  const int error = ::acl_set_file(path.c_str(), type, acl) == 0 ? 0 : errno;
  ::acl_free(acl);
  return error;
}

// The file's access ACL in the long text form, one entry a line.
std::string AclOf(const fs::path& path) {
  const acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
  if (acl == nullptr) return "(no ACL)";
  char* text = ::acl_to_text(acl, nullptr);
  std::string result = text != nullptr ? text : "(no text)";
  ::acl_free(text);
  ::acl_free(acl);
  return result;
}

std::string AttributeOf(const fs::path& path, const char* name) {
  char value[256];
  const ssize_t size = ::getxattr(path.c_str(), name, value, sizeof value);
  return size < 0 ? "(none)" : std::string(value, static_cast<std::size_t>(size));
}

// A data set only its owner may read and write, which one named user (12345) may also read, and which
// carries a note of its own in an extended attribute. Skips the test where the file system has no ACLs
// or no "user." attributes.
class SharedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes(target, "old");
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    if (const int error = SetAcl(target, "u::rw-,u:12345:r--,g::---,m::r--,o::---"); error != 0)
      GTEST_SKIP() << "the file system of " << folder.Path() << " has no POSIX ACLs (" << std::strerror(error)
                   << ")";
    if (::setxattr(target.c_str(), kNote, kNoteValue, std::strlen(kNoteValue), 0) != 0)
      GTEST_SKIP() << "the file system of " << folder.Path() << " has no \"user.\" attributes ("
                   << std::strerror(errno) << ")";
    aclBefore = AclOf(target);
  }

  void ExpectEverythingKept() {
    EXPECT_EQ(AclOf(target), aclBefore);
    EXPECT_EQ(ModeOf(target), 0640u);  // the group's bits show the ACL's mask
    EXPECT_EQ(AttributeOf(target, kNote), kNoteValue);
  }

  test::TempFolder folder;
  const fs::path target = folder.Path() / "data set.txt";
  std::string aclBefore;
};

// Replaced through a new file, the file keeps the named user's read access and its note, and its group,
// which the mask shows in the permission bits, gets no access.
TEST_F(SharedFile, AReplacedFileKeepsItsAclAndExtendedAttributes) {
  ASSERT_EQ(aclBefore, "user::rw-\nuser:12345:r--\ngroup::---\nmask::r--\nother::---\n");
  const ino_t inode = InodeOf(target);
  WriteFileBytes(target, "new");
  EXPECT_EQ(ReadFileBytes(target), "new");
  EXPECT_NE(InodeOf(target), inode);  // replaced, not written in place
  ExpectEverythingKept();
  EXPECT_EQ(test::NamesIn(folder.Path()), std::vector<std::string>{"data set.txt"});
}

// Where the ACL or an attribute cannot be read or given to the new file, the file is written in place
// instead, which keeps all it has.
TEST_F(SharedFile, WhatCannotBeGivenToANewFileMakesTheWriteGoInPlace) {
  struct Case {
    const char* Name;
    void (*Break)(WriterSystemCalls&);
  };
  const Case cases[] = {
      {"the ACL cannot be read",
       [](WriterSystemCalls& c) { c.AclGetFile = [](const char*) -> acl_t { return errno = EIO, nullptr; }; }},
      {"the ACL cannot be given",
       [](WriterSystemCalls& c) { c.AclSetFd = [](int, acl_t) { return errno = EPERM, -1; }; }},
      {"the attributes cannot be listed",
       [](WriterSystemCalls& c) {
         c.ListXattr = [](const char*, char*, size_t) -> ssize_t { return errno = EIO, -1; };
       }},
      {"an attribute cannot be given",
       [](WriterSystemCalls& c) {
         c.FSetXattr = [](int, const char*, const void*, size_t, int) { return errno = EPERM, -1; };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const ino_t inode = InodeOf(target);
    WriterSystemCalls calls = SystemWriterCalls();
    c.Break(calls);
    {
      const ReplacedWriterCalls broken(&calls);
      WriteFileBytes(target, c.Name);
    }
    EXPECT_EQ(ReadFileBytes(target), c.Name);
    EXPECT_EQ(InodeOf(target), inode);
    ExpectEverythingKept();
    EXPECT_EQ(test::NamesIn(folder.Path()), std::vector<std::string>{"data set.txt"});
  }
}

// A folder whose default ACL lets a user read and write new files: a file replaced there does not take
// that entry, which its old self did not have (it was made before the default ACL), so the user gains
// nothing. A new file gets the folder's default, as the system gives it.
TEST(FileWriterSharing, AReplacedFileTakesNothingOfItsFoldersDefaultAcl) {
  test::TempFolder folder;
  const fs::path shared = folder.Path() / "shared";
  fs::create_directory(shared);
  const fs::path target = shared / "results.txt";
  WriteFileBytes(target, "old");
  ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
  if (const int error = SetAcl(shared, "u::rwx,u:12345:rw-,g::r-x,m::rwx,o::r-x", ACL_TYPE_DEFAULT); error != 0)
    GTEST_SKIP() << "the file system of " << folder.Path() << " has no POSIX ACLs (" << std::strerror(error)
                 << ")";
  WriteFileBytes(target, "new");
  EXPECT_EQ(ReadFileBytes(target), "new");
  EXPECT_EQ(::acl_extended_file(target.c_str()), 0) << AclOf(target);
  EXPECT_EQ(ModeOf(target), 0640u);

  const fs::path fresh = shared / "new.txt";
  WriteFileBytes(fresh, "new");
  EXPECT_EQ(::acl_extended_file(fresh.c_str()), 1) << AclOf(fresh);
}

// ---- Writers in place ----

// The file's inode flags (chattr's letters), or -1 where they cannot be read.
int InodeFlagsOf(const fs::path& path) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  int flags = 0;
  return file.Valid() && ::ioctl(file.Get(), FS_IOC_GETFLAGS, &flags) == 0 ? flags : -1;
}

// Adds inode flags to a file; false where the file system has them not or the test may not set them.
bool AddInodeFlags(const fs::path& path, int added) {
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  int flags = 0;
  if (!file.Valid() || ::ioctl(file.Get(), FS_IOC_GETFLAGS, &flags) != 0) return false;
  flags |= added;
  return ::ioctl(file.Get(), FS_IOC_SETFLAGS, &flags) == 0 && (InodeFlagsOf(path) & added) == added;
}

// A replaced file keeps its inode flags: each that the file system of the temporary folder lets the test
// set (+d no dump, +A no access time, +c compressed, +S synchronous, ...) is found on the new file, which
// is another file (replaced, not written in place); a flag the file system has not, or the test may not
// set (+j without the right to), is skipped, saying so. Where the flags cannot be given to the new file,
// the file is written in place, which keeps them.
TEST(FileWriterSharing, AReplacedFileKeepsItsInodeFlags) {
  test::TempFolder folder;
  const fs::path target = folder.Path() / "results.txt";
  const struct {
    char Letter;
    int Flag;
  } flags[] = {{'d', FS_NODUMP_FL}, {'A', FS_NOATIME_FL}, {'c', FS_COMPR_FL},  {'S', FS_SYNC_FL},
               {'s', FS_SECRM_FL},  {'u', FS_UNRM_FL},    {'t', FS_NOTAIL_FL}, {'j', FS_JOURNAL_DATA_FL},
               {'C', FS_NOCOW_FL},  {'x', FS_DAX_FL},     {'m', FS_NOCOMP_FL}};
  std::string kept;
  int all = 0;
  for (const auto& flag : flags) {
    WriteFileBytes(target, "old");
    if (!AddInodeFlags(target, flag.Flag)) {
      std::printf("flag %c: not on this file system for this test, skipped\n", flag.Letter);
      continue;
    }
    const ino_t inode = InodeOf(target);
    WriteFileBytes(target, std::string("new, +") + flag.Letter);
    EXPECT_EQ(ReadFileBytes(target), std::string("new, +") + flag.Letter);
    EXPECT_NE(InodeOf(target), inode) << flag.Letter;
    EXPECT_EQ(InodeFlagsOf(target) & flag.Flag, flag.Flag) << flag.Letter;
    fs::remove(target);
    kept += flag.Letter;
    all |= flag.Flag;
  }
  if (kept.empty()) GTEST_SKIP() << "the file system of " << folder.Path() << " has no inode flags to set";
  // All of them at once; and where the new file cannot take them, in place.
  WriteFileBytes(target, "old");
  ASSERT_TRUE(AddInodeFlags(target, all)) << kept;
  WriteFileBytes(target, "new");
  EXPECT_EQ(InodeFlagsOf(target) & all, all) << kept;
  WriterSystemCalls calls = SystemWriterCalls();
  calls.SetInodeFlags = [](int, const int*) { return errno = EPERM, -1; };
  const ino_t inode = InodeOf(target);
  {
    const ReplacedWriterCalls broken(&calls);
    WriteFileBytes(target, "in place");
  }
  EXPECT_EQ(ReadFileBytes(target), "in place");
  EXPECT_EQ(InodeOf(target), inode);
  EXPECT_EQ(InodeFlagsOf(target) & all, all) << kept;
  EXPECT_EQ(test::NamesIn(folder.Path()), std::vector<std::string>{"results.txt"});
}

// A folder that may not be written, so that its files are written in place.
class InPlaceFile : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteFileBytes(target, "start");
    locked.emplace(folder.Path(), 0555);
  }
  test::TempFolder folder;
  const fs::path target = folder.Path() / "results.txt";
  std::optional<test::FolderMode> locked;
};

// Four processes write one file in place, each its own content several times over: the file ends with one
// whole content of one of them, in every round. The contents differ in length, so that a write that
// blended with another's would leave a mix or a wrong length.
TEST_F(InPlaceFile, ConcurrentWritersTakeTurns) {
  std::vector<std::string> contents;
  for (int k = 0; k < 4; ++k) {
    std::string text;
    for (int line = 0; line < 500 + 700 * k; ++line)
      text += "writer " + std::to_string(k) + " line " + std::to_string(line) + "\r\n";
    contents.push_back(text);
  }
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::vector<pid_t> writers;
    for (int k = 0; k < 4; ++k) {
      const pid_t child = ::fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        int failed = 0;
        for (int time = 0; time < 10; ++time)
          if (!MessageOf([&] { WriteFileBytes(target, contents[static_cast<std::size_t>(k)]); }).empty())
            failed = 1;
        ::_exit(failed);
      }
      writers.push_back(child);
    }
    for (const pid_t writer : writers) {
      int status = 0;
      ASSERT_EQ(::waitpid(writer, &status, 0), writer);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::string now = ReadFileBytes(target);
    EXPECT_NE(std::find(contents.begin(), contents.end(), now), contents.end())
        << now.size() << " bytes, beginning " << now.substr(0, 20);
  }
}

// A lock another program keeps: the writer waits for it up to its bound, then says so and leaves the
// file as it was; once the lock is gone the write goes through. (The pauses are left out here, so that the
// wait takes no time.) A file system without such locks is written without one.
TEST_F(InPlaceFile, ALockKeptByAnotherProgramEndsTheWaitWithAMessage) {
  WriterSystemCalls calls = SystemWriterCalls();
  static int pauses = 0;
  calls.PauseMilliseconds = [](int) { ++pauses; };
  {
    const ReplacedWriterCalls quick(&calls);
    FileDescriptor other(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(other.Get(), LOCK_EX), 0);
    EXPECT_EQ(MessageOf([&] { WriteFileBytes(target, "new"); }),
              "File is being written by another program (it stayed locked for 60 s): " + target.string());
    EXPECT_EQ(ReadFileBytes(target), "start");
    EXPECT_GT(pauses, 10);
    other.Reset();
    WriteFileBytes(target, "new");
    EXPECT_EQ(ReadFileBytes(target), "new");
  }
  calls.Flock = [](int, int) { return errno = ENOLCK, -1; };
  const ReplacedWriterCalls withoutLocks(&calls);
  WriteFileBytes(target, "newer");
  EXPECT_EQ(ReadFileBytes(target), "newer");
}

// An observer of the wait (the window's) is told of every pause with the time waited, and told once
// when the wait ends; giving up leaves the file as it was and says so. A lock that is free is taken
// without a word to it.
TEST_F(InPlaceFile, AnObserverOfTheWaitIsToldOfItAndMayGiveUp) {
  struct Observer : LockWaitObserver {
    std::vector<int> Waited;
    std::vector<bool> Ended;
    int GiveUpAt = -1;  // the call that gives up (never: -1)
    std::function<void()> OnCall;
    bool KeepWaiting(const fs::path& file, int waitedMs, int limitMs) override {
      EXPECT_EQ(file.filename(), "results.txt");
      EXPECT_EQ(limitMs, kLockWaitMilliseconds);
      Waited.push_back(waitedMs);
      if (OnCall) OnCall();
      return static_cast<int>(Waited.size()) != GiveUpAt;
    }
    void WaitEnded(bool locked) override { Ended.push_back(locked); }
  };
  WriterSystemCalls calls = SystemWriterCalls();
  calls.PauseMilliseconds = [](int) {};
  const ReplacedWriterCalls quick(&calls);
  FileDescriptor other(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(::flock(other.Get(), LOCK_EX), 0);

  Observer givingUp;
  givingUp.GiveUpAt = 5;
  {
    const ObservedLockWaits observed(&givingUp);
    EXPECT_EQ(MessageOf([&] { WriteFileBytes(target, "new"); }),
              "Writing cancelled while another program kept the file locked (the file is left as it was): " +
                  target.string());
  }
  EXPECT_EQ(ReadFileBytes(target), "start");
  EXPECT_EQ(givingUp.Waited, (std::vector<int>{1, 3, 7, 15, 31}));
  EXPECT_EQ(givingUp.Ended, std::vector<bool>{false});

  // The lock goes while the observer waits: the write goes through.
  Observer waiting;
  waiting.OnCall = [&] {
    if (waiting.Waited.size() == 3) other.Reset();
  };
  {
    const ObservedLockWaits observed(&waiting);
    WriteFileBytes(target, "new");
  }
  EXPECT_EQ(ReadFileBytes(target), "new");
  EXPECT_EQ(waiting.Waited.size(), 3u);
  EXPECT_EQ(waiting.Ended, std::vector<bool>{true});

  // Nobody holds the lock: nothing to tell.
  Observer idle;
  {
    const ObservedLockWaits observed(&idle);
    WriteFileBytes(target, "newer");
  }
  EXPECT_TRUE(idle.Waited.empty());
  EXPECT_TRUE(idle.Ended.empty());

  // The bound: the observer hears of the whole wait, then of its end without the lock.
  other.Reset(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
  ASSERT_EQ(::flock(other.Get(), LOCK_EX), 0);
  Observer patient;
  {
    const ObservedLockWaits observed(&patient);
    EXPECT_EQ(MessageOf([&] { WriteFileBytes(target, "newest"); }),
              "File is being written by another program (it stayed locked for 60 s): " + target.string());
  }
  EXPECT_EQ(ReadFileBytes(target), "newer");
  ASSERT_FALSE(patient.Waited.empty());
  EXPECT_GE(patient.Waited.back(), kLockWaitMilliseconds);  // ms
  EXPECT_LT(patient.Waited.back(), kLockWaitMilliseconds + 100);
  EXPECT_EQ(patient.Ended, std::vector<bool>{false});
}

}  // namespace
}  // namespace zv
