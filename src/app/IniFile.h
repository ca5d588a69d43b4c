// The program's ini file: sections of "key=value" lines, read and written with the bytes as they are.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

// An ini file held in memory. Section and key names match ignoring ASCII letter case, as the platform's
// ini files do; blanks around names and values are dropped, and so is one pair of double quotes around a
// value, which the writer adds to a value that has blanks at its ends or quotes around it, so every value
// comes back as it was written. Lines that are neither a section header nor a key line (comments, blank
// lines) are kept as they are when the file is written back.
class IniFile {
 public:
  IniFile() = default;
  explicit IniFile(std::filesystem::path path);

  // Reads the file; a missing file gives an empty ini file (the program has not written one yet). A pipe,
  // device or socket, or a file larger than kIniFileLimit, raises its error and is not read.
  static IniFile Load(const std::filesystem::path& path);
  // Writes the file (CR LF, replaced only when the whole text was written).
  void Save() const;

  const std::filesystem::path& Path() const { return path_; }

  std::optional<std::string> ReadString(std::string_view section, std::string_view key) const;
  std::string ReadString(std::string_view section, std::string_view key, std::string_view fallback) const;
  // The value as a decimal integer; a missing key or a value that is no integer gives the fallback.
  long long ReadInteger(std::string_view section, std::string_view key, long long fallback) const;
  // The key lines of a section in file order, values as ReadString gives them (none for a missing
  // section); one pass over the file, however many keys the section holds.
  struct Entry {
    std::string Key;
    std::string Value;
  };
  std::vector<Entry> Entries(std::string_view section) const;

  // Raises ZorvaError for a text with a line break, which a line of the file cannot hold.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, long long value);
  // Removes every section of that name with its lines, in one pass over the file.
  void EraseSection(std::string_view section);

  // The file's lines as they would be written.
  const std::vector<std::string>& Lines() const { return lines_; }

 private:
  struct Span {
    std::size_t Header;  // line of "[section]"
    std::size_t End;     // one past the section's last line
  };
  std::optional<Span> FindSection(std::string_view section) const;
  std::optional<std::size_t> FindKey(const Span& span, std::string_view key) const;

  std::filesystem::path path_;
  std::vector<std::string> lines_;
};

// True when two section or key names are the same ignoring ASCII letter case (independent of the locale).
bool IniNamesMatch(std::string_view a, std::string_view b);

// The ini file of a program: its path with the extension replaced by ".ini" ("zorvanelle" gives
// "zorvanelle.ini", "zorvanelle.bin" gives "zorvanelle.ini").
std::filesystem::path IniFilePathOf(const std::filesystem::path& programFile);

}  // namespace zv
