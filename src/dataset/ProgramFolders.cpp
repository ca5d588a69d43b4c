// Program folder and case-insensitive, contained look-up of stored file names.
#include "dataset/ProgramFolders.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

#include "dataset/CodePage.h"
#include "dataset/Errors.h"

namespace zv {

std::filesystem::path ExecutableFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path();
  return exe.parent_path();
}

namespace {

std::vector<std::string> StoredComponents(std::string_view storedName) {
  std::vector<std::string> parts;
  std::string current;
  for (char c : storedName) {
    if (c == '\\' || c == '/') {
      if (!current.empty()) parts.push_back(current);
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) parts.push_back(current);
  return parts;
}

// The letters of the data sets' code page in lower case (ASCII, the Latin-1 letters, and Š, Œ, Ž, Ÿ),
// as a file system that ignores letter case matches them; other characters stay.
char32_t LowerLetter(char32_t c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  switch (c) {
    case 0x160:  // Š
    case 0x152:  // Œ
    case 0x17D:  // Ž
      return c + 1;
    case 0x178:  // Ÿ
      return 0xFF;
    default:
      return c;
  }
}

// A name's characters as it is shown (ToUtf8FromUnknown), in lower case when `ignoreCase`.
std::u32string CharactersOf(std::string_view name, bool ignoreCase) {
  std::u32string characters;
  ShownCharacters walk(name);
  char32_t c = 0;
  std::string_view bytes;
  while (walk.Next(c, bytes)) characters += ignoreCase ? LowerLetter(c) : c;
  return characters;
}

// What a component of a stored name must find: a folder on the way, and at its end a regular file (a link
// to one) or, to say what stands there instead, an entry of any kind.
enum class Wanted { Folder, RegularFile, AnyEntry };

bool IsWanted(const std::filesystem::path& path, Wanted wanted) {
  std::error_code ec;
  switch (wanted) {
    case Wanted::Folder:
      return std::filesystem::is_directory(path, ec);
    case Wanted::RegularFile:
      return std::filesystem::is_regular_file(path, ec);
    case Wanted::AnyEntry:
      return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
  }
  return false;
}

// The entry of `folder` that a component names: its own bytes; else the entry that shows the same
// characters (the other spelling of a letter beyond ASCII: the code page's byte against UTF-8); else the
// same characters in another letter case. Among several spellings of one kind the first in name order
// is taken, so the choice never depends on the order in which the folder lists its entries.
std::optional<std::filesystem::path> FindComponent(const std::filesystem::path& folder, const std::string& part,
                                                   Wanted wanted) {
  const std::filesystem::path direct = folder / part;
  if (IsWanted(direct, wanted)) return direct;
  const std::u32string same = CharactersOf(part, false);
  const std::u32string lower = CharactersOf(part, true);
  std::optional<std::filesystem::path> sameCharacters, otherCase;
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(folder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::optional<std::filesystem::path>* match = nullptr;
    if (CharactersOf(name, false) == same)
      match = &sameCharacters;
    else if (CharactersOf(name, true) == lower)
      match = &otherCase;
    if (match == nullptr || !IsWanted(it->path(), wanted)) continue;
    if (!*match || it->path() < **match) *match = it->path();
  }
  return sameCharacters ? sameCharacters : otherCase;
}

std::optional<std::filesystem::path> FindStoredName(const std::filesystem::path& folder,
                                                    std::string_view storedName, Wanted last) {
  const bool absolute = !storedName.empty() && (storedName.front() == '/' || storedName.front() == '\\');
  const bool drive = storedName.size() >= 2 && storedName[1] == ':';
  std::vector<std::string> parts = StoredComponents(storedName);
  const bool climbs = std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p == ".."; });
  if (absolute || drive || climbs)
    throw ZorvaError("File name not allowed (it must stay inside " + QuotedName(folder.string()) +
                     "): " + QuotedName(storedName));
  parts.erase(std::remove(parts.begin(), parts.end(), "."), parts.end());
  if (parts.empty()) return std::nullopt;

  std::filesystem::path exact = folder;
  for (const auto& p : parts) exact /= p;
  if (IsWanted(exact, last)) return exact;

  std::filesystem::path current = folder;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::optional<std::filesystem::path> found =
        FindComponent(current, parts[i], i + 1 == parts.size() ? last : Wanted::Folder);
    if (!found) return std::nullopt;
    current = *found;
  }
  return current;
}

}  // namespace

std::filesystem::path JoinStoredName(const std::filesystem::path& folder, std::string_view storedName) {
  std::string name(storedName);
  std::replace(name.begin(), name.end(), '\\', '/');
  return folder / name;
}

std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder,
                                                  std::string_view storedName) {
  return FindStoredName(folder, storedName, Wanted::RegularFile);
}

std::optional<std::filesystem::path> FindEntryInFolder(const std::filesystem::path& folder,
                                                       std::string_view storedName) {
  return FindStoredName(folder, storedName, Wanted::AnyEntry);
}

std::string StoredNameOfChosenFile(const std::filesystem::path& folder, const std::filesystem::path& chosen) {
  const std::string name = chosen.filename().string();
  const std::string held = ModelTextOf(ToUtf8FromUnknown(name));
  if (held == name) return name;
  // The code page's spelling is stored unless it finds another file than the name chosen (both spellings
  // are there, and the one the data set holds is taken first).
  const std::optional<std::filesystem::path> byHeld = FindInFolder(folder, held);
  const std::optional<std::filesystem::path> byName = FindInFolder(folder, name);
  std::error_code ec;
  if (byHeld && byName && !std::filesystem::equivalent(*byHeld, *byName, ec)) return name;
  return held;
}

}  // namespace zv
