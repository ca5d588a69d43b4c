// Reading a data-set file of the older label format.
#include "dataset/OlderFormat.h"

#include <algorithm>
#include <unordered_map>

#include "dataset/DataSetKeys.h"
#include "dataset/DataSetReader.h"
#include "dataset/Errors.h"

namespace zv {

// Takes only the last "=" off the line and compares the rest with each label in table order. A
// label that holds an "=" of its own therefore still matches: "A==" is looked up as the label
// "A=". The empty line, or any line not ending in "=", finds nothing.
const OlderFormatLabel* FindOlderFormatLabel(std::string_view line) {
  if (line.empty() || line.back() != '=') return nullptr;
  const std::string_view label = line.substr(0, line.size() - 1);
  const auto labels = OlderFormatLabels();
  const auto found = std::find_if(labels.begin(), labels.end(),
                                  [&](const OlderFormatLabel& row) { return row.Label == label; });
  return found == labels.end() ? nullptr : &*found;
}

bool IsOlderFormatLabelLine(std::string_view line) {
  return FindOlderFormatLabel(line) != nullptr;
}

// The test equals line == label + "=": the length check plus the last "=" leave exactly the label
// for starts_with to compare. When the label line is the file's last line, the result equals
// lines.size(), so a caller must check it before indexing.
long FindLegacyValueLine(std::span<const std::string> lines, std::string_view label) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.size() == label.size() + 1 && line.back() == '=' && line.starts_with(label))
      return static_cast<long>(i + 1);
  }
  return -1;
}

OlderFormatLabelsFound ReadOlderFormatLines(InputDataSet& ds, std::span<const std::string> lines,
                                            const NumberFormat& fmt, KeyScope scope) {
  // One pass over the file: the first line of each text that can be a label line, so every label is
  // found with one look-up however long the file is.
  std::unordered_map<std::string_view, size_t> firstLabelLine;
  // try_emplace keeps the earliest index of a text, so the first occurrence of a label wins. The
  // string_view keys point into `lines`, which outlives the map here.
  for (size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i].back() == '=') firstLabelLine.try_emplace(lines[i], i);

  std::string labelLine;
  OlderFormatLabelsFound labelsFound;
  for (const OlderFormatLabel& row : OlderFormatLabels()) {
    labelLine.assign(row.Label);
    labelLine += '=';
    auto found = firstLabelLine.find(labelLine);
    if (found == firstLabelLine.end()) continue;
    ++labelsFound.All;
    // Both counts are taken before the scope filter, so they report every label the file holds,
    // whatever is read.
    if (!IsKeyOfTheCurrentFormat(labelLine)) ++labelsFound.OwnLabels;
    if (scope == KeyScope::CostDataKeys) {
      const DataSetKey* key = FindKeyOf(row.Member);
      // In the cost-data scope, a label whose member has no key, or whose key is not a cost-data
      // line, is counted but not stored.
      if (key == nullptr || !IsCostDataLine(key->Line)) continue;
    }
    const size_t valueLine = found->second + 1;
    try {
      // A label line that is the file's last line stores the empty text.
      StoreValueLine(ds, row.Member, valueLine < lines.size() ? lines[valueLine] : std::string(), fmt);
    } catch (const ZorvaError&) {
      // The label line goes with the error, so the message names which label's value failed.
      RethrowWithPlace(": " + labelLine);
    }
  }
  return labelsFound;
}

}  // namespace zv
