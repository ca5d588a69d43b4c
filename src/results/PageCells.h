// Cells of the annual-costs page: literals that carry their own blanks, runs of blanks, numbers in
// 8-character cells and texts of the data set, described as data so that each page line reads as one
// table row.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

// What every cell of the page may read: the model and the money label computed once per page.
struct CostsPageContext {
  const Model& m;
  std::string MoneyLabel;  // "M DKK" at the start-up units
};

using CellNumberFn = double (*)(const Model&);
using CellTextFn = std::string (*)(const CostsPageContext&);

enum class CellKind { Empty, Literal, Blanks, Number, Text };

struct PageCell {
  CellKind Kind = CellKind::Empty;
  std::string_view Literal{};
  int Count = 0;  // blanks of a Blanks cell, decimals of a Number cell
  CellNumberFn Number = nullptr;
  CellTextFn Text = nullptr;
};

// One page line of a block: up to ten cells.
struct PageRow {
  int Line = 0;
  int CellCount = 0;
  std::array<PageCell, 10> Cells{};
};

namespace page_cells {

inline constexpr PageCell E{};
constexpr PageCell L(std::string_view literal) {
  return PageCell{CellKind::Literal, literal, 0, nullptr, nullptr};
}
constexpr PageCell B(int blanks) {
  return PageCell{CellKind::Blanks, {}, blanks, nullptr, nullptr};
}
constexpr PageCell N(CellNumberFn value, int decimals) {
  return PageCell{CellKind::Number, {}, decimals, value, nullptr};
}
constexpr PageCell T(CellTextFn text) {
  return PageCell{CellKind::Text, {}, 0, nullptr, text};
}

// A row of six cells, the usual width of the left block.
constexpr PageRow Row(int line, PageCell c1, PageCell c2, PageCell c3, PageCell c4, PageCell c5,
                      PageCell c6) {
  return PageRow{line, 6, {c1, c2, c3, c4, c5, c6, E, E, E, E}};
}

}  // namespace page_cells

// The text of one cell.
std::string CellString(const CostsPageContext& page, const PageCell& cell);

// Appends the texts of the row's cells.
void AppendRowCells(const CostsPageContext& page, const PageRow& row, std::vector<std::string>& cells);

// The label of a row, its first literal without the blanks around it ("Variable costs"); empty for a row
// without one.
std::string RowLabel(const PageRow& row);

// Where a figure of the annual-costs page stands, as a message names it before the row.
inline constexpr std::string_view kAnnualCostsPagePlace = "Results report, annual costs page";

}  // namespace zv
