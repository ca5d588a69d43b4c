// The run modes of the results text: price-flow levels, five price levels and serial runs.
#include "results/RunModes.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "dataset/Errors.h"
#include "dataset/FloatingPoint.h"
#include "dataset/KeysNotRead.h"
#include "engine/RunDriver.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/MainWindowTexts.h"
#include "engine/core/StepWords.h"
#include "results/CostPageTexts.h"

namespace zv {

namespace {

constexpr double kLowestPriceLevel = 0.01;  // money/MWh; a level at or below 0 runs at this price

void StoreNetExport(const EngineState& e, THourlySeries& row) {
  const auto exported = e.hourarray_export.Raw();
  const auto imported = e.hourarray_import.Raw();
  auto out = row.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) out[i] = exported[i] - imported[i];
}

// Every hour non-decreasing over the levels: each row becomes the running maximum of the rows at and
// below it.
void MakeNonDecreasingOverLevels(std::vector<THourlySeries>& rows) {
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const auto below = rows[k - 1].Raw();
    auto row = rows[k].Raw();
    for (int i = 0; i < kHoursPerYear; ++i)
      if (row[i] < below[i]) row[i] = below[i];
  }
}

double RenewableAnnualTotal(const EngineState& e) {
  return e.stat_RES1[16] + e.stat_RES2[16] + e.stat_RES3[16] + e.stat_RES4[16] + e.stat_RES5[16] +
         e.stat_RES6[16] + e.stat_RES7[16];
}

// The largest hourly production of the power plant and the group-3 CHP together (MW).
double MaxPowerPlantProduction(const EngineState& e) {
  const auto pp = e.hourarray_pp_el.Raw();
  const auto chp3 = e.hourarray_chp3_el.Raw();
  double best = pp[0] + chp3[0];
  for (int i = 1; i < kHoursPerYear; ++i) {
    const double value = pp[i] + chp3[i];
    if (value > best) best = value;
  }
  return best;
}

TSerialStepResult SerialStepResult(const EngineState& e) {
  const TFuelVector& fuel = e.output_fuel_sum;
  const double solar = e.output_fuel_solar[9];
  TSerialStepResult r{};
  r[0] = e.stat_KEOL[16];
  r[1] = fuel[9];
  double exRes = fuel[9];
  for (const TSeriesStatistics* res :
       {&e.stat_RES1, &e.stat_RES2, &e.stat_RES3, &e.stat_RES4, &e.stat_RES5, &e.stat_RES6, &e.stat_RES7})
    exRes -= (*res)[16];
  r[2] = exRes - e.stat_hydro_el_net[16] - solar;
  r[3] = e.output_CO2[9];
  r[4] = RenewableAnnualTotal(e) + e.stat_hydro_el_net[16] + solar;
  r[5] = e.stat_export[16];
  r[6] = e.stat_import[16];
  r[7] = -e.stat_import_payment[16] * 1e6;
  r[8] = e.stat_export_payment[16] * 1e6;
  r[9] = MaxPowerPlantProduction(e);
  r[10] = e.CostVariableTotal + e.CostAnnualInvestment + e.CostFixedOperation;
  r[11] = e.output_CO2_korrigeret[9];
  return r;
}

}  // namespace

std::string SerialStepName(const Model& m, int step) {
  std::string name = "Step " + IntToStr(step);
  if (SerialCapacityInput(m.input, m.run.SerialInput) != nullptr)
    name += " (" + m.run.SerialInput + " " + FloatToStr(m.input.TS_input[step], m.fmt) + ")";
  return name;
}

void SortDoubleRange(std::span<double> values, int lo, int hi) {
  if (hi <= lo) return;
  if (lo < 0 || static_cast<std::size_t>(hi) >= values.size()) throw RangeCheckError();
  for (int i = lo; i < hi; ++i) {
    int smallest = i;
    for (int j = i + 1; j <= hi; ++j)
      if (values[static_cast<std::size_t>(j)] < values[static_cast<std::size_t>(smallest)]) smallest = j;
    std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(smallest)]);
  }
}

void RunPriceFlowMode(Model& m, RunModeTables& tables) {
  auto& in = m.input;
  auto& e = m.engine;
  // The levels are the marginal production prices of this data set, not whatever an earlier run or
  // cost-page refresh left behind.
  RunCheckedStep(StepWordsOf("CalcMarginalProductionPrices"), [&] { CalcMarginalProductionPrices(m); });
  auto& levels = tables.PriceLevels;
  levels.fill(0);  // levels 14, 15, 17 and 21..25 take no price: they run at the lowest level
  levels[1] = e.PP_production_price;
  levels[2] = e.CHP2HP2_price;
  levels[3] = e.CHP3HP3_price;
  levels[4] = e.CHP2B2_price;
  levels[5] = e.CHP3B3_price;
  levels[6] = e.B2HP2_price;
  levels[7] = e.B3HP3_price;
  levels[8] = e.B2EP2_price;
  levels[9] = e.B3EP3_price;
  levels[10] = e.CHP2ELT2_price;
  levels[11] = e.CHP3ELT3_price;
  levels[12] = e.B2ELT2_price;
  levels[13] = e.B3ELT3_price;
  levels[16] = e.HH_NgasCHP_price;
  levels[18] = e.HH_BioCHP_price;
  levels[19] = e.HH_HP_price;
  levels[20] = e.PP2_production_price;
  for (double& level : levels)
    if (level <= 0) level = kLowestPriceLevel;
  SortDoubleRange(levels, 0, kPrintedPriceLevels - 1);

  // A constant market price equal to the level in every hour, an unlimited line and no price elasticity.
  in.input_nordpool_mult_fac = 0;
  in.input_max_imp_exp = 99999;
  in.input_depend_fac = 1e-6;
  in.input_import_bottleneck_addprice_factor = 0;
  in.Filnavn_prices = "const.txt";

  tables.PriceFlowMatrix.assign(kPriceFlowLevels, THourlySeries{});
  for (int k = 1; k <= kPriceFlowLevels; ++k) {
    tables.WorkingLine = IntToStr(k);
    in.input_nordpool_add_fac = levels[static_cast<std::size_t>(k - 1)];
    RunSimulationWithInvestmentCosts(m);
    StoreNetExport(e, tables.PriceFlowMatrix[static_cast<std::size_t>(k - 1)]);
  }
  MakeNonDecreasingOverLevels(tables.PriceFlowMatrix);
}

void RunFivePriceLevelMode(Model& m, RunModeTables& tables) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& multipliers = tables.PriceLevels;
  multipliers[0] = 0.8;
  for (std::size_t k = 1; k < kFivePriceLevels; ++k) multipliers[k] = 1;
  in.input_depend_fac = 1e-6;
  in.input_import_bottleneck_addprice_factor = 0;

  tables.PriceFlowMatrix.assign(kFivePriceLevels, THourlySeries{});
  tables.PriceLevelHourlyPrices.assign(kFivePriceLevels, THourlySeries{});
  for (int k = 1; k <= kFivePriceLevels; ++k) {
    const auto row = static_cast<std::size_t>(k - 1);
    in.input_nordpool_mult_fac = multipliers[row];
    // Levels 3 to 5 add the average market price of the level before.
    in.input_nordpool_add_fac = k <= 2 ? kLowestPriceLevel : AverageOfHours(e.hourarray_exmarket_price);
    RunSimulationWithInvestmentCosts(m);
    tables.PriceLevelHourlyPrices[row] = e.hourarray_exmarket_price;
    StoreNetExport(e, tables.PriceFlowMatrix[row]);
  }
  MakeNonDecreasingOverLevels(tables.PriceFlowMatrix);
}

void RunSerialSteps(Model& m, RunModeTables& tables) {
  auto& in = m.input;
  const int count = m.run.SerialCount;
  if (count > kMaxSerialSteps)
    throw std::logic_error("The number of serial calculations must be between 1 and 11 (it is " +
                           IntToStr(count) + ")");
  auto& progress = m.form.button("Button_Inform_Serie_Calculation");
  double* capacity = SerialCapacityInput(in, m.run.SerialInput);
  // The data set's own warnings are the run's, not a step's: said once, before the steps, so that no
  // step's name stands before them. Each step's run says only what the step adds.
  // The key lines of the data set's file that this version does not read are the data set's own too.
  struct DataSetWarningsAside {
    std::vector<std::string>& Kept;
    KeysNotRead& KeptKeys;
    std::vector<std::string> Own = std::exchange(Kept, {});
    KeysNotRead OwnKeys = std::exchange(KeptKeys, {});
    ~DataSetWarningsAside() {
      Kept = std::move(Own);
      KeptKeys = std::move(OwnKeys);
    }
  } aside{m.run.DataSetWarnings, in.UnreadKeys};
  std::vector<std::string> warnings = aside.Own;
  for (std::string& key : KeysNotReadTexts(aside.OwnKeys)) warnings.push_back(std::move(key));
  for (int i = 1; i <= count; ++i) {
    tables.WorkingLine = IntToStr(i);
    progress.Visible = true;
    progress.Caption = "Calculating input : " + tables.WorkingLine;
    if (capacity != nullptr) *capacity = in.TS_input[i];
    RunSimulationWithInvestmentCosts(m);
    tables.SerialResults[static_cast<std::size_t>(i - 1)] = SerialStepResult(m.engine);
    if (!m.engine.WarningText.empty()) warnings.push_back(SerialStepName(m, i) + ": " + m.engine.WarningText);
  }
  progress.Caption = "Calculation completed";
  // A step's warnings would otherwise go with the next step's run: the warning line (its tooltip and the
  // warning text) holds those of every step.
  m.engine.WarningText = JoinedWarnings(warnings);
  WarningTxt(m.form, m.engine.WarningText);
}

}  // namespace zv
