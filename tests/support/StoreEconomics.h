// What the market's stores pay and earn over a year: a store that buys electricity to sell it again buys
// no dearer than it sells.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Model.h"

namespace zv::test {

// Per store (the vehicles' batteries, electricity stores 1 and 2, the hydro plant with its pump), the mean
// in-market price of its charge over the year, each hour weighted by what it took, is no higher than that
// of its sale to the grid. A store that takes or gives nothing passes. money/MWh.
inline ::testing::AssertionResult NoStoreBuysDearerThanItSells(const Model& m) {
  const auto& e = m.engine;
  struct Store {
    const char* name;
    const THourlySeries& charge;  // MW
    const THourlySeries& sale;    // MW
  };
  const Store stores[] = {{"the vehicles", e.hourarray_v2g_charge, e.hourarray_v2g_discharge},
                          {"store 1", e.hourarray_pump_el, e.hourarray_turbine_el},
                          {"store 2", e.hourarray_pump2_el, e.hourarray_turbine2_el},
                          {"the hydro plant", e.hourarray_hydro_pump, e.hourarray_hydro_el}};
  for (const Store& s : stores) {
    double bought = 0, paid = 0, sold = 0, earned = 0;  // MWh and money
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double price = e.hourarray_inmarket_price[h];
      bought += s.charge[h];
      paid += s.charge[h] * price;
      sold += s.sale[h];
      earned += s.sale[h] * price;
    }
    if (!(bought > 0) || !(sold > 0)) continue;
    if (paid / bought > earned / sold)
      return ::testing::AssertionFailure()
             << s.name << ": " << bought / 1e6 << " TWh bought at " << paid / bought << " a MWh, "
             << sold / 1e6 << " TWh sold at " << earned / sold;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
