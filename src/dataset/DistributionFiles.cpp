// Reader of hourly distribution files with a per-folder cache.
#include "dataset/DistributionFiles.h"

#include <algorithm>
#include <system_error>

#include "dataset/Errors.h"
#include "dataset/ProgramFolders.h"
#include "dataset/TextFile.h"

namespace zv {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
  return out;
}

}  // namespace

DistributionFiles::Content ParseDistributionText(std::string_view text, const NumberFormat& format,
                                                 const std::string& pathForMessages) {
  DistributionFiles::Content content;
  auto values = content.Values.Raw();
  size_t hour = 0;
  size_t pos = 0;
  while (hour < values.size()) {
    if (pos >= text.size())
      throw RangeCheckError("Range check error: " + pathForMessages + " holds " + std::to_string(hour) +
                            " of 8784 hourly values");
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end;
    if (pos < text.size() && text[pos] == '\r') {
      ++pos;
      if (pos < text.size() && text[pos] == '\n') ++pos;
    } else if (pos < text.size() && text[pos] == '\n') {
      ++pos;
    }
    if (!line.empty() && line.front() == '/') {
      const std::string lower = Lower(line);
      const size_t colon = line.find(':');
      if (lower.find("comment:") != std::string::npos) content.Comments.emplace_back(line.substr(colon + 1));
      if (lower.find("unit:") != std::string::npos) content.Units.emplace_back(line.substr(colon + 1));
      continue;
    }
    values[hour] = ParseDecimal(line, format);
    ++hour;
  }
  return content;
}

void DistributionFiles::SetFolder(std::filesystem::path folder) {
  if (folder == folder_) return;
  folder_ = std::move(folder);
  cache_.clear();
}

const DistributionFiles::Content& DistributionFiles::Read(std::string_view fileName, const NumberFormat& format) {
  const std::string shownPath = JoinStoredName(folder_, fileName).string();
  std::optional<std::filesystem::path> path = FindInFolder(folder_, fileName);
  if (!path) throw FileNotFoundError(shownPath);
  std::error_code ec;
  const auto modified = std::filesystem::last_write_time(*path, ec);
  const auto size = std::filesystem::file_size(*path, ec);
  if (ec) throw FileNotFoundError(shownPath);
  auto it = cache_.find(*path);
  if (it != cache_.end() && it->second.Modified == modified && it->second.Size == size &&
      it->second.Separator == format.DecimalSeparator)
    return it->second.Data;
  Entry entry;
  entry.Modified = modified;
  entry.Size = size;
  entry.Separator = format.DecimalSeparator;
  entry.Data = ParseDistributionText(ReadFileBytes(*path), format, shownPath);
  auto [slot, inserted] = cache_.insert_or_assign(*path, std::move(entry));
  return slot->second.Data;
}

void LoadDistributionFile(DistributionFiles& files, const NumberFormat& format, std::string_view fileName,
                          THourlySeries& destination, std::vector<std::string>* units,
                          std::vector<std::string>* comments) {
  const DistributionFiles::Content& content = files.Read(fileName, format);
  destination = content.Values;
  if (units != nullptr) units->insert(units->end(), content.Units.begin(), content.Units.end());
  if (comments != nullptr) comments->insert(comments->end(), content.Comments.begin(), content.Comments.end());
}

}  // namespace zv
