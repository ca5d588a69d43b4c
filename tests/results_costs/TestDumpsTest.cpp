// The test dumps: their line counts and number formats, the value each kind of table row takes, the
// series-major order of the hourly dump, reproducibility, and the choice of dump by the switch value.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "dataset/Errors.h"
#include "dataset/TextFile.h"
#include "engine/RunDriver.h"
#include "engine/accounts/AccountsSteps.h"
#include "results/CostPageTexts.h"
#include "results/TestDumps.h"
#include "results_costs/CostsFixture.h"
#include "support/EngineSeriesDifference.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

// A dump line: a number with `decimals` decimals, right-aligned in 8 characters or longer and unpadded.
bool IsDumpNumber(const std::string& line, std::size_t decimals) {
  std::size_t i = line.find_first_not_of(' ');
  if (i == std::string::npos || (i > 0 && line.size() != 8)) return false;
  if (line[i] == '-') ++i;
  const std::size_t point = line.find('.', i);
  if (point == std::string::npos || point == i || line.size() - point - 1 != decimals) return false;
  for (std::size_t k = i; k < line.size(); ++k)
    if (k != point && (line[k] < '0' || line[k] > '9')) return false;
  return true;
}

std::string HourlyLine(const std::vector<std::string>& lines, int series, int hour) {
  return lines[static_cast<std::size_t>((series - 1) * kHoursPerYear + hour - 1)];
}

TEST(TestDumpTables, NameEachSeriesAndRecordOnce) {
  std::set<const void*> seen;
  auto once = [&](const void* p) { return seen.insert(p).second; };
  const auto state = std::make_unique<EngineState>();
  const EngineState& e = *state;
  for (const AnnualDumpRow& row : kAnnualDumpRows)
    if (row.Kind == AnnualDumpKind::AnnualSum || row.Kind == AnnualDumpKind::PaymentSum) {
      EXPECT_TRUE(once(&(e.*row.Record))) << "annual line " << row.Line;
    }
  seen.clear();
  for (const HourlyDumpRow& row : kHourlyDumpRows) {
    if (row.Kind == HourlyDumpKind::Hourly) {
      EXPECT_TRUE(once(&(e.*row.Hourly))) << "series " << row.Series;
    }
    if (row.Kind == HourlyDumpKind::FuelVector) {
      EXPECT_TRUE(once(&(e.*row.Fuel))) << "series " << row.Series;
    }
  }
}

TEST(AnnualDump, EachKindOfRow) {
  auto m = MakeDefaultModel();
  auto& e = m->engine;
  e.stat_eldemand[16] = 12.5;
  e.stat_RES4to7[16] = 3;
  e.hourarray_hydro_storage[kHoursPerYear] = 3000000;
  e.HydroStorageStart = 1000000;
  e.hourarray_geoth_storage_gr2[kHoursPerYear] = 500000;
  e.GeothStorageStartGr2 = 250000;
  e.GeothStorageAddGr2 = 0.125;
  e.hourarray_storage2_heat[1] = 100000;
  e.hourarray_storage2_heat[kHoursPerYear] = 50000;
  e.stat_import_payment[16] = -0.0025;
  e.output_fuel_caes_elt[9] = 1;
  e.output_fuel_caes[9] = 0.5;
  e.output_fuel_misc1[9] = 2;
  e.output_fuel_industry[9] = 4;
  e.output_fuel_various[9] = 8;
  e.CostVariableTotal = 100;
  e.CostAnnualInvestment = 20;
  e.CostFixedOperation = 3;
  e.Output_fuel_res7[9] = 7;
  const auto v = AnnualDumpValues(*m);
  EXPECT_EQ(v[0], 12.5);
  EXPECT_EQ(v[7], 3);
  EXPECT_EQ(v[10], 2);      // (3e6 - 1e6) / 1e6
  EXPECT_EQ(v[21], 0.375);  // (5e5 - 2.5e5) / 1e6 + 0.125
  EXPECT_EQ(v[27], -0.05);  // (5e4 - 1e5) / 1e6
  EXPECT_EQ(v[84], -2500);  // the annual import payment
  EXPECT_EQ(v[114], 1.5);   // CAES/electrolysers and CAES
  EXPECT_EQ(v[124], 12);    // industry and various
  EXPECT_EQ(v[126], -2);    // misc1 with its sign reversed
  EXPECT_EQ(v[148], 100);
  EXPECT_EQ(v[151], 123);
  EXPECT_EQ(v[157], 7);

  std::vector<std::string> lines;
  AppendAnnualDumpLines(*m, lines);
  ASSERT_EQ(lines.size(), 158u);
  EXPECT_EQ(lines[27], " -0.0500");
  EXPECT_EQ(lines[84], "-2500.0000");  // longer than 8 characters: unpadded
  EXPECT_EQ(lines[0], " 12.5000");
}

TEST(HourlyDump, EachKindOfSeries) {
  auto m = MakeDefaultModel();
  auto& e = m->engine;
  auto& in = m->input;
  for (int h = 1; h <= kHoursPerYear; ++h) e.hourarray_eldemand[h] = h / 4.0;
  e.hourarray_hh_hp_el[kHoursPerYear] = 123456.25;
  for (int k = 1; k <= 12; ++k) e.output_fuel_dhp[k] = k;
  for (int k = 1; k <= 16; ++k) e.stat_pp_el[k] = -k;
  in.input_RES1_capacity = 1500;
  in.input_fuel_Transport[5] = 0.25;
  m->derived.Waste2_el_prod = 0.5;
  m->derived.Eff_ELTsum_fuel = 0;
  in.input_cap_ELTtrans_el = 100;
  in.input_cap_pump_el = 100;
  in.input_eff_pump_el = 0.8;
  e.InvestmentSize[43] = 42;
  e.CostAnnualInvestment = -7;
  std::vector<std::string> lines{"kept"};
  AppendHourlyDumpLines(*m, lines);
  ASSERT_EQ(lines.size(), 1u + kHourlyDumpLines);
  lines.erase(lines.begin());

  EXPECT_EQ(HourlyLine(lines, 29, 1), "    0.25");
  EXPECT_EQ(HourlyLine(lines, 29, 8784), " 2196.00");
  EXPECT_EQ(HourlyLine(lines, 248, 8784), "123456.25");  // 9 characters, unpadded
  EXPECT_EQ(HourlyLine(lines, 74, 9), "    9.00");       // fuel vector: elements 1..9 only
  EXPECT_EQ(HourlyLine(lines, 74, 10), "    0.00");
  EXPECT_EQ(HourlyLine(lines, 234, 16), "  -16.00");  // statistics record: elements 1..16
  EXPECT_EQ(HourlyLine(lines, 234, 17), "    0.00");
  for (int h : {1, 4000, 8784}) {
    EXPECT_EQ(HourlyLine(lines, 101, h), " 1500.00");
    EXPECT_EQ(HourlyLine(lines, 191, h), "    0.25");
    EXPECT_EQ(HourlyLine(lines, 148, h), "    0.50");
    EXPECT_EQ(HourlyLine(lines, 163, h), "   42.00");  // the gasification plant's cost capacity
    EXPECT_EQ(HourlyLine(lines, 226, h), "   -7.00");
    EXPECT_EQ(HourlyLine(lines, 184, h), "  125.00");  // 100 / 0.8
    EXPECT_EQ(HourlyLine(lines, 188, h), "    0.00");  // divisor 0
  }
  for (int s : {130, 138, 140, 150, 151, 152, 192, 193, 195, 249, 250})
    for (int h = 1; h <= kHoursPerYear; ++h) ASSERT_EQ(HourlyLine(lines, s, h), "    0.00") << s << " " << h;
}

TEST(TestDumps, NumbersUseTheDecimalSeparatorOfTheLocale) {
  auto m = MakeDefaultModel();
  m->fmt.DecimalSeparator = ',';
  m->engine.stat_eldemand[16] = 0.5;
  std::vector<std::string> lines;
  AppendAnnualDumpLines(*m, lines);
  EXPECT_EQ(lines[0], "  0,5000");
}

TEST(TestDumps, SwitchValueChoosesTheHourlyDumpOnlyWhenItMatchesExactly) {
  EXPECT_TRUE(ChoosesHourlyDump("BrennixDataTransport"));
  for (std::string_view other :
       {"brennixdatatransport", "BRENNIXDATATRANSPORT", "BrennixDataTransport ", "out.txt"})
    EXPECT_FALSE(ChoosesHourlyDump(other)) << other;
}

TEST(TestDumps, AFailedRunLeavesTheLinesAsTheyWere) {
  auto m = MakeDefaultModel();
  m->input.Filnavn_dh = "no such distribution.txt";
  std::vector<std::string> lines{"before"};
  EXPECT_THROW(FindLinesTest(*m, lines), ZorvaError);
  EXPECT_THROW(FindLinesTest2(*m, lines), ZorvaError);
  EXPECT_EQ(lines, std::vector<std::string>{"before"});
}

// Runs of the start-up data set: both dumps in full, repeated, with the investment figures of the data
// set beside the run's results.
class DefaultRunDumps : public ::testing::Test {
 protected:
  std::unique_ptr<Model> model = MakeDefaultModel();
  Model& m = *model;
};

TEST_F(DefaultRunDumps, AnnualDumpHas158LinesOfFourDecimalsAndRepeatsItself) {
  m.input.input_Inv_Various1 = 100;  // an additional investment of 100 over 10 years, 2 % fixed O&M
  m.input.input_Period_Various1 = 10;
  m.input.input_FOM_Various1 = 2;
  std::vector<std::string> first, second;
  FindLinesTest(m, first);
  FindLinesTest(m, second);
  ASSERT_EQ(first.size(), 158u);
  EXPECT_EQ(first, second);
  for (const std::string& line : first) EXPECT_TRUE(IsDumpNumber(line, 4)) << "'" << line << "'";
  // The investment figures are those of the data set, not the zeros of a fresh engine state.
  EXPECT_NE(m.engine.CostAnnualInvestment, 0);
  EXPECT_EQ(first[150], FormatFixedWidth(4, m.engine.CostAnnualInvestment, m.fmt));
  EXPECT_EQ(first[149], "  2.0000");
}

TEST_F(DefaultRunDumps, HourlyDumpIsSeriesMajorWithTwoDecimalsAndRepeatsItself) {
  std::vector<std::string> first;
  FindLinesTest2(m, first);
  ASSERT_EQ(first.size(), static_cast<std::size_t>(kHourlyDumpLines));
  for (std::size_t i = 0; i < first.size(); ++i)
    ASSERT_TRUE(IsDumpNumber(first[i], 2)) << i << " '" << first[i] << "'";
  for (int h : {1, 2, 5000, 8784}) {
    EXPECT_EQ(HourlyLine(first, 29, h), FormatFixedWidth(2, m.engine.hourarray_eldemand[h], m.fmt));
    EXPECT_EQ(HourlyLine(first, 235, h), FormatFixedWidth(2, m.engine.hourarray_exmarket_price[h], m.fmt));
  }

  // The batch switch writes the same lines, each with CR LF, and a second run writes the same bytes.
  const test::TempFolder folder;
  WriteTestDump("BrennixDataTransport", m, folder.Path() / "first");
  WriteTestDump("BrennixDataTransport", m, folder.Path() / "second");
  const std::string written = ReadFileBytes(folder.Path() / "first");
  EXPECT_TRUE(written == ReadFileBytes(folder.Path() / "second"));
  std::string expected;
  for (const std::string& line : first) expected += line + "\r\n";
  EXPECT_TRUE(written == expected);
}

TEST_F(DefaultRunDumps, AnnualDumpFileHoldsItsLinesWithCrLf) {
  std::vector<std::string> lines;
  FindLinesTestFor("brennixdatatransport", m, lines);
  ASSERT_EQ(lines.size(), 158u);
  const test::TempFolder folder;
  WriteTestDump("annual.txt", m, folder.Path() / "annual.txt");
  std::string expected;
  for (const std::string& line : lines) expected += line + "\r\n";
  EXPECT_EQ(ReadFileBytes(folder.Path() / "annual.txt"), expected);
}

// A run raises the transport electrolyser to the capacity its hydrogen needs; the data set keeps the typed
// 1000 MW, but the outputs of the run price and print the capacity it simulated.
TEST_F(DefaultRunDumps, OutputsOfARunShowTheElectrolyserCapacityItUsed) {
  m.input.input_fuel_Transport[6] = 20;  // TWh/year of hydrogen for transport
  m.input.input_cap_ELTtrans_el = 1000;  // MW
  std::vector<std::string> lines;
  FindLinesTest2(m, lines);
  const double used = m.engine.InputsAtRunEnd.input_cap_ELTtrans_el;
  ASSERT_GT(used, 1000);
  EXPECT_EQ(m.input.input_cap_ELTtrans_el, 1000);
  EXPECT_EQ(HourlyLine(lines, 169, 1), FormatFixedWidth(2, used, m.fmt));
  EXPECT_EQ(HourlyLine(lines, 188, 1), FormatFixedWidth(2, used / m.derived.Eff_ELTsum_fuel, m.fmt));
  const auto& in = m.input;
  EXPECT_EQ(m.engine.InvestmentSize[20],
            in.input_cap_elt2_el + in.input_cap_elt3_el + used + in.input_cap_eltCHPindv_el);
}

// The cost step that follows the run recomputes the district-heating and cooling demands of the same
// data set: it must leave every reported series and record as the run left it.
TEST_F(DefaultRunDumps, InvestmentCostsAfterTheRunChangeNoSeries) {
  RunSimulation(m);
  const auto& series = static_cast<const EngineSeries&>(m.engine);
  auto before = std::make_unique<EngineSeries>(series);
  RunSimulationWithInvestmentCosts(m);
  EXPECT_EQ(test::FirstDifference(*before, series), "");
}

}  // namespace
}  // namespace zv
