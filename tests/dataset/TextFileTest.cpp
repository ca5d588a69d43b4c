// Reading and writing files: whole or not at all, never through a planted link, keeping the replaced
// file's permissions, refusing what may not be written, and reading only regular files of a bounded size.
//
// The tests may run as an administrator, whom the platform lets write any file and folder. The writer
// refuses a file or folder without any write bit to everybody, so the cases below are made with such
// modes and hold whoever runs them.
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "dataset/Errors.h"
#include "dataset/StandardStreams.h"
#include "dataset/TextFile.h"
#include "support/FileChecks.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::InodeOf;
using test::MessageOf;
using test::ModeOf;
using test::NamesIn;

// A link planted under the name the writer once used for its temporary file must not be written through:
// the file it points to stays as it was, and the target becomes a regular file with the new bytes.
TEST(FileWriter, NeverWritesThroughALinkPlantedNextToTheTarget) {
  test::TempFolder folder;
  const fs::path victim = folder.Path() / "victim.txt";
  WriteFileBytes(victim, "keep me");
  const fs::path target = folder.Path() / "report.txt";
  fs::create_symlink(victim, folder.Path() / "report.txt.tmp-write");
  WriteFileBytes(target, "the report");
  EXPECT_EQ(ReadFileBytes(victim), "keep me");
  EXPECT_FALSE(fs::is_symlink(target));
  EXPECT_EQ(ReadFileBytes(target), "the report");
  // Nothing else is left in the folder: the temporary file has become the target.
  EXPECT_EQ(NamesIn(folder.Path()),
            (std::vector<std::string>{"report.txt", "report.txt.tmp-write", "victim.txt"}));
}

// Names up to the 255 bytes a name may have are written, also names of multi-byte characters.
TEST(FileWriter, WritesNamesUpToTheLongestAllowed) {
  test::TempFolder folder;
  std::vector<std::string> names;
  for (std::size_t length : {242u, 251u, 255u}) names.push_back(std::string(length - 4, 'n') + ".txt");
  std::string wide;
  while (wide.size() + 2 + 4 <= 255) wide += "\xC3\xA9";  // é
  names.push_back(wide + std::string(255 - 4 - wide.size(), 'x') + ".txt");
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    ASSERT_EQ(name.size() <= 255, true);
    WriteFileBytes(folder.Path() / name, "first");
    WriteFileBytes(folder.Path() / name, "second");  // replaced, also with the temporary name cut
    EXPECT_EQ(ReadFileBytes(folder.Path() / name), "second");
  }
  EXPECT_EQ(NamesIn(folder.Path()).size(), names.size());
  EXPECT_EQ(MessageOf([&] { WriteFileBytes(folder.Path() / std::string(256, 'n'), "x"); }),
            "Cannot write file (the name is too long): " + (folder.Path() / std::string(256, 'n')).string());
}

// A replaced file keeps its permissions; a new file gets what the file-creation mask leaves.
TEST(FileWriter, ReplacedFileKeepsItsPermissions) {
  test::TempFolder folder;
  const std::pair<const char*, mode_t> modes[] = {
      {"0600", 0600}, {"0640", 0640}, {"0664", 0664}, {"0200", 0200}};
  for (const auto& [name, mode] : modes) {
    const fs::path file = folder.Path() / (std::string(name) + ".txt");
    WriteFileBytes(file, "old");
    ASSERT_EQ(::chmod(file.c_str(), mode), 0);
    WriteFileBytes(file, "new");
    EXPECT_EQ(ModeOf(file), mode) << name;
  }
  const mode_t mask = ::umask(022);
  WriteFileBytes(folder.Path() / "fresh.txt", "new");
  ::umask(mask);
  EXPECT_EQ(ModeOf(folder.Path() / "fresh.txt"), 0644u);
  EXPECT_EQ(ReadFileBytes(folder.Path() / "0600.txt"), "new");
}

// An administrator writes a file of another user: the file keeps its owner and group.
TEST(FileWriter, ReplacedFileKeepsItsOwner) {
  if (::geteuid() != 0) GTEST_SKIP() << "only an administrator may give a file to another user";
  test::TempFolder folder;
  const fs::path file = folder.Path() / "theirs.txt";
  WriteFileBytes(file, "old");
  ASSERT_EQ(::chown(file.c_str(), 4321, 4322), 0);
  WriteFileBytes(file, "new");
  struct stat status {};
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, 4321u);
  EXPECT_EQ(status.st_gid, 4322u);
  EXPECT_EQ(ReadFileBytes(file), "new");
}

// What may not be written is refused and stays as it was; a writable file in a folder that may not be
// written is written in place; a link is written through to the file it names.
TEST(FileWriter, RefusesWhatMayNotBeWrittenAndWritesInPlaceWhereItMust) {
  test::TempFolder folder;
  const fs::path readOnly = folder.Path() / "read-only.txt";
  WriteFileBytes(readOnly, "old");
  ::chmod(readOnly.c_str(), 0444);
  EXPECT_EQ(MessageOf([&] { WriteFileBytes(readOnly, "new"); }),
            "File is not writable: " + readOnly.string());
  EXPECT_EQ(ReadFileBytes(readOnly), "old");

  const fs::path link = folder.Path() / "link.txt";
  const fs::path linked = folder.Path() / "linked.txt";
  WriteFileBytes(linked, "old");
  fs::create_symlink("linked.txt", link);
  WriteFileBytes(link, "through the link");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(ReadFileBytes(linked), "through the link");
  fs::create_symlink(readOnly, folder.Path() / "to read-only.txt");
  EXPECT_EQ(MessageOf([&] { WriteFileBytes(folder.Path() / "to read-only.txt", "new"); }),
            "File is not writable: " + (folder.Path() / "to read-only.txt").string());

  const fs::path locked = folder.Path() / "locked";
  fs::create_directory(locked);
  const fs::path inside = locked / "zorvanelle.ini";
  WriteFileBytes(inside, "a longer old text");
  const ino_t inode = InodeOf(inside);
  ::chmod(inside.c_str(), 0640);
  {
    test::FolderMode lock(locked, 0555);
    WriteFileBytes(inside, "new");
    EXPECT_EQ(ReadFileBytes(inside), "new");
    EXPECT_EQ(InodeOf(inside), inode);  // the same file, written in place
    EXPECT_EQ(ModeOf(inside), 0640u);
    EXPECT_EQ(MessageOf([&] { WriteFileBytes(locked / "new.txt", "x"); }),
              "Cannot write file (no permission to write its folder): " + (locked / "new.txt").string());
    ::chmod(inside.c_str(), 0444);
    EXPECT_EQ(MessageOf([&] { WriteFileBytes(inside, "newer"); }),
              "File is not writable: " + inside.string());
    EXPECT_EQ(ReadFileBytes(inside), "new");
  }
  EXPECT_EQ(NamesIn(locked), (std::vector<std::string>{"zorvanelle.ini"}));
}

// A pipe or a device is never written to, nor replaced.
TEST(FileWriter, RefusesAPipeAndAFolder) {
  test::TempFolder folder;
  const fs::path pipe = folder.Path() / "pipe.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  EXPECT_EQ(MessageOf([&] { WriteFileBytes(pipe, "x"); }), "Not a regular file: " + pipe.string());
  EXPECT_TRUE(fs::is_fifo(pipe));
  const fs::path sub = folder.Path() / "folder.txt";
  fs::create_directory(sub);
  EXPECT_EQ(MessageOf([&] { WriteFileBytes(sub, "x"); }),
            "Cannot write file (it is a folder): " + sub.string());
  EXPECT_EQ(NamesIn(folder.Path()), (std::vector<std::string>{"folder.txt", "pipe.txt"}));
}

// A standard stream the shell closed is held by /dev/null, so that no file the program opens takes its
// number, and is no stream of the program's: "/dev/stdout" says so as "/dev/fd/7" does. Both programs
// hold them first thing in main. Run in a child process, whose streams the test may close.
TEST(FileWriter, AStandardStreamTheShellClosedIsHeldAndIsNoStream) {
  test::TempFolder folder;
  const fs::path file = folder.Path() / "r.txt";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(STDIN_FILENO);
    ::close(STDOUT_FILENO);
    HoldClosedStandardStreams();
    const int opened = ::open(file.c_str(), O_WRONLY | O_CREAT, 0644);
    int failed = 0;
    if (opened <= STDERR_FILENO) failed |= 1;
    if (!ClosedAtStart(STDIN_FILENO) || !ClosedAtStart(STDOUT_FILENO) || ClosedAtStart(STDERR_FILENO))
      failed |= 2;
    if (MessageOf([] { WriteFileBytes("/dev/stdout", "x"); }) !=
        "Cannot write file (the program has no stream 1 open): /dev/stdout")
      failed |= 4;
    if (MessageOf([] { WriteFileBytes("/dev/stdin", "x"); }) !=
        "Cannot write file (the program has no stream 0 open): /dev/stdin")
      failed |= 8;
    // The window's program, started in this process's place, finds them closed as the shell left them.
    ReleaseClosedStandardStreams();
    if (::fcntl(STDOUT_FILENO, F_GETFD) != -1 || ::fcntl(STDERR_FILENO, F_GETFD) == -1) failed |= 16;
    ::_exit(failed);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "failed checks (bits): " << WEXITSTATUS(status);
}

// Only a regular file is read, without opening anything else (a pipe would wait for a writer, a device
// never ends), and only up to the limit of what it is to be.
TEST(FileReader, ReadsOnlyRegularFilesWithinTheirLimit) {
  test::TempFolder folder;
  const fs::path pipe = folder.Path() / "pipe.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  const fs::path zero = folder.Path() / "zero.txt";
  fs::create_symlink("/dev/zero", zero);
  const fs::path socketPath = folder.Path() / "socket.txt";
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  ASSERT_LT(socketPath.string().size(), sizeof(address.sun_path));
  std::strcpy(address.sun_path, socketPath.c_str());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
  const fs::path sub = folder.Path() / "folder.txt";
  fs::create_directory(sub);
  const fs::path large = folder.Path() / "large.txt";
  WriteFileBytes(large, "");
  fs::resize_file(large, kDataSetFileLimit.MaxBytes + 1);  // sparse: nothing is written
  const fs::path atLimit = folder.Path() / "at limit.txt";
  WriteFileBytes(atLimit, "");
  fs::resize_file(atLimit, kDistributionFileLimit.MaxBytes);
  const fs::path loop = folder.Path() / "loop.txt";
  fs::create_symlink("loop.txt", loop);

  const struct {
    fs::path Path;
    FileSizeLimit Limit;
    std::string Message;
  } cases[] = {
      {pipe, kDataSetFileLimit, "Not a regular file: " + pipe.string()},
      {zero, kDistributionFileLimit, "Not a regular file: " + zero.string()},
      {socketPath, kIniFileLimit, "Not a regular file: " + socketPath.string()},
      {sub, kDataSetFileLimit, "File not found (it is a folder): " + sub.string()},
      {folder.Path() / "none.txt", kDataSetFileLimit,
       "File not found: " + (folder.Path() / "none.txt").string()},
      {loop, kDataSetFileLimit, "File not found (its links lead round in a loop): " + loop.string()},
      {large / "inside.txt", kDataSetFileLimit,
       "File not found (a name on its path is a file, not a folder): " + (large / "inside.txt").string()},
      {large, kDataSetFileLimit, "File too large to be a data set (more than 16 MB): " + large.string()},
      {large, kDistributionFileLimit,
       "File too large to be a distribution file (more than 16 MB): " + large.string()},
      {large, kIniFileLimit, "File too large to be an ini file (more than 16 MB): " + large.string()},
      {atLimit, kDistributionFileLimit, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    EXPECT_EQ(MessageOf([&] { ReadFileBytes(c.Path, c.Limit); }), c.Message);
  }
  // The errors of what cannot be read as a file are those of a file that cannot be opened.
  EXPECT_THROW(ReadFileBytes(pipe, kDataSetFileLimit), FileNotFoundError);
  ::close(sock);
}

}  // namespace
}  // namespace zv
