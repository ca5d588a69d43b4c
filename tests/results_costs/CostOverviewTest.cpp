// The cost overview's 111 lines: heading with the date, annual cost rows with their money unit, the
// interest rate and the investment table of the Cost pages.
#include <gtest/gtest.h>

#include "binding/FormTransfer.h"
#include "dataset/Errors.h"
#include "results/CostOverview.h"
#include "results/CostPageTexts.h"
#include "results_costs/CostsFixture.h"

namespace zv {
namespace {

constexpr LocalDateTime kMarchMorning{2024, 3, 5, 9, 7};
constexpr int kFirstAnnualRowLine = 6;       // annual cost row 1
constexpr int kFirstInvestmentRowLine = 44;  // investment row 1

class CostOverviewTest : public ::testing::Test {
 protected:
  std::vector<std::string> Overview(char delim = '\t') {
    m.delim = delim;
    std::vector<std::string> lines;
    AppendCostOverview(m, kMarchMorning, lines);
    return lines;
  }
  const std::string& Line(const std::vector<std::string>& lines, int line) {
    return lines[static_cast<std::size_t>(line - 1)];
  }

  std::unique_ptr<Model> model = MakeDefaultModel();
  Model& m = *model;
};

TEST_F(CostOverviewTest, HasItsLinesInOrder) {
  const auto lines = Overview();
  ASSERT_EQ(lines.size(), 111u);
  EXPECT_EQ(Line(lines, 1), "");
  EXPECT_EQ(Line(lines, 2), "Zorvanelle model 15.1, 05-March-2024 [09:07]");
  EXPECT_EQ(Line(lines, 3), "COST OVERVIEW: Startdata");
  EXPECT_EQ(Line(lines, 5), "ANNUAL COSTS");
  EXPECT_EQ(Line(lines, 18).substr(0, 24), "Maginal operation costs ");
  EXPECT_EQ(Line(lines, 37), "INVESTMENT COSTS");
  EXPECT_EQ(Line(lines, 41), "            \tTotal Inv. Costs\tAnnual Inv. Costs\tFixed O&M\t");
  EXPECT_EQ(Line(lines, 43), "COSTS (Million DKK):");
  for (int line : {4, 15, 17, 19, 25, 27, 29, 31, 33, 35, 36, 38, 40, 42, 110, 111})
    EXPECT_EQ(Line(lines, line), "") << "line " << line;
}

TEST_F(CostOverviewTest, MoneyUnitFollowsTheEnergyUnit) {
  struct Case {
    const char* energyUnit;
    const char* money;
  };
  for (const Case& c : {Case{"GWh/year", "1000 EUR"}, Case{"TWh/year", "Million EUR"},
                        Case{"PWh/year", "Billion EUR"}, Case{"MWh/year", ""}}) {
    m.input.EnergyUnit = c.energyUnit;
    m.input.MonetaryUnit = "EUR";
    const auto lines = Overview();
    const std::string zero = "       0";
    EXPECT_EQ(Line(lines, 6), "Total Fuel ex. Ngas exchange              \t\t\t" + zero + "\t" + c.money)
        << c.energyUnit;
    EXPECT_EQ(Line(lines, 7), "Coal          \t" + zero + "\t" + c.money) << c.energyUnit;
    EXPECT_EQ(Line(lines, 43), "COSTS (" + std::string(c.money) + "):") << c.energyUnit;
  }
}

TEST_F(CostOverviewTest, AnnualCostRowsCarryTheRunsCosts) {
  auto& e = m.engine;
  e.CostExport = -2500.4;
  e.CostVariableTotal = 1000;
  e.CostAnnualInvestment = 300;
  e.CostFixedOperation = 45.5;
  const auto lines = Overview(';');
  auto row = [&](int r) { return Line(lines, kFirstAnnualRowLine + r - 1); };
  EXPECT_EQ(row(17), "Export        ;   -2500;Million DKK");
  EXPECT_EQ(row(23), "Total variable costs                      ;;;    1000;Million DKK");
  EXPECT_EQ(row(25), "Fixed operation costs                      ;;;      46;Million DKK");
  EXPECT_EQ(row(29), "TOTAL ANNUAL COSTS                         ;;;    1346;Million DKK");
}

TEST_F(CostOverviewTest, InterestRateWithThreeDecimals) {
  m.input.input_Interest = 3;
  EXPECT_EQ(Line(Overview(), 39), "Interest Rate (%)       = \t   3.000");
  m.fmt.DecimalSeparator = ',';
  EXPECT_EQ(Line(Overview(), 39), "Interest Rate (%)       = \t   3,000");
}

TEST_F(CostOverviewTest, InvestmentRowsCopyTheCostPages) {
  auto& e = m.engine;
  m.input.input_Inv_solar_dh = 3;
  e.InvestmentSize[1] = 10;
  e.AnnualInvestment[1] = 2;
  e.FixedOMCostsShown[1] = 1;
  e.AnnualInvestment[50] = 7;  // methanation (CO2), shown under Navn44
  m.input.input_Inv_Various12 = 250;
  e.AnnualInvestment[59] = 25;  // slot and label 59: the twelfth additional item
  m.form.edit("Various12").SetText("Sea wall");
  const auto lines = Overview(';');
  auto row = [&](int r) { return Line(lines, kFirstInvestmentRowLine + r - 1); };
  EXPECT_EQ(row(1), "Solar thermal ;      30;       2;       1;");
  EXPECT_EQ(row(43), "Methanation (CO2);       0;       7;       0;");
  EXPECT_EQ(row(44).substr(0, 13), "JP Synthesis;");
  EXPECT_EQ(row(46).substr(0, 14), "Water storage;");
  EXPECT_EQ(row(47), ";       0;       0;       0;");  // an additional item without a name
  EXPECT_EQ(row(58), "Sea wall;     250;      25;       0;");
  EXPECT_EQ(row(66), ";       0;       0;       0;");
}

// An investment too large for its cell names its row: by the data set's name, or, where that is empty, by
// its row on the cost pages.
TEST_F(CostOverviewTest, AnInvestmentTooLargeNamesItsRow) {
  m.input.input_Inv_Various8 = 1e19;
  for (const auto& [name, shown] : {std::pair{"", "Additional investment 8"}, {"Tunnel", "Tunnel"}}) {
    m.form.edit("Various8").SetText(name);
    try {
      Overview();
      ADD_FAILURE() << "nothing raised for " << shown;
    } catch (const ZorvaError& error) {
      EXPECT_EQ(std::string(error.what()),
                "Cost overview, \"" + std::string(shown) + "\", investment: Range check error");
    }
  }
}

TEST(CostOverviewDate, TwoDigitDayHourAndMinuteWithTheMonthsName) {
  EXPECT_EQ(CostOverviewDateText({2024, 12, 31, 23, 59}), "31-December-2024 [23:59]");
  EXPECT_EQ(CostOverviewDateText({1999, 1, 1, 0, 0}), "01-January-1999 [00:00]");
}

// The command: the form read, the runs, then the overview of the last run with the investment figures of
// its data set (a run starts from a fresh engine state, which holds none).
class FindLinesCostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m.input.input_Inv_Wind = 1.2;  // M DKK per MW, on the 1000 MW of wind of the start-up data set
    m.input.input_Period_Wind = 20;
    m.input.input_FOM_Wind = 3;  // % of the investment per year
    m.delim = '\t';
  }
  std::vector<std::string> Command() {
    ShowInputDataOnForm(m);
    std::vector<std::string> lines{"kept"};
    FindLinesCost(m, lines, [] { return kMarchMorning; });
    return lines;
  }
  // Line n of the overview, after the line that was in the list before.
  static const std::string& Line(const std::vector<std::string>& lines, int line) {
    return lines[static_cast<std::size_t>(line)];
  }
  std::string WindRow(double capacity) const {
    const double investment = capacity * 1.2;
    return "Wind\t" + FormatFixedWidth(0, investment, m.fmt) + "\t" +
           FormatFixedWidth(0, investment / AnnuityPresentValueFactor(20, m.input.input_Interest), m.fmt) +
           "\t" + FormatFixedWidth(0, investment * 0.03, m.fmt) + "\t";
  }

  std::unique_ptr<Model> model = MakeDefaultModel();
  Model& m = *model;
};

TEST_F(FindLinesCostTest, OneRunGivesTheOverviewWithTheInvestmentFiguresOfTheDataSet) {
  const auto lines = Command();
  ASSERT_EQ(lines.size(), 1u + kCostOverviewLines);
  EXPECT_EQ(lines[0], "kept");
  EXPECT_EQ(Line(lines, 2), "Zorvanelle model 15.1, 05-March-2024 [09:07]");
  EXPECT_EQ(Line(lines, kFirstInvestmentRowLine + 9), WindRow(1000));
  EXPECT_GT(m.engine.CostAnnualInvestment, 0);
  EXPECT_EQ(Line(lines, kFirstAnnualRowLine + 26),
            "Annual Investment costs                   \t\t\t" +
                FormatFixedWidth(0, m.engine.CostAnnualInvestment, m.fmt) + "\tMillion DKK");
  EXPECT_NE(
      Line(lines, kFirstAnnualRowLine + 22).find(FormatFixedWidth(0, m.engine.CostVariableTotal, m.fmt)),
      std::string::npos);
}

TEST_F(FindLinesCostTest, SerialStepsShowTheLastStepOnly) {
  m.input.TS_input[1] = 500;  // MW of wind in each step
  m.input.TS_input[2] = 1500;
  m.run.SerialMode = "On";
  m.run.SerialInput = "RES1";
  m.run.SerialCount = 2;
  const auto lines = Command();
  ASSERT_EQ(lines.size(), 1u + kCostOverviewLines);
  EXPECT_EQ(Line(lines, kFirstInvestmentRowLine + 9), WindRow(1500));
  EXPECT_EQ(m.form.button("Button_Inform_Serie_Calculation").Caption, "Calculation completed");
}

TEST_F(FindLinesCostTest, StorageAnalysisReplacesTheOverview) {
  m.form.button("Show_CAES").Caption = "On";
  const auto lines = Command();
  ASSERT_EQ(lines.size(), 1u + 8807u);
  EXPECT_EQ(Line(lines, 1), "");  // the working line of a single run
  for (const std::string& line : lines) EXPECT_EQ(line.find("COST OVERVIEW"), std::string::npos);
}

}  // namespace
}  // namespace zv
