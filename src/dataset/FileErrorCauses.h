// Why a file could not be read or written, in the planner's words: the cause that a message names in
// brackets ("Cannot write file (its folder does not exist): PATH"), from the system's error number.
#pragma once

#include <string>
#include <string_view>

namespace zv {

// Causes the readers and the writer find themselves, without an error number.
inline constexpr std::string_view kCauseIsFolder = "it is a folder";
inline constexpr std::string_view kCauseFolderNotWritable = "no permission to write its folder";
inline constexpr std::string_view kCauseFolderNotSearchable = "no permission to open a folder on its path";
inline constexpr std::string_view kCauseNotReadable = "no permission to read it";
inline constexpr std::string_view kCauseFileNotWritable = "no permission to write it";
inline constexpr std::string_view kCauseLinkLoop = "its links lead round in a loop";
inline constexpr std::string_view kCauseNotAFolderOnPath = "a name on its path is a file, not a folder";
inline constexpr std::string_view kCauseChanged = "another program changed it meanwhile";

// The cause of a write that failed with the error number `error` (errno): the folder that does not exist
// (ENOENT), a name on the path that is no folder, no permission to write the folder (EACCES, EPERM), a
// full disk (ENOSPC) or quota (EDQUOT), a read-only file system (EROFS), a folder under the name (EISDIR),
// a link loop, a name too long, an error of the disk (EIO), a file too large; any other error as the
// system words it.
std::string WriteFailureCause(int error);

// The cause of an open or a read that failed with `error`: empty for a file that is not there (ENOENT: the
// message "File not found" says it all), no permission to open a folder on the path (EACCES, EPERM), and
// the other causes as WriteFailureCause words them.
std::string ReadFailureCause(int error);

}  // namespace zv
