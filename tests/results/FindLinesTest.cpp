// The single-run report through FindLines on the start-up data set: line counts, separators in step on
// every header and value row, titles with their units, the hour column and the refused hour ranges.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ResultsFixture.h"
#include "dataset/Errors.h"
#include "results/AnnualCostsPage.h"
#include "results/ReportColumns.h"
#include "results/ResultsText.h"

namespace zv {
namespace {

using test::CountOf;

// Lines the annual-costs page adds on this model.
std::size_t AnnualCostsPageLines(const Model& m) {
  // AnnualCostsPageLines fills an empty vector so the count is only the costs page's lines; the
  // tests below subtract it from their totals so their line arithmetic holds whatever the page's
  // length.
  std::vector<std::string> page;
  AppendAnnualCostsPage(m, page);
  return page.size();
}

TEST(FindLines, StartUpFlagsGiveTheSectionsOfThePartsWithoutHours) {
  auto m = test::ShownDefaultModel();
  std::vector<std::string> lines;
  FindLines(*m, lines);
  // Counted after FindLines on the same model, so the page measured is the one the report just
  // included.
  const std::size_t page = AnnualCostsPageLines(*m);
  // 3 warning lines, the costs page, 2 header lines and an empty one, the yearly section (3) and the
  // monthly section (18): 104 lines with the 77-line costs page.
  EXPECT_EQ(lines.size(), 27 + page);
  // The fixed total is checked only when the costs page appears: 27 other lines plus its 77 give
  // 104.
  if (page > 0) {
    EXPECT_EQ(lines.size(), 104u);
  }
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[2], "");
  // Three warning lines and the page come first, then two header lines and an empty one, so the
  // yearly title sits 3 after them; the yearly section's title, Annual row and empty line put the
  // monthly title 3 further on.
  EXPECT_EQ(lines[3 + page + 3], "TOTAL FOR ONE YEAR (TWh/year):");
  EXPECT_EQ(lines[3 + page + 6], "MONTHLY AVERAGE VALUES (MW):");
  EXPECT_EQ(lines.back(), "");
}

TEST(FindLines, AllFlagsAndEveryHourGive8889LinesWithTheCostsPage) {
  auto m = test::ShownDefaultModel();
  m->run.ReportColumnFlags.fill(true);
  m->input.Input_Button_IndvHPStorage = "Active";
  ShowInputDataOnForm(*m);
  test::SetReportHours(*m, "1", "8784");
  std::vector<std::string> lines;
  FindLines(*m, lines);
  const std::size_t page = AnnualCostsPageLines(*m);
  // 8812 is the 27 lines without hours plus the hourly title and 8784 hour rows.
  EXPECT_EQ(lines.size(), 8812 + page);
  if (page > 0) {
    EXPECT_EQ(lines.size(), 8889u);
  }

  // The hourly title and its 8784 rows end the report, so the title lies 8785 lines before the
  // end.
  const std::size_t hourly = lines.size() - 8785;
  EXPECT_EQ(lines[hourly], "HOURLY VALUES (MW):");
  EXPECT_EQ(lines[hourly + 1].substr(0, 15), "             1\t");
  EXPECT_EQ(lines.back().substr(0, 15), "          8784\t");
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const std::string& row = lines[hourly + static_cast<std::size_t>(h)];
    // Each hour cell is six spaces and an 8-character fixed-width number, 14 characters before its
    // separator; hour 1 gives "             1".
    ASSERT_EQ(row.substr(0, 14), FormatFixedWidth(0, h, m->fmt).insert(0, 6, ' ')) << h;
  }
  // All 150 columns: 151 separators in every header and value row.
  const std::size_t first = 3 + page;
  // With every group on, 150 columns follow the label cell, and each cell ends in a separator:
  // 151.
  EXPECT_EQ(CountOf(lines[first], '\t'), 151u);
  for (std::size_t i = first; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Only header and value rows end in the separator; titles and empty lines are skipped, not
    // counted.
    if (line.empty() || line.back() != '\t') continue;  // titles and empty lines
    ASSERT_EQ(CountOf(line, '\t'), 151u) << "line " << i + 1 << ": " << line.substr(0, 40);
  }
}

// A table of flag combinations: the header lines and every value row hold the same number of separators,
// one more than the switched-on columns.
TEST(FindLines, HeaderAndValueRowsStayInStepForFlagCombinations) {
  // An empty groupsOn means all groups unless allOff is set, in which case no group is on.
  struct Case {
    const char* name;
    std::vector<int> groupsOn;  // empty: all groups
    bool allOff = false;
    const char* storage = "Not active";
    const char* res3 = "Offshore Wind";
  };
  const Case cases[] = {
      {"all groups", {}},
      {"all groups, HP storage active", {}, false, "Active"},
      {"no group", {}, true},
      {"renewables with an unknown type name", {6}, false, "Not active", "Geothermal Plant"},
      {"households and payments", {11, 12, 40, 52, 53, 54}, false, "Active"},
      {"combined columns", {9, 33, 14, 50}},
      {"one column", {49}},
  };
  for (const Case& c : cases) {
    auto m = test::ShownDefaultModel();
    // A separator other than TAB shows that the count below follows the model's delimiter.
    m->delim = ';';
    // All groups are switched on only for the all-groups cases; otherwise they start off and the
    // listed group numbers are set one by one.
    test::SetColumnGroups(m->run, c.groupsOn.empty() && !c.allOff);
    for (int group : c.groupsOn) m->run.ReportColumnFlags[static_cast<std::size_t>(group)] = true;
    test::SetSections(m->run, true, true, true, false);
    m->input.Input_Button_IndvHPStorage = c.storage;
    m->input.NameRES3 = c.res3;
    ShowInputDataOnForm(*m);
    // Hours 100 to 130 inclusive give 31 hour rows.
    test::SetReportHours(*m, "100", "130");
    std::vector<std::string> lines;
    FindLines(*m, lines);

    // The expected separators come from the active column list, which depends on the groups, the
    // storage switch and the type names; one more than it counts for the label cell.
    const std::size_t columns = ActiveReportColumns(m->run, m->input).size();
    // 3 warning lines, 2 header lines and an empty one, 3 yearly lines, 18 monthly lines, the
    // hourly title and 31 hours: 59.
    ASSERT_EQ(lines.size(), 3u + 3 + 3 + 18 + 1 + 31) << c.name;
    std::size_t rows = 0;
    for (std::size_t i = 3; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (line.empty() || line.back() != ';') continue;
      EXPECT_EQ(CountOf(line, ';'), columns + 1) << c.name << ", line " << i + 1;
      ++rows;
    }
    // The monthly rows are 12 months and the annual average, maximum and minimum.
    EXPECT_EQ(rows, 2u + 1 + 15 + 31) << c.name;  // headers, yearly, monthly, hourly rows
  }
}

TEST(FindLines, SectionTitlesCarryTheUnitTexts) {
  auto m = test::ShownDefaultModel();
  m->input.EnergyUnit = "GWh/year";
  m->input.CapacityUnit = "GW";
  test::SetColumnGroups(m->run, false);
  test::SetSections(m->run, true, true, true, false);
  test::SetReportHours(*m, "5", "5");
  std::vector<std::string> lines;
  FindLines(*m, lines);
  // With no column on, every value row is its label and one separator, which shows the label
  // widths and the section layout alone.
  const std::vector<std::string> expected = {"",
                                             "",
                                             "",
                                             "                 \t",
                                             "                 \t",
                                             "",
                                             "TOTAL FOR ONE YEAR (GWh/year):",
                                             "Annual:        \t",
                                             "",
                                             "MONTHLY AVERAGE VALUES (GW):",
                                             "January       \t",
                                             "February      \t",
                                             "March         \t",
                                             "April         \t",
                                             "May           \t",
                                             "June          \t",
                                             "July          \t",
                                             "August        \t",
                                             "September     \t",
                                             "October       \t",
                                             "November      \t",
                                             "December      \t",
                                             "",
                                             "Annual Average\t",
                                             "Annual Maximum\t",
                                             "Annual Minimum\t",
                                             "",
                                             "HOURLY VALUES (GW):",
                                             "             5\t"};
  // The unit texts are the data set's own and are not read back from the form.
  EXPECT_EQ(lines, expected);
}

TEST(FindLines, EverySectionOffLeavesTheWarningsHeadersAndTheMonthlyEmptyLine) {
  auto m = test::ShownDefaultModel();
  test::SetSections(m->run, false, false, false, false);
  std::vector<std::string> lines;
  FindLines(*m, lines);
  // Left are the 3 warning lines, 2 header lines, the empty line after them and the monthly
  // section's empty line.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3].substr(0, 18), "                 \t");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines[6], "");
}

TEST(FindLines, TheHourColumnRunsOverTheRoundedRange) {
  struct Case {
    const char* first;
    const char* last;
    int expectedFirst;
    int rows;
  };
  // Halves go to the even hour, as 2.5 gives hours 2 to 4 and 3.5 gives 4 to 6; a range whose
  // first hour lies after its last gives the title and no rows.
  const Case cases[] = {{"2.5", "4", 2, 3}, {"3.5", "6", 4, 3}, {"8784", "8784", 8784, 1}, {"10", "9", 0, 0}};
  for (const Case& c : cases) {
    auto m = test::ShownDefaultModel();
    test::SetColumnGroups(m->run, false);
    test::SetSections(m->run, false, false, true, false);
    test::SetReportHours(*m, c.first, c.last);
    std::vector<std::string> lines;
    FindLines(*m, lines);
    // The 7 lines left with the sections off, the hourly title, then one row per hour.
    ASSERT_EQ(lines.size(), 7u + 1 + static_cast<std::size_t>(c.rows)) << c.first;
    EXPECT_EQ(lines[7], "HOURLY VALUES (MW):");
    for (int i = 0; i < c.rows; ++i)
      EXPECT_EQ(lines[8 + static_cast<std::size_t>(i)],
                std::string(6, ' ') + FormatFixedWidth(0, c.expectedFirst + i, m->fmt) + "\t")
          << c.first;
  }
}

TEST(FindLines, AnHourRangeOutsideTheYearIsRefusedBeforeTheRun) {
  // 0.4 rounds below 1 and 8784.6 above 8784; the last case lies far beyond the year.
  for (auto [first, last] : {std::pair{"0.4", "10"}, std::pair{"1", "9000.0"}, std::pair{"-3", "-1"},
                             std::pair{"1", "8784.6"}, std::pair{"99999999999", "1"}}) {
    auto m = test::ShownDefaultModel();
    test::SetSections(m->run, true, true, true, false);
    test::SetReportHours(*m, first, last);
    // A value no fresh model holds; finding it unchanged shows the refusal came before any run
    // wrote the statistics.
    m->engine.stat_eldemand[16] = 123;  // what an earlier run left
    std::vector<std::string> lines;
    try {
      FindLines(*m, lines);
      ADD_FAILURE() << first << ".." << last << " was accepted";
    } catch (const std::logic_error& error) {
      EXPECT_NE(std::string(error.what()).find("between 1 and 8784"), std::string::npos) << error.what();
    }
    // The refusal leaves the caller's vector as it was, empty.
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(m->engine.stat_eldemand[16], 123) << "no run before the refusal";
  }
}

TEST(FindLines, AnHourRangeIsNotCheckedWhenNoHourIsPrinted) {
  auto m = test::ShownDefaultModel();
  test::SetSections(m->run, false, false, false, false);
  // Hours outside the year pass because no hourly section is printed to read them.
  test::SetReportHours(*m, "0", "9000");
  std::vector<std::string> lines;
  EXPECT_NO_THROW(FindLines(*m, lines));
  EXPECT_EQ(lines.size(), 7u);
}

}  // namespace
}  // namespace zv
