// What the transmission line and the bids of the flexible demands ask of every hour of a whole run,
// market and technical: no flexible demand buys beside an import beyond the line, and the heat-pump houses
// get their heat whatever the pumps bid. Each check names the first hour that breaks it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "dataset/ZorvaUtils.h"
#include "engine/core/Model.h"
#include "support/HourlyInvariants.h"
#include "support/HouseholdHeatBalance.h"

namespace zv::test {

// No hour that imports beyond the line runs a flexible demand beside it: store pumps, the hydro pump,
// the electric boilers, heat pumps and electrolysers of groups 2 and 3, the rock bed's charge and the
// vehicles' charge. A store (the vehicles' battery, an electricity store, the hydro reservoir) may fill
// there only what it gives again before it next runs empty: its content falls to 0 at that hour or a
// later one, so it holds nothing of that charge it could have kept back. The technical regulation runs
// the groups' heat pumps for the heat their group lacks and their electrolysers for the fuel their group
// asks, whatever the exchange: there they are no flexible demand. Its electric boilers run on critical
// excess alone (the power plants do not follow them) and give their electricity back in an hour that
// ends beyond the line: they count in every run, their heat being their electricity. MW.
inline ::testing::AssertionResult NoFlexibleDemandBesideImportBeyondTheLine(const Model& m) {
  const auto& e = m.engine;
  const double line = m.input.input_max_imp_exp;
  const bool market = m.input.Input_Button_Price == "New";
  struct Demand {
    const char* name;
    const THourlySeries& series;
    const THourlySeries* store;  // content after each hour, or none
    bool groupLed = false;       // the technical regulation runs it for its group's heat or fuel
    std::array<double, kHoursPerYear> leastLater{};  // smallest content from the hour to the year's end
  };
  Demand demands[] = {{"store 1's pump", e.hourarray_pump_el, &e.hourarray_pumped_storage},
                      {"store 2's pump", e.hourarray_pump2_el, &e.hourarray_pumped2_storage},
                      {"the hydro pump", e.hourarray_hydro_pump, &e.hourarray_hydro_storage},
                      {"the vehicles' charge", e.hourarray_v2g_charge, &e.hourarray_v2g_storage},
                      {"electric boiler 2", e.hourarray_eh2_heat, nullptr},
                      {"electric boiler 3", e.hourarray_eh3_heat, nullptr},
                      {"heat pump 2", e.hourarray_hp2_el, nullptr, true},
                      {"heat pump 3", e.hourarray_hp3_el, nullptr, true},
                      {"electrolyser 2", e.hourarray_elt2_el, nullptr, true},
                      {"electrolyser 3", e.hourarray_elt3_el, nullptr, true},
                      {"the rock bed", e.hourarray_rock_in_el, nullptr}};
  for (Demand& d : demands) {
    if (d.store == nullptr) continue;
    double least = std::numeric_limits<double>::infinity();
    for (int h = kHoursPerYear; h >= 1; --h) {
      least = std::min(least, (*d.store)[h]);
      d.leastLater[static_cast<std::size_t>(h - 1)] = least;
    }
  }
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double beyond = e.hourarray_import[h] - line;
    if (!(beyond > kHourTolerance)) continue;
    for (const Demand& d : demands) {
      if (!(d.series[h] > kHourTolerance) || (d.groupLed && !market)) continue;
      if (d.store != nullptr && !(d.leastLater[static_cast<std::size_t>(h - 1)] > kHourTolerance)) continue;
      auto failure = ::testing::AssertionFailure();
      failure << "hour " << h << ": " << d.name << " takes " << d.series[h] << " MW beside an import of "
              << e.hourarray_import[h] << " MW on a line of " << line << " MW";
      if (d.store != nullptr)
        failure << ", its store holding at least " << d.leastLater[static_cast<std::size_t>(h - 1)]
                << " MWh from then to the year's end";
      return failure;
    }
  }
  return ::testing::AssertionSuccess();
}

// The heat-pump houses are heated in every hour, whatever the pumps' bid: the pumps' heat, their electric
// top-up ("HH-HP/EB") and the solar heat give the houses' demand and what the store takes, and neither
// unit makes less than 0. MW.
inline ::testing::AssertionResult HouseholdHeatPumpHousesAreHeated(const Model& m) {
  const auto& e = m.engine;
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (!(e.hourarray_hh_hp_heat[h] >= -kHourTolerance &&
          e.hourarray_hh_hp_eb_el_result[h] >= -kHourTolerance))
      return ::testing::AssertionFailure()
             << "hour " << h << ": the heat pumps make " << e.hourarray_hh_hp_heat[h]
             << " MW, the electric top-up " << e.hourarray_hh_hp_eb_el_result[h];
  const bool market = m.input.Input_Button_Price == "New";
  auto balance = HouseholdHeatBalances(e, kHeatPumpSeries, kHourTolerance, market ? 2 : 1);
  if (!balance) balance << " (bid " << e.HH_HP_price << ")";
  return balance;
}

}  // namespace zv::test
