// The heat steps leave out their sweeps for technologies a data set lacks only where the sweeps would
// give +0: at the edges of those conditions they give what the sweeps give.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/CoreSteps.h"
#include "engine/heat/HeatFuelSteps.h"
#include "support/DefaultModel.h"

namespace zv {
namespace {

// Without solar heat an hour whose room (demand x share) is negative still gets that room as solar
// heat; every other hour gets +0, also over what an earlier call left.
TEST(HeatShortcuts, SolarThermalWithoutSolarHeat) {
  auto m = MakeDefaultModel();
  auto& e = m->engine;
  e.hourarray_dh_demand_gr2.Fill(10);  // MW
  e.hourarray_solar2_heat.Fill(7);
  e.hourarray_sol2_storage.Fill(7);
  for (double demand : {-4.0, 10.0}) {
    e.hourarray_dh_demand_gr2[5] = demand;
    CalcSolarThermalDH(*m);
    EXPECT_EQ(e.hourarray_solar2_heat[5], std::min(demand, 0.0));
    EXPECT_EQ(e.hourarray_solar2_heat[6], 0);
    EXPECT_FALSE(std::signbit(e.hourarray_solar2_heat[6]));
    EXPECT_EQ(MaxOfHours(e.hourarray_sol2_storage), 0);
    EXPECT_EQ(e.stat_solar2_heat[16], std::min(demand, 0.0) / 1000000);
  }
}

// A house kind without heat but with a negative solar share keeps the -0 of its solar-share series
// that the sweep gives; a kind whose factors keep its zeros at +0 gets +0 over what was there.
TEST(HeatShortcuts, HouseKindsWithoutHeat) {
  auto m = MakeDefaultModel();
  auto& e = m->engine;
  m->input.input_HH_coalboiler_SolarShare = -0.5;
  e.hourarray_hh_oilboiler_solarshare.Fill(3);
  e.hourarray_hh_hp_el.Fill(3);
  CalcIndividualHeating(*m);
  EXPECT_TRUE(std::signbit(e.hourarray_hh_coalboiler_solarshare[1]));
  EXPECT_EQ(e.hourarray_hh_oilboiler_solarshare[1], 0);
  EXPECT_FALSE(std::signbit(e.hourarray_hh_oilboiler_solarshare[1]));
  EXPECT_EQ(MaxOfHours(e.hourarray_hh_hp_el), 0);
}

}  // namespace
}  // namespace zv
