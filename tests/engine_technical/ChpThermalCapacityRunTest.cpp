// Whole technical runs whose CHP plants have a thermal capacity entered by hand ("Manual"): every step
// that converts CHP heat and electricity takes the plants' heat per unit of electricity at that capacity
// over the electric capacity, as the initial production, the dispatch and the critical-excess measures
// do, so a heat store never gives up CHP heat the plants do not make.
#include <gtest/gtest.h>

#include "engine/RunDriver.h"
#include "support/DefaultModel.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

// Strategy 3 with 30,000 MW of wind, a group-3 electrolyser of 40 MW and the start-up heat store of 10
// GWh (weekly), CHP3 without minimum and a thermal capacity of 3,750 MW entered for its 1,500 MW (the
// efficiencies 0.4 and 0.5 give 1,875 MW). The electrolyser wrote CHP3's electricity back from its heat
// by the efficiencies, the heat store then gave up the heat of that electricity at the entered ratio,
// more than CHP3 made: the build before left the boilers running beside a surplus in 5 hours (up to 10
// MW), and the group-3 boilers made 5.67 TWh/year (now 5.78).
TEST(ChpThermalCapacityRun, AnEnteredCapacityNeverLetsTheHeatStoreGiveUpHeatTheCHPDoesNotMake) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.input_regulation = 3;
  in.input_RES1_capacity = 30000;  // MW
  in.input_chpgr3_cap_minimum = 0;
  in.input_stabilisation_share_min = 0.55;
  in.input_HH_BioCHP_heat = 0.8;  // TWh/year
  in.input_cap_elt3_el = 40;      // MW
  in.Input_chp_thermal_cap_button = "Manual";
  in.input_cap_chp3_thermal = 3750;  // MW heat
  RunSimulation(*m);
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
  EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
  EXPECT_TRUE(test::HeatAndWaterStoresWithinTheirSizes(*m));
}

}  // namespace
}  // namespace zv
