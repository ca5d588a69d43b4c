// Whole runs with the solar stores' excess-heat switch, technical and market: the store takes only the
// fixed supply beyond the demand and gives back only what an hour lacks, so every hour keeps its heat
// balance (heat missing only where the boilers run at their capacity, no boiler heat beside a surplus),
// and no production, fixed supply or report column goes below 0. Without the switch the store gives back
// only what an hour lacks beside the fixed supply too.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include <string_view>

#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "engine/core/Chp3MinimumHeat.h"
#include "support/DefaultModel.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

// Group 3 with 2.5 TWh/year of solar heat, a 15 GWh solar store and 0.25 TWh/year of industrial heat at a
// constant rate, no heat store and no CHP3 minimum.
void IndustrialHeatInGroup3(InputDataSet& in) {
  in.ExcessHeatToSolarStorage = true;
  in.input_solar_ann_gr3 = 2.5;
  in.input_solar_storage_gr3 = 15;
  in.input_cshp_th_gr3 = 0.25;
  in.Filnavn_cshp = "const.txt";
  in.input_storage_gr3_cap = 0;
  in.input_chpgr3_cap_minimum = 0;
}

// The same with the start-up data set's CHP3 minimum kept: 300 MW of electricity, 375 MW of heat in every
// hour, which the group must take whatever else covers it.
void IndustrialHeatAndChp3MinimumInGroup3(InputDataSet& in) {
  IndustrialHeatInGroup3(in);
  in.input_chpgr3_cap_minimum = 300;  // MW
}

// Group 2 with 2.5 TWh/year of solar heat, a 15 GWh solar store and 3 TWh/year of waste at a constant
// rate (2.4 TWh/year of heat), no industrial CHP.
void WasteHeatInGroup2(InputDataSet& in) {
  in.ExcessHeatToSolarStorage = true;
  in.input_solar_ann_gr2 = 2.5;
  in.input_solar_storage_gr2 = 15;
  in.input_Waste2_Waste = 3;
  in.input_Waste2_Eff_th = 0.8;
  in.Filnavn_waste = "const.txt";
}

// Group 3 with 5 TWh/year of industrial heat, 2 TWh/year of waste (0.7 heat per unit) and 4 TWh/year of
// waste in the gas-to-liquid plants, 2 TWh/year of solar heat in groups 2 and 3 with a 5 GWh solar store in
// group 3; no heat store in group 2.
void WasteAndGasToLiquidInGroup3(InputDataSet& in) {
  in.ExcessHeatToSolarStorage = true;
  in.input_cshp_th_gr3 = 5;
  in.input_solar_ann_gr2 = 2;
  in.input_solar_ann_gr3 = 2;
  in.input_solar_storage_gr3 = 5;
  in.input_storage_gr2_cap = 0;
  in.input_Waste3_Waste = 2;
  in.input_Waste3_Eff_th = 0.7;
  in.input_RSC_Waste = 4;
}

// Report columns 26 and 40, the industrial heat of groups 2 and 3: the fixed supply less the waste heat
// and the steam heat pump's heat.
::testing::AssertionResult IndustrialHeatColumnsNeverBelowZero(const Model& m) {
  const auto& e = m.engine;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double gr2 =
        e.hourarray_fixed_dh_supply_gr2[h] - e.hourarray_waste_heat_gr2[h] - e.hourarray_geoth_heat_gr2[h];
    const double gr3 =
        e.hourarray_fixed_dh_supply_gr3[h] - e.hourarray_waste_heat_gr3[h] - e.hourarray_geoth_heat_gr3[h];
    if (!(gr2 >= -test::kHourTolerance && gr3 >= -test::kHourTolerance))
      return ::testing::AssertionFailure()
             << "hour " << h << ": " << gr2 << " MW in group 2, " << gr3 << " MW in group 3";
  }
  return ::testing::AssertionSuccess();
}

struct SwitchCase {
  const char* name;
  std::function<void(InputDataSet&)> setUp;  // changes the start-up data set
  const char* price;                         // Input_Button_Price
  int group;                                 // whose fixed supply fills the solar store
  bool onlyWithTheSwitch = false;            // its store gives nothing back without the switch
};

const SwitchCase kCases[] = {
    {"industrial heat in group 3, technical", IndustrialHeatInGroup3, "No", 3},
    {"industrial heat in group 3, market", IndustrialHeatInGroup3, "New", 3},
    {"waste heat in group 2, technical", WasteHeatInGroup2, "No", 2},
    {"waste heat in group 2, market", WasteHeatInGroup2, "New", 2},
    {"waste and gas-to-liquid plants in group 3, market", WasteAndGasToLiquidInGroup3, "New", 3, true},
    {"industrial heat and the CHP3 minimum in group 3, technical", IndustrialHeatAndChp3MinimumInGroup3, "No",
     3},
    {"industrial heat and the CHP3 minimum in group 3, market", IndustrialHeatAndChp3MinimumInGroup3, "New",
     3},
};

// The case run, with the solar stores' excess-heat switch as given.
std::unique_ptr<Model> RunCase(const SwitchCase& c, bool excessHeatToStore) {
  auto m = MakeDefaultModel();
  c.setUp(m->input);
  m->input.Input_Button_Price = c.price;
  m->input.ExcessHeatToSolarStorage = excessHeatToStore;
  RunSimulation(*m);
  return m;
}

// The start-up data set with a few values changed, each as the build before gave it:
// - industrial heat in group 3, technical: heat missing in 1,220 hours (up to 122 MW) while boiler 3
//   made none of its 5,000 MW (the store gave the fixed supply's share of its heat, which the group's
//   later steps did not see), and the industrial heat made a surplus in the hours the store took it;
// - the same in the market: boiler 3 made heat beside a surplus in 1,625 hours (670 MW beside 10 MW in
//   hour 1118);
// - waste heat in group 2, technical and market: "CSHP 2 Heat" below 0 in 1,857 hours, down to -273 MW;
// - waste and gas-to-liquid plants in group 3, market: CHP3 heat below 0 in 387 hours, down to -516 MW,
//   CHP electricity down to -413 MW.
TEST(SolarStoreExcessHeatRun, EveryHourKeepsItsHeatBalance) {
  for (const SwitchCase& c : kCases) {
    SCOPED_TRACE(c.name);
    auto m = RunCase(c, true);
    EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
    EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
    EXPECT_TRUE(test::HeatAndPowerUnitsNeverBelowZero(*m));
    EXPECT_TRUE(test::FixedSupplyAndPlantsNeverBelowZero(*m));
    EXPECT_TRUE(test::HeatAndWaterStoresWithinTheirSizes(*m));
    EXPECT_TRUE(IndustrialHeatColumnsNeverBelowZero(*m));

    // The case shows what it is for: in some hours the store takes fixed supply that the same run
    // without the switch makes beyond the demand, and gives some of it back later.
    auto without = RunCase(c, false);
    const auto& fixed =
        c.group == 2 ? m->engine.hourarray_fixed_dh_supply_gr2 : m->engine.hourarray_fixed_dh_supply_gr3;
    const auto& fixedWithout = c.group == 2 ? without->engine.hourarray_fixed_dh_supply_gr2
                                            : without->engine.hourarray_fixed_dh_supply_gr3;
    int taken = 0, given = 0;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      if (fixed[h] < fixedWithout[h] - test::kHourTolerance) ++taken;
      if (fixed[h] > fixedWithout[h] + test::kHourTolerance) ++given;
    }
    EXPECT_GT(taken, 0);
    EXPECT_GT(given, 0);
  }
}

// MWh the solar store of group 2 or 3 gave in hour h: what it held after the last hour's loss less what it
// holds now (at most 0 where it took heat; hour 1 starts from the year before, which the series do not keep).
double SolarStoreGave(const Model& m, int group, int h) {
  if (h == 1) return 0;
  const auto& e = m.engine;
  const THourlySeries& store = group == 2 ? e.hourarray_sol2_storage : e.hourarray_sol3_storage;
  const double loss = group == 2 ? m.input.input_solar_loss_gr2 : m.input.input_solar_loss_gr3;  // % an hour
  return store[h - 1] * (1 - loss / 100) - store[h];
}

// Without the switch the store gave back up to the solar share of the demand beside the whole fixed
// supply, so in hours the fixed supply already covered it gave its heat into a surplus, where it was lost.
// As the build before gave it: industrial heat in group 3 (no heat store, no CHP3 minimum), technical and
// market, in 1,633 hours, 46 GWh of the 896 GWh/year the store gave; waste heat in group 2, beyond what its
// 10 GWh heat store took, in 1,671 hours and 416 GWh/year technical, 1,285 hours and 319 GWh/year market.
// With the CHP3 minimum kept, the store still gave heat into the surplus of the minimum's heat, which it did
// not count as covering the hour: from hour 1117 on, in 1,706 hours, 526 GWh of the 876 GWh/year it gave,
// technical and market (it now gives 519 GWh/year, all into hours that lack it).
// Now the store keeps that heat for an hour that lacks it and gives none into a surplus, and heat is
// missing only where the boilers run at their capacity.
TEST(SolarStoreExcessHeatRun, WithoutTheSwitchTheStoreGivesNoHeatIntoASurplus) {
  for (const SwitchCase& c : kCases) {
    if (c.onlyWithTheSwitch) continue;
    SCOPED_TRACE(c.name);
    auto m = RunCase(c, false);
    EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
    EXPECT_TRUE(test::BoilersWithinTheirCapacity(*m));
    double gave = 0;  // MWh/year
    double lost = 0;  // MWh/year given into a surplus, at most the surplus of its hour
    int intoSurplus = 0, first = 0;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double given = SolarStoreGave(*m, c.group, h);
      if (!(given > test::kHourTolerance)) continue;
      gave += given;
      const double missing = test::HeatOfGroup(*m, c.group, h).missing;
      if (missing < -test::kHourTolerance) {
        lost += std::min(given, -missing);
        if (++intoSurplus == 1) first = h;
      }
    }
    EXPECT_EQ(intoSurplus, 0) << "first in hour " << first << "; " << lost / 1000 << " of the " << gave / 1000
                              << " GWh/year the store gave";
    EXPECT_GT(gave, 100000);  // the store still gives back its heat where the hours lack it
    // The heat the store counts as covering is made and booked: CHP3 makes at least its minimum's heat
    // in every hour.
    if (m->input.input_chpgr3_cap_minimum > 0) {
      const double minimumHeat = Chp3MinimumHeat(*m, std::string_view(c.price) == "New");  // MW
      int below = 0;
      for (int h = 1; h <= kHoursPerYear; ++h)
        if (m->engine.hourarray_chp3_heat[h] < minimumHeat - test::kHourTolerance) ++below;
      EXPECT_EQ(below, 0);
    }
  }
}

}  // namespace
}  // namespace zv
