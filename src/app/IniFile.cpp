// The program's ini file.
#include "app/IniFile.h"

#include <charconv>
#include <system_error>

#include "dataset/Errors.h"
#include "dataset/NumberText.h"
#include "dataset/TextFile.h"

namespace zv {

namespace {

bool IsBlank(char c) {
  // Only space and tab count as blanks; other characters stay part of keys and values.
  return c == ' ' || c == '\t';
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool IsQuoted(std::string_view value) {
  // At least two characters are needed, so a lone `"` is kept as the value itself.
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

// The name of a section header line "[name]", or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
  // Blanks before "[" are allowed and text after "]" is ignored: `  [ Paths ] x` gives "Paths". A
  // line with "[" and no "]" is not a header.
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view Key;
  std::string_view Value;
};

// Header lines are never key lines, even with an "=" in them.
std::optional<KeyLine> KeyLineOf(std::string_view line) {
  if (SectionName(line)) return std::nullopt;
  // Only the first "=" splits, so values may hold "=": `Path = "a=b"` gives key Path and value
  // a=b.
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  const std::string_view key = Trim(line.substr(0, equals));
  // A key starting with ";" marks a comment line, which is skipped like a line without "=".
  if (key.empty() || key.front() == ';') return std::nullopt;
  std::string_view value = Trim(line.substr(equals + 1));
  if (IsQuoted(value)) value = value.substr(1, value.size() - 2);
  return KeyLine{key, value};
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}

IniFile IniFile::Load(const std::filesystem::path& path) {
  IniFile ini(path);
  std::error_code ec;
  // A missing file, or one whose existence cannot be checked, loads as empty, and a later Save
  // creates it.
  if (std::filesystem::exists(path, ec)) ini.lines_ = ReadTextLines(path, kIniFileLimit);
  return ini;
}

void IniFile::Save() const {
  // Every held line is written back, comments and unknown lines included.
  WriteTextLines(path_, lines_);
}

// Only the first section with a matching name (any letter case) is found. End is exclusive: the
// next header or the end of the lines.
std::optional<IniFile::Span> IniFile::FindSection(std::string_view section) const {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const auto name = SectionName(lines_[i]);
    if (!name || !IniNamesMatch(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines_.size() && !SectionName(lines_[end])) ++end;
    return Span{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> IniFile::FindKey(const Span& span, std::string_view key) const {
  // The first matching key wins when a section repeats one.
  for (std::size_t i = span.Header + 1; i < span.End; ++i) {
    const auto line = KeyLineOf(lines_[i]);
    if (line && IniNamesMatch(line->Key, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> IniFile::ReadString(std::string_view section, std::string_view key) const {
  const auto span = FindSection(section);
  if (!span) return std::nullopt;
  const auto line = FindKey(*span, key);
  if (!line) return std::nullopt;
  // KeyLineOf cannot fail here, since FindKey chose this line by it.
  return std::string(KeyLineOf(lines_[*line])->Value);
}

std::string IniFile::ReadString(std::string_view section, std::string_view key,
                                std::string_view fallback) const {
  return ReadString(section, key).value_or(std::string(fallback));
}

long long IniFile::ReadInteger(std::string_view section, std::string_view key, long long fallback) const {
  const auto text = ReadString(section, key);
  if (!text || text->empty()) return fallback;
  const char* first = text->data();
  const char* last = first + text->size();
  // from_chars rejects a leading "+", so it is skipped here: "+7" gives 7. A lone "+", trailing
  // text ("12abc") or an overflow gives the fallback.
  if (*first == '+') ++first;
  long long value = 0;
  const auto [end, ec] = std::from_chars(first, last, value);
  if (ec != std::errc() || end != last) return fallback;
  return value;
}

std::vector<IniFile::Entry> IniFile::Entries(std::string_view section) const {
  std::vector<Entry> entries;
  const auto span = FindSection(section);
  if (!span) return entries;
  // Keys come in file order with duplicates kept, from the first matching section only.
  for (std::size_t i = span->Header + 1; i < span->End; ++i)
    if (const auto line = KeyLineOf(lines_[i]))
      entries.push_back({std::string(line->Key), std::string(line->Value)});
  return entries;
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  // A line break would end the line early and turn the rest into lines of their own.
  const auto hasLineBreak = [](std::string_view text) { return text.find_first_of("\r\n") != text.npos; };
  if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
    throw ZorvaError("An ini file cannot hold a line break: " + std::string(key));
  std::string line(key);
  line += '=';
  // Blanks around a value and a value in quotes would not come back as they are without quotes of
  // their own (the reader drops blanks around values and one pair of surrounding quotes).
  const bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || IsQuoted(value));
  if (quote) line += '"';
  line += value;
  if (quote) line += '"';
  auto span = FindSection(section);
  // A missing section is appended at the end of the file with the name as given.
  if (!span) {
    std::string header = "[";
    header += section;
    header += ']';
    lines_.push_back(std::move(header));
    lines_.push_back(std::move(line));
    return;
  }
  if (const auto at = FindKey(*span, key)) {
    // The replaced line keeps its place but takes the key's new spelling.
    lines_[*at] = std::move(line);
    return;
  }
  // After the section's last key line, so that blank lines between sections stay between them.
  std::size_t insertAt = span->End;
  while (insertAt > span->Header + 1 && Trim(lines_[insertAt - 1]).empty()) --insertAt;
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

void IniFile::WriteInteger(std::string_view section, std::string_view key, long long value) {
  WriteString(section, key, IntToStr(value));
}

void IniFile::EraseSection(std::string_view section) {
  std::size_t kept = 0;
  bool erasing = false;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    // Every section of that name is erased, each from its header to the next header. Lines before
    // the first header are kept, since erasing starts false.
    if (const auto name = SectionName(lines_[i])) erasing = IniNamesMatch(*name, section);
    if (erasing) continue;
    if (kept != i) lines_[kept] = std::move(lines_[i]);
    ++kept;
  }
  lines_.resize(kept);
}

bool IniNamesMatch(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only ASCII letters are folded; other bytes must be equal.
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::filesystem::path IniFilePathOf(const std::filesystem::path& programFile) {
  std::filesystem::path ini = programFile;
  // An extension is replaced or one is added: zorvanelle gives zorvanelle.ini.
  ini.replace_extension(".ini");
  return ini;
}

}  // namespace zv
