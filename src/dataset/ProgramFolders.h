// Folders next to the program, and safe look-up of file names that come from data sets.
#pragma once

#include <filesystem>
#include <optional>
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

// Finds a stored file name inside `folder`. Backslashes separate folders; sub-folders are allowed, but an
// absolute name, a drive name or a ".." component is refused with ZorvaError, so a name from a data set
// never leaves its folder. When the exact path does not exist, each component falls back to a
// case-insensitive match (data sets name the same file in different letter cases). Returns nothing
// when no file matches.
std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder,
                                                  std::string_view storedName);

}  // namespace zv
