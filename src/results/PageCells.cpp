// Texts of the annual-costs page's cells.
#include "results/PageCells.h"

#include "dataset/ZorvaUtils.h"
#include "results/ReportColumns.h"

namespace zv {

// A Number cell uses Count as its decimals. A Text cell calls its function with the whole page
// context, so it can reach MoneyLabel as well as the model.
std::string CellString(const CostsPageContext& page, const PageCell& cell) {
  switch (cell.Kind) {
    case CellKind::Empty:
      return {};
    case CellKind::Literal:
      return std::string(cell.Literal);
    case CellKind::Blanks:
      return std::string(static_cast<std::size_t>(cell.Count), ' ');
    case CellKind::Number:
      return FormatFixedWidth(cell.Count, cell.Number(page.m), page.m.fmt);
    case CellKind::Text:
      return cell.Text(page);
  }
  // Reached only for a Kind value outside the enum.
  return {};
}

void AppendRowCells(const CostsPageContext& page, const PageRow& row, std::vector<std::string>& cells) {
  // Only the first CellCount of the ten slots are read, so the E padding of a Row adds no cells.
  for (int i = 0; i < row.CellCount; ++i)
    cells.push_back(CellString(page, row.Cells[static_cast<std::size_t>(i)]));
}

// The first Literal wins, even if an earlier Text or Number cell stands before it.
std::string RowLabel(const PageRow& row) {
  for (int i = 0; i < row.CellCount; ++i) {
    const PageCell& cell = row.Cells[static_cast<std::size_t>(i)];
    if (cell.Kind == CellKind::Literal) return TrimmedLabel(cell.Literal);
  }
  return {};
}

}  // namespace zv
