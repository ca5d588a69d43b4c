// The "Annual Maximum" and "Annual Minimum" rows of the results text against the hourly rows of the same
// report, for every column, on whole runs with waste heat, steam mode, solar stores and the excess-heat
// switch, household heat pumps, the rock bed and electrofuels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ResultsFixture.h"
#include "binding/FormTransfer.h"
#include "results/ReportColumns.h"
#include "results/ResultsText.h"
#include "support/RunFingerprint.h"

namespace zv {
namespace {

// Solar heat in every group with a store of its own and fixed supply beside it: waste heat in every
// group, industrial CHP heat in groups 2 and 3.
void SolarStoresAndFixedHeat(InputDataSet& in) {
  in.input_solar_ann_gr1 = 0.2;  // TWh/year
  in.input_solar_ann_gr2 = 1.5;
  in.input_solar_ann_gr3 = 2.5;
  in.input_solar_storage_gr1 = 2;  // GWh
  in.input_solar_storage_gr2 = 20;
  in.input_solar_storage_gr3 = 30;
  in.input_solar_loss_gr2 = 0.1;  // % per hour
  in.input_Waste1_Waste = 0.3;    // TWh/year
  in.input_Waste2_Waste = 1;
  in.input_Waste3_Waste = 1.5;
  in.input_cshp_th_gr2 = 0.5;  // TWh/year
  in.input_cshp_th_gr3 = 0.8;
}

// Heat-pump houses with a store, a top-up above 70 % of the peak and the store's flexible limits, the
// rock-bed store and much wind.
void HouseholdsAndRockBed(InputDataSet& in) {
  in.input_HH_HP_heat = 3;  // TWh/year
  in.input_HH_HP_storage = 1;
  in.input_HH_HP_CapLimit = 0.7;
  in.Input_Button_IndvHPStorage = "Active";
  in.input_HH_EB_heat = 1;
  in.input_HH_EB_storage = 1;
  in.input_rock_store_cap = 5;  // GWh
  in.input_cap_rock_el = 300;   // MW
  in.input_cap_rock_steam = 300;
  in.input_RES1_capacity = 6000;  // MW
}

struct ReportCase {
  const char* name;
  std::function<void(InputDataSet&)> setUp;
};

void PrintTo(const ReportCase& c, std::ostream* os) {
  *os << c.name;
}

void Market(InputDataSet& in) {
  in.Input_Button_Price = "New";
}

const ReportCase kCases[] = {
    {"WasteSteamMode", test::WasteSteamMode},
    {"WasteSteamModeMarket", [](InputDataSet& in) { test::WasteSteamMode(in), Market(in); }},
    {"WasteSteamModeCuttingASurplus",
     [](InputDataSet& in) {
       test::WasteSteamMode(in);
       in.input_regulation = 2;
       in.input_RES1_capacity = 6000;  // MW
     }},
    {"SolarStores", SolarStoresAndFixedHeat},
    {"SolarStoresTakingExcessHeat",
     [](InputDataSet& in) {
       SolarStoresAndFixedHeat(in);
       in.ExcessHeatToSolarStorage = true;
     }},
    {"SolarStoresTakingExcessHeatWithSteamMode",
     [](InputDataSet& in) {
       test::WasteSteamMode(in);
       SolarStoresAndFixedHeat(in);
       in.ExcessHeatToSolarStorage = true;
     }},
    {"SolarStoresTakingExcessHeatMarket",
     [](InputDataSet& in) {
       SolarStoresAndFixedHeat(in);
       in.ExcessHeatToSolarStorage = true;
       Market(in);
     }},
    {"HouseholdsRockBedAndElectrofuels",
     [](InputDataSet& in) {
       HouseholdsAndRockBed(in);
       test::SetElectrofuelIteration(in);
     }},
    {"HouseholdsAndRockBedMarket", [](InputDataSet& in) { HouseholdsAndRockBed(in), Market(in); }},
};

double CellNumber(const std::string& cell) {
  std::size_t used = 0;
  const double value = std::stod(cell, &used);
  EXPECT_EQ(cell.find_first_not_of(' ', used), std::string::npos) << '"' << cell << '"';
  return value;
}

const std::string* RowStartingWith(const std::vector<std::string>& lines, const std::string& label) {
  const auto row = std::find_if(lines.begin(), lines.end(),
                                [&](const std::string& line) { return line.starts_with(label); });
  return row == lines.end() ? nullptr : &*row;
}

class ReportExtremes : public ::testing::TestWithParam<ReportCase> {};

// Every column's maximum and minimum row holds the largest and smallest of the column's hourly cells
// (rounded alike, so the rounding of the two is the same), also in the heat pumps' flexibility columns
// (97, 98), which keep no record in the engine.
TEST_P(ReportExtremes, MaximumAndMinimumRowsAreTheExtremesOfTheHourlyRows) {
  auto m = MakeDefaultModel();
  GetParam().setUp(m->input);
  ShowInputDataOnForm(*m);
  m->delim = '|';
  test::SetColumnGroups(m->run, true);
  test::SetSections(m->run, false, true, true, false);
  test::SetReportHours(*m, "1", "8784");
  std::vector<std::string> lines;
  FindLines(*m, lines);

  const auto columns = ActiveReportColumns(m->run, m->input);
  const std::string* maxRow = RowStartingWith(lines, "Annual Maximum|");
  const std::string* minRow = RowStartingWith(lines, "Annual Minimum|");
  ASSERT_NE(maxRow, nullptr);
  ASSERT_NE(minRow, nullptr);
  const auto maxCells = test::Cells(*maxRow);
  const auto minCells = test::Cells(*minRow);
  ASSERT_EQ(maxCells.size(), columns.size());
  ASSERT_EQ(minCells.size(), columns.size());

  const auto hourly = std::find(lines.begin(), lines.end(), "HOURLY VALUES (MW):");
  ASSERT_EQ(lines.end() - hourly, kHoursPerYear + 1);
  std::vector<double> largest(columns.size(), -1e300), smallest(columns.size(), 1e300);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const auto cells = test::Cells(hourly[h]);
    ASSERT_EQ(cells.size(), columns.size()) << "hour " << h;
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const double value = CellNumber(cells[c]);
      largest[c] = std::max(largest[c], value);
      smallest[c] = std::min(smallest[c], value);
    }
  }

  bool householdColumnsSeen = false;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    const int number = columns[c]->Number;
    SCOPED_TRACE("column " + std::to_string(number));
    householdColumnsSeen |= columns[c]->Record == nullptr;
    const double maximum = CellNumber(maxCells[c]);
    const double minimum = CellNumber(minCells[c]);
    EXPECT_GE(maximum, minimum);
    if (columns[c]->Yearly == YearlyRule::NoRecord) {
      // Two decimals in the monthly rows against whole numbers in the hourly rows.
      EXPECT_NEAR(maximum, largest[c], 0.505);
      EXPECT_NEAR(minimum, smallest[c], 0.505);
    } else {
      EXPECT_EQ(maximum, largest[c]);
      EXPECT_EQ(minimum, smallest[c]);
    }
  }
  EXPECT_EQ(householdColumnsSeen, m->input.Input_Button_IndvHPStorage == "Active");
}

INSTANTIATE_TEST_SUITE_P(WholeRuns, ReportExtremes, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

}  // namespace
}  // namespace zv
