// Whole market runs of the start-up data set in which the district-heating units keep within what the
// planner entered: the boilers make at most their capacity and the heat they cannot make shows as
// missing, a CHP thermal capacity entered by hand bounds the plants' heat in every hour, the group
// heat pumps keep to their share of the demand, the heat of group 3's CHP minimum that the group
// cannot take goes into its store while the store has room, and where the transmission line takes a
// heat unit's electricity back, the bounded boilers and the group's store share what the group lacks.
#include <gtest/gtest.h>

#include <memory>

#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "support/DefaultModel.h"
#include "support/GroupHeatIdentity.h"
#include "support/HourlyInvariants.h"
#include "support/MarketHeatInvariants.h"
#include "support/MarketLineInvariants.h"

namespace zv {
namespace {

using test::kHourTolerance;

std::unique_ptr<Model> MarketStartup() {
  auto m = MakeDefaultModel();
  m->input.Input_Button_Price = "New";
  return m;
}

// Group-3 boilers of 200 MW, no CHP3 and no store: the boilers made up to 1,785 MW (above 200 MW in 8,608
// hours) and nothing was missing. Now they make at most 200 MW, the heat balance shows the rest as missing
// (up to 1,585 MW, 7.84 TWh/year), as the technical regulation shows it, and their fuel is that of the
// heat they make (10.65 -> 1.94 TWh/year).
TEST(MarketHeatLimits, BoilersMakeAtMostTheirCapacityAndTheRestIsMissing) {
  auto m = MarketStartup();
  auto& in = m->input;
  in.input_cap_boiler3_th = 200;  // MW heat
  in.input_cap_chp3_el = 0;
  in.input_storage_gr3_cap = 0;
  RunSimulation(*m);
  const auto& e = m->engine;
  EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));  // no heat missing beside boilers with room
  EXPECT_EQ(MaxOfHours(e.hourarray_boiler3_heat), 200);
  EXPECT_GT(MaxOfHours(e.hourarray_balance3_heat), 1000);  // MW missing
  EXPECT_NEAR(e.output_fuel_boiler3[9], AnnualSumTWh(e.hourarray_boiler3_heat) / in.input_eff_boiler3_th,
              1e-9);
  for (int h = 1; h <= kHoursPerYear; ++h)
    ASSERT_NEAR(e.hourarray_balance3_heat[h], e.HeatMissingGr3[h], kHourTolerance) << h;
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

// No group-2 demand, a group-3 heat pump of 1,000 MW (3,500 MW of heat) beside 6,000 MW of wind, its share
// 0.3 of the demand and no group-3 store: the pumps made up to 73 % of the demand (hour 341: 1,297 of 1,772
// MW), beyond the share in 1,519 hours and 0.73 TWh/year; the technical regulation keeps them within it.
TEST(MarketHeatLimits, GroupHeatPumpsKeepToTheirShareOfTheDemand) {
  auto m = MarketStartup();
  auto& in = m->input;
  in.input_dh_ann_gr2 = 0;
  in.input_cap_hp3_el = 1000;     // MW electricity
  in.input_RES1_capacity = 6000;  // MW
  in.input_hp_maxload = 0.3;
  in.input_storage_gr3_cap = 0;
  RunSimulation(*m);
  EXPECT_TRUE(test::HeatPumpsWithinTheirShareOfDemand(*m));
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
  const auto& e = m->engine;
  int atShare = 0;  // hours the pumps run at their share
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (e.hourarray_hp3_heat[h] > 1 &&
        e.hourarray_hp3_heat[h] > 0.3 * e.hourarray_dh_demand_gr3[h] - kHourTolerance)
      ++atShare;
  EXPECT_GT(atShare, 1000);
}

// The start-up CHP3 minimum (375 MW of heat) beside a 100 GWh group-3 store: the minimum's heat beyond the
// summer demand was a surplus beside a store with room, in 738 hours (102 GWh/year), while the group's
// boilers made 6.10 TWh/year. Now the store takes it and gives it back later: the group lets heat go only
// beside a full store (10 GWh/year), and its boilers make 6.02 TWh/year.
TEST(MarketHeatLimits, TheChp3MinimumsHeatBeyondTheDemandGoesIntoTheStore) {
  auto m = MarketStartup();
  m->input.input_storage_gr3_cap = 100;  // GWh
  RunSimulation(*m);
  EXPECT_TRUE(test::NoSurplusBesideAStoreWithRoom(*m));
  EXPECT_TRUE(test::GroupHeatWithItsStoreBalances(*m));
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
  EXPECT_GT(AnnualSumTWh(m->engine.hourarray_balance3_heat), -0.02);  // TWh/year of surplus
  EXPECT_LT(AnnualSumTWh(m->engine.hourarray_boiler3_heat), 6.05);
}

// A line of 0 MW beside 1,700 MW of power plants: in every hour that imports, the line takes back what
// the electric boilers and heat pumps buy, and their heat goes to boilers of 200 MW in group 3. Where
// the store took heat in such an hour, it takes less before heat shows as missing; the line's count of
// group 3's heat beyond its demand holds the CHP3 minimum's heat as the store's balance holds it,
// converted by the thermal capacity entered by hand. Before, with the thermal capacity derived: hour
// 3770, the store took 185.7 MW while the units lacked 55.3 MW beside the full boilers (now 144.7 MW, none
// missing); entered by hand (800 MW for CHP3): hour 3770, 215 MW missing beside boilers at 55.3 MW (now at
// 200 MW, 70.3 MW missing), and hour 4565, the store took 97.6 MW beside 23.2 MW made beyond the demand.
TEST(MarketHeatLimits, WhereTheLineTakesHeatUnitsBackTheBoundedBoilersAndTheStoreShareTheLack) {
  for (const char* thermalCapacity : {"Auto", "Manual"}) {
    SCOPED_TRACE(thermalCapacity);
    auto m = MarketStartup();
    auto& in = m->input;
    in.input_max_imp_exp = 0;  // MW
    in.input_cap_pp_el = 1700;
    in.input_depend_fac = 0.02;
    in.input_cap_boiler3_th = 200;  // MW heat
    in.Input_chp_thermal_cap_button = thermalCapacity;
    in.input_cap_chp3_thermal = 800;  // MW heat, where entered by hand
    in.input_cap_chp2_thermal = 300;
    RunSimulation(*m);
    EXPECT_TRUE(test::GroupHeatWithItsStoreBalances(*m));
    EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
    EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
    EXPECT_TRUE(test::NoSurplusBesideAStoreWithRoom(*m));
    EXPECT_TRUE(test::NoFlexibleDemandBesideImportBeyondTheLine(*m));
    EXPECT_GT(MaxOfHours(m->engine.HeatMissingGr3), 50);  // MW: the bounded boilers do meet the line
  }
}

}  // namespace
}  // namespace zv
