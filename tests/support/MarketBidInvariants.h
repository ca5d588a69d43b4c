// What the bids of the market's flexible demands ask of the finished run: an electric boiler, heat pump or
// electrolyser of district-heating groups 2 and 3 buys electricity only in hours whose final price lies at
// or below its bid, unless a rule of its own runs it there.
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/core/Model.h"
#include "support/HourlyInvariants.h"

namespace zv::test {

// Price-taker markets (a price without response: `input_depend_fac` or the basic price level 0), in hours
// priced within the line (the final in-market price is the system price, at least 0): no electric boiler,
// heat pump or electrolyser of groups 2 and 3 runs where that price lies above its bid. Left out, each by
// a rule that runs the unit there:
// - the electric boilers and heat pumps in hours with critical excess before the market, which they take
//   on top of their bids, and every unit in hours with critical excess after it, where the critical-excess
//   measures run them;
// - the group-3 heat pumps and the electrolysers beside CHP plants of their group, to which the paired
//   steps that may lower the plants hand the plants' heat by the pair's bid and the export room (the
//   group-2 heat pumps' pair only raises the plants);
// - hours priced at the line or beyond it, whose price a unit set there after the flexible demands had
//   bid;
// - markets whose price responds to the need: a demand meets its bid against the need it saw when it
//   bid, which the pass's producers then move.
// MW, money/MWh.
inline ::testing::AssertionResult FlexibleDemandsRunOnlyAtOrBelowTheirBids(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  if (in.Input_Button_Price != "New") return ::testing::AssertionSuccess();
  if (in.input_depend_fac != 0 && in.input_import_bottleneck_addprice_factor != 0)
    return ::testing::AssertionSuccess();
  struct Unit {
    const char* name;
    const THourlySeries& el;  // MW electricity (an electric boiler's heat is its electricity)
    double bid;
    bool takesCriticalExcess;
    bool paired;  // partner of its group's CHP plants
  };
  const Unit units[] = {
      {"electric boiler 2", e.hourarray_eh2_heat, e.B2EP2_price, true, false},
      {"electric boiler 3", e.hourarray_eh3_heat, e.B3EP3_price, true, false},
      {"heat pump 2", e.hourarray_hp2_el, e.B2HP2_price, true, false},
      {"heat pump 3", e.hourarray_hp3_el, e.B3HP3_price, true, in.input_cap_chp3_el > 0},
      {"electrolyser 2", e.hourarray_elt2_el, e.B2ELT2_price, false, in.input_cap_chp2_el > 0},
      {"electrolyser 3", e.hourarray_elt3_el, e.B3ELT3_price, false, in.input_cap_chp3_el > 0},
  };
  for (const Unit& u : units) {
    if (u.paired) continue;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double price = e.hourarray_inmarket_price[h];
      if (!(u.el[h] > kHourTolerance) || !(price > u.bid + 1e-6)) continue;
      if (price != std::max(e.hourarray_system_price[h], 0.0)) continue;  // priced at the line
      if (u.takesCriticalExcess && e.MarketCriticalExcess[h] > 0) continue;
      if (e.hourarray_KEOL_unregulated[h] > 0) continue;  // the critical-excess measures' hours
      return ::testing::AssertionFailure()
             << u.name << ", hour " << h << ": " << u.el[h] << " MW at a price of " << price
             << ", above its bid of " << u.bid << " (import " << e.hourarray_import[h] << " MW, export "
             << e.hourarray_export[h] << " MW, line " << in.input_max_imp_exp << " MW)";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
