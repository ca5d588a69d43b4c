// The run modes with the engine: serial steps over one renewable capacity, the refused step count, the
// five price levels, the 26 price-flow levels, and the dispatch of FindLines to the block of each mode.
#include <gtest/gtest.h>

#include <charconv>
#include <stdexcept>

#include "ResultsFixture.h"
#include "dataset/Errors.h"
#include "engine/accounts/AccountsSteps.h"
#include "results/ReportBlocks.h"
#include "results/ResultsText.h"

namespace zv {
namespace {

using test::CountOf;

// The cells of a line split at `delim` (a trailing separator gives no extra cell).
std::vector<double> Numbers(const std::string& line, char delim) {
  std::vector<double> numbers;
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = line.find(delim, start);
    if (end == std::string::npos) end = line.size();
    std::string cell = line.substr(start, end - start);
    cell.erase(0, cell.find_first_not_of(' '));
    numbers.push_back(StrToFloat(cell, NumberFormat{}));
    start = end + 1;
  }
  return numbers;
}

TEST(SerialRuns, EachStepRunsWithItsCapacityAndTheLastStaysInTheDataSet) {
  auto m = test::ShownDefaultModel();
  auto& in = m->input;
  in.TS_input[1] = 0;
  in.TS_input[2] = 2000;  // MW of RES3
  m->run.SerialInput = "RES3";
  m->run.SerialCount = 2;
  RunModeTables tables;
  RunSerialSteps(*m, tables);
  EXPECT_EQ(in.input_RES3_capacity, 2000);
  EXPECT_EQ(tables.WorkingLine, "2");
  const auto& progress = m->form.button("Button_Inform_Serie_Calculation");
  EXPECT_TRUE(progress.Visible);
  EXPECT_EQ(progress.Caption, "Calculation completed");
  // "RES" (field 5) grows with the capacity; step 3 is not reached.
  EXPECT_LT(tables.SerialResults[0][4], tables.SerialResults[1][4]);
  EXPECT_EQ(tables.SerialResults[2], TSerialStepResult{});
  EXPECT_EQ(tables.SerialResults[1][5], m->engine.stat_export[16]);
  THourlySeries plants;  // power plant and group-3 CHP together
  for (long h = 1; h <= kHoursPerYear; ++h)
    plants[h] = m->engine.hourarray_pp_el[h] + m->engine.hourarray_chp3_el[h];
  EXPECT_EQ(tables.SerialResults[1][9], MaxOfHours(plants));
}

// Investment data whose sizes come from the inputs (wind) and from a run's own series (the group-1
// boilers are sized on the hourly district-heating demand of the run).
void SetInvestmentData(InputDataSet& in) {
  in.input_Interest = 3;    // percent
  in.input_Inv_Wind = 1.5;  // millions per MW
  in.input_Period_Wind = 20;
  in.input_FOM_Wind = 3;              // percent per year
  in.input_dh_ann_gr1 = 2;            // TWh/year
  in.input_Inv_Boilers_dh_gr1 = 0.1;  // millions per MW
  in.input_Period_Boilers_dh_gr1 = 25;
  in.input_FOM_Boilers_dh_gr1 = 2;
}

TEST(SerialRuns, TotalCostsHoldTheInvestmentCostsOfTheStepsOwnRun) {
  auto m = test::ShownDefaultModel();
  SetInvestmentData(m->input);
  m->run.SerialCount = 1;
  RunModeTables tables;
  RunSerialSteps(*m, tables);
  const EngineState& e = m->engine;
  EXPECT_GT(e.InvestmentSize[56], 0) << "the group-1 boilers are sized on the run's heat demand";
  EXPECT_GT(e.CostAnnualInvestment, 0);
  EXPECT_EQ(tables.SerialResults[0][10], e.CostVariableTotal + e.CostAnnualInvestment + e.CostFixedOperation);
  // Computed again on the run's results they are the same: the step's costs are its own run's.
  const double annual = e.CostAnnualInvestment;
  ComputeInvestmentCosts(*m);
  EXPECT_EQ(e.CostAnnualInvestment, annual);
}

// The printed costs of a call depend on its data set alone, not on what the engine held before: a
// program that has just run another data set prints what a fresh program prints. The carbon-recycling
// plant is sized on the CO2 the run works out for its grid-gas target.
TEST(SerialRuns, TotalCostsDoNotDependOnTheRunBefore) {
  auto report = [](Model& m, double gridGas) {
    m.input.Input_CO2HydroSynGridGas = gridGas;  // TWh/year
    ShowInputDataOnForm(m);
    std::vector<std::string> lines;
    FindLines(m, lines);
    return lines;
  };
  auto fresh = test::ShownDefaultModel();
  auto used = test::ShownDefaultModel();
  for (Model* m : {fresh.get(), used.get()}) {
    SetInvestmentData(m->input);
    m->input.Input_inv_CO2Hydro = 100;  // millions per Mt/year of CO2
    m->input.Input_Period_CO2Hydro = 20;
    m->run.SerialMode = "On";
    m->run.SerialOutput = "Total Costs";
    m->run.SerialCount = 2;
  }
  report(*used, 4);
  const std::vector<std::string> expected = report(*fresh, 1);
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_GT(fresh->engine.AnnualInvestment[49], 0);
  EXPECT_EQ(report(*used, 1), expected);
}

// After every run mode the engine holds the investment costs of the last run's own results, the annual
// and fixed totals a report and the pages read.
TEST(FindLines, EveryRunModeLeavesTheInvestmentCostsOfItsLastRun) {
  struct Case {
    const char* name;
    int runMode;
    const char* serialMode;
    const char* storageAnalysis;
  };
  const Case cases[] = {
      {"single run", 0, "Off", "Off"},         {"serial", 0, "On", "Off"},
      {"special serial", 0, "speciel", "Off"}, {"five price levels", 3, "Off", "Off"},
      {"price-flow levels", 1, "Off", "Off"},  {"storage analysis", 0, "Off", "On"},
  };
  for (const Case& c : cases) {
    auto m = test::ShownDefaultModel();
    SetInvestmentData(m->input);
    ShowInputDataOnForm(*m);
    m->run.RunMode = c.runMode;
    m->run.SerialMode = c.serialMode;
    m->run.SerialCount = 1;
    m->form.button("Show_CAES").Caption = c.storageAnalysis;
    std::vector<std::string> lines;
    FindLines(*m, lines);
    const EngineState& e = m->engine;
    EXPECT_GT(e.InvestmentSize[56], 0) << c.name;
    EXPECT_GT(e.CostAnnualInvestment, 0) << c.name;
    EXPECT_GT(e.CostFixedOperation, 0) << c.name;
    const double annual = e.CostAnnualInvestment;
    const double fixed = e.CostFixedOperation;
    ComputeInvestmentCosts(*m);
    EXPECT_EQ(e.CostAnnualInvestment, annual) << c.name;
    EXPECT_EQ(e.CostFixedOperation, fixed) << c.name;
  }
}

TEST(FindLines, TheAnnualCostsPageShowsTheInvestmentCostsOfTheRun) {
  auto m = test::ShownDefaultModel();
  SetInvestmentData(m->input);
  ShowInputDataOnForm(*m);
  test::SetSections(m->run, false, false, false, true);
  std::vector<std::string> lines;
  FindLines(*m, lines);
  const EngineState& e = m->engine;
  auto row = [&](std::string_view label) {
    for (const std::string& line : lines)
      if (line.starts_with(label)) return line.substr(0, line.find('\t', line.find('\t') + 1));
    return std::string("missing");
  };
  EXPECT_EQ(row("Annual Investment costs "),
            "Annual Investment costs              \t" + FormatFixedWidth(0, e.CostAnnualInvestment, m->fmt));
  EXPECT_EQ(row("Fixed operation costs "),
            "Fixed operation costs                \t" + FormatFixedWidth(0, e.CostFixedOperation, m->fmt));
  EXPECT_NE(FormatFixedWidth(0, e.CostAnnualInvestment, m->fmt), "       0");
}

TEST(SerialRuns, NoInputRunsTheSameDataEveryStep) {
  auto m = test::ShownDefaultModel();
  m->run.SerialInput = "No input";
  m->run.SerialCount = 2;
  const double capacity = m->input.input_RES1_capacity;
  RunModeTables tables;
  RunSerialSteps(*m, tables);
  EXPECT_EQ(tables.SerialResults[0], tables.SerialResults[1]);
  EXPECT_EQ(m->input.input_RES1_capacity, capacity);
}

TEST(SerialRuns, MoreThanElevenStepsAreRefusedBeforeTheFirstRun) {
  auto m = test::ShownDefaultModel();
  m->run.SerialMode = "On";
  m->run.SerialCount = 12;
  m->engine.stat_KEOL[16] = 42;  // what an earlier run left
  std::vector<std::string> lines;
  EXPECT_THROW(FindLines(*m, lines), std::logic_error);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(m->engine.stat_KEOL[16], 42);
  EXPECT_FALSE(m->form.button("Button_Inform_Serie_Calculation").Visible);
}

TEST(SerialRuns, FindLinesReportsOneCellPerStepOrTheSpecialLine) {
  auto m = test::ShownDefaultModel();
  m->run.SerialMode = "On";
  m->run.SerialOutput = "Total Costs";
  m->run.SerialCount = 2;
  std::vector<std::string> lines = {"kept"};  // FindLines only appends
  FindLines(*m, lines);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "kept");
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_EQ(lines[i].size(), 8u) << lines[i];
    EXPECT_EQ(lines[i].find_first_of(".\t"), std::string::npos) << lines[i];
  }

  m->run.SerialMode = "speciel";
  m->run.SerialCount = 1;
  lines.clear();
  FindLines(*m, lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(CountOf(lines[0], '\t'), 10u);
}

// The dispatch of FindLines over its switches: the storage analysis beats every mode, RunMode 3 beats
// the serial modes, a RunMode other than 1 and 3 is the single run, and any SerialMode text other than
// "Off" and "speciel" is the serial loop. Only the single run prints hours, so only it checks them.
TEST(FindLines, EveryRunModeGivesItsBlock) {
  struct Case {
    const char* name;
    int runMode;
    const char* serialMode;
    const char* storageAnalysis;
    std::size_t lines;
    std::string firstLine;   // the working line of the storage analysis: empty after the five levels
    std::size_t separators;  // in the last line
  };
  const Case cases[] = {
      {"single run", 0, "Off", "Off", 104, "", 0},
      {"RunMode 2 is a single run", 2, "Off", "Off", 104, "", 0},
      {"five price levels beat the serial loop", 3, "On", "Off", 8784, "", 9},
      {"storage analysis after five price levels", 3, "Off", "On", 8807, "", 5},
      {"any other serial text is the serial loop", 0, "Yes", "Off", 2, "", 0},
      {"special serial line", 0, "speciel", "Off", 1, "", 10},
  };
  for (const Case& c : cases) {
    auto m = test::ShownDefaultModel();
    m->run.RunMode = c.runMode;
    m->run.SerialMode = c.serialMode;
    m->run.SerialCount = 2;
    m->run.SerialOutput = "CO2 corr";
    m->form.button("Show_CAES").Caption = c.storageAnalysis;
    const bool singleRun = c.lines == 104;
    if (!singleRun) {
      test::SetSections(m->run, true, true, true, false);
      test::SetReportHours(*m, "0", "9000");  // unused, so not refused
    }
    std::vector<std::string> lines;
    ASSERT_NO_THROW(FindLines(*m, lines)) << c.name;
    ASSERT_EQ(lines.size(), c.lines) << c.name;
    if (singleRun) {
      EXPECT_EQ(lines[83], "TOTAL FOR ONE YEAR (TWh/year):") << c.name;  // after the costs page
      continue;
    }
    if (c.lines < 3) {
      for (const std::string& line : lines) EXPECT_EQ(CountOf(line, '\t'), c.separators) << c.name;
    } else {
      EXPECT_EQ(lines[0].substr(0, c.firstLine.size()), c.firstLine) << c.name;
      EXPECT_EQ(CountOf(lines.back(), '\t'), c.separators) << c.name;
    }
  }
}

TEST(StorageAnalysis, ReplacesTheReportInAnyMode) {
  auto m = test::ShownDefaultModel();
  m->form.button("Show_CAES").Caption = "On";
  std::vector<std::string> lines;
  FindLines(*m, lines);
  ASSERT_EQ(lines.size(), 8807u);
  EXPECT_EQ(lines[0], "");  // the working line of a single run
  EXPECT_EQ(lines[22], "HOURVALUES (MW):");

  m->run.SerialMode = "On";
  m->run.SerialCount = 1;
  lines.clear();
  FindLines(*m, lines);
  ASSERT_EQ(lines.size(), 8807u);
  EXPECT_EQ(lines[0], "1");  // the last serial step

  // After the 26 runs of the price-flow mode the working line holds the last level's number.
  m->run.RunMode = 1;
  lines.clear();
  FindLines(*m, lines);
  ASSERT_EQ(lines.size(), 8807u);
  EXPECT_EQ(lines[0], "26");
}

TEST(FivePriceLevels, MultipliersAndAdditionsOfEachLevel) {
  auto m = test::ShownDefaultModel();
  RunModeTables tables;
  RunFivePriceLevelMode(*m, tables);
  const auto& prices = tables.PriceLevelHourlyPrices;
  ASSERT_EQ(prices.size(), 5u);
  EXPECT_EQ(m->input.input_depend_fac, 1e-6);
  EXPECT_EQ(m->input.input_import_bottleneck_addprice_factor, 0);
  EXPECT_EQ(m->input.input_nordpool_mult_fac, 1);
  // Level 1: 0.8 x the distribution + 0.01; level 2: 1 x + 0.01; levels 3..5 add the average price of the
  // level before.
  for (long h : {1L, 4000L, 8784L}) {
    const double distribution = prices[1][h] - 0.01;
    EXPECT_NEAR(prices[0][h], 0.8 * distribution + 0.01, 1e-9) << h;
    for (std::size_t k = 2; k < 5; ++k)
      EXPECT_NEAR(prices[k][h], distribution + AverageOfHours(prices[k - 1]), 1e-9) << h << " " << k;
  }
  for (long h = 1; h <= kHoursPerYear; ++h)
    for (std::size_t k = 1; k < 5; ++k)
      ASSERT_GE(tables.PriceFlowMatrix[k][h], tables.PriceFlowMatrix[k - 1][h]);

  std::vector<std::string> lines;
  m->delim = '\t';
  AppendPriceLevelTable(*m, tables, lines);
  ASSERT_EQ(lines.size(), 8784u);
  EXPECT_EQ(CountOf(lines[100], '\t'), 9u);
}

TEST(PriceFlowLevels, TwentySixRunsAtSortedLevelsWithFlowsThatNeverFall) {
  auto m = test::ShownDefaultModel();
  m->run.RunMode = 1;
  m->run.SerialMode = "On";  // the price-flow mode wins
  m->delim = ';';
  std::vector<std::string> lines;
  FindLines(*m, lines);
  ASSERT_EQ(lines.size(), 8785u);

  const std::vector<double> levels = Numbers(lines[0], ';');
  ASSERT_EQ(levels.size(), 21u);
  EXPECT_TRUE(std::is_sorted(levels.begin(), levels.end()));
  // Level 0 and the three levels no price is given to run at the lowest price, whatever ran before.
  EXPECT_GE(std::count(levels.begin(), levels.end(), 0.01), 4);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    ASSERT_EQ(CountOf(lines[i], ';'), 21u);
    const std::vector<double> flows = Numbers(lines[i], ';');
    ASSERT_TRUE(std::is_sorted(flows.begin(), flows.end())) << "hour " << i;
  }
  // The data set keeps the forced market settings and the last level; the serial loop did not run.
  const auto& in = m->input;
  EXPECT_EQ(in.input_nordpool_mult_fac, 0);
  EXPECT_EQ(in.input_max_imp_exp, 99999);
  EXPECT_EQ(in.input_depend_fac, 1e-6);
  EXPECT_EQ(in.input_import_bottleneck_addprice_factor, 0);
  EXPECT_EQ(in.Filnavn_prices, "const.txt");
  EXPECT_EQ(in.input_nordpool_add_fac, 0.01);  // level 26, never given a price
  EXPECT_EQ(m->engine.hourarray_exmarket_price[1], 0.01);
  EXPECT_FALSE(m->form.button("Button_Inform_Serie_Calculation").Visible);
}

}  // namespace
}  // namespace zv
