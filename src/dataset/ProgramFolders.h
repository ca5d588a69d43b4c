// Folders next to the program, and safe look-up of file names that come from data sets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

struct ProgramFolders {
  std::filesystem::path Program;  // the folder of the executable
  std::filesystem::path Data() const { return Program / "Zorvanelle Data"; }
  std::filesystem::path Distributions() const { return Data() / "Distributions"; }
  std::filesystem::path Cost() const { return Data() / "Cost"; }  // cost data files
};

// The folder of the running executable (from /proc/self/exe).
std::filesystem::path ExecutableFolder();

// Joins a stored file name to `folder` as the system shows it in messages ("\" becomes "/").
std::filesystem::path JoinStoredName(const std::filesystem::path& folder, std::string_view storedName);

// Finds a stored file name inside `folder`: the one rule by which every file a data set names is found
// (distribution files of every kind, the list modes' distributions, the manuals). Backslashes separate
// folders; sub-folders are allowed, but an absolute name, a drive name or a ".." component is refused with
// ZorvaError, so a name from a data set never leaves its folder. Each component is matched by the bytes
// the data set holds; where no entry has them, by the characters it shows (ToUtf8FromUnknown): a name held
// in Windows-1252 ("\xF8" for "ø") finds the file whose name the file system holds in UTF-8, and one held
// in UTF-8 the file named in the code page's byte; where neither spelling is there, by those characters in
// another letter case (ASCII and the code page's letters: data sets name the same file in different
// cases). Where both spellings of a name are there, the one the data set holds wins. Returns nothing when
// no regular file (or link to one) matches.
std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder,
                                                  std::string_view storedName);

// The entry of any kind (a folder, a pipe, a link to nothing) that a stored name finds by the same rule:
// what stands where a file the name does not find was looked for.
std::optional<std::filesystem::path> FindEntryInFolder(const std::filesystem::path& folder,
                                                       std::string_view storedName);

// The name a data set stores for a file chosen in a dialog (the file system's bytes of `chosen`, of which
// the last part is kept): its characters as the program holds a text it makes (ModelTextOf: Windows-1252
// where the code page holds them, as every version reads it), unless that spelling finds another file in
// `folder` than the one chosen (both spellings are there); then the file system's bytes.
std::string StoredNameOfChosenFile(const std::filesystem::path& folder, const std::filesystem::path& chosen);

}  // namespace zv
