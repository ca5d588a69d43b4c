// The annual-costs page: its 77 lines, the separators of every line, the column alignment with the blank
// separator, and the texts and numbers of its three blocks.
#include <gtest/gtest.h>

#include <limits>

#include "binding/FormTransfer.h"
#include "dataset/Errors.h"
#include "engine/RunDriver.h"
#include "results/CostPageTexts.h"
#include "results/InvestmentOverviewTable.h"
#include "results/ResultsText.h"
#include "results_costs/CostsFixture.h"

namespace zv {
namespace {

using test::AnnualCostsPage;
using test::Cells;
using test::Occurrences;

constexpr std::size_t kMiddleColumn = 91;  // 0-based: character 92 of the line

// Separators the page puts on each line, as the three blocks give their cells.
long ExpectedSeparators(int line) {
  if (line == 1 || line == 3) return 16;
  if (line == 2) return 7;
  if (line >= 4 && line <= 13) return 34;
  if (line >= 14 && line <= 54) return line % 2 == 0 ? 14 : 11;
  if ((line >= 55 && line <= 59) || (line >= 61 && line <= 69)) return 9;
  return 0;  // line 60, the empty lines and the hydro market texts
}

class AnnualCostsPageTest : public ::testing::Test {
 protected:
  std::unique_ptr<Model> model = MakeDefaultModel();
  Model& m = *model;
};

TEST_F(AnnualCostsPageTest, HasSeventySevenLinesWithTheSeparatorsOfEachLine) {
  for (char delim : {';', '\t'}) {
    const auto lines = AnnualCostsPage(m, delim);
    ASSERT_EQ(lines.size(), 77u);
    for (int line = 1; line <= 77; ++line)
      EXPECT_EQ(Occurrences(lines[line - 1], delim), ExpectedSeparators(line)) << "line " << line;
    for (int line : {70, 75, 76, 77}) EXPECT_EQ(lines[line - 1], "") << "line " << line;
  }
}

TEST_F(AnnualCostsPageTest, AddsNothingWhenItsSwitchIsOff) {
  m.run.ReportColumnFlags[13] = false;
  EXPECT_TRUE(AnnualCostsPage(m, ' ').empty());
}

TEST_F(AnnualCostsPageTest, BlankSeparatorStartsTheMiddleBlockInOneColumn) {
  m.input.input_regulation = 3;
  const auto lines = AnnualCostsPage(m, ' ');
  EXPECT_EQ(lines[0].substr(kMiddleColumn, 28), "OVERVIEW OF INVESTMENT COSTS");
  EXPECT_EQ(lines[2].substr(0, 26), "Technical regulation no. 3");
  EXPECT_EQ(lines[2].substr(kMiddleColumn, 21), "COSTS (M DKK):       ");
  for (const InvestmentOverviewRow& row : kInvestmentOverviewRows) {
    const std::string name =
        row.NameLabel.empty() ? std::string(row.FixedName) : m.form.label(row.NameLabel).Caption;
    EXPECT_EQ(lines[row.Line - 1].substr(kMiddleColumn, name.size() + row.Pad),
              name + std::string(row.Pad, ' '))
        << "line " << row.Line;
  }
  EXPECT_EQ(lines[59], std::string(63, ' '));

  m.input.Input_Button_Price = "New";
  const auto market = AnnualCostsPage(m, ' ');
  EXPECT_EQ(market[2].substr(0, 21), "Market regulation NEW");
  EXPECT_EQ(market[2].substr(kMiddleColumn - 5, 7), "COSTS (");
}

TEST_F(AnnualCostsPageTest, FuelBalanceKeepsItsColumnUnlessAnItemNameWidensALine) {
  auto rightBlockStart = [](const std::vector<std::string>& lines, int line, std::string_view label) {
    return lines[line - 1].find(label);
  };
  const auto lines = AnnualCostsPage(m, ' ');
  const std::size_t column = rightBlockStart(lines, 5, "Coal     ");
  ASSERT_NE(column, std::string::npos);
  EXPECT_EQ(rightBlockStart(lines, 9, "Renewable"), column);
  EXPECT_EQ(rightBlockStart(lines, 12, "Nucl/CCS "), column);
  EXPECT_EQ(rightBlockStart(lines, 13, "Total    "), column);

  m.form.edit("Various1").SetText("Turbine");  // item 1 is named on line 5
  const auto named = AnnualCostsPage(m, ' ');
  EXPECT_EQ(rightBlockStart(named, 5, "Coal     "), column + 7);
  EXPECT_EQ(rightBlockStart(named, 6, "Oil      "), column);
  const auto cells = Cells(AnnualCostsPage(m, ';')[4], ';');
  EXPECT_EQ(cells.size(), 35u);
  EXPECT_EQ(cells[16], "Coal     ");
}

TEST_F(AnnualCostsPageTest, LeftBlockLinesOfNameRegulationAndUnits) {
  m.input.DataSetName = "Scenario.txt";  // 12 characters
  m.input.input_keol_reg = "000000000";
  m.input.EnergyUnit = "GWh/year";
  m.input.MonetaryUnit = "EUR";
  const auto lines = AnnualCostsPage(m, ';');
  EXPECT_EQ(lines[1], "RESULT: Data-set:                    ;Scenario.txt;;;;;" + std::string(58, ' ') + ";");
  EXPECT_EQ(lines[3].substr(0, 53), "Critical Excess Regulation Strategy:  000000000;;;;;;");
  EXPECT_EQ(Cells(lines[19], ';')[2], "GWh/year");
  EXPECT_EQ(Cells(lines[21], ';')[0], "ANNUAL FUEL CONSUMPTIONS (GWh/year)  ");
  EXPECT_EQ(Cells(lines[35], ';')[0], "ANNUAL COSTS (k EUR)" + std::string(17, ' '));
  EXPECT_EQ(Cells(lines[2], ';')[6], "COSTS (k EUR):       ");
  for (int line : {6, 7, 8, 9, 10, 11}) EXPECT_EQ(Cells(lines[line - 1], ';')[1], "12:00:00");

  m.input.EnergyUnit = "MWh/year";
  const auto other = AnnualCostsPage(m, ';');
  EXPECT_EQ(Cells(other[2], ';')[6], "COSTS ():       ");
  EXPECT_EQ(Cells(other[35], ';')[0], "ANNUAL COSTS ()" + std::string(17, ' '));
}

TEST_F(AnnualCostsPageTest, NumbersOfTheLeftBlock) {
  auto& e = m.engine;
  e.V2GPreLoadHours = 12;
  e.CostExport = -1234.4;
  e.CostFoodIncome = -0.6;
  e.CostVariableTotal = 1000;
  e.CostAnnualInvestment = 200.25;
  e.CostFixedOperation = 50.5;
  e.output_fuel_sum[9] = 100;
  e.stat_RES1[16] = 10;
  e.stat_RES7[16] = 5;
  e.stat_hydro_el_net[16] = 2;
  e.output_fuel_solar[9] = 1;
  e.output_fuel_waste[5] = 0.5;
  e.output_fuel_nuclear[5] = 0.25;
  e.output_fuel_caes_elt[6] = 3;
  e.output_fuel_waste[6] = 4;
  m.input.input_Waste1_Waste = 1;
  m.input.input_Waste3_Waste = 2.5;
  e.output_fuel_sum[1] = 7;
  e.output_fuel_household[1] = 1.5;
  const auto lines = AnnualCostsPage(m, ';');
  auto cell = [&](int line, int index) {
    return Cells(lines[line - 1], ';')[static_cast<std::size_t>(index)];
  };
  EXPECT_EQ(cell(34, 1), "   12.00");
  EXPECT_EQ(cell(53, 3), "   -1234");
  EXPECT_EQ(cell(44, 3), "      -1");
  EXPECT_EQ(cell(25, 1), "   81.25");  // 100 - 10 - 5 - 2 - 1 - 0.5 - 0.25
  EXPECT_EQ(cell(26, 1), "   93.00");  // 100 - 3 - 4
  EXPECT_EQ(cell(33, 1), "    3.50");
  EXPECT_EQ(cell(28, 1), "    7.00");
  EXPECT_EQ(cell(28, 2), "    1.50");
  EXPECT_EQ(cell(59, 1), "    1000");
  EXPECT_EQ(cell(61, 1), "      50");  // 50.5: the half goes to the even neighbour
  EXPECT_EQ(cell(63, 1), "     200");
  EXPECT_EQ(cell(65, 1), "    1251");
}

TEST_F(AnnualCostsPageTest, FuelBalanceShowsRenewableElectricityOnlyInTheRenewableAndTotalRows) {
  auto& e = m.engine;
  e.stat_res_total[16] = 12.345;
  e.output_fuel_industry[3] = 1.25;
  e.output_fuel_various[3] = 2;
  e.output_fuel_dhp[1] = 0.5;
  const auto lines = AnnualCostsPage(m, ';');
  const auto header = Cells(lines[3], ';');
  ASSERT_EQ(header.size(), 35u);
  EXPECT_EQ(header[16], "TWh           ");
  EXPECT_EQ(header[29], "VRES    ");
  EXPECT_EQ(header[34], "Total");
  for (int element = 1; element <= 9; ++element) {
    const auto cells = Cells(lines[4 + element - 1], ';');
    const bool renewableRow = element == 5 || element == 9;
    EXPECT_EQ(cells[29], renewableRow ? "   12.35" : "    0.00") << "element " << element;
  }
  EXPECT_EQ(Cells(lines[6], ';')[33], "    3.25");  // industry + various, natural gas
  EXPECT_EQ(Cells(lines[4], ';')[17], "    0.50");  // DHP, coal
}

// The compressed-air store's gas stands in its column, beside the electrolysers' hydrogen, so that the
// natural-gas and total rows add up to the totals that count it.
TEST_F(AnnualCostsPageTest, FuelBalanceShowsTheCompressedAirStoresGasInItsColumn) {
  auto& e = m.engine;
  e.output_fuel_caes[3] = e.output_fuel_caes[9] = 0.91;
  e.output_fuel_caes_elt[6] = e.output_fuel_caes_elt[9] = -0.25;
  const auto lines = AnnualCostsPage(m, ';');
  ASSERT_EQ(Cells(lines[3], ';')[26], "CAES/ELT ");
  EXPECT_EQ(Cells(lines[6], ';')[26], "    0.91");   // natural gas
  EXPECT_EQ(Cells(lines[9], ';')[26], "   -0.25");   // hydrogen
  EXPECT_EQ(Cells(lines[12], ';')[26], "    0.66");  // total
}

TEST_F(AnnualCostsPageTest, MiddleBlockHeadersAndAdditionalItems) {
  m.input.input_Interest = 3;
  m.input.input_Inv_Various2 = 4321.5;
  m.form.edit("Various2").SetText("Dam");
  m.form.edit("other_vehicles5").SetText("Ferries");
  const auto lines = AnnualCostsPage(m, ';');
  auto cells = [&](int line) { return Cells(lines[line - 1], ';'); };
  EXPECT_EQ(cells(1)[8], "     3.0%");
  EXPECT_EQ(cells(4)[6], std::string(62, ' '));
  EXPECT_EQ(cells(7)[11], "Dam");
  EXPECT_EQ(cells(8)[11], "");
  EXPECT_EQ(cells(8)[12], "    4322");
  EXPECT_EQ(cells(53)[11], "Ferries");
  EXPECT_EQ(cells(53).size(), 12u);
  EXPECT_EQ(cells(69)[6], "Rock Steam Storage        ");
}

TEST_F(AnnualCostsPageTest, HydroMarketTextsOfTheRunStandBelowTheBlocks) {
  for (int k = 1; k <= 5; ++k) m.engine.HydroMarketMessages[k] = "Hydro text " + std::to_string(k);
  const auto lines = AnnualCostsPage(m, ';');
  ASSERT_EQ(lines.size(), 77u);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(lines[69 + k], "Hydro text " + std::to_string(k));
  for (int line : {75, 76, 77})
    EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], "");  // text 5 not printed

  // A run without a hydro market search leaves none of the texts of an earlier one.
  RunSimulation(m);
  const auto after = AnnualCostsPage(m, ';');
  ASSERT_EQ(after.size(), 77u);
  for (int line = 71; line <= 74; ++line) EXPECT_EQ(after[line - 1], "") << "line " << line;
}

// The run of a report starts from a fresh engine state; the page still shows the investment figures of
// the data set that run used.
TEST(AnnualCostsPageOfAReport, ShowsTheInvestmentFiguresOfTheDataSet) {
  auto m = MakeDefaultModel();
  m->input.input_Inv_Wind = 1.2;  // M DKK per MW, on the 1000 MW of wind of the start-up data set
  m->input.input_Period_Wind = 20;
  m->input.input_FOM_Wind = 3;  // % of the investment per year
  ShowInputDataOnForm(*m);
  m->delim = ';';
  std::vector<std::string> lines;
  FindLines(*m, lines);
  constexpr std::size_t kPageStart = 3;  // the warning lines come first
  auto cells = [&](int pageLine) {
    return Cells(lines[kPageStart + static_cast<std::size_t>(pageLine) - 1], ';');
  };

  const double annual = 1200 / AnnuityPresentValueFactor(20, m->input.input_Interest);
  ASSERT_GT(annual, 1);
  const auto wind = cells(14);
  EXPECT_EQ(wind[6], "Wind                ");
  EXPECT_EQ(wind[7], "    1200");
  EXPECT_EQ(wind[8], FormatFixedWidth(0, annual, m->fmt));
  EXPECT_EQ(wind[9], "      36");
  EXPECT_EQ(cells(61)[1], FormatFixedWidth(0, m->engine.CostFixedOperation, m->fmt));
  EXPECT_GE(m->engine.CostFixedOperation, 36);
  EXPECT_EQ(cells(63)[1], FormatFixedWidth(0, m->engine.CostAnnualInvestment, m->fmt));
  EXPECT_GE(m->engine.CostAnnualInvestment, annual);
}

// The value labels carry the figures of the last investment-cost computation in whole units.
TEST(CostValueText, RowsCombinedRowsAndLongTexts) {
  auto m = MakeDefaultModel();
  auto& e = m->engine;
  m->input.input_Inv_solar_dh = 2;
  e.InvestmentSize[1] = 100.4;
  e.AnnualInvestment[1] = 12.5;
  e.FixedOMCostsShown[1] = -3;
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Inv, 1), "     201");
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Ann, 1), "      12");
  EXPECT_EQ(CostValueText(*m, CostValueColumn::FOM, 1), "      -3");

  e.AnnualInvestment[50] = 1;
  e.AnnualInvestment[91] = 2;
  e.AnnualInvestment[93] = 4;
  e.AnnualInvestment[90] = 8;
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Ann, 665), "       7");
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Ann, 666), "       8");

  e.AnnualInvestment[29] = 5;  // slot 29 is the first additional item, label number 30
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Ann, 30), "       5");
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Inv, 30), "");

  // A figure wider than the caption's eight characters is shown in full, as on the cost pages: an
  // empty text would hide a real cost.
  e.AnnualInvestment[2] = 999999999;
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Ann, 2), "999999999");
  e.AnnualInvestment[2] = 1e9;
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Ann, 2), "1000000000");
  e.AnnualInvestment[2] = -1e8;
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Ann, 2), "-100000000");
  e.AnnualInvestment[2] = 1e20;
  EXPECT_EQ(CostValueText(*m, CostValueColumn::Ann, 2), "100000000000000000000");
  e.AnnualInvestment[2] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(CostValueText(*m, CostValueColumn::Ann, 2), FloatingPointError);
}

}  // namespace
}  // namespace zv
