// The layout of a data-set file: a two-line version header, key and value lines at fixed line numbers,
// "xxx" fill lines up to line 2100; the cost data file's subset of it; and the line image both go through.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zv {

constexpr int kInputLineCount = 2100;  // lines of a data-set file
constexpr std::string_view kFileHeader = "Zorvanelle version";
constexpr std::string_view kFileVersion = "698";
constexpr double kWrittenVersion = 698;  // kFileVersion as a number: a file above it is of a newer version
constexpr double kFirstKeyValueVersion = 670;  // older versions hold labels instead of keys
constexpr double kVersionWithoutHeader = 500;
constexpr int kFirstFillLine = 2047;
constexpr std::string_view kFillLine = "xxx";
// A file older than "input_hp_maxload2=" has a fill line where its value stands now.
constexpr int kHpMaxload2ValueLine = 1964;

// The cost data file: the header, then these line ranges of the full layout (key and value lines of the
// cost keys), then fill lines up to 920 lines.
struct CostDataRun {
  int First;
  int Last;
};

// clang-format off
constexpr std::array<CostDataRun, 26> kCostDataRuns = {{
  {309, 336},   {427, 500},   {587, 788},   {841, 888},   {891, 904},   {907, 930},   {933, 948},
  {1027, 1030}, {1071, 1102}, {1167, 1196}, {1233, 1244}, {1299, 1304}, {1307, 1360}, {1417, 1428},
  {1431, 1436}, {1449, 1454}, {1469, 1548}, {1553, 1576}, {1595, 1606}, {1619, 1696}, {1723, 1732},
  {1771, 1782}, {1861, 1866}, {1913, 1942}, {1993, 2004}, {2015, 2032},
}};
// clang-format on

constexpr int kCostDataLineCount = 920;
constexpr int kCostDataFillLines = 68;

constexpr int CostDataRunLines() {
  int n = 0;
  for (const CostDataRun& run : kCostDataRuns) n += run.Last - run.First + 1;
  return n;
}
static_assert(2 + CostDataRunLines() + kCostDataFillLines == kCostDataLineCount);

// True when a line of the full layout belongs to the cost data file (the keys of the cost data).
constexpr bool IsCostDataLine(int line) {
  for (const CostDataRun& run : kCostDataRuns)
    if (line >= run.First && line <= run.Last) return true;
  return false;
}

// Which keys a read applies: all of them, or only the keys of the cost data file (a cost data load).
enum class KeyScope { AllKeys, CostDataKeys };

// The line image of a data-set file: lines 1..2100, and line 2101, which is always empty (the value line
// of a key that stands on line 2100).
class InputLines {
 public:
  InputLines() : lines_(kInputLineCount + 1) {}
  // The first 2100 lines of a file; lines after them are ignored, missing ones are empty.
  explicit InputLines(const std::vector<std::string>& fileLines);

  const std::string& operator[](int line) const;  // 1..2101
  std::string& operator[](int line);              // 1..2100
  std::vector<std::string> Lines() const;         // lines 1..2100

 private:
  std::vector<std::string> lines_;  // 0-based: line n at n - 1
};

}  // namespace zv
