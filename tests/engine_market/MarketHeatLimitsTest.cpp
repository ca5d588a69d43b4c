// Whole market runs of the start-up data set in which the district-heating units keep within what the
// planner entered: a CHP thermal capacity entered by hand bounds the plants' heat in every hour.
#include <gtest/gtest.h>

#include <memory>

#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "support/DefaultModel.h"
#include "support/GroupHeatIdentity.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

std::unique_ptr<Model> MarketStartup() {
  auto m = MakeDefaultModel();
  m->input.Input_Button_Price = "New";
  return m;
}

// Thermal capacities entered by hand: CHP2 of 500 MW (its efficiencies give 1,250), and CHP3 of 300 MW
// for 200 MW of electricity at 0.3 (the efficiencies give 333 MW of heat at the minimum, which the market
// cuts to the 200 MW of plants). The market converted by the efficiencies: CHP2 made up to 1,137 MW
// (above 500 MW in 241 hours), CHP3 333 MW in every hour. Now CHP3 makes its 300 MW in every hour, and
// CHP2 stays within its 500 MW.
TEST(MarketHeatLimits, AChpThermalCapacityEnteredByHandBoundsTheHeatOfEveryHour) {
  auto m = MarketStartup();
  auto& in = m->input;
  in.Input_chp_thermal_cap_button = "Manual";
  in.input_cap_chp2_thermal = 500;  // MW heat
  in.input_cap_chp3_thermal = 300;
  in.input_cap_chp3_el = 200;  // MW electricity
  in.input_eff_chp3_el = 0.3;
  RunSimulation(*m);
  const auto& e = m->engine;
  EXPECT_TRUE(test::ChpWithinTheirThermalCapacity(*m));
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
  EXPECT_GT(MaxOfHours(e.hourarray_chp2_heat), 400);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_DOUBLE_EQ(e.hourarray_chp3_el[h], 200) << h;
    ASSERT_DOUBLE_EQ(e.hourarray_chp3_heat[h], 300) << h;
  }
}

}  // namespace
}  // namespace zv
