// Program folder and case-insensitive, contained look-up of stored file names.
#include "dataset/ProgramFolders.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <vector>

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

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
           return lower(x) == lower(y);
         });
}

}  // namespace

std::filesystem::path JoinStoredName(const std::filesystem::path& folder, std::string_view storedName) {
  std::string name(storedName);
  std::replace(name.begin(), name.end(), '\\', '/');
  return folder / name;
}

std::optional<std::filesystem::path> FindInFolder(const std::filesystem::path& folder,
                                                  std::string_view storedName) {
  const bool absolute = !storedName.empty() && (storedName.front() == '/' || storedName.front() == '\\');
  const bool drive = storedName.size() >= 2 && storedName[1] == ':';
  std::vector<std::string> parts = StoredComponents(storedName);
  const bool climbs = std::any_of(parts.begin(), parts.end(), [](const std::string& p) { return p == ".."; });
  if (absolute || drive || climbs)
    throw ZorvaError("File name not allowed (it must stay inside " + QuotedName(folder.string()) +
                     "): " + QuotedName(storedName));
  parts.erase(std::remove(parts.begin(), parts.end(), "."), parts.end());
  if (parts.empty()) return std::nullopt;

  std::error_code ec;
  std::filesystem::path exact = folder;
  for (const auto& p : parts) exact /= p;
  if (std::filesystem::is_regular_file(exact, ec)) return exact;

  std::filesystem::path current = folder;
  for (size_t i = 0; i < parts.size(); ++i) {
    const bool last = i + 1 == parts.size();
    std::filesystem::path direct = current / parts[i];
    if (last ? std::filesystem::is_regular_file(direct, ec) : std::filesystem::is_directory(direct, ec)) {
      current = direct;
      continue;
    }
    std::optional<std::filesystem::path> match;
    for (auto it = std::filesystem::directory_iterator(current, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
      if (!SameIgnoringCase(it->path().filename().string(), parts[i])) continue;
      if (last ? it->is_regular_file(ec) : it->is_directory(ec)) {
        // Several spellings may exist; take the first in name order so the choice never depends on
        // the order in which the folder lists its entries.
        if (!match || it->path() < *match) match = it->path();
      }
    }
    if (!match) return std::nullopt;
    current = *match;
  }
  return current;
}

}  // namespace zv
