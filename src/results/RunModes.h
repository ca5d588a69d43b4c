// The run modes of the results text: 26 price-flow levels, five price levels and the serial runs over one
// renewable capacity, with the tables they fill for the report.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Model.h"

namespace zv {

constexpr int kPriceFlowLevels = 26;     // runs of the price-flow mode
constexpr int kPrintedPriceLevels = 21;  // levels 0..20 are sorted and printed
constexpr int kFivePriceLevels = 5;
constexpr int kMaxSerialSteps = 11;  // the size of TS_input

// The 12 results of one serial step, in the order of kSerialStepResultNames.
using TSerialStepResult = std::array<double, 12>;

// The SerialOutput names of the results of a serial step, in their order.
constexpr std::array<std::string_view, 12> kSerialStepResultNames = {
    "CEEP",   "Fuel Total",     "Fuel excl. RES", "CO2",    "RES",         "Export",
    "Import", "Import Payment", "Export Payment", "Max PP", "Total Costs", "CO2 corr"};

// Every run of these modes is followed by the investment costs of its own results: a run starts from a
// fresh engine state, and sizes such as the group-1 boiler capacity come from the run's series, so costs
// computed before a run would be those of whatever ran before.

// The tables a call of the results text fills. Each call starts from empty tables, so that no level or
// row of an earlier call or data set can enter its runs or its report.
struct RunModeTables {
  std::array<double, kPriceFlowLevels> PriceLevels{};  // money/MWh; multipliers in the five-level mode
  std::vector<THourlySeries> PriceFlowMatrix;          // level k at [k-1]: export - import per hour, MW
  std::vector<THourlySeries> PriceLevelHourlyPrices;   // level k at [k-1]: market price per hour
  std::array<TSerialStepResult, kMaxSerialSteps> SerialResults{};
  std::string WorkingLine;  // the last level or step number, as the storage block prints it
};

// Sorts values[lo..hi] ascending in place by selection (the first of equal minima is taken); nothing
// when hi <= lo. An index outside the array raises "Range check error".
void SortDoubleRange(std::span<double> values, int lo, int hi);

// RunMode 1: the marginal production prices as 21 sorted price levels (and five more), a run at each
// with a constant market price, and the net export of every hour made non-decreasing over the levels.
void RunPriceFlowMode(Model& m, RunModeTables& tables);

// RunMode 3: five runs with the price multipliers 0.8, 1, 1, 1, 1 and the addition 0.01 for the first two
// and the previous run's average market price for the others.
void RunFivePriceLevelMode(Model& m, RunModeTables& tables);

// The capacity input of "RES1" .. "RES7", or null for any other text (a pointer to const for a const
// data set).
template <class DataSet>
auto* SerialCapacityInput(DataSet& in, std::string_view serialInput) {
  using Capacity = decltype(&in.input_RES1_capacity);
  if (serialInput == "RES1") return &in.input_RES1_capacity;
  if (serialInput == "RES2") return &in.input_RES2_capacity;
  if (serialInput == "RES3") return &in.input_RES3_capacity;
  if (serialInput == "RES4") return &in.input_RES4_capacity;
  if (serialInput == "RES5") return &in.input_RES5_capacity;
  if (serialInput == "RES6") return &in.input_RES6_capacity;
  if (serialInput == "RES7") return &in.input_RES7_capacity;
  return static_cast<Capacity>(nullptr);
}

// A serial step as its warnings name it: "Step 2 (RES1 3000)", the varied source and its capacity in the
// step; "Step 2" where no source is varied.
std::string SerialStepName(const Model& m, int step);

// The serial runs: SerialCount steps, each with the capacity TS_input[i] for the renewable source that
// SerialInput names, a run and the investment costs of that run; SerialResults[i] from each. A
// SerialCount above 11 is refused before the first run. The warning text and the window's warning line
// say the data set's own warnings once (RunOptions::DataSetWarnings), then each step's warnings and
// raises after the step's name, all joined one way (JoinedWarnings).
void RunSerialSteps(Model& m, RunModeTables& tables);

}  // namespace zv
