// Text files as the system keeps them: 8-bit bytes as they are, lines written with CR LF and read
// with CR LF, LF or CR.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// Splits a text at CR LF, LF or CR. A final line break does not make an extra empty line.
std::vector<std::string> SplitLines(std::string_view text);

// The largest file a reader takes, and what the file is to be, for the message that refuses a larger one.
// Each limit lies far above what its format can hold, so that no real file comes near it, and keeps a
// device or a runaway file from filling the memory.
struct FileSizeLimit {
  std::uintmax_t MaxBytes;
  std::string_view What;  // "a data set": "File too large to be a data set (more than 16 MB): PATH"
};

// A data set, a cost data file or a modification file: 2,100 lines (about 40 KB), a few of them texts.
inline constexpr FileSizeLimit kDataSetFileLimit{16u << 20, "a data set"};
// 8,784 numbers (about 100 to 250 KB) and any comment lines.
inline constexpr FileSizeLimit kDistributionFileLimit{16u << 20, "a distribution file"};
// The recent-file list and the import's settings: a few KB.
inline constexpr FileSizeLimit kIniFileLimit{16u << 20, "an ini file"};
// Files the program wrote itself and reads back whole (tests, tools).
inline constexpr FileSizeLimit kAnyFileLimit{UINTMAX_MAX, "a file"};

// Reads a whole file. Only a regular file is read (a link is followed): a missing file raises
// FileNotFoundError ("File not found: PATH"), a folder or a file that cannot be opened the same with its
// cause ("File not found (no permission to read it): PATH"), a pipe, device or socket NotRegularFileError,
// which is never opened, so reading can neither block nor run on without end; a file beyond the limit raises
// ZorvaError ("File too large to be WHAT (more than N MB): PATH") without being read.
std::string ReadFileBytes(const std::filesystem::path& path, const FileSizeLimit& limit = kAnyFileLimit);
std::vector<std::string> ReadTextLines(const std::filesystem::path& path,
                                       const FileSizeLimit& limit = kAnyFileLimit);

// Writes the bytes whole or not at all, the one way the program replaces or creates a file: whatever
// fails, the target holds its old or its whole new content and an error is raised. A stream the program
// has open (ProgramStreamOf: /dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N) is no file to replace:
// the bytes go into it where it leads, at its position (at the end where the shell appends), into a
// file, a pipe or a terminal alike; a failure there ("Cannot write file (the pipe's reader has closed
// it): /dev/stdout") may leave part of them.
// - links on the way are followed as the system follows them, the program checking each one itself: a
//   link of another user in a folder that is sticky and writable for everybody (as /tmp) is not followed
//   ("Link not followed (another user's link in a shared folder): LINK"); a target that is a link is
//   written through: the file it names is replaced, the link stays;
// - a target that is no regular file (a folder, pipe, device or socket) raises NotRegularFileError or,
//   for a folder, "Cannot write file (it is a folder): PATH";
// - a regular target without write permission for the program (also one without any write bit, which
//   holds for an administrator too) raises "File is not writable: PATH" and stays as it was; one on a
//   read-only file system "Cannot write file (the file system is read-only): PATH";
// - the bytes go to a new temporary file of a unique name, created exclusively in the target's folder
//   (never through a link), synced to the disk and renamed over the target, and the folder is synced; a
//   replaced file keeps its permission bits, owner, group, access ACL, extended attributes and inode flags
//   (chattr's +d, +A, +c, ...), and the new file gives nobody more than the old one did;
// - where no file can be made in the folder (or the owner, group, ACL or an attribute could not be kept)
//   but the target may be written, the target is written over in place, which keeps all it has: under its
//   exclusive lock (flock), so that writers in place take turns (waiting up to 60 s for another's lock),
//   only after its room on the disk is secured, and with its old bytes put back on any failure. A file
//   that may not be read, or a copy-on-write file system, where no room can be secured, is refused with
//   the target untouched. A kill or power loss part-way through a write in place can leave part of each
//   content; one during a write through a new file leaves the old file and, at worst, the new file under
//   its hidden temporary name;
// - anything else that fails raises "Cannot write file (CAUSE): PATH", the cause in the planner's words
//   (WriteFailureCause: "its folder does not exist", "no permission to write its folder", "the disk is
//   full", ...).
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);
// The descriptor of a stream the program has open that `path` names through the system's folder of its
// descriptors (/dev/stdout, /dev/stderr, /dev/fd/N, /proc/self/fd/N, or a link to one of them): written
// into by WriteFileBytes, never replaced. Nothing for any other path.
std::optional<int> ProgramStreamOf(const std::filesystem::path& path);
// Writes the lines, each ended by CR LF, as WriteFileBytes does.
void WriteTextLines(const std::filesystem::path& path, const std::vector<std::string>& lines);

}  // namespace zv
