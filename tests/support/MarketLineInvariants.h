// What the transmission line and the bids of the flexible demands ask of every hour of a whole run,
// market and technical: no flexible demand buys beside an import beyond the line, and the heat-pump houses
// get their heat whatever the pumps bid. Each check names the first hour that breaks it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "dataset/ZorvaUtils.h"
#include "engine/core/EnteredChpRatio.h"
#include "engine/core/Model.h"
#include "engine/core/StabilisationTerms.h"
#include "support/HourlyInvariants.h"
#include "support/HouseholdHeatBalance.h"

namespace zv::test {

// No hour that imports beyond the line runs a flexible demand beside it: store pumps, the hydro pump,
// the electric boilers, heat pumps and electrolysers of groups 2 and 3, the rock bed's charge and the
// vehicles' charge. A store (the vehicles' battery, an electricity store, the hydro reservoir) may fill
// there only what its own later use needs until its next sale to the grid (the vehicles' driving; the
// others have none): its content, with its discharge to the grid after the hour (in the market, whose last
// guard sees the year's final import; the technical regulation's later steps change the import after the
// vehicles' cut, so there the content alone), falls to 0 at that hour or a later one, so it holds nothing
// of that charge it could have kept back or sold less of. The technical regulation runs
// the groups' heat pumps for the heat their group lacks and their electrolysers for the fuel their group
// asks, whatever the exchange: there they are no flexible demand. Its electric boilers run on critical
// excess alone (the power plants do not follow them) and give their electricity back in an hour that
// ends beyond the line: they count in every run, their heat being their electricity. MW.
inline ::testing::AssertionResult NoFlexibleDemandBesideImportBeyondTheLine(const Model& m) {
  const auto& e = m.engine;
  const double line = m.input.input_max_imp_exp;
  const bool market = m.input.Input_Button_Price == "New";
  const auto& in = m.input;
  const auto perMw = [](double efficiency) { return efficiency > 0 ? 1 / efficiency : 0.0; };  // MWh/MW
  struct Demand {
    const char* name;
    const THourlySeries& series;
    const THourlySeries* store = nullptr;      // content after each hour, or none
    const THourlySeries* discharge = nullptr;  // the store's discharge to the grid, MW
    double perMw = 0;                          // MWh of content per MW of that discharge
    bool groupLed = false;  // the technical regulation runs it for its group's heat or fuel
  };
  const Demand demands[] = {{"store 1's pump", e.hourarray_pump_el, &e.hourarray_pumped_storage,
                             &e.hourarray_turbine_el, perMw(in.input_eff_turbine_el)},
                            {"store 2's pump", e.hourarray_pump2_el, &e.hourarray_pumped2_storage,
                             &e.hourarray_turbine2_el, perMw(in.input_eff_turbine_el2)},
                            {"the hydro pump", e.hourarray_hydro_pump, &e.hourarray_hydro_storage,
                             &e.hourarray_hydro_el, perMw(in.input_hydro_eff)},
                            {"the vehicles' charge", e.hourarray_v2g_charge, &e.hourarray_v2g_storage,
                             &e.hourarray_v2g_discharge, perMw(in.input_V2G_Eff_Inv)},
                            {"electric boiler 2", e.hourarray_eh2_heat},
                            {"electric boiler 3", e.hourarray_eh3_heat},
                            {"heat pump 2", e.hourarray_hp2_el, nullptr, nullptr, 0, true},
                            {"heat pump 3", e.hourarray_hp3_el, nullptr, nullptr, 0, true},
                            {"electrolyser 2", e.hourarray_elt2_el, nullptr, nullptr, 0, true},
                            {"electrolyser 3", e.hourarray_elt3_el, nullptr, nullptr, 0, true},
                            {"the rock bed", e.hourarray_rock_in_el}};
  // MWh the store could have done without after hour h: the least, over the hours from h on, of its content
  // and its discharge to the grid after h up to the hour (in the market, whatever the line of the hour: a
  // sale the charge made possible is no reason to buy what no line brings).
  const auto roomToGiveUp = [&](const Demand& d, int h) {
    double least = std::numeric_limits<double>::infinity();
    double releasable = 0;  // MWh
    for (int t = h; t <= kHoursPerYear && least > kHourTolerance; ++t) {
      if (t > h && market && d.discharge != nullptr) releasable += (*d.discharge)[t] * d.perMw;
      least = std::min(least, (*d.store)[t] + releasable);
    }
    return least;
  };
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double beyond = e.hourarray_import[h] - line;
    if (!(beyond > kHourTolerance)) continue;
    for (const Demand& d : demands) {
      if (!(d.series[h] > kHourTolerance) || (d.groupLed && !market)) continue;
      const double room = d.store != nullptr ? roomToGiveUp(d, h) : 0.0;  // MWh
      if (d.store != nullptr && !(room > kHourTolerance)) continue;
      auto failure = ::testing::AssertionFailure();
      failure << "hour " << h << ": " << d.name << " takes " << d.series[h] << " MW beside an import of "
              << e.hourarray_import[h] << " MW on a line of " << line << " MW";
      if (d.store != nullptr)
        failure << ", its store holding at least " << room
                << " MWh from then to the year's end with what it sells later";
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

// What the condensing plants PP and PP2 must make together in hour h whatever the price (MW): the least
// output that keeps the stabilising share of the hour's production (all of them where every unit must
// stabilise), and PP's minimum as far as PP runs.
inline double CondensingMustRun(const Model& m, int h) {
  const auto& e = m.engine;
  const StabilisationInputs st(m);
  if (st.AllStabilising()) return std::numeric_limits<double>::infinity();
  const double stabilising =
      (st.s * ShareProductionWithoutCondensing(e, h) - ShareStabilisingWithoutCondensing(e, st, h)) /
      (1 - st.s);
  return std::max({stabilising, std::min(m.input.input_pp_cap_minimum, e.hourarray_pp_el[h]), 0.0});
}

// MWh the store of group 2 or 3 holds after each hour (index 1..8784) that it lets go later beside a full
// store: its content could lie that much lower from the hour on, the heat the group makes beyond its
// demand and its store's take (as its heat balance shows it) taking the difference up, and the year end
// as it does. The store could give it to the group in that hour in the boilers' place.
inline std::vector<double> StoreHeatLetGoLater(const Model& m, int group) {
  const auto& e = m.engine;
  const THourlySeries& store = group == 2 ? e.hourarray_storage2_heat : e.hourarray_storage3_heat;
  std::vector<double> letGo(kHoursPerYear + 1, 0.0);
  double absorbed = 0;  // MWh the content before the hour could lie lower
  for (int h = kHoursPerYear; h >= 1; --h) {
    letGo[static_cast<std::size_t>(h)] = std::max(std::min(store[h], absorbed), 0.0);
    absorbed = std::max(-HeatOfGroup(m, group, h).missing, 0.0) + letGo[static_cast<std::size_t>(h)];
  }
  return letGo;
}

// The market at the line: in an hour that imports at the line, no CHP plant whose bid against its boilers
// lies below the hour's in-market price stands idle with room (below its capacity, and for group 3 below
// the power plant's capacity it shares) while its group's boilers make heat it could replace (beyond the
// fixed-boiler share, and beyond what its store could give in their place of heat it lets go later).
// CHP2 stabilises the grid only in its share: it has room only where the power plants make more than the
// stabilisation asks of them. MW.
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
    bool stabilisesInFull;
    std::vector<double> letGo;  // MWh of its store's heat let go later
  };
  const ChpConversion chp2 = MarketChpConversion(m, 2), chp3 = MarketChpConversion(m, 3);
  const Group groups[] = {
      {"CHP2", e.CHP2B2_price, in.input_cap_chp2_el, chp2.runs && chp2.MakesHeat(), e.hourarray_chp2_el,
       e.hourarray_boiler2_heat, e.hourarray_fixed_boiler2_heat, false, !(e.StabilisationShareChp2 < 1),
       StoreHeatLetGoLater(m, 2)},
      {"CHP3", e.CHP3B3_price, in.input_cap_chp3_el, chp3.runs && chp3.MakesHeat(), e.hourarray_chp3_el,
       e.hourarray_boiler3_heat, e.hourarray_fixed_boiler3_heat, true, true, StoreHeatLetGoLater(m, 3)}};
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
      const double replaceable = g.boiler[h] - g.fixedBoiler[h] - g.letGo[static_cast<std::size_t>(h)];
      if (!(g.el[h] < g.cap - kHourTolerance) || !(replaceable > kHourTolerance)) continue;
      if (g.sharesPp && !(e.hourarray_pp_el[h] + g.el[h] < in.input_cap_pp_el - kHourTolerance)) continue;
      // A step after the market that ran PP beyond the capacity it shares with CHP3 leaves the hour's
      // dispatch as it is: the units cannot take back what the plants made.
      if (e.hourarray_pp_el[h] + e.hourarray_chp3_el[h] > in.input_cap_pp_el + kHourTolerance) continue;
      if (!g.stabilisesInFull &&
          !(e.hourarray_pp_el[h] + e.hourarray_pp2_el[h] > CondensingMustRun(m, h) + kHourTolerance))
        continue;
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

// Once a CHP plant holds the line in the power plants' stead, they fall back to what the hour still needs
// of them, and the grid stabilisation does not have to raise them again beside it. An hour priced at the
// import line by a CHP plant's bid (the price the final prices kept, other than the hour's system price)
// that a later step moved off the line (it imports less or exports) has no CHP2 running for the line alone
// (its bid above the system price; it stabilises only in its share) while the condensing plants make
// more than the line and PP's minimum ask of them: the stabilisation raised the plants there because
// CHP2 had taken their place, and the hour sells abroad what it made above its bids. All production
// stabilising (a share of 1) raises the plants to their capacity whatever the line. MW.
inline ::testing::AssertionResult PowerPlantsFallBackOnceChpHoldsTheLine(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  if (in.Input_Button_Price != "New" || !(in.input_stabilisation_share_min < 1) ||
      !(e.StabilisationShareChp2 < 1))
    return ::testing::AssertionSuccess();
  const double line = in.input_max_imp_exp;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double price = e.hourarray_inmarket_price[h];
    if (price != e.CHP2B2_price && price != e.CHP3B3_price) continue;
    if (price == e.hourarray_system_price[h] || !(e.hourarray_import[h] < line - kHourTolerance)) continue;
    if (!(e.hourarray_chp2_el[h] > kHourTolerance && e.CHP2B2_price > e.hourarray_system_price[h])) continue;
    const double pp = e.hourarray_pp_el[h], pp2 = e.hourarray_pp2_el[h];
    // What the plants must make to keep the import within the line, and PP's minimum.
    const double forTheLine = pp + pp2 + e.hourarray_import[h] - e.hourarray_export[h] - line;
    const double needed = std::max(forTheLine, std::min(in.input_pp_cap_minimum, pp));
    if (!(pp + pp2 > needed + kHourTolerance)) continue;
    return ::testing::AssertionFailure()
           << "hour " << h << ": PP makes " << pp << " MW, PP2 " << pp2
           << " MW where the line and PP's minimum ask " << needed << " MW, beside CHP2 at "
           << e.hourarray_chp2_el[h] << " MW (bid " << e.CHP2B2_price << " above the system price of "
           << e.hourarray_system_price[h] << "), an import of " << e.hourarray_import[h]
           << " MW and an export of " << e.hourarray_export[h] << " MW on a line of " << line
           << " MW at the line's price of " << price;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
