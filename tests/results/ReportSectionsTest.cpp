// The yearly, monthly and hourly sections on hand-filled engine results: the departing cells of the
// content, combined, payment and record-less columns, rounding, widths, and the row 13 of the payment
// columns in a year without import or export.
#include <gtest/gtest.h>

#include <map>

#include "ResultsFixture.h"
#include "binding/MainForm.h"
#include "results/ReportBlocks.h"

namespace zv {
namespace {

struct SectionFixture {
  SectionFixture() : model(MakeModel(ProgramFolders{ZV_PROGRAM_DIR})) {
    m().delim = '|';
    m().input.EnergyUnit = "TWh/year";
    m().input.CapacityUnit = "MW";
    test::SetSections(m().run, true, true, true, false);
  }
  Model& m() { return *model; }
  EngineState& e() { return model->engine; }

  // Only the listed column groups on.
  void Groups(std::initializer_list<int> groups) {
    test::SetColumnGroups(m().run, false);
    for (int group : groups) m().run.ReportColumnFlags[static_cast<std::size_t>(group)] = true;
  }
  std::vector<const ReportColumn*> Columns() { return ActiveReportColumns(m().run, m().input); }

  std::vector<std::string> Yearly() {
    std::vector<std::string> lines;
    AppendYearlySection(m(), Columns(), lines);
    return lines;
  }
  std::vector<std::string> Monthly() {
    std::vector<std::string> lines;
    AppendMonthlySection(m(), Columns(), lines);
    return lines;
  }
  std::vector<std::string> Hourly(int first, int last) {
    std::vector<std::string> lines;
    AppendHourlySection(m(), Columns(), first, last, lines);
    return lines;
  }

  std::unique_ptr<Model> model;
};

using test::Cells;

TEST(YearlySection, OffAddsNothingAndWithoutColumnsOnlyTheLabel) {
  SectionFixture f;
  f.Groups({});
  f.m().run.ReportColumnFlags[0] = false;
  EXPECT_TRUE(f.Yearly().empty());
  f.m().run.ReportColumnFlags[0] = true;
  f.m().input.EnergyUnit = "GWh/year";
  EXPECT_EQ(f.Yearly(), (std::vector<std::string>{"TOTAL FOR ONE YEAR (GWh/year):", "Annual:        |", ""}));
}

TEST(YearlySection, ContentsAreTheirChangeOverTheYear) {
  SectionFixture f;
  f.Groups({6, 8, 50, 18, 23, 34});
  auto& e = f.e();
  e.hourarray_csp_storage[kHoursPerYear] = 3e6;  // column 13: last hour - start value
  e.CspStorageStart = 1e6;
  e.hourarray_sol1_storage[1] = 5e6;  // column 25: last hour - first hour, lower at the end
  e.hourarray_sol1_storage[kHoursPerYear] = 2.5e6;
  e.hourarray_geoth_storage_gr2[kHoursPerYear] = 1e6;  // column 30: plus the accumulated addition
  e.GeothStorageStartGr2 = 0.5e6;
  e.GeothStorageAddGr2 = 0.25;
  e.hourarray_storage2_heat[1] = 4e6;  // column 38 from its first hour ...
  e.hourarray_storage2_heat[kHoursPerYear] = 4e6;
  e.hourarray_storage3_heat[1] = 9e6;  // ... column 52 from the start value
  e.hourarray_storage3_heat[kHoursPerYear] = 4e6;
  e.ThermalStorageStartGr3 = 1e6;
  e.hourarray_pumped_storage[1] = 1e6;  // column 64: from the start content, not the first hour
  e.hourarray_pumped_storage[kHoursPerYear] = 1.5e6;
  e.PumpedStorageStart = 2e6;
  e.hourarray_pumped2_storage[1] = 3e6;  // column 67 likewise
  e.Pumped2StorageStart = 0.5e6;
  e.stat_csp_storage[16] = 777;  // a content's record is not its yearly figure
  const auto columns = f.Columns();
  const auto cells = Cells(f.Yearly()[1]);
  ASSERT_EQ(cells.size(), columns.size());
  auto cellOf = [&](int number) {
    for (std::size_t i = 0; i < columns.size(); ++i)
      if (columns[i]->Number == number) return cells[i];
    return std::string("missing");
  };
  EXPECT_EQ(cellOf(13), "    2.00");
  EXPECT_EQ(cellOf(25), "   -2.50");
  EXPECT_EQ(cellOf(30), "    0.75");
  EXPECT_EQ(cellOf(38), "    0.00");
  EXPECT_EQ(cellOf(52), "    3.00");
  EXPECT_EQ(cellOf(64), "   -0.50");
  EXPECT_EQ(cellOf(67), "   -0.50");
}

TEST(YearlySection, DepartingCells) {
  SectionFixture f;
  f.Groups({11, 43, 52, 9});
  f.m().input.Input_Button_IndvHPStorage = "Active";
  auto& e = f.e();
  e.stat_import_payment[16] = 12.6e-6;  // an annual payment sum of 12.6
  e.stat_hh_heat_demand[16] = 123456.789;
  e.hourarray_hh_hp_max_dec.Fill(5);  // columns 97, 98: the sums of their hourly values (TWh)
  e.hourarray_hh_hp_max_inc.Fill(-1e6 / kHoursPerYear);
  e.stat_fixed_dh_supply_gr2[16] = 10;
  e.stat_waste_heat_gr2[16] = 1;
  e.stat_geoth_heat_gr2[16] = 2;
  e.stat_geoth_steam_gr2[16] = 3;  // steam is no heat of the fixed supply: column 26 is 10 - 1 - 2
  const auto yearly = f.Yearly();
  // Group 9: 21, 22, 26, 27, 40, 41; group 11: 92-99; 100; 110.
  EXPECT_EQ(
      yearly[1],
      "Annual:        |    0.00|    0.00|    7.00|    1.00|    0.00|    0.00|123456.79|    0.00|    0.00|"
      "    0.00|    0.00|    0.04|   -1.00|    0.00| Percent|      13|");
}

TEST(MonthlySection, OffAddsOneEmptyLine) {
  SectionFixture f;
  f.m().run.ReportColumnFlags[1] = false;
  EXPECT_EQ(f.Monthly(), (std::vector<std::string>{""}));
}

TEST(MonthlySection, RowsOfLabelsAndRecordElements) {
  SectionFixture f;
  f.Groups({3});
  f.m().input.CapacityUnit = "GW";
  auto& record = f.e().stat_eldemand;
  record[1] = -12.4;
  record[2] = 2.5;
  record[3] = 3.5;
  record[13] = 1e8;
  const auto lines = f.Monthly();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "MONTHLY AVERAGE VALUES (GW):");
  EXPECT_EQ(lines[1], "January       |     -12|");
  EXPECT_EQ(lines[2], "February      |       2|");  // halves go to the even neighbour
  EXPECT_EQ(lines[3], "March         |       4|");
  EXPECT_EQ(lines[12], "December      |       0|");
  EXPECT_EQ(lines[13], "");
  EXPECT_EQ(lines[14], "Annual Average|100000000|");  // wider than 8 characters: written in full
  EXPECT_EQ(lines[16], "Annual Minimum|       0|");
  EXPECT_EQ(lines[17], "");
}

TEST(MonthlySection, PaymentColumnsShowSumsPricesAndExtremes) {
  SectionFixture f;
  f.Groups({52, 53, 54});
  auto& e = f.e();
  e.hourarray_import_payment.Fill(0.002);
  CalcMonthlySums(e.hourarray_import_payment, e.stat_import_payment);
  e.stat_import[16] = 1;
  e.stat_import_payment[13] = 41.6;  // the year's average import price
  e.stat_export_payment[13] = 55;    // left from another year: this one has no export
  e.stat_export[16] = 0;
  e.stat_bottleneck_payment[13] = 99;
  e.stat_addexport_payment[13] = 0;
  const auto lines = f.Monthly();
  EXPECT_EQ(Cells(lines[1]), (std::vector<std::string>{"       1", "       0", "       0", "       0"}));
  EXPECT_EQ(Cells(lines[14]), (std::vector<std::string>{"      42", "       0", "      - ", "       0"}));
  EXPECT_EQ(Cells(lines[15]), (std::vector<std::string>{"       2", "       0", "       0", "       0"}));
  EXPECT_EQ(Cells(lines[16]), (std::vector<std::string>{"       2", "       0", "       0", "       0"}));
  // With no import either, the import price cell is 0 too.
  e.stat_import[16] = 0;
  EXPECT_EQ(Cells(f.Monthly()[14])[0], "       0");
}

TEST(MonthlySection, CombinedAndRecordLessColumns) {
  SectionFixture f;
  f.Groups({11, 33});
  f.m().input.Input_Button_IndvHPStorage = "Active";
  auto& e = f.e();
  e.hourarray_rock_out_steam1[1] = 6;
  e.hourarray_rock_out_steam2[1] = 7;
  e.hourarray_rock_out_steam2[2] = 8;
  CalcMonthlyStatistics(e.hourarray_rock_out_steam1, e.stat_rock_out_steam1);
  CalcMonthlyStatistics(e.hourarray_rock_out_steam2, e.stat_rock_out_steam2);
  e.hourarray_hh_hp_max_dec[1] = 744;   // January's average 1, the year's 744 / 8784
  e.hourarray_hh_hp_max_inc[2] = -2.5;
  const auto lines = f.Monthly();
  // Group 33: 63, 66, 68, 69, 70; group 11: 92-99 with 97 and 98 from their hourly values, 2 decimals.
  // Rows: January (1), December (12), average (14), maximum (15), minimum (16).
  const std::map<std::size_t, std::pair<const char*, const char*>> householdCells = {
      {1u, {"    1.00", "    0.00"}},  {12u, {"    0.00", "    0.00"}}, {14u, {"    0.08", "    0.00"}},
      {15u, {"  744.00", "    0.00"}}, {16u, {"    0.00", "   -2.50"}}};
  for (const auto& [row, expected] : householdCells) {
    const auto cells = Cells(lines[row]);
    ASSERT_EQ(cells.size(), 13u);
    EXPECT_EQ(cells[10], expected.first) << row;
    EXPECT_EQ(cells[11], expected.second) << row;
  }
  EXPECT_EQ(Cells(lines[15])[3], "      13");  // the largest hour of both steam outputs added, not 6 + 8
}

TEST(HourlySection, RowsOfTheHourAndItsCells) {
  SectionFixture f;
  f.Groups({52, 44, 41});
  auto& e = f.e();
  e.hourarray_import_payment[3] = 0.012;  // millions per hour shown in thousands
  e.hourarray_import_payment[4] = -0.007;
  e.hourarray_import[3] = 1e8;
  e.hourarray_co2hydro_el[4] = 2.5;
  const auto lines = f.Hourly(3, 4);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "HOURLY VALUES (MW):");
  // Group 41: 79-84; 101 import; 110 import payment.
  EXPECT_EQ(lines[1],
            "             3|       0|       0|       0|       0|       0|       0|100000000|      12|");
  EXPECT_EQ(lines[2],
            "             4|       0|       0|       2|       0|       0|       0|       0|      -7|");
}

TEST(HourlySection, OffNothingAndAnEmptyRangeOnlyTheTitle) {
  SectionFixture f;
  f.m().run.ReportColumnFlags[2] = false;
  EXPECT_TRUE(f.Hourly(1, 10).empty());
  f.m().run.ReportColumnFlags[2] = true;
  EXPECT_EQ(f.Hourly(10, 9), (std::vector<std::string>{"HOURLY VALUES (MW):"}));
  f.Groups({});
  EXPECT_EQ(f.Hourly(8784, 8784), (std::vector<std::string>{"HOURLY VALUES (MW):", "          8784|"}));
}

TEST(ReportCells, AppendedCellsAreTheFixedWidthCells) {
  const NumberFormat comma{','};
  for (double value :
       {0.0, -0.0, 0.5, 1.5, 2.5, -2.5, -0.4, 12345678.0, 123456789.4, -1234567.6, 1e15, 3.14159})
    for (int decimals = 0; decimals <= 5; ++decimals) {
      std::string cell = "x";
      AppendFixedWidth(cell, decimals, value, comma);
      EXPECT_EQ(cell.substr(1), FormatFixedWidth(decimals, value, comma)) << value << " " << decimals;
      EXPECT_EQ(cell[0], 'x');
    }
}

}  // namespace
}  // namespace zv
