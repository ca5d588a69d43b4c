// What the transmission line and the bids of the flexible demands ask of every hour of a whole run,
// market and technical: no flexible demand buys beside an import beyond the line, and a household heat
// pump with room never leaves its houses to the electric top-up. Each check names the first hour that
// breaks it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>

#include "dataset/ZorvaUtils.h"
#include "engine/core/EnteredChpRatio.h"
#include "engine/core/Model.h"
#include "engine/heat/HouseholdKinds.h"
#include "support/HourlyInvariants.h"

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

// The household heat pumps bid to buy electricity; their substitute, the electric top-up ("HH-HP/EB"),
// takes COP times as much for the same heat. The top-up makes heat only in an hour whose pumps run at
// their capacity (the base load's share aside, which the pumps make on top of what they bid for).
inline ::testing::AssertionResult HouseholdHeatPumpsRunBeforeTheirTopUp(const Model& m) {
  const auto& e = m.engine;
  const auto& in = m.input;
  const double cop = in.input_HH_HP_COP;
  if (!(cop > 0)) return ::testing::AssertionSuccess();  // pumps that make no heat leave it all to the top-up
  const double capacity = HouseholdUnitHeatCapacity(MaxOfHours(e.hourarray_hh_hp_demand),
                                                    in.input_HH_HP_CapLimit, cop);  // MW heat
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double topUp = e.hourarray_hh_hp_eb_el_result[h];
    const double room = capacity - e.hourarray_hh_hp_heat[h];
    if (topUp > kHourTolerance && room > kHourTolerance)
      return ::testing::AssertionFailure()
             << "hour " << h << ": the electric top-up makes " << topUp << " MW while the heat pumps make "
             << e.hourarray_hh_hp_heat[h] << " of their " << capacity << " MW (price "
             << e.hourarray_system_price[h] << ", bid " << e.HH_HP_price << ")";
  }
  return ::testing::AssertionSuccess();
}

// The market at the line: in an hour that imports at the line, no CHP plant whose bid against its boilers
// lies below the hour's in-market price stands idle with room (below its capacity, and for group 3 below
// the power plant's capacity it shares) while its group's boilers make heat it could replace (beyond the
// fixed-boiler share). MW.
inline ::testing::AssertionResult NoCheaperChpIdleAtTheLine(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  if (in.Input_Button_Price != "New") return ::testing::AssertionSuccess();
  const double line = in.input_max_imp_exp;
  struct Group {
    const char* name;
    double bid, cap;
    bool runs;
    const THourlySeries& el;
    const THourlySeries& boiler;
    const THourlySeries& fixedBoiler;  // the fixed-boiler share, which no unit replaces
    bool sharesPp;
  };
  const ChpConversion chp2 = MarketChpConversion(m, 2), chp3 = MarketChpConversion(m, 3);
  const Group groups[] = {
      {"CHP2", e.CHP2B2_price, in.input_cap_chp2_el, chp2.runs && chp2.MakesHeat(), e.hourarray_chp2_el,
       e.hourarray_boiler2_heat, e.hourarray_fixed_boiler2_heat, false},
      {"CHP3", e.CHP3B3_price, in.input_cap_chp3_el, chp3.runs && chp3.MakesHeat(), e.hourarray_chp3_el,
       e.hourarray_boiler3_heat, e.hourarray_fixed_boiler3_heat, true}};
  for (int h = 1; h <= kHoursPerYear; ++h) {
    if (e.hourarray_import[h] < line - kHourTolerance || e.hourarray_import[h] <= kHourTolerance) continue;
    const double price = e.hourarray_inmarket_price[h];
    // Only the hours a power plant holds at its bid, above what it must make: there the units that can hold
    // the line take it in the order of their bids. An hour priced otherwise (a flexible demand the line
    // took back, a store, the system price where the import stops a hair short of the line) is left out.
    const bool ppHolds =
        price == e.PP_production_price &&
        e.hourarray_pp_el[h] > std::min(in.input_pp_cap_minimum, e.hourarray_pp_el[h]) + kHourTolerance;
    const bool pp2Holds = price == e.PP2_production_price && e.hourarray_pp2_el[h] > kHourTolerance;
    if (!ppHolds && !pp2Holds) continue;
    for (const Group& g : groups) {
      if (!g.runs || !(g.bid < price - kHourTolerance)) continue;
      if (!(g.el[h] < g.cap - kHourTolerance) || !(g.boiler[h] - g.fixedBoiler[h] > kHourTolerance)) continue;
      if (g.sharesPp && !(e.hourarray_pp_el[h] + g.el[h] < in.input_cap_pp_el - kHourTolerance)) continue;
      return ::testing::AssertionFailure()
             << "hour " << h << ": " << g.name << " bids " << g.bid << " below the price of " << price
             << " and makes " << g.el[h] << " of " << g.cap << " MW beside an import of "
             << e.hourarray_import[h] << " MW on a line of " << line << " MW, while its boilers make "
             << g.boiler[h] << " MW (PP " << e.hourarray_pp_el[h] << " MW at a bid of "
             << e.PP_production_price << ", PP2 " << e.hourarray_pp2_el[h] << " MW at "
             << e.PP2_production_price << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
