// The plants a run raised above the data set's capacity: one row per plant, raised exactly where the run
// used more than the data set holds, in the unit of the plant's input page.
#include <gtest/gtest.h>

#include "results/CapacityRaises.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

TEST(CapacityRaises, EachPlantIsRaisedWhereTheRunUsedMoreThanItsInput) {
  auto model = MakeDefaultModel();
  auto& in = model->input;
  auto& e = model->engine;
  in.input_DesalinationPlantCapacity = 20;  // 1000 m3/hour
  e.DesalinationMinCap = 56.9;
  in.input_FreshWaterPumpCapacity = 48.4;  // MW: as large as used
  e.FreshWaterPumpCapacityUsed = 48.4;
  in.Input_GasiCapInput = 500;  // MW, more than used
  e.GasiAveCap = 474.3;
  in.Input_CO2HydroMaxCapacity = 10;  // t CO2/hour
  e.CO2HydroAveCapacity = 20.2;
  in.Input_NH3MaxCap = 0;  // t N2/hour: none entered
  e.NH3AveCap = 16.6;
  const auto rows = CapacityRaises(*model);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_TRUE(rows[0].Raised);
  EXPECT_EQ(rows[0].Text, "Desalination plant is too small. Must be app.: 57 1000 m3 fresh water/hour");
  EXPECT_FALSE(rows[1].Raised);
  EXPECT_FALSE(rows[2].Raised);
  EXPECT_TRUE(rows[3].Raised);
  EXPECT_EQ(rows[3].Text, "CO2 hydrogenation is too small. Must be app.: 20 ton CO2/hour");
  EXPECT_TRUE(rows[4].Raised);
  EXPECT_EQ(rows[4].Text, "Ammonia production is too small. Must be app.: 17 ton N2/hour");
  EXPECT_EQ(RaisedCapacityTexts(*model),
            (std::vector<std::string>{rows[0].Text, rows[3].Text, rows[4].Text}));
}

}  // namespace
}  // namespace zv
