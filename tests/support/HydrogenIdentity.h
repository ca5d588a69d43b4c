// The hydrogen of the transport and the micro-CHP electrolyser with its store in every hour of a whole
// run:
//   electricity x efficiency = hydrogen demand served + store gained,
// from the store's start content before hour 1; hydrogen demand the electrolyser could not meet stays in
// the store as content below 0, so no hydrogen is made from nothing or lost.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Model.h"
#include "support/HourlyInvariants.h"

namespace zv::test {

// Names the first hour whose hydrogen does not balance. MWh.
inline ::testing::AssertionResult HydrogenIsMadeAsItIsUsedAndStored(const Model& m) {
  const auto& e = m.engine;
  struct Electrolyser {
    const char* name;
    const THourlySeries& el;
    const THourlySeries& store;
    const THourlySeries& demand;
    const THourlySeries* secondDemand;
    double eff;    // hydrogen per unit of electricity
    double start;  // MWh before hour 1
  };
  const Electrolyser electrolysers[] = {
      {"transport electrolyser", e.hourarray_transport_h2_el, e.hourarray_transport_h2_storage,
       e.hourarray_transport_h2_demand, nullptr, m.derived.Eff_ELTsum_fuel, e.TransportH2StorageStart},
      {"micro-CHP electrolyser", e.hourarray_hh_h2_el, e.hourarray_hh_h2_storage, e.hourarray_hh_h2chp_fuel_a,
       &e.hourarray_hh_h2chp_fuel_b, m.input.input_eff_eltCHPindv_fuel, e.MicroChpH2StorageStart},
  };
  for (const Electrolyser& x : electrolysers) {
    double before = x.start;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double made = x.el[h] * x.eff;
      const double used = x.demand[h] + (x.secondDemand != nullptr ? (*x.secondDemand)[h] : 0.0);
      const double gained = x.store[h] - before;
      const double scale = std::fabs(made) + std::fabs(used) + std::fabs(x.store[h]) + std::fabs(before);
      if (!(std::fabs(made - used - gained) <= kHourTolerance + 1e-12 * scale))
        return ::testing::AssertionFailure()
               << x.name << ", hour " << h << ": makes " << made << " MWh of hydrogen, serves " << used
               << " MWh, and its store goes from " << before << " to " << x.store[h] << " MWh";
      before = x.store[h];
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
