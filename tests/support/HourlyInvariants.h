// What every hour of a whole run must hold, whatever the data set: the district heat of each group is
// covered (no heat missing while the boilers have room) and no heat is made twice where boilers run, the
// boilers and the waste plants' steam heat pumps keep within their capacities, every store keeps within 0
// and its size, production and fixed supply never go below 0, pumped hydro pumps or generates in an hour
// (and never pumps beside no working turbine), the steam of the waste plants is made as it is used and
// stored, the electricity of every hour balances with its exchange, every output is made from the fuel of
// its own efficiency, the gas grid burns the CHP gas the fuel balance counts, and the hydro year-end
// warning says what it shows. Each check names the first hour that breaks it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <regex>
#include <string>

#include "dataset/ZorvaUtils.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/Model.h"

namespace zv::test {

// MW (MWh for contents): far above the rounding of sums of a few thousand MW, far below any fault.
inline constexpr double kHourTolerance = 1e-3;

// The district heat of group 2 or 3 in hour h: `missing` > 0 is demand no unit covered, < 0 heat made
// beyond demand and store (a surplus). The store's change is taken from the hour before; hour 1 starts
// from the year before, which the series do not keep, so its change is not known.
struct GroupHeat {
  double missing;
  double boiler;       // the group's boiler heat
  double fixedBoiler;  // the fixed-boiler share of the demand, which boilers make whatever the hour holds
  double boilerRoom;   // MW the boilers could still make
  bool storeKnown;     // false in hour 1 of a group with a store
};

inline GroupHeat HeatOfGroup(const Model& m, int group, int h) {
  const auto& e = m.engine;
  const auto& in = m.input;
  const bool two = group == 2;
  const THourlySeries& balance = two ? e.hourarray_balance2_heat : e.hourarray_balance3_heat;
  const THourlySeries& store = two ? e.hourarray_storage2_heat : e.hourarray_storage3_heat;
  const THourlySeries& boiler = two ? e.hourarray_boiler2_heat : e.hourarray_boiler3_heat;
  const THourlySeries& fixedBoiler = two ? e.hourarray_fixed_boiler2_heat : e.hourarray_fixed_boiler3_heat;
  const double storeSize = (two ? in.input_storage_gr2_cap : in.input_storage_gr3_cap) * 1000;
  GroupHeat g{};
  g.boiler = boiler[h];
  g.fixedBoiler = fixedBoiler[h];
  // The fixed-boiler share comes on top of the boilers' capacity.
  g.boilerRoom = (two ? in.input_cap_boiler2_th : in.input_cap_boiler3_th) - (boiler[h] - fixedBoiler[h]);
  g.storeKnown = h > 1 || storeSize <= 0;
  const double given = h > 1 ? store[h - 1] - store[h] : 0;  // MWh the store gave in the hour
  g.missing = balance[h] - given;
  return g;
}

// Groups 2 and 3: no heat missing in an hour whose boilers have room, and where boilers make heat beyond
// the fixed-boiler share, none made beyond demand and store (the boilers would make heat that is not
// needed).
inline ::testing::AssertionResult DistrictHeatIsCovered(const Model& m) {
  for (int group = 2; group <= 3; ++group) {
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const GroupHeat g = HeatOfGroup(m, group, h);
      if (std::isnan(g.missing) || std::isnan(g.boiler))
        return ::testing::AssertionFailure() << "group " << group << ", hour " << h << ": no number";
      if (!g.storeKnown) continue;
      if (g.missing > kHourTolerance && g.boilerRoom > kHourTolerance)
        return ::testing::AssertionFailure() << "group " << group << ", hour " << h << ": " << g.missing
                                             << " MW missing while the boilers make " << g.boiler
                                             << " MW and could make " << g.boilerRoom << " MW more";
      if (g.boiler - g.fixedBoiler > kHourTolerance && g.missing < -kHourTolerance)
        return ::testing::AssertionFailure()
               << "group " << group << ", hour " << h << ": boilers make " << g.boiler << " MW ("
               << g.fixedBoiler << " MW of it the fixed-boiler share) beside a surplus of " << -g.missing
               << " MW";
    }
  }
  // Group 1 has boilers without limit.
  const auto& e = m.engine;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double missing = e.hourarray_dh_demand_gr1[h] - e.hourarray_solar1_heat[h] -
                           e.hourarray_cshp_heat_gr1[h] - e.hourarray_boiler1_heat[h];
    if (!(missing <= kHourTolerance))
      return ::testing::AssertionFailure() << "group 1, hour " << h << ": " << missing << " MW missing";
  }
  return ::testing::AssertionSuccess();
}

// The boilers of groups 2 and 3 never make more than their capacity, the fixed-boiler share aside (it
// comes on top), in the technical regulation and the market alike.
inline ::testing::AssertionResult BoilersWithinTheirCapacity(const Model& m) {
  for (int group = 2; group <= 3; ++group)
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const GroupHeat g = HeatOfGroup(m, group, h);
      if (!(g.boilerRoom >= -kHourTolerance))
        return ::testing::AssertionFailure()
               << "group " << group << ", hour " << h << ": boilers make " << g.boiler << " MW, "
               << -g.boilerRoom << " MW above their capacity";
    }
  return ::testing::AssertionSuccess();
}

struct StoreBound {
  const char* name;
  const THourlySeries EngineSeries::*content;
  double size;  // MWh
};

inline ::testing::AssertionResult WithinBounds(const Model& m, const StoreBound& s) {
  const THourlySeries& content = m.engine.*s.content;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double c = content[h];
    if (!(c >= -kHourTolerance && c <= s.size + kHourTolerance))
      return ::testing::AssertionFailure()
             << s.name << ", hour " << h << ": " << c << " MWh in a store of " << s.size << " MWh";
  }
  return ::testing::AssertionSuccess();
}

// The heat stores of groups 2 and 3, the solar stores of groups 1-3, the CSP heat store, the hydro
// reservoir (a reservoir of 0 runs the river and keeps nothing), the rock-bed steam store and the waste
// plants' steam stores.
inline ::testing::AssertionResult HeatAndWaterStoresWithinTheirSizes(const Model& m) {
  const auto& in = m.input;
  const StoreBound stores[] = {
      {"group-2 heat store", &EngineSeries::hourarray_storage2_heat, in.input_storage_gr2_cap * 1000},
      {"group-3 heat store", &EngineSeries::hourarray_storage3_heat, in.input_storage_gr3_cap * 1000},
      {"solar store 1", &EngineSeries::hourarray_sol1_storage, in.input_solar_storage_gr1 * 1000},
      {"solar store 2", &EngineSeries::hourarray_sol2_storage, in.input_solar_storage_gr2 * 1000},
      {"solar store 3", &EngineSeries::hourarray_sol3_storage, in.input_solar_storage_gr3 * 1000},
      {"CSP heat store", &EngineSeries::hourarray_csp_storage, in.Input_CSP_Storage_cap * 1000},
      {"hydro reservoir", &EngineSeries::hourarray_hydro_storage, in.input_hydro_storage * 1000},
      {"rock-bed store", &EngineSeries::hourarray_rock_storage, in.input_rock_store_cap * 1000},
      {"group-2 steam store", &EngineSeries::hourarray_geoth_storage_gr2,
       in.input_Waste2_cap_steamstorage * 1000},
      {"group-3 steam store", &EngineSeries::hourarray_geoth_storage_gr3,
       in.input_Waste3_cap_steamstorage * 1000},
  };
  for (const StoreBound& s : stores)
    if (auto r = WithinBounds(m, s); !r) return r;
  return ::testing::AssertionSuccess();
}

// Electricity stores 1 and 2 and the vehicles' batteries.
inline ::testing::AssertionResult ElectricityStoresWithinTheirSizes(const Model& m) {
  const auto& in = m.input;
  const StoreBound stores[] = {
      {"electricity store 1", &EngineSeries::hourarray_pumped_storage, in.input_storage_pump_cap * 1000},
      {"electricity store 2", &EngineSeries::hourarray_pumped2_storage, in.input_storage_pump_cap2 * 1000},
      {"V2G battery", &EngineSeries::hourarray_v2g_storage, in.input_V2G_Battery * 1000},
  };
  for (const StoreBound& s : stores)
    if (auto r = WithinBounds(m, s); !r) return r;
  return ::testing::AssertionSuccess();
}

// The hydrogen stores of the group electrolysers, the transport electrolyser and the micro-CHP
// electrolyser. The technical regulation keeps the hydrogen demand that the transport or micro-CHP
// electrolyser cannot meet at its capacity as a store below 0, so such a store may lie below 0 only in an
// hour whose electrolyser runs at its capacity (the capacity the run used, raised to the base load's need).
inline ::testing::AssertionResult HydrogenStoresWithinTheirSizes(const Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const StoreBound groupStores[] = {
      {"group-2 hydrogen store", &EngineSeries::hourarray_elt2_h2, in.input_H2storage_gr2_cap * 1000},
      {"group-3 hydrogen store", &EngineSeries::hourarray_elt3_h2, in.input_H2storage_gr3_cap * 1000},
  };
  for (const StoreBound& s : groupStores)
    if (auto r = WithinBounds(m, s); !r) return r;
  const bool technical = in.Input_Button_Price != "New";
  struct ElectrolyserStore {
    StoreBound store;
    const THourlySeries& el;
    double capacity;  // MW electric
  };
  const ElectrolyserStore stores[] = {
      {{"transport hydrogen store", &EngineSeries::hourarray_transport_h2_storage,
        in.input_H2storage_trans_cap * 1000},
       e.hourarray_transport_h2_el,
       e.InputsAtRunEnd.input_cap_ELTtrans_el},
      {{"micro-CHP hydrogen store", &EngineSeries::hourarray_hh_h2_storage,
        in.input_H2storage_CHPindv_cap * 1000},
       e.hourarray_hh_h2_el,
       e.InputsAtRunEnd.input_cap_eltCHPindv_el},
  };
  for (const ElectrolyserStore& s : stores) {
    const THourlySeries& content = e.*s.store.content;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double c = content[h];
      const bool unmet = technical && s.el[h] >= s.capacity - kHourTolerance;
      if (!(c <= s.store.size + kHourTolerance && (c >= -kHourTolerance || unmet)))
        return ::testing::AssertionFailure()
               << s.store.name << ", hour " << h << ": " << c << " MWh in a store of " << s.store.size
               << " MWh, the electrolyser at " << s.el[h] << " MW of " << s.capacity << " MW";
    }
  }
  return ::testing::AssertionSuccess();
}

struct NamedSeries {
  const char* name;
  const THourlySeries EngineSeries::*series;
};

inline ::testing::AssertionResult NoneBelowZero(const Model& m, std::initializer_list<NamedSeries> list) {
  for (const NamedSeries& s : list) {
    const THourlySeries& series = m.engine.*s.series;
    for (int h = 1; h <= kHoursPerYear; ++h)
      if (!(series[h] >= -kHourTolerance))
        return ::testing::AssertionFailure() << s.name << ", hour " << h << ": " << series[h];
  }
  return ::testing::AssertionSuccess();
}

// The district-heating units, the plants and the renewable sources never produce or consume below 0.
inline ::testing::AssertionResult HeatAndPowerUnitsNeverBelowZero(const Model& m) {
  using S = EngineSeries;
  return NoneBelowZero(m, {{"boiler 1 heat", &S::hourarray_boiler1_heat},
                           {"boiler 2 heat", &S::hourarray_boiler2_heat},
                           {"boiler 3 heat", &S::hourarray_boiler3_heat},
                           {"CHP2 heat", &S::hourarray_chp2_heat},
                           {"CHP3 heat", &S::hourarray_chp3_heat},
                           {"CHP2 electricity", &S::hourarray_chp2_el},
                           {"CHP3 electricity", &S::hourarray_chp3_el},
                           {"heat pump 2 heat", &S::hourarray_hp2_heat},
                           {"heat pump 3 heat", &S::hourarray_hp3_heat},
                           {"heat pump 2 electricity", &S::hourarray_hp2_el},
                           {"heat pump 3 electricity", &S::hourarray_hp3_el},
                           {"electric boiler 2", &S::hourarray_eh2_heat},
                           {"electric boiler 3", &S::hourarray_eh3_heat},
                           {"electrolyser 2 heat", &S::hourarray_elt2_heat},
                           {"electrolyser 3 heat", &S::hourarray_elt3_heat},
                           {"power plants", &S::hourarray_pp_el},
                           {"power plants 2", &S::hourarray_pp2_el},
                           {"CSP electricity", &S::hourarray_csp_el},
                           {"wind", &S::hourarray_RES1},
                           {"solar", &S::hourarray_RES3},
                           {"waste heat gr 2", &S::hourarray_waste_heat_gr2},
                           {"waste heat gr 3", &S::hourarray_waste_heat_gr3},
                           {"waste electricity gr 2", &S::hourarray_waste_el_gr2},
                           {"waste electricity gr 3", &S::hourarray_waste_el_gr3},
                           {"steam heat pump gr 2", &S::hourarray_geoth_heat_gr2},
                           {"steam heat pump gr 3", &S::hourarray_geoth_heat_gr3},
                           {"electricity store 1 pump", &S::hourarray_pump_el},
                           {"electricity store 1 turbine", &S::hourarray_turbine_el},
                           {"hydro pump", &S::hourarray_hydro_pump}});
}

// The household units never produce or consume below 0: no house gives the grid electricity its heating
// does not make (the electric-boiler houses' solar heat beyond the demand stays in their store).
inline ::testing::AssertionResult HouseholdUnitsNeverBelowZero(const Model& m) {
  using S = EngineSeries;
  return NoneBelowZero(m, {{"household electric boilers", &S::hourarray_hh_eb_el},
                           {"household electric heating", &S::hourarray_hh_eb_el_result},
                           {"household heat pumps", &S::hourarray_hh_hp_el},
                           {"household heat pumps' top-up", &S::hourarray_hh_hp_eb_el_result},
                           {"household heat-pump heat", &S::hourarray_hh_hp_heat},
                           {"household solar heat", &S::hourarray_hh_solar_heat},
                           {"household micro-CHP", &S::hourarray_hh_chp_el_result},
                           {"household micro-CHP heat", &S::hourarray_hh_chp_hp_heat},
                           {"household boilers", &S::hourarray_hh_boiler_heat}});
}

// Fixed supply and the units whose output the other checks leave to the plants' own steps: gas-to-liquid
// electricity and heat, industrial CHP electricity, hydro generation and the waste plants' steam.
inline ::testing::AssertionResult FixedSupplyAndPlantsNeverBelowZero(const Model& m) {
  using S = EngineSeries;
  // The industrial CHP (and surplus, geothermal and electrofuel) heat a group receives, as the results'
  // "CSHP 2/3 Heat" shows it: the fixed supply less the waste plants' heat and their steam heat pump's.
  const auto& e = m.engine;
  for (int group = 2; group <= 3; ++group) {
    const bool two = group == 2;
    const THourlySeries& fixed = two ? e.hourarray_fixed_dh_supply_gr2 : e.hourarray_fixed_dh_supply_gr3;
    const THourlySeries& waste = two ? e.hourarray_waste_heat_gr2 : e.hourarray_waste_heat_gr3;
    const THourlySeries& steam = two ? e.hourarray_geoth_heat_gr2 : e.hourarray_geoth_heat_gr3;
    for (int h = 1; h <= kHoursPerYear; ++h)
      if (!(fixed[h] - waste[h] - steam[h] >= -kHourTolerance))
        return ::testing::AssertionFailure()
               << "CSHP " << group << " heat, hour " << h << ": " << fixed[h] - waste[h] - steam[h]
               << " (fixed supply " << fixed[h] << ", waste heat " << waste[h] << ", steam heat pump "
               << steam[h] << ")";
  }
  return NoneBelowZero(m, {{"fixed supply gr 1", &S::hourarray_cshp_heat_gr1},
                           {"fixed supply gr 2", &S::hourarray_fixed_dh_supply_gr2},
                           {"fixed supply gr 3", &S::hourarray_fixed_dh_supply_gr3},
                           {"gas-to-liquid heat", &S::hourarray_rsc_heat},
                           {"gas-to-liquid electricity", &S::hourarray_cshp_el_fixed},
                           {"industrial CHP electricity", &S::hourarray_cshp_el},
                           {"hydro generation", &S::hourarray_hydro_el},
                           {"steam gr 2", &S::hourarray_geoth_steam_gr2},
                           {"steam gr 3", &S::hourarray_geoth_steam_gr3}});
}

inline ::testing::AssertionResult PumpedHydroPumpsOrGenerates(const Model& m) {
  const auto& e = m.engine;
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (e.hourarray_hydro_el[h] > kHourTolerance && e.hourarray_hydro_pump[h] > kHourTolerance)
      return ::testing::AssertionFailure() << "hour " << h << ": generates " << e.hourarray_hydro_el[h]
                                           << " MW and pumps " << e.hourarray_hydro_pump[h] << " MW";
  return ::testing::AssertionSuccess();
}

// A hydro pump lifts water only for the turbine to give back: beside a turbine of capacity 0 or
// efficiency 0 it never runs.
inline ::testing::AssertionResult HydroPumpRunsOnlyBesideAWorkingTurbine(const Model& m) {
  const auto& in = m.input;
  if (in.input_hydro_cap > 0 && in.input_hydro_eff > 0) return ::testing::AssertionSuccess();
  const auto& pump = m.engine.hourarray_hydro_pump;
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (!(pump[h] <= kHourTolerance))
      return ::testing::AssertionFailure()
             << "hour " << h << ": the hydro pump takes " << pump[h] << " MW beside a turbine of "
             << in.input_hydro_cap << " MW at an efficiency of " << in.input_hydro_eff;
  return ::testing::AssertionSuccess();
}

// The steam of a waste group's plants: made = used + what the store keeps, with the store's loss of the
// hour. The steam used is read from the steam heat pump's heat, so the check needs the heat pump's COP on
// fresh and stored steam to be the same.
inline ::testing::AssertionResult SteamIsMadeAsItIsUsedAndStored(const Model& m) {
  const auto& e = m.engine;
  const auto& in = m.input;
  struct Group {
    int number;
    const THourlySeries &made, &heat, &store;
    double cop, storeCop, loss, start;
  };
  const Group groups[] = {
      {2, e.hourarray_geoth_steam_gr2, e.hourarray_geoth_heat_gr2, e.hourarray_geoth_storage_gr2,
       in.input_Waste2_cop_GeoHP_steam, in.input_Waste2_cop_GeoHP_steamstorage,
       in.input_Waste2_loss_steamstorage, e.GeothStorageStartGr2},
      {3, e.hourarray_geoth_steam_gr3, e.hourarray_geoth_heat_gr3, e.hourarray_geoth_storage_gr3,
       in.input_Waste3_cop_GeoHP_steam, in.input_Waste3_cop_GeoHP_steamstorage,
       in.input_Waste3_loss_steamstorage, e.GeothStorageStartGr3},
  };
  for (const Group& g : groups) {
    if (g.cop != g.storeCop || g.cop <= 0) continue;
    for (int h = 2; h <= kHoursPerYear; ++h) {
      const double used = g.heat[h] / g.cop;
      const double kept = g.store[h] / (1 - g.loss / 100) - g.store[h - 1];  // before the hour's loss
      const double gap = g.made[h] - used - kept;
      if (!(std::fabs(gap) <= kHourTolerance))
        return ::testing::AssertionFailure() << "steam gr " << g.number << ", hour " << h << ": made "
                                             << g.made[h] << ", used " << used << ", kept " << kept;
    }
  }
  return ::testing::AssertionSuccess();
}

// The waste plants' steam heat pump of groups 2 and 3 never makes more heat than its capacity.
inline ::testing::AssertionResult SteamHeatPumpsWithinTheirCapacity(const Model& m) {
  const auto& e = m.engine;
  struct HeatPump {
    int group;
    const THourlySeries& heat;
    double capacity;  // MW heat
  };
  const HeatPump pumps[] = {{2, e.hourarray_geoth_heat_gr2, m.derived.Waste2_cap_GeoHP},
                            {3, e.hourarray_geoth_heat_gr3, m.derived.Waste3_cap_GeoHP}};
  for (const HeatPump& p : pumps)
    for (int h = 1; h <= kHoursPerYear; ++h)
      if (!(p.heat[h] <= p.capacity + kHourTolerance))
        return ::testing::AssertionFailure() << "steam heat pump gr " << p.group << ", hour " << h << ": "
                                             << p.heat[h] << " MW from a capacity of " << p.capacity << " MW";
  return ::testing::AssertionSuccess();
}

// Electricity stores 1 and 2 pump or generate in an hour, unless the data set lets pump and turbine run
// at once ("Button28" reads "Yes"): pumping and generating at once only burns the round trip's loss.
inline ::testing::AssertionResult ElectricityStoresPumpOrGenerate(const Model& m) {
  if (m.form.button("Button28").Caption == "Yes") return ::testing::AssertionSuccess();
  const auto& e = m.engine;
  struct Store {
    const char* name;
    const THourlySeries &pump, &turbine;
  };
  const Store stores[] = {{"electricity store 1", e.hourarray_pump_el, e.hourarray_turbine_el},
                          {"electricity store 2", e.hourarray_pump2_el, e.hourarray_turbine2_el}};
  for (const Store& s : stores)
    for (int h = 1; h <= kHoursPerYear; ++h)
      if (s.pump[h] > kHourTolerance && s.turbine[h] > kHourTolerance)
        return ::testing::AssertionFailure() << s.name << ", hour " << h << ": pumps " << s.pump[h]
                                             << " MW and generates " << s.turbine[h] << " MW";
  return ::testing::AssertionSuccess();
}

// Every unit that makes energy in the year uses some: fuel for the plants and boilers (the rock bed's
// steam and the electrolysers' hydrogen count as fuel where they replace it), electricity for heat
// pumps and electrolysers, biomass or biogas for the conversion plants, hydrogen and a carbon source for
// the electrofuel lines, hydrogen for ammonia, and heat or electricity for district and chiller cooling.
// TWh/year.
inline ::testing::AssertionResult UnitsThatMakeEnergyUseSome(const Model& m) {
  const auto& e = m.engine;
  const auto& in = m.input;
  // Cooling left after natural cooling, by the district-heating group that cools or by the chillers.
  const auto cooling = [&](const THourlySeries& demand, const THourlySeries& natural) {
    double sum = 0;  // MWh
    for (int h = 1; h <= kHoursPerYear; ++h) sum += std::max(demand[h] - std::max(natural[h], 0.0), 0.0);
    return sum / 1e6;
  };
  const double synthesisFuel =
      e.LiqFuelDemand -
      (in.input_fuel_dhp[7] + in.input_fuel_chp2[7] + in.input_fuel_chp3[7] + in.input_fuel_Boiler2[7] +
       in.input_fuel_Boiler3[7] + in.input_fuel_PP[7] + in.input_fuel_PP2[7]);
  const double steamEff = m.input.input_rock_steam_output_eff;
  const double steam1 = AnnualSumTWh(e.hourarray_rock_out_steam1) * steamEff;
  const double steam2 = AnnualSumTWh(e.hourarray_rock_out_steam2) * steamEff;
  struct Unit {
    const char* name;
    double made;  // TWh/year of electricity and heat
    double used;  // TWh/year of fuel or electricity
  };
  const Unit units[] = {
      {"power plant 1", AnnualSumTWh(e.hourarray_pp_el), e.output_fuel_pp1[9] + steam1},
      {"power plant 2", AnnualSumTWh(e.hourarray_pp2_el), e.output_fuel_pp2[9]},
      {"boiler 1", AnnualSumTWh(e.hourarray_boiler1_heat), e.output_fuel_dhp[9]},
      {"boiler 2", AnnualSumTWh(e.hourarray_boiler2_heat), e.output_fuel_boiler2[9]},
      {"boiler 3", AnnualSumTWh(e.hourarray_boiler3_heat), e.output_fuel_boiler3[9]},
      {"CHP2", AnnualSumTWh(e.hourarray_chp2_el) + AnnualSumTWh(e.hourarray_chp2_heat),
       e.output_fuel_chp2[9]},
      {"CHP3", AnnualSumTWh(e.hourarray_chp3_el) + AnnualSumTWh(e.hourarray_chp3_heat),
       e.output_fuel_chp3[9] + steam2},
      {"nuclear", AnnualSumTWh(e.hourarray_nuclear_el), e.output_fuel_nuclear[8]},
      {"household hydrogen micro-CHP", AnnualSumTWh(e.hourarray_hh_h2chp_heat),
       AnnualSumTWh(e.hourarray_hh_h2chp_fuel_a)},
      {"household gas micro-CHP", AnnualSumTWh(e.hourarray_hh_ngaschp_heat),
       AnnualSumTWh(e.hourarray_hh_ngaschp_fuel_a)},
      {"household biomass micro-CHP", AnnualSumTWh(e.hourarray_hh_biochp_heat),
       AnnualSumTWh(e.hourarray_hh_biochp_fuel_a)},
      {"heat pump 2", AnnualSumTWh(e.hourarray_hp2_heat), AnnualSumTWh(e.hourarray_hp2_el)},
      {"heat pump 3", AnnualSumTWh(e.hourarray_hp3_heat), AnnualSumTWh(e.hourarray_hp3_el)},
      {"electrolyser 2", AnnualSumTWh(e.hourarray_elt2_fuel) + AnnualSumTWh(e.hourarray_elt2_heat),
       AnnualSumTWh(e.hourarray_elt2_el)},
      {"electrolyser 3", AnnualSumTWh(e.hourarray_elt3_fuel) + AnnualSumTWh(e.hourarray_elt3_heat),
       AnnualSumTWh(e.hourarray_elt3_el)},
      {"transport electrolyser", AnnualSumTWh(e.hourarray_transport_h2_demand),
       AnnualSumTWh(e.hourarray_transport_h2_el)},
      {"micro-CHP electrolyser",
       AnnualSumTWh(e.hourarray_hh_h2chp_fuel_a) + AnnualSumTWh(e.hourarray_hh_h2chp_fuel_b),
       AnnualSumTWh(e.hourarray_hh_h2_el)},
      {"biogas plant", std::max(e.BiogasGridOutput, 0.0) + e.SynMethanBiogasOutput, in.input_Biogas_prod},
      {"gasification plant", e.SyngasOutput, in.Input_GasiBiomassInput},
      {"bio petrol plant", e.Output_BioPetrol_Transport, e.BioPetrolBiomassOutput},
      {"bio jet fuel plant", e.Output_BioJP_Transport, e.BioJPBiomassOutput},
      {"bio diesel plant", e.BioDieselTransportOutput, e.BioDieselDryBiomass_output},
      {"hydrogenation of syngas", in.Input_SynHydroSynGridGas + in.Input_LiqHydroLiqFuel,
       e.SynHydroHydrogenOutput + e.SynHydroGasiGasOutput},
      {"methanation of biogas", in.Input_SynMethanSynGridGas + in.Input_LiqMethanLiqFuel,
       e.SynMethanHydrogenOutput + e.SynMethanBiogasOutput},
      {"liquid fuel synthesis", in.Input_SynJP + in.Input_SynDiesel + in.Input_SynPetrol, synthesisFuel},
      {"CO2 hydrogenation",
       AnnualSumTWh(e.hourarray_co2hydro_gridgas) + AnnualSumTWh(e.hourarray_co2hydro_gridgas_shift) +
           AnnualSumTWh(e.hourarray_co2hydro_liqfuel),
       e.CO2HydroHydrogen + e.CO2HydroShiftTotal},
      {"ammonia synthesis", in.Input_NH3Output, e.NH3H2_dem},
      {"district cooling group 1", cooling(e.hourarray_cooling_demand_gr1, e.hourarray_natural_cooling_gr1),
       AnnualSumTWh(e.hourarray_cooling_heat_dhgr1)},
      {"district cooling group 2", cooling(e.hourarray_cooling_demand_gr2, e.hourarray_natural_cooling_gr2),
       AnnualSumTWh(e.hourarray_cooling_heat_dhgr2)},
      {"district cooling group 3", cooling(e.hourarray_cooling_demand_gr3, e.hourarray_natural_cooling_gr3),
       AnnualSumTWh(e.hourarray_cooling_heat_dhgr3)},
      {"chillers", cooling(e.hourarray_cooling_demand_chillers, e.hourarray_natural_cooling_chillers),
       AnnualSumTWh(e.hourarray_cooling_chillers_el)},
  };
  constexpr double kYearTolerance = 1e-6;  // TWh/year: 1 MWh
  for (const Unit& u : units)
    if (!(u.made <= kYearTolerance || u.used > kYearTolerance))
      return ::testing::AssertionFailure()
             << u.name << " makes " << u.made << " TWh/year from " << u.used << " TWh/year";

  // A unit of several outputs burns for each the fuel of its own efficiency: the fuel of one output does
  // not make another whose efficiency is 0. Output and fuel in TWh/year; an efficiency of 0 burns none.
  struct Output {
    const char* name;
    double made;
    double efficiency;
  };
  const auto fuelOf = [](const Output& o) { return o.efficiency > 0 ? o.made / o.efficiency : 0.0; };
  const Output outputs[] = {
      {"CHP2 electricity", AnnualSumTWh(e.hourarray_chp2_el), in.input_eff_chp2_el},
      {"CHP2 heat", AnnualSumTWh(e.hourarray_chp2_heat), in.input_eff_chp2_th},
      {"CHP3 electricity", AnnualSumTWh(e.hourarray_chp3_el), in.input_eff_chp3_el},
      {"CHP3 heat", AnnualSumTWh(e.hourarray_chp3_heat), in.input_eff_chp3_th},
      {"household hydrogen micro-CHP electricity", AnnualSumTWh(e.hourarray_hh_h2chp_el),
       in.input_HH_H2CHP_eff_el},
      {"household hydrogen micro-CHP heat", AnnualSumTWh(e.hourarray_hh_h2chp_heat),
       in.input_HH_H2CHP_eff_th},
      {"household gas micro-CHP electricity", AnnualSumTWh(e.hourarray_hh_ngaschp_el),
       in.input_HH_NgasCHP_eff_el},
      {"household gas micro-CHP heat", AnnualSumTWh(e.hourarray_hh_ngaschp_heat), in.input_HH_NgasCHP_eff_th},
      {"household biomass micro-CHP electricity", AnnualSumTWh(e.hourarray_hh_biochp_el),
       in.input_HH_BioCHP_eff_el},
      {"household biomass micro-CHP heat", AnnualSumTWh(e.hourarray_hh_biochp_heat),
       in.input_HH_BioCHP_eff_th},
      // The conversion plants' own steam, a share of their biomass.
      {"gasification plant steam", in.Input_GasiBiomassInput * in.Input_GasiSteamShare,
       in.Input_GasiSteamEff},
      {"bio petrol plant steam", e.BioPetrolBiomassOutput * in.Input_BioPetrolSteamShare,
       in.Input_BioPetrolSteamEff},
      {"bio jet fuel plant steam", e.BioJPBiomassOutput * in.Input_BioJPSteamShare, in.Input_BioJPSteamEff},
  };
  for (const Output& o : outputs)
    if (!(o.made <= kYearTolerance || fuelOf(o) > kYearTolerance))
      return ::testing::AssertionFailure()
             << o.name << ": " << o.made << " TWh/year made at an efficiency of " << o.efficiency << ", from "
             << fuelOf(o) << " TWh/year of fuel";
  return ::testing::AssertionSuccess();
}

// The hydro turbine makes electricity from the water it takes out of the reservoir, at its efficiency:
// over hours 2..8784, the electricity is the efficiency times what the reservoir lost beside its inflow,
// pumped water and spill (a turbine of efficiency 0 makes none). MWh.
inline ::testing::AssertionResult HydroTurbineUsesItsWater(const Model& m) {
  const auto& e = m.engine;
  const auto& in = m.input;
  double el = 0, water = 0, scale = 1;
  for (int h = 2; h <= kHoursPerYear; ++h) {
    el += e.hourarray_hydro_el[h];
    water += e.hourarray_hydro_storage[h - 1] - e.hourarray_hydro_storage[h] +
             e.hourarray_hydro_water_supply[h] + e.hourarray_hydro_pump[h] * in.input_hydro_pump_eff -
             e.hourarray_hydro_water_loss[h];
    scale += std::fabs(e.hourarray_hydro_water_supply[h]) + std::fabs(e.hourarray_hydro_el[h]);
  }
  if (!(std::fabs(el - in.input_hydro_eff * water) <= 1e-9 * scale + kHourTolerance))
    return ::testing::AssertionFailure() << "hydro makes " << el / 1e6 << " TWh/year from " << water / 1e6
                                         << " TWh/year of water at an efficiency of " << in.input_hydro_eff;
  return ::testing::AssertionSuccess();
}

// The electricity of every hour balances: import less export is the demand (with the wished exchange,
// flexible demand, electrolysers, desalination, heat pumps, electric boilers, store pumps, the rock bed's
// charge and the vehicles' charge) less the production (renewables, CSP, industrial and district CHP,
// power plants, hydro, nuclear and geothermal, store turbines, the vehicles' discharge and the households'
// net electricity), each read from its unit's own series; the hour imports or exports, not both; the export
// is the critical excess beyond the line plus the exportable rest. MW.
inline ::testing::AssertionResult ElectricityBalancesEveryHour(const Model& m) {
  const auto& e = m.engine;
  const double line = m.input.input_max_imp_exp;  // MW
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double demand =
        e.hourarray_eldemand[h] + e.hourarray_eldemand_cooling[h] + e.hourarray_fixed_exp_imp[h] +
        e.hourarray_wish_export[h] - e.hourarray_wish_import[h] + e.hourarray_flexible_el[h] +
        e.hourarray_hh_h2_el[h] + e.hourarray_transport_h2_el[h] + e.hourarray_co2hydro_el[h] +
        e.hourarray_nh3hydro_el[h] + e.hourarray_freshwater_pump_el[h] + e.hourarray_desal_plant_el[h] -
        e.hourarray_brine_net_el[h] + e.hourarray_hp2_el[h] + e.hourarray_hp3_el[h] +
        e.hourarray_eh2_heat[h] + e.hourarray_eh3_heat[h] + e.hourarray_pump_el[h] + e.hourarray_pump2_el[h] +
        e.hourarray_rock_in_el[h] + e.hourarray_hydro_pump[h] + e.hourarray_elt2_el[h] +
        e.hourarray_elt3_el[h] + e.hourarray_v2g_charge[h];
    const double production =
        e.hourarray_RES1[h] + e.hourarray_RES2[h] + e.hourarray_RES3[h] + e.hourarray_RES4to7[h] +
        e.hourarray_csp_el[h] + e.hourarray_hh_net_el[h] + e.hourarray_cshp_el[h] + e.hourarray_chp2_el[h] +
        e.hourarray_chp3_el[h] + e.hourarray_pp_el[h] + e.hourarray_pp2_el[h] + e.hourarray_hydro_el[h] +
        e.hourarray_nuclear_el[h] + e.hourarray_geothermal_el[h] + e.hourarray_turbine_el[h] +
        e.hourarray_turbine2_el[h] + e.hourarray_v2g_discharge[h];
    const double import = e.hourarray_import[h], exported = e.hourarray_export[h];
    const double keol = e.hourarray_KEOL[h], eeol = e.hourarray_EEOL[h];
    const double flow = exported + e.hourarray_wish_export[h] - e.hourarray_wish_import[h];
    const auto fail = [&] {
      return ::testing::AssertionFailure()
             << "hour " << h << ": demand " << demand << " MW, production " << production << " MW, import "
             << import << " MW, export " << exported << " MW (critical " << keol << ", exportable " << eeol
             << ")";
    };
    if (!(std::fabs(import - exported - (demand - production)) <= kHourTolerance))
      return fail() << ": unbalanced";
    if (!(import >= 0 && exported >= 0 && std::min(import, exported) <= kHourTolerance))
      return fail() << ": imports and exports at once";
    if (!(std::fabs(keol + eeol - exported) <= kHourTolerance && eeol >= -kHourTolerance &&
          std::fabs(keol - std::max(flow - line, 0.0)) <= kHourTolerance))
      return fail() << ": the critical excess is not what goes beyond the line of " << line << " MW";
  }
  return ::testing::AssertionSuccess();
}

// The gas grid's CHP gas is the natural gas the fuel balance counts for CHP2 and CHP3 (their fuel times
// its gas share). TWh/year.
inline ::testing::AssertionResult GasGridBurnsTheChpGasOfTheFuelBalance(const Model& m) {
  const auto& e = m.engine;
  const double grid = AnnualSumTWh(e.hourarray_gasgrid_chp);
  const double balance = e.output_fuel_chp2[3] + e.output_fuel_chp3[3];
  if (!(std::fabs(grid - balance) <= 1e-6 + 1e-9 * std::fabs(balance)))
    return ::testing::AssertionFailure()
           << "the gas grid's CHP gas is " << grid << " TWh/year, the fuel balance's CHP gas " << balance
           << " TWh/year";
  return ::testing::AssertionSuccess();
}

// A figure of the hydro year-end warning ("100.0") in tenths of a percent.
inline long long TenthsOfPercentIn(const std::string& text) {
  long long tenths = 0;
  for (char c : text)
    if (c >= '0' && c <= '9') tenths = tenths * 10 + (c - '0');
  return text.starts_with('-') ? -tenths : tenths;
}

// With the reservoir's year-end content fixed, the hydro year-end warning is given exactly where the level
// reached and the target, as the warning shows them (one decimal of a percent), lie more than 1.0 apart;
// without fixed levels or a reservoir, never.
inline ::testing::AssertionResult HydroYearEndWarnsAsItShows(const Model& m) {
  const auto& e = m.engine;
  const bool fixed =
      m.form.button("HydroPowerContentButton").Caption == "On" && m.input.input_hydro_storage > 0;
  if (!fixed) {
    if (e.WarnHydroYearEndLevel)
      return ::testing::AssertionFailure() << "a hydro year-end warning without fixed levels";
    return ::testing::AssertionSuccess();
  }
  const std::string words = HydroYearEndLevelWords(m);
  static const std::regex figures(R"(ends at (-?\d+[.,]\d) %, target (-?\d+[.,]\d) %)");
  std::smatch match;
  if (!std::regex_search(words, match, figures))
    return ::testing::AssertionFailure() << "the warning reads \"" << words << "\"";
  const long long apart = std::llabs(TenthsOfPercentIn(match[1]) - TenthsOfPercentIn(match[2]));
  if (e.WarnHydroYearEndLevel != (apart > 10))
    return ::testing::AssertionFailure()
           << "\"" << words << "\": " << (e.WarnHydroYearEndLevel ? "" : "no ") << "warning";
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
