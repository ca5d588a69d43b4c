// Whole technical runs whose group boilers are too small for the winter: heat goes missing, but only in
// hours whose boilers run at their capacity. Every unit that comes after the boilers and makes heat in
// their place (electrolysers, heat stores and the units that make heat for them, heat pumps of COP 1, the
// critical-excess measures' electric boilers, the gas-to-liquid plants' second module) gives its heat to
// the heat missing first, and the gas-to-liquid plants' second module, where it gives less heat, never
// leaves the boilers beyond their capacity or beside a surplus.
#include <gtest/gtest.h>

#include <functional>

#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "support/DefaultModel.h"
#include "support/GroupHeatIdentity.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

// Boilers of 300 MW in groups 2 and 3, far below the winter's peaks of the start-up data set's 10
// TWh/year in each group; CHP3 of 400 MW instead of 1500, so that group 3 needs its boilers too.
void SmallBoilers(InputDataSet& in) {
  in.input_cap_boiler2_th = 300;
  in.input_cap_boiler3_th = 300;
  in.input_cap_chp3_el = 400;
}

void NoHeatStores(InputDataSet& in) {
  in.input_storage_gr2_cap = 0;
  in.input_storage_gr3_cap = 0;
}

// Module 1 (fuel, electricity, heat) 0.5/0.1/0.3, module 2 0.5/0.25/0.1: the second module gives more
// electricity and less heat, on 5 TWh/year of waste.
void GasToLiquidWithLessHeat(InputDataSet& in) {
  in.input_RSC_Waste = 5;
  in.input_RSC_eff_fuel_M1 = 0.5;
  in.input_RSC_eff_elec_M1 = 0.1;
  in.input_RSC_eff_th_M1 = 0.3;
  in.input_RSC_eff_fuel_M2 = 0.5;
  in.input_RSC_eff_elec_M2 = 0.25;
  in.input_RSC_eff_th_M2 = 0.1;
}

struct ShortfallCase {
  const char* name;
  std::function<void(InputDataSet&)> setUp;  // changes the start-up data set
  int group;                                 // the group whose boilers fall short
  THourlySeries EngineSeries::*unit;         // heat the unit makes in the boilers' place (MW)
};

// Each case as the build before gave it: the hours of heat missing beside boilers with room, and the
// heat missing in the year before and now:
// - electrolysers of 300 MW on the critical excess of 6000 MW of wind: group 2 in 959 hours (up to 218
//   MW; 0.236 TWh missing, now 0.222), group 3 in 2,071 (up to 668 MW; 1.912 TWh, now 1.883);
// - weekly and seasonal heat stores charged by the electric boilers on critical excess: group 3 in 4,914
//   and 2,071 hours (up to 685 and 668 MW; 1.912 TWh, now 1.715 and 1.709); the weekly stores also took
//   the heat the heat pumps, electric boilers and CHP made for them in hours whose group still missed
//   heat, instead of giving it to the demand (group 2 in 215 hours, 9.2 GWh; group 3 in 1,934 hours, 102
//   GWh; heat missing 0.236 and 1.715 TWh, now 0.227 and 1.703);
// - a 300 MW group-2 heat pump of COP 1, an electric boiler that takes boiler heat in every hour: in all
//   2,176 hours of heat missing, the boilers making nothing (up to 235 MW; 0.236 TWh, now none);
// - critical-excess measures 4 and 5 (electric boilers of 300 MW take boiler heat): group 2 in 959 and
//   group 3 in 1,942 hours (0.236 and 1.912 TWh, now 0.138 and 1.450);
// - the gas-to-liquid plants' second module with more heat (5 TWh/year of waste, the start-up modules):
//   group 3 in 5,051 hours (up to 571 MW; 1.331 TWh, now 0.664);
// - the second module with less heat: the group-3 boilers made up the heat it gave up in 5,101 hours
//   beyond their capacity (up to 114 MW above it) and in some beside a surplus; the plants now switch only
//   as far as the boilers' room and the surplus take the heat (their heat 0.529 TWh/year, now 1.067).
TEST(HeatMissingRun, HeatIsMissingOnlyWhereTheBoilersRunAtTheirCapacity) {
  const ShortfallCase cases[] = {
      {"electrolysers of group 2",
       [](InputDataSet& in) {
         SmallBoilers(in);
         NoHeatStores(in);
         in.input_RES1_capacity = 6000;
         in.input_cap_elt2_el = 300;
       },
       2, &EngineSeries::hourarray_elt2_heat},
      {"electrolysers of group 3",
       [](InputDataSet& in) {
         SmallBoilers(in);
         NoHeatStores(in);
         in.input_RES1_capacity = 6000;
         in.input_cap_elt3_el = 300;
       },
       3, &EngineSeries::hourarray_elt3_heat},
      {"weekly heat stores",
       [](InputDataSet& in) {
         SmallBoilers(in);
         in.input_RES1_capacity = 6000;
         in.Input_IncludeEB2 = "Yes";
         in.Input_IncludeEB3 = "Yes";
       },
       3, &EngineSeries::hourarray_tsto3_boiler_down},
      {"seasonal heat stores",
       [](InputDataSet& in) {
         SmallBoilers(in);
         in.input_RES1_capacity = 6000;
         in.Input_IncludeEB2 = "Yes";
         in.Input_IncludeEB3 = "Yes";
         in.Input_ThermalStorageRegulationGr2 = "Seasonal";
         in.Input_ThermalStorageRegulationGr3 = "Seasonal";
       },
       3, &EngineSeries::hourarray_tsto3_boiler_down},
      {"heat pump of COP 1",
       [](InputDataSet& in) {
         SmallBoilers(in);
         NoHeatStores(in);
         in.input_cap_hp2_el = 300;
         in.input_eff_hp2_cop = 1;
       },
       2, &EngineSeries::hourarray_hp2_heat},
      {"critical-excess measures 4 and 5",
       [](InputDataSet& in) {
         SmallBoilers(in);
         NoHeatStores(in);
         in.input_RES1_capacity = 6000;
         in.input_keol_reg = "45";
         in.input_eh2 = 300;
         in.input_eh3 = 300;
       },
       2, &EngineSeries::hourarray_eh2_heat},
      {"gas-to-liquid plants with more heat",
       [](InputDataSet& in) {
         SmallBoilers(in);
         NoHeatStores(in);
         in.input_RSC_Waste = 5;
       },
       3, &EngineSeries::hourarray_rsc_heat},
      {"gas-to-liquid plants with less heat",
       [](InputDataSet& in) {
         SmallBoilers(in);
         NoHeatStores(in);
         GasToLiquidWithLessHeat(in);
       },
       3, &EngineSeries::hourarray_rsc_heat},
  };
  for (const ShortfallCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MakeDefaultModel();
    c.setUp(m->input);
    RunSimulation(*m);
    EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
    EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
    EXPECT_TRUE(test::HeatAndPowerUnitsNeverBelowZero(*m));
    EXPECT_TRUE(test::GroupHeatWithItsStoreBalances(*m));
    // The case shows what it is for: in some hours the unit makes heat that the boilers could not have
    // made beside their own.
    const THourlySeries& unit = m->engine.*c.unit;
    const double capacity = c.group == 2 ? m->input.input_cap_boiler2_th : m->input.input_cap_boiler3_th;
    int hoursBeyondTheBoilers = 0;
    for (int h = 2; h <= kHoursPerYear; ++h)
      if (test::HeatOfGroup(*m, c.group, h).boiler + unit[h] > capacity + test::kHourTolerance)
        ++hoursBeyondTheBoilers;
    EXPECT_GT(hoursBeyondTheBoilers, 0);
    EXPECT_GT(AnnualSumTWh(unit), 0.01);
  }
}

// The second module gives less heat where CHP3 at its minimum already makes more than group 3 takes
// (4 TWh/year, no group-3 store): the heat it gives up comes out of that surplus, and the boilers make
// none of it. (The boilers used to make it up beside the surplus, in 5,017 hours: 0.98 TWh/year of boiler
// heat, now 0.51.)
TEST(HeatMissingRun, HeatTheGasToLiquidPlantsGiveUpComesOutOfASurplusFirst) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.input_storage_gr3_cap = 0;
  in.input_dh_ann_gr3 = 4;
  GasToLiquidWithLessHeat(in);
  RunSimulation(*m);
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
  EXPECT_TRUE(test::HeatAndPowerUnitsNeverBelowZero(*m));
  const auto& e = m->engine;
  int surplusHours = 0;
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (e.hourarray_balance3_heat[h] < -test::kHourTolerance) ++surplusHours;
  EXPECT_GT(surplusHours, 0);
  // Module 2 ran: the plants made less than module 1's 1.5 TWh/year of heat.
  EXPECT_LT(AnnualSumTWh(e.hourarray_rsc_heat), 1.4);
}

}  // namespace
}  // namespace zv
