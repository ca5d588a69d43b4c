// Helpers of the cost report tests: a model at the start-up state and the lines of the annual-costs page.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "results/AnnualCostsPage.h"
#include "support/DefaultModel.h"

namespace zv::test {

inline std::vector<std::string> AnnualCostsPage(Model& m, char delim) {
  m.delim = delim;
  std::vector<std::string> lines;
  AppendAnnualCostsPage(m, lines);
  return lines;
}

inline long Occurrences(const std::string& text, char c) {
  return static_cast<long>(std::count(text.begin(), text.end(), c));
}

// The cells of a line split at the separator.
inline std::vector<std::string> Cells(const std::string& line, char delim) {
  std::vector<std::string> cells(1);
  for (char c : line) {
    if (c == delim)
      cells.emplace_back();
    else
      cells.back() += c;
  }
  return cells;
}

}  // namespace zv::test
