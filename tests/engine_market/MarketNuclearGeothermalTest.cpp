// Nuclear and geothermal power in the market: what the dispatch cuts is neither reported, fuelled nor
// costed. The plants' own series, columns 60 and 61, their fuel and costs follow the dispatched output,
// split in proportion, and the results text's hourly electricity balance closes in every hour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "binding/FormTransfer.h"
#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "results/ReportColumns.h"
#include "results/ResultsFixture.h"
#include "results/ResultsText.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

constexpr double kTolerance = 1e-9;

// The start-up data set in the market with a price that answers the need, 500 MW of nuclear power at an
// efficiency of 0.33 and `geothermal` MW of geothermal power (efficiency 0.15), both bidding `bid`.
std::unique_ptr<Model> MarketWithNuclear(double bid, double geothermal) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "New";
  in.input_depend_fac = 0.02;
  in.input_nuclear_cap = 500;  // MW
  in.input_nuclear_eff = 0.33;
  in.input_GeoPower_cap = geothermal;  // MW
  in.input_GeoPower_eff = 0.15;
  in.input_VC_geothermal = bid;  // money/MWh, the bid of both
  return m;
}

struct Counts {
  int uncut = 0;
  int partial = 0;
  int whole = 0;
};

// Hour by hour: nuclear and geothermal keep the same share of what each would make, and add up to the
// dispatched output. Counts the hours without a cut, with a partial cut and cut to 0.
::testing::AssertionResult SplitInProportion(const Model& m, Counts& counts) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const double nuclearFull = in.input_nuclear_cap * in.input_Nuclear_factor;  // MW, const.txt
  const double geothermalFull = in.input_GeoPower_cap * in.input_GeoPower_factor;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double dispatched = e.hourarray_nuclear_geo_el[h];
    const double kept = dispatched / (nuclearFull + geothermalFull);
    const double nuclear = e.hourarray_nuclear_el[h];
    const double geothermal = e.hourarray_geothermal_el[h];
    if (std::fabs(nuclear - nuclearFull * kept) > kTolerance ||
        std::fabs(geothermal - geothermalFull * kept) > kTolerance ||
        std::fabs(nuclear + geothermal - dispatched) > kTolerance)
      return ::testing::AssertionFailure() << "hour " << h << ": nuclear " << nuclear << ", geothermal "
                                           << geothermal << " of " << dispatched << " MW dispatched";
    if (kept >= 1 - kTolerance)
      ++counts.uncut;
    else if (dispatched > 0)
      ++counts.partial;
    else
      ++counts.whole;
  }
  return ::testing::AssertionSuccess();
}

TEST(MarketNuclearGeothermalRun, OutputTheMarketDoesNotTakeIsNeitherReportedNorFuelled) {
  // A bid above every price of the year: the market takes none of the 500 MW.
  auto m = MarketWithNuclear(10000, 0);
  m->input.input_max_imp_exp = 10000;   // MW: the line can import what the plant does not make
  m->input.input_fuel_price[12] = 1.5;  // money/GJ of nuclear fuel
  RunSimulation(*m);
  const auto& e = m->engine;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_EQ(e.hourarray_nuclear_geo_el[h], 0) << "hour " << h;
    ASSERT_EQ(e.hourarray_nuclear_el[h], 0) << "hour " << h;
    ASSERT_EQ(e.hourarray_geothermal_el[h], 0) << "hour " << h;
  }
  EXPECT_EQ(e.stat_nuclear_el[16], 0);
  EXPECT_EQ(e.stat_nuclear_el[14], 0);  // the year's maximum
  EXPECT_EQ(e.output_fuel_nuclear[8], 0);
  EXPECT_EQ(e.output_fuel_nuclear[9], 0);
  EXPECT_EQ(e.CostNuclear, 0);
}

TEST(MarketNuclearGeothermalRun, APartialCutFallsOnBothInProportionAndTheirFuelAndCostsFollow) {
  // Without a cut (a bid below every price) and with a bid inside the year's prices.
  auto full = MarketWithNuclear(-10000, 200);
  full->input.input_fuel_price[12] = 1.5;  // money/GJ of nuclear fuel
  RunSimulation(*full);
  auto cut = MarketWithNuclear(20, 200);
  cut->input.input_fuel_price[12] = 1.5;
  RunSimulation(*cut);
  const auto& in = cut->input;
  const auto& f = full->engine;
  const auto& e = cut->engine;

  Counts fullCounts;
  ASSERT_TRUE(SplitInProportion(*full, fullCounts));
  EXPECT_EQ(fullCounts.uncut, kHoursPerYear);
  Counts counts;
  ASSERT_TRUE(SplitInProportion(*cut, counts));
  EXPECT_GT(counts.uncut, 100);
  EXPECT_GT(counts.partial, 100);
  EXPECT_GT(counts.whole, 100);

  // Records, fuel and costs of the dispatched output.
  EXPECT_NEAR(e.stat_nuclear_el[16], AnnualSumTWh(e.hourarray_nuclear_el), kTolerance);
  EXPECT_NEAR(e.stat_geothermal_el[16], AnnualSumTWh(e.hourarray_geothermal_el), kTolerance);
  EXPECT_NEAR(e.stat_nuclear_el[16] + e.stat_geothermal_el[16], e.stat_nuclear_geo_el[16], kTolerance);
  EXPECT_LT(e.stat_nuclear_el[16], 0.9 * f.stat_nuclear_el[16]);
  EXPECT_NEAR(e.output_fuel_nuclear[8], e.stat_nuclear_el[16] / in.input_nuclear_eff, kTolerance);
  EXPECT_NEAR(e.output_fuel_nuclear[5], e.stat_geothermal_el[16] / in.input_GeoPower_eff, kTolerance);
  ASSERT_GT(f.CostNuclear, 0);
  EXPECT_NEAR(e.CostNuclear / f.CostNuclear, e.stat_nuclear_el[16] / f.stat_nuclear_el[16], 1e-12);
}

// The critical-excess measure that runs nuclear at part load (measure 9) starts from what the market
// dispatched: with wind far beyond a small line it only lowers that output further, hour by hour.
TEST(MarketNuclearGeothermalRun, PartLoadOnCriticalExcessStartsFromTheDispatchedOutput) {
  auto withoutMeasure = MarketWithNuclear(20, 200);
  auto withMeasure = MarketWithNuclear(20, 200);
  for (Model* m : {withoutMeasure.get(), withMeasure.get()}) {
    m->input.input_RES1_capacity = 8000;  // MW of wind
    m->input.input_max_imp_exp = 300;     // MW
    m->input.input_Nuclear_partload = 0.2;
  }
  withMeasure->input.input_keol_reg = "9";
  RunSimulation(*withoutMeasure);
  RunSimulation(*withMeasure);
  const auto& before = withoutMeasure->engine;
  const auto& e = withMeasure->engine;
  int lowered = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_LE(e.hourarray_nuclear_geo_el[h], before.hourarray_nuclear_geo_el[h] + kTolerance) << "hour " << h;
    ASSERT_NEAR(e.hourarray_nuclear_el[h] + e.hourarray_geothermal_el[h], e.hourarray_nuclear_geo_el[h],
                kTolerance)
        << "hour " << h;
    if (e.hourarray_nuclear_geo_el[h] < before.hourarray_nuclear_geo_el[h] - 1) ++lowered;
  }
  EXPECT_GT(lowered, 100);
  EXPECT_LT(e.stat_nuclear_el[16], before.stat_nuclear_el[16]);
}

// The column's cell as a number (whole-number cells of the hourly section).
double CellValue(const std::string& cell) {
  return std::stod(cell);
}

// Hour by hour, the electricity the columns of the results text show: what the system takes less what it
// produces equals import less export, within the rounding of the whole-number cells.
TEST(MarketNuclearGeothermalRun, TheResultsTextsHourlyElectricityBalanceCloses) {
  for (double bid : {10000.0, 20.0}) {
    SCOPED_TRACE(bid);
    auto m = MarketWithNuclear(bid, 200);
    ShowInputDataOnForm(*m);
    m->delim = '|';
    test::SetColumnGroups(m->run, true);
    test::SetSections(m->run, true, false, true, false);
    test::SetReportHours(*m, "1", "8784");
    std::vector<std::string> lines;
    FindLines(*m, lines);
    ASSERT_LT(m->engine.stat_nuclear_geo_el[16], 0.9 * 700 * kHoursPerYear / 1e6);  // TWh: a cut

    const auto columns = ActiveReportColumns(m->run, m->input);
    std::vector<int> position(kReportColumnCount + 1, -1);
    for (std::size_t i = 0; i < columns.size(); ++i)
      position[static_cast<std::size_t>(columns[i]->Number)] = static_cast<int>(i);
    // Taken (+1) and produced (-1) electricity, by column number.
    struct Term {
      int column;
      double sign;
    };
    const Term terms[] = {
        {1, +1},  {2, +1},   {3, +1},   {54, +1},  {55, +1},  {34, +1}, {48, +1}, {62, +1},  {65, +1},
        {68, +1}, {16, +1},  {71, +1},  {73, +1},  {76, +1},  {77, -1}, {89, +1}, {79, +1},  {81, +1},
        {82, +1}, {137, +1}, {136, +1}, {138, -1}, {139, +1}, {5, -1},  {6, -1},  {7, -1},   {8, -1},
        {9, -1},  {10, -1},  {11, -1},  {12, -1},  {85, -1},  {86, +1}, {88, +1}, {56, -1},  {57, -1},
        {58, -1}, {59, -1},  {15, -1},  {60, -1},  {61, -1},  {63, -1}, {66, -1}, {101, -1}, {102, +1},
    };
    const auto hourly = std::find(lines.begin(), lines.end(), "HOURLY VALUES (MW):");
    ASSERT_GE(lines.end() - hourly, kHoursPerYear + 1);
    double largest = 0;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const auto cells = test::Cells(hourly[h]);
      double balance = 0;
      double rounding = 0;  // half a unit for every cell that is not 0
      for (const Term& t : terms) {
        const int i = position[static_cast<std::size_t>(t.column)];
        ASSERT_GE(i, 0) << "column " << t.column;
        const double value = CellValue(cells[static_cast<std::size_t>(i)]);
        balance += t.sign * value;
        if (value != 0) rounding += 0.5;
      }
      ASSERT_LE(std::fabs(balance), rounding) << "hour " << h << ": " << hourly[h];
      largest = std::max(largest, std::fabs(balance));
    }
    EXPECT_LE(largest, 3);  // MW
  }
}

}  // namespace
}  // namespace zv
