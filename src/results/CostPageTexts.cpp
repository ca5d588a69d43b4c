// The cost-page value texts the reports copy, computed from the investment-cost figures, and the money
// units of the reports.
#include "results/CostPageTexts.h"

#include <initializer_list>
#include <string>

#include "dataset/FloatingPoint.h"
#include "dataset/MessageText.h"
#include "engine/RunDriver.h"
#include "engine/accounts/AccountsSteps.h"
#include "engine/accounts/InvestmentCostRows.h"
#include "engine/core/StepWords.h"
#include "results/AdditionalCostItems.h"
#include "results/FigureText.h"

namespace zv {

namespace {

constexpr int kMethanationLabel = 665;  // hidden row: the three methanation plants
constexpr int kLiquidFuelLabel = 666;   // hidden row: the liquid-fuel and jet-fuel synthesis plants

// The figure of one row; the rows of the additional items have no total investment.
bool RowFigure(const Model& m, CostValueColumn column, const InvestmentCostRow& row, double& figure) {
  const auto& e = m.engine;
  switch (column) {
    case CostValueColumn::Inv:
      // Only a row with a size has a total investment: the engine's size for its slot times the
      // data set's investment per unit, e.g. 100 × 0.8 = 80.
      if (!row.HasSize) return false;
      figure = e.InvestmentSize[row.Slot] * (m.input.*row.Investment);
      return true;
    case CostValueColumn::Ann:
      figure = e.AnnualInvestment[row.Slot];
      return true;
    case CostValueColumn::FOM:
      figure = e.FixedOMCostsShown[row.Slot];
      return true;
  }
  // Reached only for a value outside the three enumerators, which leaves the figure unknown.
  return false;
}

// If any listed row has no figure, the combined one is unknown: Inv665 is empty unless rows 50, 91
// and 93 all have sizes. Each number must have a row, since the lookup result is dereferenced.
bool CombinedFigure(const Model& m, CostValueColumn column, std::initializer_list<int> rows, double& figure) {
  figure = 0;
  for (int number : rows) {
    double part = 0;
    if (!RowFigure(m, column, *FindInvestmentCostRow(number), part)) return false;
    figure += part;
  }
  return true;
}

// Names the caption in FigureText's error: "Inv" with 52 gives "Inv52".
const char* ColumnPrefix(CostValueColumn column) {
  switch (column) {
    case CostValueColumn::Inv:
      return "Inv";
    case CostValueColumn::Ann:
      return "Ann";
    case CostValueColumn::FOM:
      return "FOM";
  }
  return "";
}

std::string WithCurrency(std::string_view prefix, const InputDataSet& in) {
  return std::string(prefix) + in.MonetaryUnit;
}

}  // namespace

std::string CostValueText(const Model& m, CostValueColumn column, int number) {
  double figure = 0;
  bool known = false;
  // The two combined labels are tested before the single-row lookup.
  if (number == kMethanationLabel) {
    known = CombinedFigure(m, column, {50, 91, 93}, figure);
  } else if (number == kLiquidFuelLabel) {
    known = CombinedFigure(m, column, {51, 90, 92, 94}, figure);
  } else if (const InvestmentCostRow* row = FindInvestmentCostRow(number)) {
    known = RowFigure(m, column, *row, figure);
  }
  // An unknown figure gives the empty text, not "0".
  if (!known) return {};
  // The caption's own rule, so that a report prints what the page shows, a huge figure included.
  return FigureText(0, figure, m.fmt, ColumnPrefix(column) + std::to_string(number));
}

const std::string& ControlText(const Model& m, std::string_view name) {
  forms::Control* control = m.form.Find(name);
  // A label gives its caption; any other control is read through m.form.edit.
  if (auto* label = dynamic_cast<forms::Label*>(control)) return label->Caption;
  return m.form.edit(name).Text();
}

std::string AdditionalItemInMessage(const Model& m, int k) {
  const std::string& name = ControlText(m, AdditionalItemNameEdit(k));
  // A name from the data set is quoted; otherwise the row's Technology text is returned as it
  // stands.
  if (!name.empty()) return QuotedText(name);
  return FindInvestmentCostRow(AdditionalItemLabelNumber(k))->Technology;
}

std::string AnnualCostsMoneyLabel(const InputDataSet& in) {
  // The unit is compared exactly with the three strings; any other gives the empty label.
  if (in.EnergyUnit == "GWh/year") return WithCurrency("k ", in);
  if (in.EnergyUnit == "TWh/year") return WithCurrency("M ", in);
  if (in.EnergyUnit == "PWh/year") return WithCurrency("B ", in);
  return {};
}

std::string CostOverviewMoneyUnit(const InputDataSet& in) {
  if (in.EnergyUnit == "GWh/year") return WithCurrency("1000 ", in);
  if (in.EnergyUnit == "TWh/year") return WithCurrency("Million ", in);
  if (in.EnergyUnit == "PWh/year") return WithCurrency("Billion ", in);
  return {};
}

void ComputeInvestmentCostsOfTheRun(Model& m) {
  // `used` lives until the function returns, so it is in force for the whole computation.
  const RunCapacitiesInForce used(m);
  RunCheckedStep(StepWordsOf("ComputeInvestmentCosts"), [&] { ComputeInvestmentCosts(m); });
}

void RunSimulationWithInvestmentCosts(Model& m) {
  // The run comes first: it starts from a fresh engine state, so investment figures computed
  // before it would not survive it.
  RunSimulation(m);
  ComputeInvestmentCostsOfTheRun(m);
}

}  // namespace zv
