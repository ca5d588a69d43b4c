// What the condensing power plants PP and PP2 make together in every hour of a whole run: what the steps
// asked of them (the series the dispatch and every later step that moves both write), never more; less only
// where PP2 runs at its capacity beside what PP has room for, the rest being left to import. A split that
// handed PP2 the room below 0 that CHP3 leaves beside PP would make electricity nobody asked for.
#pragma once

#include <gtest/gtest.h>

#include "engine/core/Model.h"
#include "engine_market/GeneratedMarketDataSets.h"
#include "support/HourlyInvariants.h"

namespace zv::test {

// Now and then a system whose CHP3 exceeds its PP1, beside a PP2. The run commands cut CHP3 to PP1 before a
// run; the engine, run directly, takes the capacities as they stand, so its split meets hours in which
// CHP3 leaves PP no room. Draws after everything else, so that the other values of a seed stay.
inline void SometimesChp3AbovePp1(InputDataSet& in, Draw& draw) {
  if (!draw.Chance(0.15) || !(in.input_cap_chp3_el > 0)) return;
  in.input_cap_pp_el = in.input_cap_chp3_el * draw.Between(0.2, 0.9);  // MW
  if (!(in.input_cap_pp2_el > 0)) in.input_cap_pp2_el = draw.Between(100, 2000);
}

// Names the first hour whose plants make more than they were asked, or less while PP2 has room. MW.
inline ::testing::AssertionResult PowerPlantsMakeWhatTheDispatchAsked(const Model& m) {
  const auto& e = m.engine;
  const double capacity2 = m.input.input_cap_pp2_el;  // MW
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double made = e.hourarray_pp_el[h] + e.hourarray_pp2_el[h];
    const double asked = e.PowerPlantsAsked[h];
    const bool more = made > asked + kHourTolerance;
    const bool lessBesideRoom =
        made < asked - kHourTolerance && e.hourarray_pp2_el[h] < capacity2 - kHourTolerance;
    if (more || lessBesideRoom)
      return ::testing::AssertionFailure()
             << "hour " << h << ": PP " << e.hourarray_pp_el[h] << " MW + PP2 " << e.hourarray_pp2_el[h]
             << " MW (capacity " << capacity2 << " MW) where " << asked << " MW were asked; CHP3 "
             << e.hourarray_chp3_el[h] << " MW beside PP of " << m.input.input_cap_pp_el << " MW";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
