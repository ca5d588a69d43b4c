// The middle block of the annual-costs page: the overview of investment costs as the Cost pages show
// them, the unit groups in a first sub-column and the additional cost items and other vehicles, each as a
// name line and a value line, in a second one.
#include <iterator>

#include "dataset/Errors.h"
#include "results/AdditionalCostItems.h"
#include "results/AnnualCostsBlocks.h"
#include "results/CostPageTexts.h"
#include "results/InvestmentOverviewTable.h"

namespace zv {

namespace {

std::string InterestRate(const CostsPageContext& p) {
  return FormatFixedWidth(1, p.m.input.input_Interest, p.m.fmt) + "%";
}

std::string CostsTitle(const CostsPageContext& p) {
  return "COSTS (" + p.MoneyLabel + "):       ";
}

using namespace page_cells;

// clang-format off
constexpr PageRow kHeaderRows[] = {
  {1, 10, {L("OVERVIEW OF INVESTMENT COSTS"), L("    Interest Rate:"), T(InterestRate), B(4), B(4), B(4), B(4), B(4), B(4), B(8)}},
  {3, 10, {T(CostsTitle), L("Total Inv."), L("Annual Inv."), L("Fixed"), B(7), B(1), L("Total Inv."), L("Annual Inv."), L("Fixed"), B(6)}},
  {4, 10, {B(62), L("Costs     "), L("Costs    "), L("O&M"), E, B(13), L("Costs     "), L("Costs    "), L("O&M"), B(6)}},
};
// clang-format on

constexpr int kFirstItemLine = 5;
constexpr int kLastItemLine = 54;    // the value line of the fifth other vehicle kind
constexpr int kLastClosedLine = 13;  // the fuel balance stands beside lines 5..13
constexpr int kSpacerBlanks = 11;

void AddValueCells(const Model& m, int number, std::vector<std::string>& cells) {
  cells.push_back(CostValueText(m, CostValueColumn::Inv, number));
  cells.push_back(CostValueText(m, CostValueColumn::Ann, number));
  cells.push_back(CostValueText(m, CostValueColumn::FOM, number));
}

// The second sub-column of lines 5..54: on odd lines the name of item (line - 3) / 2, on even lines the
// values of item (line - 4) / 2; items 1..20 are the additional cost items, 21..25 the other vehicles.
void AddItemCells(const Model& m, int line, std::vector<std::string>& cells) {
  const bool nameLine = line % 2 == 1;
  const int item = nameLine ? (line - 3) / 2 : (line - 4) / 2;
  const bool additional = item <= kAdditionalCostItems;
  const int vehicle = item - kAdditionalCostItems;
  if (nameLine) {
    cells.push_back(
        ControlText(m, additional ? AdditionalItemNameEdit(item) : OtherVehicleNameEdit(vehicle)));
    if (line <= kLastClosedLine) {
      // As wide as the value cells and their closing cell, so the fuel balance keeps its column.
      cells.emplace_back(6, ' ');
      cells.emplace_back();
      cells.emplace_back();
      cells.emplace_back(26, ' ');
    }
    return;
  }
  cells.emplace_back();
  if (additional) {
    const double investment = m.input.*kAdditionalItemInvestment[static_cast<std::size_t>(item - 1)];
    try {
      cells.push_back(FormatFixedWidth(0, investment, m.fmt));
    } catch (const ZorvaError&) {
      // An investment too large for its cell, named by the item (its row where it has no name) and the
      // column.
      RethrowAtPlace(std::string(kAnnualCostsPagePlace) + ", overview of investment costs, \"" +
                     AdditionalItemInMessage(m, item) + "\", Total Inv.");
    }
    const int number = AdditionalItemLabelNumber(item);
    cells.push_back(CostValueText(m, CostValueColumn::Ann, number));
    cells.push_back(CostValueText(m, CostValueColumn::FOM, number));
  } else {
    AddValueCells(m, OtherVehicleLabelNumber(vehicle), cells);
  }
  if (line <= kLastClosedLine) cells.emplace_back(8, ' ');
}

}  // namespace

void AddInvestmentOverviewCells(const CostsPageContext& page, int line, std::vector<std::string>& cells) {
  for (const PageRow& header : kHeaderRows)
    if (header.Line == line) return AppendRowCells(page, header, cells);

  for (const InvestmentOverviewRow& row : kInvestmentOverviewRows) {
    if (row.Line != line) continue;
    std::string name =
        row.NameLabel.empty() ? std::string(row.FixedName) : ControlText(page.m, row.NameLabel);
    name.append(static_cast<std::size_t>(row.Pad), ' ');
    cells.push_back(std::move(name));
    AddValueCells(page.m, row.ValueNumber, cells);
    if (line >= kFirstItemLine && line <= kLastItemLine) {
      cells.emplace_back(kSpacerBlanks, ' ');
      AddItemCells(page.m, line, cells);
    }
    return;
  }
}

}  // namespace zv
