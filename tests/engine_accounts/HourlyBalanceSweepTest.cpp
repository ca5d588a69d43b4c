// Generated data sets with district heating in all three groups and most of what heats it or takes its
// heat (heat stores, CHP, boilers from none to ample, heat pumps, electric boilers, gas-to-liquid plants
// with heat, waste plants with steam mode, industrial CHP, solar heat), next to CSP, pumped hydro with a
// year-end level, wind, solar and electricity stores, run in the technical regulation with each strategy
// and in the market: every hour of every run keeps its heat balances (heat missing only where the
// group's boilers run at their capacity), its units' capacities, its stores' bounds and its signs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/RunDriver.h"
#include "engine_market/GeneratedMarketDataSets.h"
#include "support/DefaultModel.h"
#include "support/HourlyInvariants.h"

namespace zv {
namespace {

using test::Draw;

struct Regulation {
  const char* name;
  const char* price;  // Input_Button_Price
  int strategy;       // input_regulation
};

constexpr Regulation kRegulations[] = {
    {"strategy 1", "No", 1}, {"strategy 2", "No", 2},        {"strategy 3", "No", 3},
    {"strategy 4", "No", 4}, {"price thresholds", "Yes", 2}, {"market", "New", 1},
};

constexpr int kDataSetsPerRegulation = 12;

// Group boilers from none to ample (MW heat). Ample boilers leave no hour short of heat; smaller ones
// leave the winter's peak hours short, where every later unit must cover the shortfall before it takes
// boiler heat.
double BoilerCapacity(Draw& draw) {
  const double u = draw.Unit();
  if (u < 0.25) return 20000;
  if (u < 0.35) return 0;
  return draw.Between(100, 3000);
}

void GenerateWholeSystem(Model& m, Draw& draw, const Regulation& regulation) {
  auto& in = m.input;
  in.Input_Button_Price = regulation.price;
  in.input_regulation = regulation.strategy;
  in.input_depend_fac = draw.Chance(0.6) ? draw.Between(0.001, 0.05) : 0;
  if (draw.Chance(0.3)) in.input_keol_reg = draw.Chance(0.5) ? "2" : "123";

  // District heating in all three groups.
  in.input_dh_ann_gr1 = draw.Between(0.5, 3);
  in.input_dh_ann_gr2 = draw.Between(3, 15);
  in.input_dh_ann_gr3 = draw.Between(3, 15);
  in.input_storage_gr2_cap = draw.Store();
  in.input_storage_gr3_cap = draw.Store();
  in.Input_ThermalStorageRegulationGr2 = draw.Chance(0.5) ? "Seasonal" : "Weekly";
  in.Input_ThermalStorageRegulationGr3 = draw.Chance(0.5) ? "Seasonal" : "Weekly";
  in.input_cap_chp2_el = draw.Chance(0.85) ? draw.Between(100, 2000) : 0;
  in.input_cap_chp3_el = draw.Chance(0.85) ? draw.Between(100, 2500) : 0;
  in.input_eff_chp2_el = draw.Between(0.25, 0.45);
  in.input_eff_chp2_th = draw.Between(0.4, 0.55);
  in.input_eff_chp3_el = draw.Between(0.25, 0.45);
  in.input_eff_chp3_th = draw.Between(0.4, 0.55);
  // Now and then a group's CHP without efficiency: no plants, but the group's store still runs.
  if (draw.Chance(0.1)) in.input_eff_chp2_el = 0;
  if (draw.Chance(0.1)) in.input_eff_chp3_el = 0;
  in.input_chpgr3_cap_minimum = draw.Chance(0.4) ? draw.Between(0, 0.3 * in.input_cap_chp3_el) : 0;
  in.input_cap_boiler2_th = BoilerCapacity(draw);
  in.input_cap_boiler3_th = BoilerCapacity(draw);
  in.input_cap_hp2_el = draw.Chance(0.7) ? draw.Between(0, 800) : 0;
  in.input_cap_hp3_el = draw.Chance(0.7) ? draw.Between(0, 800) : 0;
  in.input_eff_hp2_cop = draw.Chance(0.15) ? 1 : draw.Between(2.5, 4);
  in.input_eff_hp3_cop = draw.Between(2.5, 4);
  in.input_eh2 = draw.Chance(0.5) ? draw.Between(0, 400) : 0;
  in.input_eh3 = draw.Chance(0.5) ? draw.Between(0, 400) : 0;
  in.Input_IncludeEB2 = draw.Chance(0.5) ? "Yes" : "No";
  in.Input_IncludeEB3 = draw.Chance(0.5) ? "Yes" : "No";
  in.input_cap_elt2_el = draw.Chance(0.2) ? draw.Between(0, 200) : 0;
  in.input_cap_elt3_el = draw.Chance(0.2) ? draw.Between(0, 200) : 0;
  in.input_solar_ann_gr1 = draw.Chance(0.3) ? draw.Between(0, 0.5) : 0;
  in.input_solar_ann_gr2 = draw.Chance(0.4) ? draw.Between(0, 3) : 0;
  in.input_solar_ann_gr3 = draw.Chance(0.4) ? draw.Between(0, 3) : 0;

  // Industrial CHP in every group.
  in.input_cshp_th_gr1 = draw.Chance(0.3) ? draw.Between(0, 1) : 0;
  in.input_cshp_th_gr2 = draw.Chance(0.4) ? draw.Between(0, 5) : 0;
  in.input_cshp_th_gr3 = draw.Chance(0.4) ? draw.Between(0, 5) : 0;
  in.input_cshp_el_gr2 = draw.Chance(0.4) ? draw.Between(0, 2) : 0;
  in.Filnavn_cshp = draw.Chance(0.5) ? "const.txt" : "Hour_cshpel.txt";

  // Gas-to-liquid plants giving heat to group 3, on a flat or a varying fuel input; module 2 may make
  // less electricity or heat than module 1.
  if (draw.Chance(0.5)) {
    (draw.Chance(0.5) ? in.input_RSC_Waste : in.input_RSC_Biomass) = draw.Between(1, 5);
    in.Filnavn_waste = draw.Chance(0.5) ? "const.txt" : "Hour_distr-heat.txt";
    in.input_RSC_eff_fuel_M1 = draw.Between(0.2, 0.6);
    in.input_RSC_eff_elec_M1 = draw.Between(0.05, 0.25);
    in.input_RSC_eff_th_M1 = draw.Between(0.1, 0.3);
    in.input_RSC_eff_fuel_M2 = draw.Between(0.1, 0.5);
    in.input_RSC_eff_elec_M2 = draw.Between(0, 0.3);
    in.input_RSC_eff_th_M2 = draw.Between(0.05, 0.5);
  }

  // Waste plants in groups 2 and 3, with steam mode and a steam store. The steam heat pump has one COP
  // for fresh and stored steam, so the steam it uses can be read from its heat.
  for (int group = 2; group <= 3; ++group) {
    if (!draw.Chance(0.5)) continue;
    const bool two = group == 2;
    const double cop = draw.Between(3, 5);
    (two ? in.input_Waste2_Waste : in.input_Waste3_Waste) = draw.Between(1, 4);
    (two ? in.input_Waste2_Eff_el : in.input_Waste3_Eff_el) = draw.Between(0.15, 0.25);
    (two ? in.input_Waste2_eff_th_geo : in.input_Waste3_eff_th_geo) = draw.Between(0.4, 0.6);
    (two ? in.input_Waste2_eff_el_geo : in.input_Waste3_eff_el_geo) = draw.Between(0, 0.1);
    (two ? in.input_Waste2_eff_steam : in.input_Waste3_eff_steam) =
        draw.Chance(0.7) ? draw.Between(0.2, 0.3) : 0;
    (two ? in.input_Waste2_cop_GeoHP_steam : in.input_Waste3_cop_GeoHP_steam) = cop;
    (two ? in.input_Waste2_cop_GeoHP_steamstorage : in.input_Waste3_cop_GeoHP_steamstorage) = cop;
    (two ? in.input_Waste2_cap_steamstorage : in.input_Waste3_cap_steamstorage) = draw.Between(0, 0.1);
    (two ? in.input_Waste2_loss_steamstorage : in.input_Waste3_loss_steamstorage) = draw.Between(0, 1);
  }

  // Electricity: wind, solar, CSP, hydro with a pump and a year-end level, electricity stores.
  in.input_RES1_capacity = draw.Between(1000, 6000);
  in.input_RES3_capacity = draw.Chance(0.5) ? draw.Between(0, 3000) : 0;
  if (draw.Chance(0.4)) {
    in.Input_CSP_Solar = draw.Between(0.5, 3);
    in.Input_CSP_Storage_cap = draw.Between(0.5, 10);
    in.Input_CSP_Power_cap = draw.Between(50, 200);
    in.Input_CSP_Power_eff = draw.Between(0.3, 0.4);
    in.Input_CSP_Storage_eff = draw.Between(0.1, 1);
  }
  if (draw.Chance(0.5)) {
    in.input_hydro_cap = draw.Between(200, 1000);
    in.input_hydro_eff = draw.Between(0.8, 0.9);
    in.input_hydro_watersupply = draw.Between(0.5, 4);
    in.input_hydro_storage = draw.Chance(0.5) ? draw.Between(2, 50) : draw.Between(200, 8000);
    if (draw.Chance(0.6)) {
      in.input_hydro_pump_cap = draw.Between(100, 1500);
      in.input_hydro_pump_eff = draw.Between(0.7, 0.9);
    }
    if (draw.Chance(0.4)) {  // a year-end level the inflow may not reach
      m.form.button("HydroPowerContentButton").Caption = "On";
      in.input_HydroPowerStorageYearBegin = draw.Between(0.02, 0.8);
      in.input_HydroPowerStorageYearEnd = draw.Between(0.2, 0.99);
    }
  }
  if (draw.Chance(0.3)) {
    in.input_cap_pump_el = draw.Between(100, 1000);
    in.input_cap_turbine_el = draw.Between(100, 1000);
    in.input_storage_pump_cap = draw.Between(1, 20);
  }
}

// Runs every generated data set once and gives each run to `check`, which names what the run broke.
template <typename Check>
void SweepRuns(Check check) {
  std::uint64_t seed = 1;
  for (const Regulation& regulation : kRegulations) {
    for (int i = 0; i < kDataSetsPerRegulation; ++i, ++seed) {
      Draw draw(seed);
      auto m = MakeDefaultModel();
      GenerateWholeSystem(*m, draw, regulation);
      RunSimulation(*m);
      check(*m, std::string(regulation.name) + ", data set " + std::to_string(seed));
    }
  }
}

// Whether heat is missing in some hour of group 2 or 3: the run's boilers are too small somewhere.
bool SomeHeatIsMissing(const Model& m) {
  for (int group = 2; group <= 3; ++group)
    for (int h = 2; h <= kHoursPerYear; ++h)
      if (test::HeatOfGroup(m, group, h).missing > test::kHourTolerance) return true;
  return false;
}

// Heat missing only where the boilers run at their capacity, boilers within it, stores within their
// sizes, no unit below 0.
// Enough runs miss heat somewhere for the first check to bite.
TEST(HourlyBalanceSweep, EveryRunCoversItsHeatAndKeepsItsStoresAndSigns) {
  int runsMissingHeat = 0;
  SweepRuns([&](const Model& m, const std::string& name) {
    EXPECT_TRUE(test::DistrictHeatIsCovered(m)) << name;
    EXPECT_TRUE(test::BoilersWithinTheirCapacity(m)) << name;
    EXPECT_TRUE(test::HeatAndWaterStoresWithinTheirSizes(m)) << name;
    EXPECT_TRUE(test::ElectricityStoresWithinTheirSizes(m)) << name;
    EXPECT_TRUE(test::HeatAndPowerUnitsNeverBelowZero(m)) << name;
    if (SomeHeatIsMissing(m)) ++runsMissingHeat;
  });
  EXPECT_GE(runsMissingHeat, 10);
}

// The fixed supply and the gas-to-liquid, industrial CHP and hydro plants never below 0, pumped hydro
// pumping or generating in an hour, the waste plants' steam made as it is used and stored, and their
// steam heat pumps within their capacity.
TEST(HourlyBalanceSweep, EveryRunKeepsItsSupplyAboveZeroPumpsOrGeneratesAndBalancesItsSteam) {
  SweepRuns([](const Model& m, const std::string& name) {
    EXPECT_TRUE(test::FixedSupplyAndPlantsNeverBelowZero(m)) << name;
    EXPECT_TRUE(test::PumpedHydroPumpsOrGenerates(m)) << name;
    EXPECT_TRUE(test::SteamIsMadeAsItIsUsedAndStored(m)) << name;
    EXPECT_TRUE(test::SteamHeatPumpsWithinTheirCapacity(m)) << name;
  });
}

}  // namespace
}  // namespace zv
