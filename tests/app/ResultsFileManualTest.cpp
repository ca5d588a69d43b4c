// The results file as the user guide ("The results file") tells a script to read it: where its parts stand,
// the cells that hold no number, the headings that stand twice and the annual page's cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CliSupport.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::CliProgram;

std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
    parts.push_back(text.substr(from, at - from));
  parts.push_back(text.substr(from));
  return parts;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

class ResultsFile : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    program_ = new CliProgram;
    const auto run = program_->Run({"-i", "Startdata.txt", "-ascii", "r.txt"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Stderr;
    const std::string text = ReadFileBytes(program_->Current() / "r.txt");
    ASSERT_TRUE(text.ends_with("\r\n"));
    lines_ = Split(text.substr(0, text.size() - 2), "\r\n");
  }
  static void TearDownTestSuite() {
    delete program_;
    program_ = nullptr;
  }

  // Line n of the file, counted from 1, cut into its cells (a TAB between two).
  static std::vector<std::string> Cells(std::size_t n) { return Split(lines_.at(n - 1), "\t"); }
  // Cell n of the line, counted from 1.
  static std::string Cell(std::size_t line, std::size_t n) { return Cells(line).at(n - 1); }
  // The cell numbers of the column whose two heading cells read `first` and `second` (blanks trimmed).
  static std::vector<std::size_t> HeadingCells(const std::string& first, const std::string& second) {
    const auto one = Cells(81), two = Cells(82);
    std::vector<std::size_t> found;
    for (std::size_t n = 1; n <= one.size(); ++n)
      if (Trimmed(one[n - 1]) == first && Trimmed(two[n - 1]) == second) found.push_back(n);
    return found;
  }

  static inline CliProgram* program_ = nullptr;
  static inline std::vector<std::string> lines_;
};

TEST_F(ResultsFile, PartsStandWhereTheGuideSays) {
  for (std::size_t n : {1, 2, 3, 73, 74, 75, 76, 77, 78, 79, 80, 83, 86, 100, 104})
    EXPECT_EQ(lines_.at(n - 1), "") << "line " << n;
  EXPECT_TRUE(lines_.at(3).starts_with("Zorvanelle model 15.1\t"));
  EXPECT_EQ(Cells(81).size(), 150u);  // the label cell, 148 columns, the empty cell after the last separator
  EXPECT_EQ(Cells(81).front(), std::string(17, ' '));
  EXPECT_EQ(lines_.at(83), "TOTAL FOR ONE YEAR (TWh/year):");
  EXPECT_EQ(Cell(85, 1), "Annual:        ");
  EXPECT_EQ(lines_.at(86), "MONTHLY AVERAGE VALUES (MW):");
  EXPECT_EQ(Cell(88, 1), "January       ");
  EXPECT_EQ(Cell(99, 1), "December      ");
  EXPECT_EQ(Cell(101, 1), "Annual Average");
  EXPECT_EQ(Cell(103, 1), "Annual Minimum");
  EXPECT_EQ(lines_.at(104), "HOURLY VALUES (MW):");
  EXPECT_EQ(Trimmed(Cell(106, 1)), "1");
  EXPECT_EQ(lines_.size(), 105u + 8784u);
  EXPECT_EQ(Trimmed(Cells(lines_.size()).front()), "8784");
  for (std::size_t n : {85, 88, 101, 106}) EXPECT_EQ(Cells(n).size(), 150u) << "line " << n;
  EXPECT_EQ(Cells(85).back(), "");
}

TEST_F(ResultsFile, TextCellsAndHeadingsThatStandTwice) {
  const auto stabilisation = HeadingCells("Stabil.", "Load");
  ASSERT_EQ(stabilisation.size(), 1u);
  EXPECT_EQ(Cell(85, stabilisation[0]), " Percent");
  const auto bottleneck = HeadingCells("Blt-neck", "Payment");
  ASSERT_EQ(bottleneck.size(), 1u);
  EXPECT_EQ(Cell(101, bottleneck[0]), "      - ");
  EXPECT_EQ(HeadingCells("Pump", "Electr."), (std::vector<std::size_t>{63, 138}));
  EXPECT_EQ(HeadingCells("Turbine", "Electr."), (std::vector<std::size_t>{64, 137}));
}

TEST_F(ResultsFile, AnnualPageCellsStandWhereTheGuideSays) {
  // Page line n is line n + 3 of the file.
  const auto page = [](std::size_t n) { return n + 3; };
  EXPECT_EQ(Cells(page(2)), (std::vector<std::string>{Cell(page(2), 1), "Startdata.txt", "", "", "", "",
                                                      std::string(58, ' '), ""}));
  EXPECT_TRUE(Cell(page(2), 1).starts_with("RESULT: Data-set:"));
  for (std::size_t n = 6; n <= 11; ++n) EXPECT_EQ(Cell(page(n), 2), "12:00:00") << "page line " << n;
  EXPECT_EQ(Trimmed(Cell(page(6), 1)), "Total Calculation Time");
  EXPECT_EQ(Trimmed(Cell(page(11), 1)), "Calc. economy and Fuel");
  EXPECT_EQ(Trimmed(Cell(page(36), 2)), "TOTAL:");
  EXPECT_EQ(Trimmed(Cell(page(36), 3)), "VARIABLE:");
  EXPECT_EQ(Trimmed(Cell(page(36), 4)), "BREAKDOWN:");
  EXPECT_EQ(Trimmed(Cell(page(51), 1)), "Electricity exchange");
  EXPECT_NE(Trimmed(Cell(page(51), 3)), "");
  EXPECT_EQ(Trimmed(Cell(page(53), 1)), "Export");
  EXPECT_NE(Trimmed(Cell(page(53), 4)), "");
  EXPECT_EQ(Trimmed(Cell(page(65), 1)), "TOTAL ANNUAL COSTS");
  EXPECT_NE(Trimmed(Cell(page(65), 2)), "");
  EXPECT_EQ(Cells(page(60)).size(), 1u);
  // The middle block.
  EXPECT_EQ(Trimmed(Cell(page(1), 7)), "OVERVIEW OF INVESTMENT COSTS");
  EXPECT_TRUE(Cell(page(1), 9).ends_with("%"));
  EXPECT_EQ(Trimmed(Cell(page(5), 7)), "Solar thermal");
  EXPECT_EQ(Trimmed(Cell(page(69), 7)), "Rock Steam Storage");
  EXPECT_EQ(Cell(page(6), 12), "");
  EXPECT_NE(Trimmed(Cell(page(6), 15)), "");
  // The second list's names: the start-up data set names none of its 25 items.
  for (std::size_t n = 5; n <= 53; n += 2) EXPECT_EQ(Cell(page(n), 12), "") << "page line " << n;
  // The right block.
  EXPECT_EQ(Trimmed(Cell(page(1), 17)), "FUEL BALANCE");
  EXPECT_EQ(Trimmed(Cell(page(4), 17)), "TWh");
  EXPECT_EQ(Cells(page(4)).size(), 35u);
  EXPECT_EQ(Trimmed(Cell(page(5), 17)), "Coal");
  EXPECT_EQ(Trimmed(Cell(page(13), 17)), "Total");
}

// The four lines of the hydro power's market search after a market run (lines 74 to 77): the loss of the
// second is the water the plant's operation by its inflow and turbine alone spills over the year, in the
// data set's energy unit, as a whole number. A reservoir without a turbine spills its whole inflow.
TEST(ResultsFileHydroLines, TheHydroMarketLinesGiveTheWaterSpilledInTheEnergyUnit) {
  CliProgram program;
  const std::pair<const char*, std::string> cases[] = {
      {"2.6", "NOT Technically possible to use all water to produce electricity. Loss equal to: 3"},
      {"2.4", "NOT Technically possible to use all water to produce electricity. Loss equal to: 2"},
      {"0.3", "NOT Technically possible to use all water to produce electricity. Loss equal to: 0"},
      {"0", "Technically possible to use all water to produce electricity"},
  };
  for (const auto& [inflow, loss] : cases) {
    program.PutDataSetWith(program.Current() / "hydro.txt", {{"Input_Button_Price=", "New"},
                                                             {"input_hydro_cap=", "0"},
                                                             {"input_hydro_storage=", "1"},
                                                             {"input_hydro_watersupply=", inflow}});
    const auto run = program.Run({"-i", "hydro.txt", "-asciihoff", "r.txt"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Stderr;
    const std::vector<std::string> lines = Split(ReadFileBytes(program.Current() / "r.txt"), "\r\n");
    EXPECT_EQ(lines.at(73), "Result of Hydro market simulation:") << inflow;
    EXPECT_EQ(lines.at(74), loss) << inflow;
    EXPECT_TRUE(lines.at(75).starts_with("Optimal Hydro Power bidding price identified to ")) << inflow;
    EXPECT_EQ(lines.at(76), "Optimal Pump Hydro bidding price identified to 0") << inflow;
    std::filesystem::remove(program.Current() / "hydro.txt");
  }
}

}  // namespace
}  // namespace zv
