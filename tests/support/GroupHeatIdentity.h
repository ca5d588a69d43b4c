// The heat of district-heating groups 2 and 3 with their stores in every hour of a whole run:
//   demand = the group's units + store given - store taken + heat missing - surplus,
// where a store gives no more than its group's units lack and takes no more than they make beyond the
// demand, so that heat leaves a store only into demand and enters it only from heat no demand took; the
// CHP plants the store works keep within their thermal capacity; a store in a group without demand
// changes nothing; and the solar stores of groups 1-3 give heat only into hours their group lacks.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "engine/RunDriver.h"
#include "engine/core/Model.h"
#include "support/EngineSeriesDifference.h"
#include "support/HourlyInvariants.h"

namespace zv::test {

// The content of a group's store before hour 1 (MWh) where a run keeps it: none in a group without a
// store, the start content of group 3's store in the technical regulation. Elsewhere the content before
// hour 1 is that of a year the series do not hold: NaN.
inline double ContentBeforeTheYear(const Model& m, int group) {
  const auto& in = m.input;
  const double size = (group == 2 ? in.input_storage_gr2_cap : in.input_storage_gr3_cap) * 1000;
  if (!(size > 0)) return 0;
  if (group == 3 && in.Input_Button_Price != "New") return m.engine.ThermalStorageStartGr3;
  return std::numeric_limits<double>::quiet_NaN();
}

// One hour of a group: `lack` > 0 is the demand the group's units leave, < 0 the heat they make beyond
// it ("Balance2 Heat" or "Balance3 Heat"); `stored` is what the store took (> 0) or gave (< 0) in the
// hour ("Storage2 Heat" or "Storage3 Heat" against the hour before; the stores of these groups lose
// nothing). Both MW.
struct GroupHour {
  double lack;
  double stored;
};

inline ::testing::AssertionResult StoreHourWithinItsGroupsHeat(int group, int h, const GroupHour& g) {
  const double given = std::max(-g.stored, 0.0), taken = std::max(g.stored, 0.0);
  const double unitsLack = std::max(g.lack, 0.0), unitsSurplus = std::max(-g.lack, 0.0);
  // What the store leaves: heat missing (> 0) or made beyond the demand and the store (< 0).
  const double rest = g.lack - given + taken;
  auto failure = [&](const char* what) {
    return ::testing::AssertionFailure()
           << "group " << group << ", hour " << h << ": " << what << " (units lack " << g.lack
           << " MW, the store gives " << given << " and takes " << taken
           << " MW; missing - surplus = " << rest << " MW)";
  };
  if (std::isnan(g.lack) || std::isnan(g.stored)) return failure("no number");
  if (given > unitsLack + kHourTolerance) return failure("the store gives more than the units lack");
  if (taken > unitsSurplus + kHourTolerance)
    return failure("the store takes more than the units make beyond the demand");
  return ::testing::AssertionSuccess();
}

// Every hour of groups 2 and 3; hour 1 where the content before it is known.
inline ::testing::AssertionResult GroupHeatWithItsStoreBalances(const Model& m) {
  const auto& e = m.engine;
  for (int group = 2; group <= 3; ++group) {
    const THourlySeries& balance = group == 2 ? e.hourarray_balance2_heat : e.hourarray_balance3_heat;
    const THourlySeries& store = group == 2 ? e.hourarray_storage2_heat : e.hourarray_storage3_heat;
    const double before = ContentBeforeTheYear(m, group);
    for (int h = std::isnan(before) ? 2 : 1; h <= kHoursPerYear; ++h) {
      const GroupHour g{balance[h], store[h] - (h == 1 ? before : store[h - 1])};
      if (auto r = StoreHourWithinItsGroupsHeat(group, h, g); !r) return r;
    }
  }
  return ::testing::AssertionSuccess();
}

// MW group 1, 2 or 3 makes in hour h beyond its demand and what its heat store took (0 where it lacks
// heat). Group 1 has solar heat, fixed supply and boilers only; groups 2 and 3 as `HeatOfGroup` reads them.
inline double SurplusOfGroup(const Model& m, int group, int h) {
  const auto& e = m.engine;
  if (group == 1)
    return std::max(e.hourarray_solar1_heat[h] + e.hourarray_cshp_heat_gr1[h] + e.hourarray_boiler1_heat[h] -
                        e.hourarray_dh_demand_gr1[h],
                    0.0);
  return std::max(-HeatOfGroup(m, group, h).missing, 0.0);
}

// The solar stores of groups 1-3 give heat only into hours their group lacks: never while the group makes
// heat beyond its demand and what its heat store takes, where the stored heat would be thrown away (or
// made twice by the units beside it). What a store gave is what it held after the last hour's loss less
// what it holds now (MWh in the hour, so MW); hour 1 starts from a year the series do not hold.
inline ::testing::AssertionResult SolarStoresGiveOnlyWhereTheirGroupLacksHeat(const Model& m) {
  const auto& e = m.engine;
  const auto& in = m.input;
  struct Store {
    const THourlySeries& content;  // MWh
    double lossPercent;            // of the content, every hour
  };
  const Store stores[] = {{e.hourarray_sol1_storage, in.input_solar_loss_gr1},
                          {e.hourarray_sol2_storage, in.input_solar_loss_gr2},
                          {e.hourarray_sol3_storage, in.input_solar_loss_gr3}};
  for (int group = 1; group <= 3; ++group) {
    const Store& s = stores[group - 1];
    for (int h = 2; h <= kHoursPerYear; ++h) {
      const double given = s.content[h - 1] * (1 - s.lossPercent / 100) - s.content[h];
      if (!(given > kHourTolerance)) continue;
      const double surplus = SurplusOfGroup(m, group, h);
      if (!(surplus <= kHourTolerance))
        return ::testing::AssertionFailure()
               << "solar store " << group << ", hour " << h << ": gives " << given << " MW while group "
               << group << " makes " << surplus << " MW beyond its demand and its heat store's take";
    }
  }
  return ::testing::AssertionSuccess();
}

// The CHP plants of groups 2 and 3 never make more heat than their thermal capacity (derived from the
// efficiencies or entered by hand), the heat a store adds to them included, in the technical regulation
// and the market alike.
inline ::testing::AssertionResult ChpWithinTheirThermalCapacity(const Model& m) {
  for (int group = 2; group <= 3; ++group) {
    const THourlySeries& heat = group == 2 ? m.engine.hourarray_chp2_heat : m.engine.hourarray_chp3_heat;
    const double capacity = group == 2 ? m.derived.ThermalCapChp2 : m.derived.ThermalCapChp3;  // MW heat
    for (int h = 1; h <= kHoursPerYear; ++h)
      if (!(heat[h] <= capacity + kHourTolerance))
        return ::testing::AssertionFailure()
               << "group " << group << ", hour " << h << ": CHP makes " << heat[h]
               << " MW of heat, its thermal capacity is " << capacity << " MW";
  }
  return ::testing::AssertionSuccess();
}

// Whether group 2 or 3 has no district-heating demand in any hour of the run.
inline bool GroupWithoutDemand(const Model& m, int group) {
  const THourlySeries& demand =
      group == 2 ? m.engine.hourarray_dh_demand_gr2 : m.engine.hourarray_dh_demand_gr3;
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (demand[h] != 0) return false;
  return true;
}

// A store of group 2 or 3 in a group without demand in any hour changes nothing: the run of the same
// data set (`sameDataSet` makes it afresh) with such stores of size 0 gives every series and record bit
// for bit, the stores' content series included.
template <class MakeDataSet>
::testing::AssertionResult StoresWithoutDemandChangeNothing(const Model& ran, MakeDataSet sameDataSet) {
  const auto& in = ran.input;
  const bool idle2 = in.input_storage_gr2_cap != 0 && GroupWithoutDemand(ran, 2);
  const bool idle3 = in.input_storage_gr3_cap != 0 && GroupWithoutDemand(ran, 3);
  if (!idle2 && !idle3) return ::testing::AssertionSuccess();
  std::unique_ptr<Model> without = sameDataSet();
  if (idle2) without->input.input_storage_gr2_cap = 0;
  if (idle3) without->input.input_storage_gr3_cap = 0;
  RunSimulation(*without);
  const std::string difference = FirstDifference(ran.engine, without->engine);
  if (difference.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "a store in a group without demand (group" << (idle2 ? " 2" : "")
                                       << (idle3 ? " 3" : "") << ") changes " << difference;
}

}  // namespace zv::test
