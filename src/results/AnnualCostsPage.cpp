// The annual-costs page: 77 lines, the three blocks side by side on lines 1 to 69, then the texts of the
// hydro market search between empty lines.
#include "results/AnnualCostsPage.h"

#include "results/AnnualCostsBlocks.h"
#include "results/CostPageTexts.h"

namespace zv {

namespace {

constexpr int kAnnualCostsPageFlag = 13;  // ReportColumnFlags element of the page
constexpr int kHydroMarketLines = 4;      // result texts 1..4 of the hydro market search
constexpr int kClosingEmptyLines = 3;

// The texts the hydro market search of the last run left: empty when the run made no such search, since
// a run starts from a fresh engine state and a text never survives from an earlier run.
const std::string& HydroMarketText(const Model& m, int k) {
  return m.engine.HydroMarketMessages[k];
}

std::string Joined(const std::vector<std::string>& cells, char delim) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) line += delim;
    line += cells[i];
  }
  return line;
}

}  // namespace

void AppendAnnualCostsPage(const Model& m, std::vector<std::string>& lines) {
  if (!m.run.ReportColumnFlags[kAnnualCostsPageFlag]) return;
  const CostsPageContext page{m, AnnualCostsMoneyLabel(m.input)};
  std::vector<std::string> cells;
  for (int line = 1; line <= kAnnualCostsBlockLines; ++line) {
    cells.clear();
    AddAnnualResultsCells(page, line, cells);
    AddInvestmentOverviewCells(page, line, cells);
    AddFuelBalanceCells(page, line, cells);
    lines.push_back(Joined(cells, m.delim));
  }
  lines.emplace_back();
  for (int k = 1; k <= kHydroMarketLines; ++k) lines.push_back(HydroMarketText(m, k));
  for (int k = 0; k < kClosingEmptyLines; ++k) lines.emplace_back();
}

}  // namespace zv
