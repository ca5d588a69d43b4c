// The older label format of data-set files (versions below 670): a label line, the label followed by
// "=", and the value on the next line, for a fixed list of 320 labels.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dataset/DataSetFileFormat.h"
#include "dataset/DataSetMember.h"
#include "dataset/InputDataSet.h"
#include "dataset/NumberText.h"
#include "forms/TableText.h"

namespace zv {

struct OlderFormatLabel {
  TableText<40> Label;   // without the "=" of its label line (two labels carry an "=" of their own)
  DataSetMember Member;  // a double or a text
};

constexpr int kOlderFormatLabelCount = 320;

std::span<const OlderFormatLabel> OlderFormatLabels();

// The label whose label line (the label followed by "=") `line` is, or nullptr.
const OlderFormatLabel* FindOlderFormatLabel(std::string_view line);
// True for a label line: one of the labels followed by "=".
bool IsOlderFormatLabelLine(std::string_view line);

// The index (from 0) of the line after the first line that equals label + "=", or -1.
long FindLegacyValueLine(std::span<const std::string> lines, std::string_view label);

// The labels a file holds, whatever the scope of the read: all of them, and those of the older format's own,
// whose label line is no key of the current format ("Electricity=", where "EnergyUnit=" and
// "EmissionUnit=" are both).
struct OlderFormatLabelsFound {
  int All = 0;
  int OwnLabels = 0;
};

// Reads every label the file's lines hold into its variable (a text as it stands, a double through
// ParseDecimal); a label the file lacks leaves its variable unchanged. The first occurrence of a label wins.
OlderFormatLabelsFound ReadOlderFormatLines(InputDataSet& ds, std::span<const std::string> lines,
                                            const NumberFormat& fmt, KeyScope scope);

}  // namespace zv
