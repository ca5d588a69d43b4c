// Waste incineration with steam mode and steam storage, and the gas-to-liquid module switch; whole runs
// in which the switch of either never makes output below 0 or steam that no hour made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "dataset/FloatingPoint.h"
#include "engine/RunDriver.h"
#include "engine/technical/TechnicalSteps.h"
#include "engine_technical/TechnicalFixture.h"
#include "support/DefaultModel.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

using test::Alternate;

// Group-3 waste plant burning 1 TWh/year evenly (113.8 MW of fuel): heat 0.8 and electricity 0.2 in
// normal mode, 0.6 and 0.15 in steam mode with 0.3 of steam; a heat pump of 50 MW (COP 3 on fresh and
// 2.5 on stored steam) and a steam storage of 0.5 GWh losing 1 % an hour. Fixed supply is the waste
// heat plus 20 MW; demand alternates 50 and 300 MW every 12 hours.
std::unique_ptr<Model> WasteFixture() {
  auto m = test::MakeTechnicalModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.input_Waste3_Waste = 1;
  in.input_Waste3_Eff_th = 0.8;
  in.input_Waste3_Eff_el = 0.2;
  in.input_Waste3_eff_th_geo = 0.6;
  in.input_Waste3_eff_el_geo = 0.15;
  in.input_Waste3_eff_steam = 0.3;
  in.input_Waste3_cop_GeoHP_steam = 3;
  in.input_Waste3_cop_GeoHP_steamstorage = 2.5;
  in.input_Waste3_cap_steamstorage = 0.5;
  in.input_Waste3_loss_steamstorage = 1;
  in.input_regulation = 1;
  m->derived.Waste3_cap_GeoHP = 50;
  const double fuel = 1000000.0 / kHoursPerYear;
  e.hourarray_waste_fuel_gr3.Fill(fuel);
  e.hourarray_waste_heat_gr3.Fill(fuel * 0.8);
  e.hourarray_waste_el_gr3.Fill(fuel * 0.2);
  e.hourarray_fixed_dh_supply_gr3.Fill(fuel * 0.8 + 20);
  e.hourarray_fixed_dh_base_gr3.Fill(fuel * 0.8 + 20);
  Alternate(e.hourarray_dh_demand_gr3, 50, 300, 12);
  return m;
}

TEST(WasteHeatStorage, SurplusHeatBecomesSteamWithinTheStorageRoom) {
  auto m = WasteFixture();
  auto& e = m->engine;
  const THourlySeries fixedBefore = e.hourarray_fixed_dh_supply_gr3;
  const THourlySeries baseBefore = e.hourarray_fixed_dh_base_gr3;
  const THourlySeries heatBefore = e.hourarray_waste_heat_gr3;
  RegulateWasteHeatStorage(*m);
  const double fuel = 1000000.0 / kHoursPerYear;
  double previous = 0;  // the one group-3 pass starts empty
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double content = e.hourarray_geoth_storage_gr3[h];
    ASSERT_GE(content, -1e-9) << h;
    ASSERT_LE(content, 500 + 1e-9) << h;
    const double fixedChange = e.hourarray_fixed_dh_supply_gr3[h] - fixedBefore[h];
    ASSERT_NEAR(e.hourarray_fixed_dh_base_gr3[h] - baseBefore[h], fixedChange, 1e-9) << h;
    if (e.hourarray_dh_demand_gr3[h] == 50) {
      // Surplus: the fixed supply falls by exactly the waste heat given up for steam, and the steam
      // fits into the room left.
      const double r = heatBefore[h] - e.hourarray_waste_heat_gr3[h];
      ASSERT_NEAR(-fixedChange, r, 1e-9) << h;
      ASSERT_NEAR(e.hourarray_geoth_steam_gr3[h], r / (0.2 * fuel) * fuel * 0.3, 1e-9) << h;
      ASSERT_LE(e.hourarray_geoth_steam_gr3[h], 500 - previous + 1e-9) << h;
      ASSERT_NEAR(content, (previous + e.hourarray_geoth_steam_gr3[h]) * 0.99, 1e-9) << h;
    } else {
      // Demand: the heat pump's heat enters the fixed supply, less the waste heat its fresh steam cost.
      ASSERT_NEAR(fixedChange,
                  e.hourarray_geoth_heat_gr3[h] - (heatBefore[h] - e.hourarray_waste_heat_gr3[h]), 1e-9)
          << h;
      ASSERT_LE(e.hourarray_geoth_heat_gr3[h], 50 + 1e-9) << h;
      ASSERT_LE(content, previous + 1e-9) << h;
    }
    previous = content;
  }
  EXPECT_GT(test::SumOf(e.hourarray_geoth_steam_gr3), 0);
  EXPECT_GT(test::SumOf(e.hourarray_geoth_heat_gr3), 0);
  EXPECT_DOUBLE_EQ(e.GeothStorageStartGr3, e.hourarray_geoth_storage_gr3[kHoursPerYear]);
  EXPECT_GT(e.GeothStorageAddGr3, 0);
}

TEST(WasteHeatStorage, StorageLosesItsShareEveryHour) {
  auto m = WasteFixture();
  auto& e = m->engine;
  m->input.input_Waste3_loss_steamstorage = 10;
  m->input.input_Waste3_cap_steamstorage = 1;
  // Surplus in hour 1 only, then demand exactly met by the fixed supply: no inflow and no outflow.
  for (long h = 1; h <= kHoursPerYear; ++h) e.hourarray_dh_demand_gr3[h] = e.hourarray_fixed_dh_supply_gr3[h];
  e.hourarray_dh_demand_gr3[1] = 0;
  RegulateWasteHeatStorage(*m);
  const double c1 = e.hourarray_geoth_storage_gr3[1];
  ASSERT_GT(c1, 0);
  EXPECT_NEAR(e.hourarray_geoth_storage_gr3[2], c1 * 0.9, 1e-9);
  EXPECT_NEAR(e.hourarray_geoth_storage_gr3[3], c1 * 0.81, 1e-9);
  double losses = 0;
  double before = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double c = e.hourarray_geoth_storage_gr3[h];
    losses += h == 1 ? c / 0.9 * 0.1 : before * 0.1;
    before = c;
  }
  EXPECT_NEAR(e.GeothStorageAddGr3, losses / 1000000, 1e-12);
}

// An hour without waste fuel but with surplus heat (from solar): no steam, and no 0/0.
TEST(WasteHeatStorage, HourWithoutWasteMakesNoSteam) {
  auto m = WasteFixture();
  auto& e = m->engine;
  e.hourarray_waste_fuel_gr3[5] = 0;
  e.hourarray_waste_heat_gr3[5] = 0;
  e.hourarray_waste_el_gr3[5] = 0;
  e.hourarray_solar3_heat[5] = 400;
  EXPECT_NO_THROW(RunCheckedStep("RegulateWasteHeatStorage", [&] { RegulateWasteHeatStorage(*m); }));
  EXPECT_EQ(e.hourarray_geoth_steam_gr3[5], 0);
  EXPECT_NEAR(e.hourarray_geoth_storage_gr3[5], e.hourarray_geoth_storage_gr3[4] * 0.99, 1e-9);
}

// Steam mode to cut an electricity surplus only with strategies 2 and 3.
TEST(WasteHeatStorage, ElectricitySurplusSwitchOnlyWithStrategies2And3) {
  for (int strategy : {1, 2, 3, 4}) {
    auto m = WasteFixture();
    auto& e = m->engine;
    m->input.input_regulation = strategy;
    e.hourarray_RES1.Fill(5000);  // far more than the demand
    const THourlySeries elBefore = e.hourarray_waste_el_gr3;
    RegulateWasteHeatStorage(*m);
    bool changedInDemandHours = false;
    for (long h = 13; h <= 24; ++h) changedInDemandHours |= e.hourarray_waste_el_gr3[h] < elBefore[h] - 1e-9;
    EXPECT_EQ(changedInDemandHours, strategy == 2 || strategy == 3) << strategy;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      ASSERT_GE(e.hourarray_geoth_storage_gr3[h], -1e-9) << strategy << " " << h;
      ASSERT_LE(e.hourarray_geoth_storage_gr3[h], 500 + 1e-9) << strategy << " " << h;
    }
  }
}

TEST(WasteHeatStorage, GroupWithoutSteamModeIsLeftAlone) {
  auto m = WasteFixture();
  auto& e = m->engine;
  m->input.input_Waste3_eff_steam = 0;
  m->input.input_eff_chp3_el = 0.4;
  m->input.input_eff_chp3_th = 0.5;
  m->input.input_chpgr3_cap_minimum = 40;
  const THourlySeries fixed = e.hourarray_fixed_dh_supply_gr3;
  RegulateWasteHeatStorage(*m);
  EXPECT_EQ(e.hourarray_fixed_dh_supply_gr3, fixed);
  EXPECT_EQ(test::SumOf(e.hourarray_geoth_storage_gr3), 0);
  // The CHP3 minimum heat is still computed, not clipped at 0.
  EXPECT_DOUBLE_EQ(e.hourarray_chp3_min_heat[13], 50);
  EXPECT_DOUBLE_EQ(e.hourarray_chp3_min_heat[1], 50 - fixed[1]);
}

// A steam mode whose heat efficiency lies above the normal one (0.85 against 0.8) gives more heat and steam
// for less electricity. In a surplus hour that heat would go beyond the demand, heat made for nothing, so
// there the plant keeps its normal mode (it ran full steam mode as far as the store had room, adding 5.7
// MW to a surplus of 61.1 MW); in a demand hour the heat pump still makes heat from fresh steam.
TEST(WasteHeatStorage, SteamModeWithTheHigherHeatEfficiencyAddsNoHeatInSurplusHours) {
  auto m = WasteFixture();
  auto& e = m->engine;
  m->input.input_Waste3_eff_th_geo = 0.85;
  const THourlySeries fixedBefore = e.hourarray_fixed_dh_supply_gr3;
  RegulateWasteHeatStorage(*m);
  const double fuel = 1000000.0 / kHoursPerYear;
  bool heatPumpRan = false;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_EQ(e.hourarray_geoth_storage_gr3[h], 0) << h;
    if (e.hourarray_dh_demand_gr3[h] == 50) {  // surplus: 111.1 MW of fixed supply
      ASSERT_EQ(e.hourarray_geoth_steam_gr3[h], 0) << h;
      ASSERT_EQ(e.hourarray_waste_heat_gr3[h], fuel * 0.8) << h;
      ASSERT_EQ(e.hourarray_waste_el_gr3[h], fuel * 0.2) << h;
      ASSERT_EQ(e.hourarray_fixed_dh_supply_gr3[h], fixedBefore[h]) << h;
    } else {
      heatPumpRan |= e.hourarray_geoth_heat_gr3[h] > 0;
    }
  }
  EXPECT_TRUE(heatPumpRan);
}

// Steam mode cutting an electricity surplus (strategy 2, far more wind than demand) with a heat pump
// large enough to give back all the heat the switch costs. Cases: the steam-mode heat efficiency at its
// default 0 with too little steam for the heat pump (COP 3 below 0.8 / 0.2 = 4), and with enough (0.3 of
// steam: 0.9 of heat for the 0.8 lost); each with demand alternating about the fixed supply, and with
// demand 10 MW above it in every hour, so that the switch also runs while the store is empty. Steam and
// the store's content never go below 0, the heat pump never gives less than nothing, the waste heat stays
// within its efficiency; where the steam cannot give back the heat, the switch does not run at all.
TEST(WasteHeatStorage, ElectricitySurplusSwitchNeverMakesNegativeSteam) {
  struct Case {
    const char* name;
    double steam;
    bool enough;       // p1 x c >= a - ag
    bool demandAbove;  // demand 10 MW above the fixed supply in every hour
  };
  for (const Case& c :
       {Case{"too little steam", 0.2, false, false},
        Case{"too little steam, no surplus heat", 0.2, false, true}, Case{"enough steam", 0.3, true, false},
        Case{"enough steam, no surplus heat", 0.3, true, true}}) {
    SCOPED_TRACE(c.name);
    std::unique_ptr<Model> runs[2];
    for (int strategy : {1, 2}) {
      auto m = WasteFixture();
      auto& e = m->engine;
      m->input.input_Waste3_eff_th_geo = 0;
      m->input.input_Waste3_eff_steam = c.steam;
      m->input.input_regulation = strategy;
      m->derived.Waste3_cap_GeoHP = 500;  // MW
      e.hourarray_RES1.Fill(5000);
      if (c.demandAbove)
        for (long h = 1; h <= kHoursPerYear; ++h)
          e.hourarray_dh_demand_gr3[h] = e.hourarray_fixed_dh_supply_gr3[h] + 10;
      RegulateWasteHeatStorage(*m);
      runs[strategy - 1] = std::move(m);
    }
    const auto& e = runs[1]->engine;
    const double fuel = 1000000.0 / kHoursPerYear;
    bool cut = false;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      ASSERT_GE(e.hourarray_geoth_steam_gr3[h], 0) << h;
      ASSERT_GE(e.hourarray_geoth_storage_gr3[h], -1e-9) << h;
      ASSERT_LE(e.hourarray_geoth_storage_gr3[h], 500 + 1e-9) << h;
      ASSERT_GE(e.hourarray_geoth_heat_gr3[h], -1e-9) << h;
      ASSERT_GE(e.hourarray_waste_heat_gr3[h], -1e-9) << h;
      ASSERT_LE(e.hourarray_waste_heat_gr3[h], fuel * 0.8 + 1e-9) << h;
      cut |= e.hourarray_waste_el_gr3[h] < runs[0]->engine.hourarray_waste_el_gr3[h] - 1e-9;
    }
    EXPECT_EQ(cut, c.enough);
    if (!c.enough) {
      // Nothing of the switch: the same year as without it.
      EXPECT_EQ(e.hourarray_waste_el_gr3, runs[0]->engine.hourarray_waste_el_gr3);
      EXPECT_EQ(e.hourarray_geoth_steam_gr3, runs[0]->engine.hourarray_geoth_steam_gr3);
      EXPECT_EQ(e.hourarray_geoth_storage_gr3, runs[0]->engine.hourarray_geoth_storage_gr3);
    }
  }
}

// A steam mode of the higher heat efficiency (0.85 against 0.8) gives the group heat wherever the switch
// that cuts an electricity surplus moves fuel to it (strategy 2, far more wind than demand; no steam heat
// pump). The group takes that heat only as far as it lacks some: demand equal to the fixed supply, where
// the switch gave the plant's 5.7 MW of extra heat beyond the demand in every hour it ran (heat lost,
// beside which a solar store gave its heat too), and demand 3 MW above it, where it gave 2.7 MW beyond.
// Now the switch does not run in the first case and in the second gives the 3 MW the hour lacks while the
// store has room for its steam, and never more.
TEST(WasteHeatStorage, ElectricitySurplusSwitchGivesNoHeatTheGroupDoesNotLack) {
  for (const double lack : {0.0, 3.0}) {  // MW
    SCOPED_TRACE(lack);
    auto m = WasteFixture();
    auto& e = m->engine;
    m->input.input_Waste3_eff_th_geo = 0.85;
    m->input.input_regulation = 2;
    m->derived.Waste3_cap_GeoHP = 0;
    e.hourarray_RES1.Fill(5000);
    for (long h = 1; h <= kHoursPerYear; ++h)
      e.hourarray_dh_demand_gr3[h] = e.hourarray_fixed_dh_supply_gr3[h] + lack;
    const THourlySeries elBefore = e.hourarray_waste_el_gr3;
    RegulateWasteHeatStorage(*m);
    for (long h = 1; h <= kHoursPerYear; ++h)
      ASSERT_LE(e.hourarray_fixed_dh_supply_gr3[h], e.hourarray_dh_demand_gr3[h] + 1e-9) << h;
    // Hour 1, the store empty: the hour's lack and the electricity of the fuel that makes it (0.05 less
    // per unit of fuel, as much as the extra heat).
    EXPECT_NEAR(e.hourarray_fixed_dh_supply_gr3[1], e.hourarray_dh_demand_gr3[1], 1e-9);
    EXPECT_NEAR(elBefore[1] - e.hourarray_waste_el_gr3[1], lack, 1e-9);
  }
}

// The fixed supply holds the waste heat and the heat pump's heat, so in every hour it differs from the
// waste heat plus the heat pump's heat by the same amount with or without the switch that cuts an
// electricity surplus. A heat pump of 2 MW gives back only part of the heat the switch costs: the fixed
// supply then falls by the rest, and no heat is counted that no unit makes.
TEST(WasteHeatStorage, ElectricitySurplusSwitchLowersTheFixedSupplyByTheHeatNoUnitMakes) {
  for (double heatPump : {2.0, 500.0}) {  // MW
    SCOPED_TRACE(heatPump);
    std::unique_ptr<Model> runs[2];
    for (int strategy : {1, 2}) {
      auto m = WasteFixture();
      m->input.input_regulation = strategy;
      m->derived.Waste3_cap_GeoHP = heatPump;
      m->engine.hourarray_RES1.Fill(5000);
      RegulateWasteHeatStorage(*m);
      runs[strategy - 1] = std::move(m);
    }
    const auto& without = runs[0]->engine;
    const auto& with = runs[1]->engine;
    bool cut = false;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double rest = with.hourarray_fixed_dh_supply_gr3[h] - with.hourarray_waste_heat_gr3[h] -
                          with.hourarray_geoth_heat_gr3[h];
      const double restWithout = without.hourarray_fixed_dh_supply_gr3[h] -
                                 without.hourarray_waste_heat_gr3[h] - without.hourarray_geoth_heat_gr3[h];
      ASSERT_NEAR(rest, restWithout, 1e-9) << h;
      ASSERT_NEAR(with.hourarray_fixed_dh_base_gr3[h] - with.hourarray_fixed_dh_supply_gr3[h],
                  without.hourarray_fixed_dh_base_gr3[h] - without.hourarray_fixed_dh_supply_gr3[h], 1e-9)
          << h;
      cut |= with.hourarray_waste_el_gr3[h] < without.hourarray_waste_el_gr3[h] - 1e-9;
    }
    EXPECT_TRUE(cut);
  }
}

struct GtlCase {
  const char* name;
  double sumRsc, fuelM2;
  double ppDrop, boilerDrop;
};

// 1 TWh/year of input (113.8 MW); module 1: fuel 0.5, electricity 0.1, heat 0.3; module 2: electricity
// 0.2, heat 0.35 and the fuel of the case. Power plants at 100 MW, group-3 boilers at 3 MW.
TEST(GasToLiquid, SwitchesToModule2OnlyWhereItSavesFuel) {
  const double avg = 1000000.0 / kHoursPerYear;
  const GtlCase cases[] = {
      {"no plants", 0, 0.45, 0, 0},
      {"no saving", 1, 0.1, 0, 0},
      {"saving", 1, 0.45, 3 / (0.05 * avg) * 0.1 * avg, 3},
  };
  for (const GtlCase& c : cases) {
    auto m = test::MakeTechnicalModel();
    auto& in = m->input;
    auto& e = m->engine;
    m->derived.Sum_RSC = c.sumRsc;
    in.input_RSC_eff_fuel_M1 = 0.5;
    in.input_RSC_eff_elec_M1 = 0.1;
    in.input_RSC_eff_th_M1 = 0.3;
    in.input_RSC_eff_fuel_M2 = c.fuelM2;
    in.input_RSC_eff_elec_M2 = 0.2;
    in.input_RSC_eff_th_M2 = 0.35;
    in.input_eff_pp_el = 0.4;
    in.input_eff_boiler3_th = 0.9;
    e.WasteDistributionBuffer.Fill(1);  // the plants' input, flat over the year
    e.hourarray_pp_el.Fill(100);
    e.hourarray_boiler3_heat.Fill(3);
    e.hourarray_rsc_heat.Fill(c.sumRsc * avg * 0.3);
    e.hourarray_fixed_dh_base_gr3.Fill(40);
    e.hourarray_cshp_el_var.Fill(7);
    e.hourarray_cshp_heat_gr1.Fill(11);
    e.hourarray_chp2_el.Fill(5);
    RegulateGasToLiquidPlants(*m);
    EXPECT_NEAR(100 - e.hourarray_pp_el[9], c.ppDrop, 1e-9) << c.name;
    EXPECT_NEAR(3 - e.hourarray_boiler3_heat[9], c.boilerDrop, 1e-9) << c.name;
    EXPECT_NEAR(e.hourarray_cshp_el_fixed[9], c.ppDrop, 1e-9) << c.name;
    EXPECT_NEAR(e.hourarray_rsc_heat[9], c.sumRsc * avg * 0.3 + c.boilerDrop, 1e-9) << c.name;
    // The sums are rebuilt in every case.
    EXPECT_NEAR(e.hourarray_cshp_el[9], 7 + c.ppDrop, 1e-9) << c.name;
    EXPECT_NEAR(e.hourarray_fixed_dh_supply_gr3[9], 40 + e.hourarray_rsc_heat[9], 1e-9) << c.name;
    EXPECT_NEAR(e.hourarray_fixed_dh_supply[9], 11 + e.hourarray_fixed_dh_supply_gr3[9], 1e-9) << c.name;
    EXPECT_EQ(e.hourarray_chp_el[9], 5) << c.name;
  }
}

// The CHP3 switch never takes heat the plant does not give above its minimum: without CHP3 plants, or
// with CHP3 below its minimum heat, nothing is switched; above it, at most the difference.
TEST(GasToLiquid, TheChp3SwitchStaysBetweenNothingAndWhatThePlantGivesAboveItsMinimum) {
  const double avg = 1000000.0 / kHoursPerYear;
  const double Hh = 0.05 * avg;  // extra heat with the whole input in module 2, MW
  struct Chp3Case {
    double heat;      // CHP3 heat before the step, MW
    double switched;  // heat taken over by module 2, MW
  };
  // Minimum heat 0.5 x 300 / 0.4 = 375 MW.
  for (const Chp3Case c :
       {Chp3Case{0, 0}, Chp3Case{300, 0}, Chp3Case{375, 0}, Chp3Case{377, 2}, Chp3Case{400, Hh}}) {
    SCOPED_TRACE(c.heat);
    auto m = test::MakeTechnicalModel();
    auto& in = m->input;
    auto& e = m->engine;
    m->derived.Sum_RSC = 1;
    in.input_RSC_eff_fuel_M1 = 0.5;
    in.input_RSC_eff_elec_M1 = 0.1;
    in.input_RSC_eff_th_M1 = 0.3;
    in.input_RSC_eff_fuel_M2 = 0.45;
    in.input_RSC_eff_elec_M2 = 0.2;
    in.input_RSC_eff_th_M2 = 0.35;
    in.input_eff_pp_el = 0.4;
    in.input_eff_boiler3_th = 0;  // no boiler switch: only the CHP3 switch
    in.input_eff_chp3_el = 0.4;
    in.input_eff_chp3_th = 0.5;
    in.input_chpgr3_cap_minimum = 300;
    e.WasteDistributionBuffer.Fill(1);
    e.hourarray_pp_el.Fill(100);
    e.hourarray_rsc_heat.Fill(avg * 0.3);
    e.hourarray_rsc_fuel.Fill(avg * 0.5);
    e.hourarray_chp3_heat.Fill(c.heat);
    e.hourarray_chp3_el.Fill(c.heat * 0.4 / 0.5);
    RegulateGasToLiquidPlants(*m);
    EXPECT_NEAR(e.hourarray_chp3_heat[9], c.heat - c.switched, 1e-9);
    EXPECT_NEAR(e.hourarray_chp3_el[9], (c.heat - c.switched) * 0.4 / 0.5, 1e-9);
    EXPECT_NEAR(e.hourarray_rsc_heat[9], avg * 0.3 + c.switched, 1e-9);
    EXPECT_NEAR(e.hourarray_pp_el[9], 100 - c.switched * 2, 1e-9);
    EXPECT_NEAR(e.hourarray_rsc_fuel[9], avg * 0.5 - c.switched / Hh * 0.05 * avg, 1e-9);
  }
}

struct Modules {
  const char* name;
  double fuel1, el1, heat1;  // module 1: output per unit of input
  double fuel2, el2, heat2;  // module 2
};

// Whole runs of the start-up data set with 2 TWh/year of gas-to-liquid input following the district-
// heating profile (its hours from a third to twice the average), technical and market: module 2 with
// less electricity (0.36/0/0.2 against 0.21/0.1/0.1), with less heat (0.45/0.25/0.1 against 0.3/0.2/0.3),
// with more of both (the start-up modules), and each pair in the other order; with the start-up CHP3
// (1500 MW) and with 400 MW, so that the group-3 boilers run in winter. In every hour the plants'
// electricity, heat and fuel, the condensing plants, the group-3 boilers, CHP3 and the group's fixed
// supply are not below 0, and the switch moves one share of the hour's own input, between none and all
// of it: the changes of electricity, heat and fuel are that share times the modules' differences; the
// group's waste heat (report column 41) holds the plants' heat as switched, so that the industrial CHP
// heat of column 40 (the fixed supply less the waste heat and the steam heat pump's heat; none here) stays
// 0. (The switch used to take the average hour's input in every hour: the electricity went to -20 MW,
// the heat and the group's fixed supply to -36 MW, and column 40 showed the heat the switch changed.)
TEST(GasToLiquidRun, TheSwitchNeverTakesMoreThanTheHoursInput) {
  const Modules pairs[] = {
      {"module 2 without electricity", 0.21, 0.1, 0.1, 0.36, 0, 0.2},
      {"module 2 with less heat", 0.3, 0.2, 0.3, 0.45, 0.25, 0.1},
      {"start-up modules", 0.6, 0.1, 0.2, 0.2, 0.2, 0.5},
  };
  int switchingRuns = 0;
  for (const char* regulation : {"No", "New"}) {
    for (const Modules& pair : pairs) {
      for (bool swapped : {false, true}) {
        for (double chp3 : {1500.0, 400.0}) {
          const Modules mo =
              swapped ? Modules{pair.name, pair.fuel2, pair.el2, pair.heat2, pair.fuel1, pair.el1, pair.heat1}
                      : pair;
          SCOPED_TRACE(std::string(regulation) + ", " + mo.name + (swapped ? ", modules swapped" : "") +
                       ", CHP3 " + std::to_string(chp3) + " MW");
          auto m = MakeDefaultModel();
          auto& in = m->input;
          in.Input_Button_Price = regulation;
          in.Filnavn_waste = "Hour_distr-heat.txt";
          in.input_RSC_Biomass = 2;  // TWh/year
          in.input_RSC_eff_fuel_M1 = mo.fuel1;
          in.input_RSC_eff_elec_M1 = mo.el1;
          in.input_RSC_eff_th_M1 = mo.heat1;
          in.input_RSC_eff_fuel_M2 = mo.fuel2;
          in.input_RSC_eff_elec_M2 = mo.el2;
          in.input_RSC_eff_th_M2 = mo.heat2;
          in.input_cap_chp3_el = chp3;
          RunSimulation(*m);
          const auto& e = m->engine;
          const double dF = mo.fuel2 - mo.fuel1, dE = mo.el2 - mo.el1, dH = mo.heat2 - mo.heat1;
          constexpr double kTolerance = 1e-9;
          bool switched = false;
          for (long h = 1; h <= kHoursPerYear; ++h) {
            for (const auto* series :
                 {&e.hourarray_cshp_el_fixed, &e.hourarray_cshp_el, &e.hourarray_rsc_heat,
                  &e.hourarray_rsc_fuel, &e.hourarray_fixed_dh_supply_gr3, &e.hourarray_pp_el,
                  &e.hourarray_boiler3_heat, &e.hourarray_chp3_heat})
              ASSERT_GE((*series)[h], -kTolerance) << "hour " << h;
            // Report column 40, the group's industrial CHP heat (none here): the fixed supply less the waste
            // heat, which holds the plants' heat (column 41), and the steam heat pump's heat.
            ASSERT_NEAR(e.hourarray_fixed_dh_supply_gr3[h] - e.hourarray_waste_heat_gr3[h] -
                            e.hourarray_geoth_heat_gr3[h],
                        0, kTolerance)
                << "hour " << h;
            ASSERT_NEAR(e.hourarray_waste_heat_gr3[h], e.hourarray_rsc_heat[h], kTolerance) << "hour " << h;
            const double input = e.hourarray_rsc_fuel_saved[h] / mo.fuel1;  // the hour's input, MW
            const double share = (e.hourarray_rsc_fuel[h] - e.hourarray_rsc_fuel_saved[h]) / (dF * input);
            ASSERT_GE(share, -kTolerance) << "hour " << h;
            ASSERT_LE(share, 1 + kTolerance) << "hour " << h;
            ASSERT_NEAR(e.hourarray_cshp_el_fixed[h] - e.hourarray_cshp_el_fixed_saved[h], share * dE * input,
                        kTolerance * input)
                << "hour " << h;
            ASSERT_NEAR(e.hourarray_rsc_heat[h] - e.hourarray_rsc_heat_saved[h], share * dH * input,
                        kTolerance * input)
                << "hour " << h;
            switched = switched || share > 0.01;
          }
          if (switched) ++switchingRuns;
        }
      }
    }
  }
  EXPECT_GE(switchingRuns, 6);  // of 24: the bounds are met by plants that switch
}

struct SteamCase {
  const char* name;
  int group;
  int regulation;
  double wave;               // MW of RES1
  double waste, a, b;        // TWh/year of waste; heat and electricity per unit of fuel in normal mode
  double ag, bg, c;          // heat, electricity and steam per unit of fuel in steam mode
  double p1, p2;             // the heat pump's COP on fresh and on stored steam
  double store, loss;        // the steam store, GWh, and its loss, % per hour
  double solar, solarStore;  // with the excess-heat switch: solar heat (TWh/year) and its store (GWh)
};

// Whole technical runs of the start-up data set with much wave power and waste in steam mode, so that
// the plant also switches to steam mode to cut the electricity surplus: the case of 4000 MW of wave power,
// 3 TWh/year of waste and a 50 MWh steam store in group 3, the same with strategy 3, with a heat pump of
// two COPs, in group 2, and with the solar store taking solar heat beyond 60 % of the demand and the
// group's fixed supply beyond the demand (ExcessHeatToSolarStorage), once with a heat pump whose COP on
// fresh steam lies below the heat a unit of steam costs (0.52 / 0.22) while its COP on stored steam lies
// above it. In every hour the steam made is what the fuel switched to steam mode makes (its electricity
// and heat fall by what the modes differ, no more; the plant's heat the solar store takes is not the
// group's waste heat); the steam made equals the heat pump's steam and the store's change (with one COP,
// its heat / COP; with two, the hour's steam splits into fresh and stored steam, neither below 0); the
// store stays within 0 and its size; and the group's fixed supply is not below 0. (The switch used to
// fill the store's room while it burnt fuel for a fraction of that steam: in hour 6547 of the first case
// it made 21 MWh of steam, the heat pump used 69 and the full store stayed full; and with the solar store
// the group-2 fixed supply went to -57 MW.)
TEST(WasteHeatStorageRun, SteamMadeIsSteamUsedAndStored) {
  const SteamCase cases[] = {
      {"group 3", 3, 2, 4000, 3, 0.8, 0.2, 0.5, 0.05, 0.3, 4.5, 4.5, 0.05, 0, 0, 0},
      {"group 3, strategy 3", 3, 3, 4000, 3, 0.8, 0.2, 0.5, 0.05, 0.3, 4.5, 4.5, 0.05, 0, 0, 0},
      {"group 3, two COPs", 3, 2, 4000, 3, 0.8, 0.2, 0.5, 0.05, 0.3, 4, 3, 0.05, 0, 0, 0},
      {"group 3, solar store", 3, 2, 4000, 3, 0.8, 0.2, 0.5, 0.05, 0.3, 4.5, 4.5, 0.05, 0, 2, 5},
      {"group 2", 2, 2, 4000, 3, 0.8, 0.2, 0.5, 0.05, 0.3, 4.5, 4.5, 0.05, 0, 0, 0},
      {"group 2, solar store, fresh steam below its heat", 2, 2, 4523, 2.22, 0.61, 0.251, 0.09, 0.072, 0.22,
       1.34, 3.51, 1.218, 0.191, 2.35, 16.64},
      {"group 2, no heat in normal mode", 2, 2, 4000, 3, 0, 0.2, 0.5, 0.05, 0.3, 4.5, 4.5, 0.05, 0, 0, 0},
  };
  for (const SteamCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MakeDefaultModel();
    auto& in = m->input;
    const bool g3 = c.group == 3;
    in.input_regulation = c.regulation;
    in.input_RES1_capacity = c.wave;
    (g3 ? in.input_Waste3_Waste : in.input_Waste2_Waste) = c.waste;
    (g3 ? in.input_Waste3_Eff_th : in.input_Waste2_Eff_th) = c.a;
    (g3 ? in.input_Waste3_Eff_el : in.input_Waste2_Eff_el) = c.b;
    (g3 ? in.input_Waste3_eff_th_geo : in.input_Waste2_eff_th_geo) = c.ag;
    (g3 ? in.input_Waste3_eff_el_geo : in.input_Waste2_eff_el_geo) = c.bg;
    (g3 ? in.input_Waste3_eff_steam : in.input_Waste2_eff_steam) = c.c;
    (g3 ? in.input_Waste3_cop_GeoHP_steam : in.input_Waste2_cop_GeoHP_steam) = c.p1;
    (g3 ? in.input_Waste3_cop_GeoHP_steamstorage : in.input_Waste2_cop_GeoHP_steamstorage) = c.p2;
    (g3 ? in.input_Waste3_cap_steamstorage : in.input_Waste2_cap_steamstorage) = c.store;
    (g3 ? in.input_Waste3_loss_steamstorage : in.input_Waste2_loss_steamstorage) = c.loss;
    if (c.solar != 0) {
      in.ExcessHeatToSolarStorage = true;
      (g3 ? in.input_solar_ann_gr3 : in.input_solar_ann_gr2) = c.solar;
      (g3 ? in.input_solar_storage_gr3 : in.input_solar_storage_gr2) = c.solarStore;
      (g3 ? in.input_solar_share_gr3 : in.input_solar_share_gr2) = 0.6;
    }
    RunSimulation(*m);
    const auto& e = m->engine;
    const auto& fuel = g3 ? e.hourarray_waste_fuel_gr3 : e.hourarray_waste_fuel_gr2;
    const auto& heat = g3 ? e.hourarray_waste_heat_gr3 : e.hourarray_waste_heat_gr2;
    const auto& el = g3 ? e.hourarray_waste_el_gr3 : e.hourarray_waste_el_gr2;
    const auto& made = g3 ? e.hourarray_geoth_steam_gr3 : e.hourarray_geoth_steam_gr2;
    const auto& pumped = g3 ? e.hourarray_geoth_heat_gr3 : e.hourarray_geoth_heat_gr2;
    const auto& content = g3 ? e.hourarray_geoth_storage_gr3 : e.hourarray_geoth_storage_gr2;
    const auto& fixed = g3 ? e.hourarray_fixed_dh_supply_gr3 : e.hourarray_fixed_dh_supply_gr2;
    const auto& solarStore = g3 ? e.hourarray_sol3_storage : e.hourarray_sol2_storage;
    constexpr double kTolerance = 1e-6;  // MW or MWh
    int switchHours = 0;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double u = (fuel[h] * c.b - el[h]) / (c.b - c.bg);  // fuel in steam mode, MWh
      ASSERT_GE(u, -kTolerance) << "hour " << h;
      ASSERT_LE(u, fuel[h] + kTolerance) << "hour " << h;
      ASSERT_NEAR(made[h], c.c * u, kTolerance) << "hour " << h;
      // The group's waste heat is what the plant makes, less what the solar store takes of it in an hour
      // the store fills (the store's loss is 0 here).
      const double plantHeat = fuel[h] * c.a - (c.a - c.ag) * u;  // MW
      if (c.solar != 0 && (h == 1 || solarStore[h] > solarStore[h - 1] + kTolerance)) {
        ASSERT_LE(heat[h], plantHeat + kTolerance) << "hour " << h;
        ASSERT_GE(heat[h], -kTolerance) << "hour " << h;
      } else {
        ASSERT_NEAR(heat[h], plantHeat, kTolerance) << "hour " << h;
      }
      ASSERT_GE(pumped[h], -kTolerance) << "hour " << h;
      ASSERT_GE(content[h], -kTolerance) << "hour " << h;
      ASSERT_LE(content[h], c.store * 1000 + kTolerance) << "hour " << h;
      ASSERT_GE(fixed[h], -kTolerance) << "hour " << h;
      if (h == 1) continue;  // the content before hour 1 is the first pass's end, not kept
      const double change = content[h] / (1 - c.loss / 100) - content[h - 1];  // before the hour's loss
      const double used = made[h] - change;  // steam the heat pump took, fresh and stored, MWh
      if (c.p1 == c.p2) {
        ASSERT_NEAR(used, pumped[h] / c.p1, kTolerance) << "hour " << h;
      } else {
        const double stored = (pumped[h] - used * c.p1) / (c.p2 - c.p1);  // the part from the store
        ASSERT_GE(stored, -kTolerance) << "hour " << h;
        ASSERT_LE(stored, content[h - 1] + kTolerance) << "hour " << h;
        ASSERT_GE(used - stored, -kTolerance) << "hour " << h;
      }
      if (made[h] > 0 && el[h] < fuel[h] * c.b - kTolerance) ++switchHours;
    }
    EXPECT_GT(switchHours, 0);
    EXPECT_NEAR(AnnualSumTWh(fuel), c.waste, 1e-9);  // TWh/year: the plant burns all its waste
  }
}

// The steam heat pump makes the heat of all the steam it takes, stored and fresh, and never more than
// its capacity, though fresh steam costs waste heat, so that the net heat it adds is less. Whole technical
// runs: group 2 with 3 TWh/year of solar heat, whose noon surplus fills the steam store for the evening
// (one COP, 3.5, on fresh and stored steam; the heat pump 199 MW); group 3 next to gas-to-liquid plants,
// whose heat counts in the group's waste fuel, with COPs of 1.5 and 1.4 (the heat pump 77 MW). In every
// hour the heat pump keeps within its capacity, the group's heat is covered, and (one COP) the steam made
// is the steam used and stored. (The heat pump used to weigh its capacity against the net heat: it ran
// above it in 155 hours, by up to 57 MW, in the first case, and in 7,188 hours, by up to 26 MW, in the
// second.)
TEST(WasteHeatStorageRun, TheSteamHeatPumpKeepsWithinItsCapacity) {
  struct Case {
    const char* name;
    int group;
    void (*setUp)(InputDataSet&);
  };
  const Case cases[] = {
      {"group 2 with solar heat", 2,
       [](InputDataSet& in) {
         in.input_solar_ann_gr2 = 3;
         in.input_Waste2_Waste = 2;
         in.input_Waste2_Eff_el = 0.2;
         in.input_Waste2_eff_th_geo = 0.55;
         in.input_Waste2_eff_steam = 0.25;
         in.input_Waste2_cop_GeoHP_steam = 3.5;
         in.input_Waste2_cop_GeoHP_steamstorage = 3.5;
         in.input_Waste2_cap_steamstorage = 0.03;
       }},
      {"group 3 beside gas-to-liquid plants", 3,
       [](InputDataSet& in) {
         in.input_Waste3_Waste = 1.5;
         in.input_Waste3_Eff_el = 0.2;
         in.input_Waste3_eff_th_geo = 0.6;
         in.input_Waste3_eff_el_geo = 0.15;
         in.input_Waste3_eff_steam = 0.3;
         in.input_Waste3_cop_GeoHP_steam = 1.5;
         in.input_Waste3_cop_GeoHP_steamstorage = 1.4;
         in.input_Waste3_cap_steamstorage = 5;
         in.input_Waste3_loss_steamstorage = 1;
         in.input_RSC_Waste = 1;
         in.input_RSC_Biomass = 1;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto m = MakeDefaultModel();
    c.setUp(m->input);
    RunSimulation(*m);
    EXPECT_TRUE(test::SteamHeatPumpsWithinTheirCapacity(*m));
    EXPECT_TRUE(test::SteamIsMadeAsItIsUsedAndStored(*m));
    EXPECT_TRUE(test::DistrictHeatIsCovered(*m));
    // The heat pump reaches its capacity in some hours.
    const auto& e = m->engine;
    const THourlySeries& heat = c.group == 2 ? e.hourarray_geoth_heat_gr2 : e.hourarray_geoth_heat_gr3;
    const double capacity = c.group == 2 ? m->derived.Waste2_cap_GeoHP : m->derived.Waste3_cap_GeoHP;
    ASSERT_GT(capacity, 0);
    int hoursAtCapacity = 0;
    for (int h = 1; h <= kHoursPerYear; ++h)
      if (heat[h] > capacity - test::kHourTolerance) ++hoursAtCapacity;
    EXPECT_GT(hoursAtCapacity, 0);
  }
}

}  // namespace
}  // namespace zv
