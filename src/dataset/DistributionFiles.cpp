// Reader of hourly distribution files with a per-folder cache.
#include "dataset/DistributionFiles.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>

#include "dataset/Errors.h"
#include "dataset/FileErrorCauses.h"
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

void ParseDistributionText(std::string_view text, const NumberFormat& format,
                           const std::string& pathForMessages, DistributionFiles::Content& content) {
  auto values = content.Values.Raw();
  size_t hour = 0;
  size_t pos = 0;
  size_t lineNumber = 0;  // of the file, comment lines counted, as an editor numbers them
  while (hour < values.size()) {
    if (pos >= text.size())
      throw RangeCheckError("Range check error: " + QuotedName(pathForMessages) + " holds " +
                            std::to_string(hour) + " of 8784 hourly values");
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    ++lineNumber;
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
    try {
      values[hour] = ParseDecimal(line, format);
      if (values[hour] < 0) {
        ++content.NegativeHours;
        if (values[hour] < content.Lowest) {
          content.Lowest = values[hour];
          content.LowestText = line;
        }
      }
    } catch (const ConversionError& error) {
      // The line is named by its number (the error quotes a long one, a file that is no distribution, by
      // its start).
      throw ConversionError(error,
                            ": line " + std::to_string(lineNumber) + " of " + QuotedName(pathForMessages));
    }
    ++hour;
  }
}

void DistributionFiles::SetFolder(std::filesystem::path folder) {
  if (folder == folder_) return;
  folder_ = std::move(folder);
  cache_.clear();
}

namespace {

long long Nanoseconds(const timespec& time) {
  return static_cast<long long>(time.tv_sec) * 1000000000LL + time.tv_nsec;
}

// A file's stamp was taken before its last change had settled when the change lies within a second of
// the moment its bytes were read: a file system clock ticks at most that coarsely.
bool SettledBefore(long long changedNs, std::chrono::system_clock::time_point read) {
  const long long readNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(read.time_since_epoch()).count();
  return changedNs < readNs - 1000000000LL;
}

}  // namespace

const DistributionFiles::Content& DistributionFiles::Read(std::string_view fileName,
                                                          const NumberFormat& format) {
  const std::string shownPath = JoinStoredName(folder_, fileName).string();
  // Each error keeps its kind and gains the mark (the most derived kinds first); a name leaving the
  // folder is an error of the file too.
  try {
    return ReadUnmarked(fileName, format, shownPath);
  } catch (const NotRegularFileError& error) {
    throw DistributionFileErrorOf<NotRegularFileError>(error, shownPath);
  } catch (const FileNotFoundError& error) {
    throw DistributionFileErrorOf<FileNotFoundError>(error, shownPath);
  } catch (const ConversionError& error) {
    throw DistributionFileErrorOf<ConversionError>(error, shownPath);
  } catch (const RangeCheckError& error) {
    throw DistributionFileErrorOf<RangeCheckError>(error, shownPath);
  } catch (const ZorvaError& error) {
    throw DistributionFileErrorOf<ZorvaError>(error, shownPath);
  }
}

const DistributionFiles::Content& DistributionFiles::ReadUnmarked(std::string_view fileName,
                                                                  const NumberFormat& format,
                                                                  const std::string& shownPath) {
  std::optional<std::filesystem::path> path = FindInFolder(folder_, fileName);
  if (!path) {
    // The search takes regular files only: a folder, pipe or device that the name finds by the same rule
    // is refused as what it is, under its own name; a name that cannot be looked at is told with its cause.
    std::error_code ec;
    if (const std::optional<std::filesystem::path> entry = FindEntryInFolder(folder_, fileName)) {
      const std::string named = entry->lexically_normal() == std::filesystem::path(shownPath).lexically_normal()
                                    ? shownPath
                                    : entry->string();
      const std::filesystem::file_status there = std::filesystem::status(*entry, ec);
      if (!ec && std::filesystem::is_directory(there)) throw FileNotFoundError(named, kCauseIsFolder);
      if (!ec && std::filesystem::exists(there)) throw NotRegularFileError(named);
    }
    [[maybe_unused]] const auto there = std::filesystem::status(shownPath, ec);
    throw FileNotFoundError(shownPath, ec ? ReadFailureCause(ec.value()) : std::string());
  }
  struct stat status {};
  if (::stat(path->c_str(), &status) != 0) throw FileNotFoundError(shownPath, ReadFailureCause(errno));
  const Stamp stamp{status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim),
                    Nanoseconds(status.st_ctim)};
  auto it = cache_.find(*path);
  const bool sameStamp =
      it != cache_.end() && it->second.OnDisk == stamp && it->second.Separator == format.DecimalSeparator;
  if (sameStamp && it->second.Settled) return *it->second.Data;
  const auto readAt = std::chrono::system_clock::now();
  std::string bytes = ReadFileBytes(*path, kDistributionFileLimit);
  if (sameStamp && bytes == it->second.Bytes) {
    it->second.Settled = SettledBefore(stamp.Changed, readAt);
    return *it->second.Data;
  }
  Entry entry;
  entry.OnDisk = stamp;
  entry.Settled = SettledBefore(stamp.Changed, readAt);
  entry.Separator = format.DecimalSeparator;
  entry.Data = std::make_unique<Content>();
  ParseDistributionText(bytes, format, shownPath, *entry.Data);
  // A settled file is not read again while its stamp stays: its bytes are needed no more.
  if (!entry.Settled) entry.Bytes = std::move(bytes);
  auto [slot, inserted] = cache_.insert_or_assign(*path, std::move(entry));
  return *slot->second.Data;
}

void LoadDistributionFile(DistributionFiles& files, const NumberFormat& format, std::string_view fileName,
                          THourlySeries& destination, std::vector<std::string>* units,
                          std::vector<std::string>* comments) {
  const DistributionFiles::Content& content = files.Read(fileName, format);
  destination = content.Values;
  if (units != nullptr) units->insert(units->end(), content.Units.begin(), content.Units.end());
  if (comments != nullptr)
    comments->insert(comments->end(), content.Comments.begin(), content.Comments.end());
}

}  // namespace zv
