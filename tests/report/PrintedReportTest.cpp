// The printed report of the start-up data set: its whole document against a golden dump, its figures
// against the results text and the cost overview of the same run, and a model that building leaves exactly
// as it was.
//
// The golden file is rewritten only on purpose: run
//   ZV_UPDATE_GOLDEN=1 build/release/bin/test_report --gtest_filter='PrintedReportGolden.*'
// and review the change of tests/report/golden/StartupPrintedReport.txt before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "PrintedReportFixture.h"
#include "dataset/TextFile.h"
#include "results/CostOverview.h"
#include "results/CostPageTexts.h"
#include "results/ResultsText.h"
#include "support/GoldenFile.h"

namespace zv {
namespace {

const std::filesystem::path kGoldenFile =
    std::filesystem::path(ZV_SOURCE_DIR) / "tests" / "report" / "golden" / "StartupPrintedReport.txt";

TEST(PrintedReportGolden, StartUpDataSetBothPages) {
  test::StartedReportProgram program;
  const ReportDocument doc = RunAndBuildPrintedReport(program.m(), test::FixedStamp());
  ASSERT_EQ(doc.Pages.size(), 2u);
  const std::string dump = DumpPrintedReport(doc);

  // A copy for review next to the build's other test output.
  const std::filesystem::path review = std::filesystem::path(ZV_PROGRAM_DIR).parent_path() / "test-output";
  std::filesystem::create_directories(review);
  WriteFileBytes(review / "StartupPrintedReport.txt", dump);

  if (test::GoldenUpdateRequested()) {
    WriteFileBytes(kGoldenFile, dump);
    GTEST_SKIP() << "golden file rewritten: " << kGoldenFile;
  }
  ASSERT_TRUE(std::filesystem::exists(kGoldenFile)) << "no golden file; write it with ZV_UPDATE_GOLDEN=1";
  const std::vector<std::string> expected = SplitLines(ReadFileBytes(kGoldenFile));
  const std::vector<std::string> actual = SplitLines(dump);
  std::ostringstream differences;
  int shown = 0;
  for (std::size_t i = 0; i < std::max(expected.size(), actual.size()) && shown < 15; ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(none)";
    const std::string got = i < actual.size() ? actual[i] : "(none)";
    if (want == got) continue;
    ++shown;
    differences << "line " << i + 1 << "\n  expected: " << want << "\n  actual:   " << got << "\n";
  }
  EXPECT_EQ(shown, 0) << "the document differs from " << kGoldenFile << "\n"
                      << differences.str() << "If the change is intended: ZV_UPDATE_GOLDEN=1 test_report "
                      << "--gtest_filter='PrintedReportGolden.*'";
}

// The print reads the form and runs with the investment costs: a plain run would leave them 0.
TEST(PrintedReport, ThePrintRunReadsTheFormAndComputesTheInvestmentCosts) {
  test::StartedReportProgram program;
  Model& m = program.m();
  m.form.edit("Inv_CHP3").SetText("1");  // million per MW of large CHP
  const ReportDocument doc = RunAndBuildPrintedReport(m, test::FixedStamp());
  EXPECT_EQ(m.input.input_Inv_CHP3, 1);
  ASSERT_GT(m.engine.CostAnnualInvestment, 0);
  EXPECT_EQ(test::TextAt(doc, 2, Col(20), Row(111)),
            FormatFloatPattern(m.engine.CostAnnualInvestment, 0, m.fmt));
}

// The bytes of an object as they stand: equal bytes before and after mean nothing was written.
template <class T>
std::vector<unsigned char> BytesOf(const T& object) {
  std::vector<unsigned char> bytes(sizeof(T));
  std::memcpy(bytes.data(), static_cast<const void*>(&object), sizeof(T));
  return bytes;
}

TEST(PrintedReport, BuildingChangesNothingOfTheModelAndGivesTheSameDocumentTwice) {
  test::StartedReportProgram program;
  Model& m = program.m();
  const ReportDocument first = RunAndBuildPrintedReport(m, test::FixedStamp());

  const auto engine = BytesOf(m.engine);
  const auto input = BytesOf(m.input);
  const auto derived = BytesOf(m.derived);
  const auto summaries = BytesOf(m.summaries);
  const auto run = BytesOf(m.run);
  const InputDataSet inputCopy = m.input;
  const std::string warnings = m.engine.WarningText;

  const ReportDocument second = BuildPrintedReport(m, test::FixedStamp());
  EXPECT_TRUE(BytesOf(m.engine) == engine);
  EXPECT_TRUE(BytesOf(m.input) == input);
  EXPECT_TRUE(BytesOf(m.derived) == derived);
  EXPECT_TRUE(BytesOf(m.summaries) == summaries);
  EXPECT_TRUE(BytesOf(m.run) == run);
  EXPECT_EQ(m.engine.WarningText, warnings);
  EXPECT_EQ(m.input.DataSetName, inputCopy.DataSetName);
  EXPECT_EQ(m.input.NameRES1, inputCopy.NameRES1);
  EXPECT_TRUE(second == first);
}

// The cells of a line of the results text (TAB separated), trimmed.
std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream stream(line);
  for (std::string cell; std::getline(stream, cell, '\t');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// The first line that starts with `label`, at or after line `from`.
std::size_t LineStarting(const std::vector<std::string>& lines, std::string_view label,
                         std::size_t from = 0) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].rfind(label, 0) == 0) return i;
  ADD_FAILURE() << "no line starting with " << label;
  return 0;
}

// The column of the results text whose two header lines read header1 and header2 (trimmed).
std::size_t ColumnOf(const std::vector<std::string>& lines, std::string_view header1,
                     std::string_view header2) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (lines[i].rfind("                 \t", 0) != 0) continue;
    const auto h1 = Cells(lines[i]), h2 = Cells(lines[i + 1]);
    for (std::size_t c = 0; c < std::min(h1.size(), h2.size()); ++c)
      if (h1[c] == header1 && h2[c] == header2) return c;
  }
  ADD_FAILURE() << "no column " << header1 << "/" << header2;
  return 0;
}

// One run, three outputs: the report must show what the results text and the cost overview show.
TEST(PrintedReport, AgreesWithTheResultsTextAndTheCostOverviewOfTheSameRun) {
  test::StartedReportProgram program;
  Model& m = program.m();
  m.delim = '\t';
  m.run.ReportColumnFlags.fill(true);
  std::vector<std::string> text;
  FindLines(m, text);  // reads the form and runs with the investment costs, as the print does
  const ReportDocument doc = BuildPrintedReport(m, test::FixedStamp());

  const std::size_t monthly = LineStarting(text, "MONTHLY AVERAGE VALUES");
  const std::size_t january = LineStarting(text, "January", monthly);
  const auto monthlyCell = [&](std::string_view h1, std::string_view h2, long month) {
    return Cells(text[january + static_cast<std::size_t>(month - 1)])[ColumnOf(text, h1, h2)];
  };
  const auto yearCell = [&](std::string_view label, std::size_t column) {
    return Cells(text[LineStarting(text, label)])[column];
  };

  struct Case {
    const char* what;
    std::optional<std::string> report;
    std::string expected;
  };
  std::vector<Case> cases;
  for (long month : {1L, 6L, 12L}) {
    const GridY row = Row(57 + 2.0 * static_cast<double>(month));
    cases.push_back({"import", test::TextAt(doc, 1, Col(82), row), monthlyCell("Import", "Electr.", month)});
    cases.push_back({"export", test::TextAt(doc, 1, Col(85), row), monthlyCell("Export", "Electr.", month)});
    cases.push_back({"CEEP", test::TextAt(doc, 1, Col(88), row), monthlyCell("CEEP", "Electr.", month)});
  }
  cases.push_back(
      {"RES share of PES", test::TextAt(doc, 2, Col(11), Row(117)), yearCell("RES share of PES", 1)});
  cases.push_back({"RES share of electricity", test::TextAt(doc, 2, Col(25), Row(117)),
                   yearCell("RES share of elec. prod.", 1)});

  // The annual costs against the cost overview, and the fuel balance's total against the results text.
  std::vector<std::string> overview;
  FindLinesCost(m, overview);
  const ReportDocument again = BuildPrintedReport(m, test::FixedStamp());
  // A cost line of the overview: label, value, money unit.
  const auto overviewValue = [&](std::string_view label) {
    const auto cells = Cells(overview[LineStarting(overview, label)]);
    return cells[cells.size() - 2];
  };
  cases.push_back(
      {"total annual costs", test::TextAt(again, 2, Col(20), Row(114)), overviewValue("TOTAL ANNUAL COSTS")});
  cases.push_back({"electricity exchange costs", test::TextAt(again, 2, Col(20), Row(92)),
                   overviewValue("Total Electricity exchange")});
  cases.push_back({"fuel balance total", test::TextAt(doc, 1, Col(80), Row(116)),
                   yearCell("Fuel Consumption (total)", 1)});

  for (const Case& c : cases) {
    ASSERT_TRUE(c.report.has_value()) << c.what;
    EXPECT_EQ(*c.report, c.expected) << c.what;
  }
}

// A data set whose electrolysers of groups 2 and 3 give heat to their groups: 6000 MW of wind, 800 MW
// electrolysers with a thermal efficiency of 0.25, 500 GWh hydrogen storages, 3000 MW of exchange.
void UseElectrolyserHeat(Model& m) {
  for (const auto& [edit, value] : {std::pair{"RES1_capacity", "6000"},
                                    {"cap_elt2_el", "800"},
                                    {"cap_elt3_el", "800"},
                                    {"eff_elt2_th", "0.25"},
                                    {"eff_elt3_th", "0.25"},
                                    {"H2storage_gr2_cap", "500"},
                                    {"H2storage_gr3_cap", "500"},
                                    {"max_imp_exp", "3000"}})
    m.form.edit(edit).SetText(value);
}

// The printed integer at a column edge and row of a page.
long PrintedInteger(const ReportDocument& doc, int page, double column, double row) {
  const std::optional<std::string> text = test::TextAt(doc, page, Col(column), Row(row));
  EXPECT_TRUE(text.has_value()) << "page " << page << ", column " << column << ", row " << row;
  return text ? std::stol(*text) : 0;
}

// Every month's row of the district-heating tables adds up: the demand is the sum of the group's
// productions and its balance, within the rounding of the printed figures (half a unit each). The "ELT"
// column holds all electrolyser heat the group receives, the group's own electrolysers' included, as the
// results text's "ELT 2 Heat" shows it.
TEST(PrintedReport, EveryDistrictHeatingRowAddsUpWithAllTheElectrolyserHeat) {
  test::StartedReportProgram program;
  Model& m = program.m();
  m.delim = '\t';
  m.run.ReportColumnFlags.fill(true);
  UseElectrolyserHeat(m);
  std::vector<std::string> text;
  FindLines(m, text);  // reads the form and runs with the investment costs, as the print does
  const ReportDocument doc = BuildPrintedReport(m, test::FixedStamp());
  ASSERT_GT(m.engine.stat_elt2_heat[16], 0.1);  // the group 2 electrolysers give heat
  const std::size_t january = LineStarting(text, "January", LineStarting(text, "MONTHLY AVERAGE VALUES"));
  const std::size_t elt2 = ColumnOf(text, "ELT 2", "Heat");

  struct Table {
    const char* Name;
    int Page;
    double Demand;                 // the demand column's edge
    std::vector<double> Supplies;  // the edges of the productions and the balance
    double Elt;
    double MonthRow;  // the row of January; a month further, two rows further
  };
  const Table tables[] = {
      {"page 2, group 2", 2, 23, {26, 29, 32, 35, 38, 41, 44, 50}, 38, 20},
      {"page 2, group 3", 2, 54, {57, 60, 63, 66, 69, 72, 75, 81}, 69, 20},
      {"page 1, district heating", 1, 10, {13, 16, 19, 22, 25, 28, 31, 34, 37}, 28, 59},
  };
  for (const Table& t : tables) {
    for (int month = 1; month <= 12; ++month) {
      SCOPED_TRACE(std::string(t.Name) + ", month " + std::to_string(month));
      const double row = t.MonthRow + 2.0 * (month - 1);
      long supplied = 0;
      for (double column : t.Supplies) supplied += PrintedInteger(doc, t.Page, column, row);
      const long demand = PrintedInteger(doc, t.Page, t.Demand, row);
      EXPECT_LE(std::abs(demand - supplied), static_cast<long>(t.Supplies.size() + 1) / 2)
          << demand << " against " << supplied;
      if (t.Elt == 38) {
        EXPECT_EQ(test::TextAt(doc, 2, Col(38), Row(row)),
                  Cells(text[january + static_cast<std::size_t>(month - 1)])[elt2]);
      }
    }
  }
  // January's group 2 of the data set: 1750 of demand, 1250 of CHP, 455 of boiler and 45 of electrolyser
  // heat; the year's electrolyser heat as the results text's total.
  EXPECT_EQ(PrintedInteger(doc, 2, 38, 20), 45);
  EXPECT_EQ(test::TextAt(doc, 2, Col(38), Row(54)),
            FormatFloatPattern(m.engine.stat_elt2_heat[16], 2, m.fmt));
}

// The monthly table shows the engine's heat-pump and electric-heating records where it would build the
// very same sums (with the households' units); the run's last step must leave them so.
TEST(PrintedReport, TheEnginesHeatPumpAndElectricHeatingRecordsHoldTheHouseholdSums) {
  test::StartedReportProgram program;
  Model& m = program.m();
  m.input.input_HH_EB_heat = 2;  // TWh/year of household electric heating
  RunSimulationWithInvestmentCosts(m);
  const auto& e = m.engine;
  THourlySeries hp, eh;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    hp[h] = e.hourarray_hp2_el[h] + e.hourarray_hp3_el[h] + e.hourarray_hh_hp_el_result[h];
    eh[h] = e.hourarray_eh_heat[h] + e.hourarray_hh_eb_el_result[h];
  }
  TSeriesStatistics hpRecord, ehRecord;
  CalcMonthlyStatistics(hp, hpRecord);
  CalcMonthlyStatistics(eh, ehRecord);
  EXPECT_EQ(hpRecord, e.stat_hp_el);
  EXPECT_EQ(ehRecord, e.stat_eh_incl_household);
  EXPECT_NE(e.stat_eh_incl_household[16], 0);
}

}  // namespace
}  // namespace zv
