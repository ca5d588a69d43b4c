// The report blocks of the run modes on hand-filled tables and results: warning lines (also of a whole
// run), the price-flow and price-level tables, the serial results and special line, the storage analysis
// block, and the sort of the price levels.
#include <gtest/gtest.h>

#include "ResultsFixture.h"
#include "binding/MainForm.h"
#include "dataset/Errors.h"
#include "results/ReportBlocks.h"
#include "results/ReportTexts.h"
#include "results/ResultsText.h"

namespace zv {
namespace {

using test::CountOf;

std::unique_ptr<Model> BareModel(char delim) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->delim = delim;
  return m;
}

TEST(WarningLines, TheLiteralsOfTheSetFlagsInTheirOrder) {
  // The start-up data set, within its fields' limits: a bare model's zeros lie below the minimums above 0
  // (the heat pump's COP of 1 to 10), which the warning line would say.
  auto m = test::MakeDefaultModel();
  m->delim = '\t';
  std::vector<std::string> lines;
  AppendWarningLines(*m, lines);
  EXPECT_EQ(lines, (std::vector<std::string>{"", "", ""}));

  const auto literals = ReportWarningLiterals();
  ASSERT_EQ(literals.size(), 9u);
  m->engine.HydroYearEndReached = 1;
  m->engine.HydroYearEndTarget = 0.6;
  m->engine.CcsCaptured = 10.6418;  // Mt/year
  m->input.input_CO2_CCS = 20;
  m->input.EmissionUnit = "Mt";
  const std::size_t lengths[] = {62, 74, 63, 68, 83, 53, 53, 89, 64};
  for (std::size_t i = 0; i < 9; ++i) {
    const std::string text = ReportWarningText(*m, literals[i]);
    EXPECT_EQ(text.size(), lengths[i]) << i;
    EXPECT_EQ(text.substr(0, 8), " \xA7\xA7\xA7\xA7\xA7\xA7 ") << i;
    EXPECT_EQ(text.substr(text.size() - 7), " \xA7\xA7\xA7\xA7\xA7 ") << i;
  }

  m->engine.WarnCriticalExcess = true;
  m->engine.WarnV2GConnection = true;
  m->engine.WarnNegativeElDemand = true;  // not a warning of the report
  lines.clear();
  AppendWarningLines(*m, lines);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], std::string(literals[0].Text) + std::string(literals[5].Text));
  EXPECT_NE(lines[1].find("\xA7\xA7\xA7\xA7\xA7  \xA7\xA7\xA7\xA7\xA7\xA7"), std::string::npos);

  // A transport hydrogen store that gave up is among the report's warnings, as it is in the window's.
  m->engine.WarnCriticalExcess = false;
  m->engine.WarnV2GConnection = false;
  m->engine.TransportH2StoreGaveUp = true;
  lines.clear();
  AppendWarningLines(*m, lines);
  EXPECT_EQ(lines[1],
            " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: Transport H2 storage not used \xA7\xA7\xA7\xA7\xA7 ");

  // So is a hydro year-end level that was not reached, with where the year ended and the target.
  m->engine.TransportH2StoreGaveUp = false;
  m->engine.WarnHydroYearEndLevel = true;
  lines.clear();
  AppendWarningLines(*m, lines);
  EXPECT_EQ(lines[1],
            " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: Hydro year-end level not reached (ends at 100.0 %, target "
            "60.0 %) \xA7\xA7\xA7\xA7\xA7 ");

  // So is carbon capture that captured less than entered, with what it captured.
  m->engine.WarnHydroYearEndLevel = false;
  m->engine.WarnCcsCapture = true;
  lines.clear();
  AppendWarningLines(*m, lines);
  EXPECT_EQ(lines[1],
            " \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: CO2 capture limited to 10.64 of 20.00 Mt \xA7\xA7\xA7\xA7\xA7 ");
}

// The report of a whole run whose hydro year-end level the inflow cannot bring (an 8000 GWh reservoir
// from 2 % to 99 % with 0.5 TWh/year of inflow: the year ends at 8.25 %) says so in its warning line with
// the level reached and the target, as the window's warning line does; with a level within reach (5 %)
// neither says it.
TEST(WarningLines, AReportSaysWhenTheHydroYearEndLevelIsOutOfReach) {
  for (double end : {0.99, 0.05}) {
    SCOPED_TRACE(end);
    auto m = MakeDefaultModel();
    auto& in = m->input;
    in.input_hydro_cap = 100;  // MW
    in.input_hydro_eff = 0.77;
    in.input_hydro_watersupply = 0.5;  // TWh/year
    in.input_hydro_storage = 8000;     // GWh
    in.input_HydroPowerContentButton = 1;
    in.input_HydroPowerStorageYearBegin = 0.02;
    in.input_HydroPowerStorageYearEnd = end;
    ShowInputDataOnForm(*m);
    m->delim = '\t';
    test::SetSections(m->run, true, false, false, false);
    std::vector<std::string> lines;
    FindLines(*m, lines);
    ASSERT_GE(lines.size(), 3u);
    const bool warned = end > 0.5;
    const std::string words = "Hydro year-end level not reached (ends at 8.3 %, target 99.0 %)";
    EXPECT_EQ(lines[1].find(" \xA7\xA7\xA7\xA7\xA7\xA7 WARNING: " + words + " \xA7\xA7\xA7\xA7\xA7 ") !=
                  std::string::npos,
              warned)
        << lines[1];
    EXPECT_EQ(m->engine.WarningText.find(" (9) " + words) != std::string::npos, warned);
  }
}

TEST(SortDoubleRange, SortsOnlyTheRangeAscending) {
  std::vector<double> values = {5, 3, 9, 1, 7, 2};
  SortDoubleRange(values, 1, 4);
  EXPECT_EQ(values, (std::vector<double>{5, 1, 3, 7, 9, 2}));
  SortDoubleRange(values, 4, 4);  // hi <= lo: nothing
  SortDoubleRange(values, 5, 0);
  EXPECT_EQ(values, (std::vector<double>{5, 1, 3, 7, 9, 2}));
  SortDoubleRange(values, 0, 5);
  EXPECT_EQ(values, (std::vector<double>{1, 2, 3, 5, 7, 9}));
  EXPECT_THROW(SortDoubleRange(values, 0, 6), RangeCheckError);
  EXPECT_THROW(SortDoubleRange(values, -1, 2), RangeCheckError);
}

RunModeTables FilledTables(std::size_t rows) {
  RunModeTables tables;
  for (std::size_t k = 0; k < tables.PriceLevels.size(); ++k)
    tables.PriceLevels[k] = 0.5 * static_cast<double>(k);
  tables.PriceFlowMatrix.assign(rows, THourlySeries{});
  tables.PriceLevelHourlyPrices.assign(rows, THourlySeries{});
  for (std::size_t k = 0; k < rows; ++k) {
    tables.PriceFlowMatrix[k].Fill(100.0 * static_cast<double>(k));
    tables.PriceLevelHourlyPrices[k].Fill(10.25 + static_cast<double>(k));
  }
  return tables;
}

TEST(PriceFlowTable, TheSortedLevelsThenTwentyOneFlowsPerHour) {
  auto m = BareModel(';');
  const RunModeTables tables = FilledTables(kPriceFlowLevels);
  std::vector<std::string> lines;
  AppendPriceFlowTable(*m, tables, lines);
  ASSERT_EQ(lines.size(), 8785u);
  EXPECT_EQ(lines[0].substr(0, 27), "    0.00;    0.50;    1.00;");
  for (const std::string& line : lines) ASSERT_EQ(CountOf(line, ';'), 21u);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 9), "   10.00;");  // level 20, not the unprinted 21..25
  EXPECT_EQ(lines[1].substr(0, 18), "       0;     100;");
  EXPECT_EQ(lines[8784].substr(lines[8784].size() - 9), "    2000;");  // matrix rows 22..26 unprinted
}

TEST(PriceLevelTable, PricesAndFlowsOfTheFiveLevelsWithoutATrailingSeparator) {
  auto m = BareModel('\t');
  const RunModeTables tables = FilledTables(kFivePriceLevels);
  std::vector<std::string> lines;
  AppendPriceLevelTable(*m, tables, lines);
  ASSERT_EQ(lines.size(), 8784u);
  for (const std::string& line : lines) ASSERT_EQ(CountOf(line, '\t'), 9u);
  EXPECT_EQ(
      lines[0],
      "   10.25\t       0\t   11.25\t     100\t   12.25\t     200\t   13.25\t     300\t   14.25\t     400");
}

TEST(SerialResults, OneCellPerStepOfTheNamedResult) {
  struct Case {
    const char* output;
    int count;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"Total Costs", 3, {"    1011", "    2011", "    3011"}},
      {"CO2 corr", 2, {"    1.11", "    2.11"}},  // element 12, not 4
      {"CEEP", 1, {"    1.00"}},
      {"co2", 2, {"", ""}},  // names compare exactly
      {"CEEP", 0, {}},
  };
  for (const Case& c : cases) {
    auto m = BareModel('\t');
    m->run.SerialOutput = c.output;
    m->run.SerialCount = c.count;
    RunModeTables tables;
    // Step i, field f: i + f / 100; the total costs (i x 1000 + 11) need whole numbers.
    for (std::size_t i = 0; i < 3; ++i)
      for (std::size_t field = 0; field < 12; ++field)
        tables.SerialResults[i][field] = static_cast<double>(i + 1) + 0.01 * static_cast<double>(field);
    for (std::size_t i = 0; i < 3; ++i)
      tables.SerialResults[i][10] = 1000.0 * static_cast<double>(i + 1) + 11;
    std::vector<std::string> lines;
    AppendSerialResults(*m, tables, lines);
    EXPECT_EQ(lines, c.expected) << c.output;
  }
}

TEST(SpecialSerialLine, ElevenCellsJoinedBySeparators) {
  auto m = BareModel(';');
  m->engine.stat_KEOL[16] = 1.234;
  std::vector<std::string> lines;
  AppendSpecialSerialLine(*m, lines);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(CountOf(lines[0], ';'), 10u);
  EXPECT_EQ(
      lines[0],
      "    0.00;    0.00;    0.00;    0.00;    0.00;    0.00;    1.23;    0.00;       0;       0;       0");
}

TEST(StorageAnalysisBlock, WorkingLineHeaderAnnualMonthsAndHours) {
  auto m = BareModel('\t');
  m->input.CapacityUnit = "MW";
  auto& e = m->engine;
  e.hourarray_pumped_storage[1] = 3e6;
  e.hourarray_pumped_storage[kHoursPerYear] = 1e6;  // ends lower than it starts
  e.stat_exmarket_price[16] = 0.4;
  e.stat_exmarket_price[13] = 37.5;
  e.stat_pumped_storage[15] = 1.234;
  e.hourarray_exmarket_price[2] = 44.444;
  std::vector<std::string> lines;
  AppendStorageAnalysisBlock(*m, "11", lines);
  ASSERT_EQ(lines.size(), 8807u);
  EXPECT_EQ(lines[0], "11");
  EXPECT_EQ(lines[1], "            Nordpool   Pump   Turbine   Pumpstorage");
  EXPECT_EQ(lines[2], "Annual:   \t\t    0.40\t    0.00\t    0.00\t   -2.00\t");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "January  \t       0\t       0\t       0\t    0.00\t");
  EXPECT_EQ(lines[16], "");
  EXPECT_EQ(lines[17], "Average  \t      38\t       0\t       0\t    0.00\t");
  EXPECT_EQ(lines[19], "Minimum  \t       0\t       0\t       0\t    1.23\t");
  EXPECT_EQ(lines[20], "");
  EXPECT_EQ(lines[21], "");
  EXPECT_EQ(lines[22], "HOURVALUES (MW):");
  EXPECT_EQ(lines[23], "       1\t    0.00\t    0.00\t    0.00\t3000000.00\t");
  EXPECT_EQ(lines[24], "       2\t   44.44\t    0.00\t    0.00\t    0.00\t");
  EXPECT_EQ(lines.back().substr(0, 9), "    8784\t");
}

}  // namespace
}  // namespace zv
