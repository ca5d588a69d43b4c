// Whole market runs whose district heat closes in every hour: gas-to-liquid heat in group 3 is made once,
// a group's heat store keeps its size when fixed supply exceeds the demand for months, a group whose CHP
// has no efficiency still books its store, the heat the gas-to-liquid plants give up comes out of a
// surplus before the boilers make it (counting CHP3 as it runs in the pass), a store in a group without
// demand changes nothing, and a CHP
// that lowers its output beside a full store lowers it further rather than moving its production to an
// earlier hour.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "dataset/ZorvaUtils.h"
#include "engine/RunDriver.h"
#include "support/DefaultModel.h"
#include "support/EngineSeriesDifference.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

using test::kHourTolerance;

// The start-up data set in the market with a price response and no group-3 store.
std::unique_ptr<Model> MarketWithoutGroup3Store() {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "New";
  in.input_depend_fac = 0.1;
  in.input_storage_gr3_cap = 0;
  return m;
}

// 5 TWh/year of waste into gas-to-liquid plants that make 1 TWh/year of electricity and 1.5 TWh/year of
// heat for group 3 in both modules (nothing to switch), against the same electricity and heat given as
// industrial CHP: the group's boilers make the same heat, and the heat closes in every hour.
TEST(MarketHeatBalance, GasToLiquidHeatIsMadeOnceAsIndustrialHeatIs) {
  auto gasToLiquid = MarketWithoutGroup3Store();
  {
    auto& in = gasToLiquid->input;
    in.input_RSC_Waste = 5;
    in.input_RSC_eff_elec_M1 = in.input_RSC_eff_elec_M2 = 0.2;
    in.input_RSC_eff_th_M1 = in.input_RSC_eff_th_M2 = 0.3;
    in.input_RSC_eff_fuel_M1 = in.input_RSC_eff_fuel_M2 = 0.6;
    in.Filnavn_waste = "const.txt";
  }
  auto industrial = MarketWithoutGroup3Store();
  {
    auto& in = industrial->input;
    in.input_cshp_el_gr1 = 1;
    in.input_cshp_th_gr3 = 1.5;
    in.Filnavn_cshp = "const.txt";
  }
  RunSimulation(*gasToLiquid);
  RunSimulation(*industrial);
  const auto& g = gasToLiquid->engine;
  const auto& i = industrial->engine;
  ASSERT_NEAR(AnnualSumTWh(g.hourarray_rsc_heat), 1.5, 1e-9);
  EXPECT_TRUE(test::DistrictHeatIsCovered(*gasToLiquid));
  EXPECT_TRUE(test::DistrictHeatIsCovered(*industrial));
  for (int h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_NEAR(g.hourarray_fixed_dh_supply_gr3[h], i.hourarray_fixed_dh_supply_gr3[h], kHourTolerance) << h;
    ASSERT_NEAR(g.hourarray_boiler3_heat[h], i.hourarray_boiler3_heat[h], kHourTolerance) << h;
    ASSERT_NEAR(g.hourarray_balance3_heat[h], i.hourarray_balance3_heat[h], kHourTolerance) << h;
  }
}

// 4 TWh/year of industrial heat in group 2, more than the summer demand: the store fills and the rest is
// surplus, the negative heat balance of the hours it spills; without a store all of it is. Either way the
// store stays within its size and no boiler makes heat beside the surplus.
TEST(MarketHeatBalance, Group2StoreKeepsItsSizeAndTheRestIsSurplus) {
  for (const double storeGWh : {10.0, 0.0}) {
    SCOPED_TRACE(storeGWh);
    auto m = MarketWithoutGroup3Store();
    auto& in = m->input;
    in.input_cshp_th_gr2 = 4;
    in.Filnavn_cshp = "const.txt";
    in.input_storage_gr2_cap = storeGWh;
    RunSimulation(*m);
    const auto& e = m->engine;
    EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
    EXPECT_TRUE(test::HeatAndWaterStoresWithinTheirSizes(*m));
    int full = 0;
    int surplus = 0;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      if (std::fabs(e.hourarray_storage2_heat[h] - storeGWh * 1000) <= kHourTolerance) ++full;
      if (e.hourarray_balance2_heat[h] < -1) ++surplus;
    }
    EXPECT_GT(full, 0);
    EXPECT_GT(surplus, 0);
  }
}

// A group's CHP without an electric or thermal efficiency makes no heat; the group's store, with heat
// pumps and industrial heat beside it, still books every hour, so the heat closes.
TEST(MarketHeatBalance, StoreOfAGroupWithoutChpEfficiencyStillBalances) {
  for (const int group : {2, 3}) {
    SCOPED_TRACE(group);
    auto m = MarketWithoutGroup3Store();
    auto& in = m->input;
    in.input_cshp_th_gr2 = 4;
    in.input_cshp_th_gr3 = 4;
    in.Filnavn_cshp = "const.txt";
    in.input_storage_gr2_cap = 10;
    in.input_storage_gr3_cap = 10;
    in.input_cap_hp2_el = 300;
    in.input_cap_hp3_el = 300;
    (group == 2 ? in.input_eff_chp2_el : in.input_eff_chp3_el) = 0;
    RunSimulation(*m);
    EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
    EXPECT_TRUE(test::HeatAndWaterStoresWithinTheirSizes(*m));
    EXPECT_EQ(MaxOfHours(group == 2 ? m->engine.hourarray_chp2_heat : m->engine.hourarray_chp3_heat), 0);
  }
}

// Gas-to-liquid plants of 1.2 TWh/year whose second module gives more electricity and less heat (fuel,
// electricity, heat 0.43/0.06/0.28 and 0.16/0.28/0.20), in a group 3 of 4 TWh/year without a store, whose
// CHP3 minimum makes more than the summer demand; the start-up price without response, so that the plants
// switch where their bid is below the price: the heat a switch gives up comes out of the group's surplus,
// and no boiler makes it beside the surplus (as the boilers did in the build before).
TEST(MarketHeatBalance, HeatTheGasToLiquidPlantsGiveUpComesOutOfASurplusFirst) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "New";
  in.input_storage_gr3_cap = 0;
  in.input_dh_ann_gr3 = 4;
  in.input_RSC_Biomass = 1.2;
  in.input_RSC_eff_fuel_M1 = 0.43;
  in.input_RSC_eff_elec_M1 = 0.06;
  in.input_RSC_eff_th_M1 = 0.28;
  in.input_RSC_eff_fuel_M2 = 0.16;
  in.input_RSC_eff_elec_M2 = 0.28;
  in.input_RSC_eff_th_M2 = 0.2;
  RunSimulation(*m);
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
  const auto& e = m->engine;
  int switched = 0;
  int surplus = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    if (e.hourarray_rsc_heat[h] < e.hourarray_rsc_heat_saved[h] - kHourTolerance) ++switched;
    if (e.hourarray_balance3_heat[h] < -1) ++surplus;
  }
  EXPECT_GT(switched, 0);
  EXPECT_GT(surplus, 0);
}

// 10,000 MW of solar power, a group-2 CHP of thermal efficiency 0.4 and a 268 MW group-2 heat pump of COP 1
// beside the start-up store of 10 GWh, CO2 at 3.5 a ton: in hours whose store is still beyond its size
// after the heat pump has given way, the CHP lowers its output and yet overflows. It searched back for an
// earlier hour to move that lowering to, which made the earlier hour produce more beside a full store: the
// store ran above its size (up to 39 MWh; CHP2 heat 4.5335 TWh/year, now 4.5327, and the group's surplus
// 2.1 GWh/year, now 1.2). A plant that lowers its output moves nothing; it lowers it until the store
// holds the hour's heat.
TEST(MarketHeatBalance, AChpThatLowersItsOutputBesideAFullStoreMovesNothingToAnEarlierHour) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "New";
  in.input_RES2_capacity = 10000;  // MW
  in.input_eff_chp2_th = 0.4;
  in.input_cap_hp2_el = 268;  // MW
  in.input_eff_hp2_cop = 1;
  in.input_CO2_price = 3.5;
  RunSimulation(*m);
  EXPECT_TRUE(test::HeatAndWaterStoresWithinTheirSizes(*m));
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
  EXPECT_TRUE(test::HeatAndPowerUnitsNeverBelowZero(*m));
}

// The start-up data set in the market with no group-3 store and gas-to-liquid plants on 1 TWh/year of
// coal whose second module gives a little less heat (0.209 against 0.226), biomass at 4.8 a unit: the
// plants switch before CHP3 has had its turn in the pass. The heat they give up was taken out of the
// group's surplus as the heat series stood, which held the last pass's CHP3 heat beside the boilers' full
// share, and out of the CHP3 minimum's heat beyond the demand without booking it: the boilers left it
// missing, and the group's content, which a group without a store keeps at 0, ran below 0 in every hour
// (to -37,087 MWh), and 0.011 TWh/year of heat was missing beside the market's boilers, which have no
// limit. Now the surplus counts CHP3 as it runs in the pass, the store's balance holds the minimum's
// whole heat, and the content stays 0 (CHP3 heat 7.202 -> 7.213 TWh/year).
TEST(MarketHeatBalance, HeatTheGasToLiquidPlantsGiveUpBesideTheChp3MinimumIsBooked) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "New";
  in.input_storage_gr3_cap = 0;
  in.input_fuel_price[4] = 4.8;
  in.input_HH_ngasboiler_Solar = 0.12;  // TWh/year
  in.input_RSC_Coal = 1;                // TWh/year
  in.input_RSC_eff_th_M1 = 0.226;
  in.input_RSC_eff_th_M2 = 0.209;
  RunSimulation(*m);
  EXPECT_TRUE(test::HeatAndWaterStoresWithinTheirSizes(*m));
  EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
}

// A group without district-heating demand has no use for a heat store: a store of any size there gives
// the run of the same data set without one, every hourly series and record bit for bit. The start-up data
// set with 1,000 MW pump and turbine and a 20 GWh electricity store, the group's demand 0, its CHP kept; in
// some cases also a heat pump and industrial heat in the group, with nowhere to go.
TEST(MarketHeatBalance, AStoreInAGroupWithoutDemandChangesNothing) {
  struct Case {
    int group;
    const char* regulation;  // Input_Button_Price
    double elasticity;
    bool heatPumpAndIndustrialHeat;
  };
  for (const Case& c : {Case{2, "New", 0.05, false}, Case{3, "New", 0.05, false}, Case{2, "New", 0, true},
                        Case{3, "New", 0.05, true}, Case{2, "No", 0, true}, Case{3, "No", 0, false}}) {
    const auto run = [&](double storeGWh) {
      auto m = MakeDefaultModel();
      auto& in = m->input;
      in.Input_Button_Price = c.regulation;
      in.input_depend_fac = c.elasticity;
      in.input_cap_pump_el = in.input_cap_turbine_el = 1000;
      in.input_storage_pump_cap = 20;
      const bool two = c.group == 2;
      (two ? in.input_dh_ann_gr2 : in.input_dh_ann_gr3) = 0;
      (two ? in.input_storage_gr2_cap : in.input_storage_gr3_cap) = storeGWh;
      if (c.heatPumpAndIndustrialHeat) {
        (two ? in.input_cap_hp2_el : in.input_cap_hp3_el) = 100;
        (two ? in.input_cshp_th_gr2 : in.input_cshp_th_gr3) = 1;
        in.Filnavn_cshp = "const.txt";
      }
      RunSimulation(*m);
      return m;
    };
    const auto none = run(0);
    for (const double storeGWh : {0.001, 0.5, 5.0, 10000.0}) {
      SCOPED_TRACE("group " + std::to_string(c.group) + ", " + c.regulation + ", elasticity " +
                   std::to_string(c.elasticity) + (c.heatPumpAndIndustrialHeat ? ", heat pump" : "") +
                   ", store " + std::to_string(storeGWh) + " GWh");
      const auto withStore = run(storeGWh);
      EXPECT_EQ(test::FirstDifference(none->engine, withStore->engine), "");
    }
  }
}

}  // namespace
}  // namespace zv
