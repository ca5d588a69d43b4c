// The three blocks of the annual-costs page, side by side on page lines 1 to 69: the annual results of
// the run (left), the overview of investment costs (middle) and the fuel balance (right). Each gives, for
// one page line, the list of its cells; the page joins the cells of a line with the column separator.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "results/PageCells.h"

namespace zv {

constexpr int kAnnualCostsBlockLines = 69;  // page lines that carry block cells

// The left block, one row per page line 1..69.
std::span<const PageRow> AnnualResultsRows();

// Append the cells that the block has on page line `line` (1..69); none where the block has no cells.
void AddAnnualResultsCells(const CostsPageContext& page, int line, std::vector<std::string>& cells);
void AddInvestmentOverviewCells(const CostsPageContext& page, int line, std::vector<std::string>& cells);
void AddFuelBalanceCells(const CostsPageContext& page, int line, std::vector<std::string>& cells);
// The figures of one fuel row of the fuel balance (`element` 1..9: coal .. total), TWh/year: the 17 plant
// groups' columns in their order, then the row's total, as the block prints them.
std::vector<double> FuelBalanceRow(const EngineState& e, int element);

}  // namespace zv
