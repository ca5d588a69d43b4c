// What the district heat of groups 2 and 3 keeps in every hour beside its balances: in the market the
// group heat pumps make no more than their share of the group's demand; in the market and beside the
// technical regulation's seasonal stores no group makes heat beyond its demand while its heat store has
// room; in every regulation the waste plants' steam mode adds heat only where its group lacks some.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Model.h"
#include "engine/heat/HeatStoreSize.h"
#include "support/GroupHeatIdentity.h"
#include "support/HourlyInvariants.h"

namespace zv::test {

// The market: the heat pumps of groups 2 and 3 make at most `input_hp_maxload2` / `input_hp_maxload` of
// the group's demand in the hour (the temperature the plants can deliver limits them, as in the technical
// regulation).
inline ::testing::AssertionResult HeatPumpsWithinTheirShareOfDemand(const Model& m) {
  const auto& in = m.input;
  if (in.Input_Button_Price != "New") return ::testing::AssertionSuccess();
  const auto& e = m.engine;
  for (int group = 2; group <= 3; ++group) {
    const bool two = group == 2;
    const THourlySeries& heat = two ? e.hourarray_hp2_heat : e.hourarray_hp3_heat;
    const THourlySeries& demand = two ? e.hourarray_dh_demand_gr2 : e.hourarray_dh_demand_gr3;
    const double share = two ? in.input_hp_maxload2 : in.input_hp_maxload;
    for (int h = 1; h <= kHoursPerYear; ++h)
      if (!(heat[h] <= share * demand[h] + kHourTolerance))
        return ::testing::AssertionFailure()
               << "group " << group << ", hour " << h << ": the heat pumps make " << heat[h]
               << " MW of a demand of " << demand[h] << " MW, beyond their share of " << share;
  }
  return ::testing::AssertionSuccess();
}

// The market and the technical regulation's seasonal stores: where group 2 or 3 makes heat beyond its
// demand and what its store takes, the store is full (a group without a store, or without demand, has none
// to fill). Heat a store with room lets go is thrown away, and its group's boilers make it again in a later
// hour. Hour 1 starts from a year the series do not hold. The technical weekly strategy is left out: by
// its rule it balances each window's charges against the discharges of the same window and cuts the
// charges (the heat beyond the demand among them) to what those give back, so it lets heat go beside room
// wherever a window has more heat than uses for it; it plans no heat from one window into the next, which
// is what the seasonal strategy is for. (The group-2 weekly step has no charge of the supply beyond the
// demand at all.) Nor does a
// seasonal store check the hours after its group's electric boilers first made heat: the line guard at the
// end of the regulation (`KeepElectricBoilersWithinTheLine`) takes back heat they put into the store on
// import beyond the line, and the store then holds less than the regulation left it for the rest of the
// year: room its regulation never saw, beside heat beyond the demand it had found a full store for.
inline ::testing::AssertionResult NoSurplusBesideAStoreWithRoom(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const bool market = in.Input_Button_Price == "New";
  for (int group = 2; group <= 3; ++group) {
    const bool two = group == 2;
    const auto& strategy = two ? in.Input_ThermalStorageRegulationGr2 : in.Input_ThermalStorageRegulationGr3;
    if (!market && strategy != "Seasonal") continue;
    const THourlySeries& content = two ? e.hourarray_storage2_heat : e.hourarray_storage3_heat;
    const double size = HeatStoreSize(two ? in.input_storage_gr2_cap : in.input_storage_gr3_cap,
                                      two ? e.hourarray_dh_demand_gr2 : e.hourarray_dh_demand_gr3);  // MWh
    const THourlySeries& electricBoilers = two ? e.hourarray_eh2_heat : e.hourarray_eh3_heat;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      if (!market && electricBoilers[h] > 0) break;
      if (h == 1) continue;
      const double surplus = SurplusOfGroup(m, group, h);
      if (surplus > kHourTolerance && content[h] < size - kHourTolerance)
        return ::testing::AssertionFailure() << "group " << group << ", hour " << h << ": " << surplus
                                             << " MW made beyond the demand beside a store of " << content[h]
                                             << " MWh, " << size - content[h] << " MWh below its size";
    }
  }
  return ::testing::AssertionSuccess();
}

// Every regulation: the waste plants of groups 2 and 3 make more heat than their normal mode gives (a steam
// mode of the higher heat efficiency) only in hours their group lacks heat, never beside heat made beyond
// the demand and what the group's store takes. Group 3's waste heat holds the gas-to-liquid plants' heat
// too, and its fuel series that heat over the plants' thermal efficiency; both are taken out.
inline ::testing::AssertionResult WasteSteamModeAddsHeatOnlyWhereItsGroupLacksSome(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  for (int group = 2; group <= 3; ++group) {
    const bool two = group == 2;
    const THourlySeries& heat = two ? e.hourarray_waste_heat_gr2 : e.hourarray_waste_heat_gr3;
    const THourlySeries& fuel = two ? e.hourarray_waste_fuel_gr2 : e.hourarray_waste_fuel_gr3;
    const double normal = two ? in.input_Waste2_Eff_th : in.input_Waste3_Eff_th;  // heat per unit of fuel
    const bool storeKnown = (two ? in.input_storage_gr2_cap : in.input_storage_gr3_cap) <= 0;
    for (int h = storeKnown ? 1 : 2; h <= kHoursPerYear; ++h) {
      double made = heat[h], normalHeat = normal * fuel[h];  // MW
      if (!two) {
        made -= e.hourarray_rsc_heat[h];
        if (normal != 0) normalHeat -= e.hourarray_rsc_heat_saved[h];
      }
      const double added = made - normalHeat;
      if (!(added > kHourTolerance)) continue;
      const double surplus = SurplusOfGroup(m, group, h);
      if (surplus > kHourTolerance)
        return ::testing::AssertionFailure() << "group " << group << ", hour " << h << ": steam mode adds "
                                             << added << " MW of waste heat while the group makes " << surplus
                                             << " MW beyond its demand and its store's take";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
