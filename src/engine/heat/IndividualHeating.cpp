// Individual heating: demand, solar heat with its stores, boilers, micro-CHP, heat pumps and electric
// boilers of the nine house kinds, built from the data set.
#include <algorithm>
#include <array>
#include <string>

#include "dataset/Errors.h"
#include "engine/core/HeatShortcuts.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/heat/HeatFuelSeries.h"
#include "engine/heat/HeatFuelSteps.h"
#include "engine/heat/HouseholdKinds.h"

namespace zv {

namespace {

void MultiplyInto(const THourlySeries& series, double factor, THourlySeries& out) {
  auto x = series.Raw();
  auto o = out.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) o[i] = x[i] * factor;
}

// Solar heat of a boiler or micro-CHP kind: what exceeds the solar share of the demand fills the store
// (capacity in MWh), the store tops up hours below the share. Writes the delivered solar heat into
// `solar` and, when given, the content into `storage`.
void RunSolarStore(const THourlySeries& demand, double solarShare, double capacity, THourlySeries& solar,
                   THourlySeries* storage) {
  auto d = demand.Raw();
  auto s = solar.Raw();
  double content = 0;
  for (int i = 0; i < kHoursPerYear; ++i) {
    const double share = d[i] * solarShare;
    double value = s[i];
    if (value > share) {
      content += std::min(value - share, capacity - content);
      value = share;
    } else {
      const double taken = std::min(share - value, content);
      value += taken;
      content -= taken;
    }
    s[i] = value;
    if (storage != nullptr) storage->Raw()[i] = content;
  }
}

// Solar store of the heat-pump and electric-boiler kinds: solar heat that fits into the store counts as
// used when it arrives; the flexible heat-pump mode draws the store down by the demand above the
// year's minimum demand, as far as the store holds heat.
void RunHeatPumpSolarStore(const THourlySeries& demand, const THourlySeries& solarShareSeries,
                           double capacity, bool flexible, THourlySeries& solar, THourlySeries& storage) {
  auto d = demand.Raw();
  auto shareSeries = solarShareSeries.Raw();
  auto s = solar.Raw();
  auto stored = storage.Raw();
  const double minimumDemand = MinOfHours(demand);
  double content = 0;
  for (int i = 0; i < kHoursPerYear; ++i) {
    double share = shareSeries[i];
    double value = s[i];
    if (value > share) {
      if (value - share >= capacity - content) {
        value = share + capacity - content;
        content = capacity;
      } else {
        content += value - share;
      }
      share = 0;
    } else {
      share -= value;
      if (share >= content) {
        share -= content;
        content = 0;
      } else if (!flexible) {
        content -= share;
        share = 0;
      } else {
        // The store gives the heat above the minimum demand, but never more than it holds.
        const double drawn = std::min(content, d[i] - minimumDemand);
        content -= drawn;
        share -= drawn;
      }
    }
    stored[i] = content;
    s[i] = value;
  }
}

void BuildBoilerHouses(Model& m, BoilerHouses& k) {
  auto& e = m.engine;
  k.storageCap = AverageOfHours(k.solarShareSeries) * k.storageInput * 24;
  RunSolarStore(k.demand, k.solarShare, k.storageCap, k.solar, &k.storage);
  auto d = k.demand.Raw();
  auto s = k.solar.Raw();
  auto heat = k.heat.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    heat[i] = d[i] - s[i];
    if (k.fuel != nullptr) k.fuel->Raw()[i] = k.eff != 0 ? heat[i] / k.eff : 0;
  }
  const auto [demandTWh, solarTWh] = AnnualSumsTWh<2>({&k.demand, &k.solar});
  const double heatTWh = demandTWh - solarTWh;
  e.output_fuel_household[k.fuelElement] = k.eff != 0 ? heatTWh / k.eff : heatTWh;
}

void BuildMicroChpHouses(MicroChpHouses& k) {
  const double solarCapacity =
      AverageOfHours(k.heat) * k.storageInput * 24;  // the heat series holds the share
  k.peak = MaxOfHours(k.demand);
  RunSolarStore(k.demand, k.solarShare, solarCapacity, k.solar, nullptr);
  k.storageCap = AverageOfHours(k.demand) * k.storageInput * 24;
  const double unitCapacity = HouseholdUnitHeatCapacity(k.peak, k.capLimit, k.effTh);  // MW heat
  auto d = k.demand.Raw();
  auto s = k.solar.Raw();
  auto heat = k.heat.Raw();
  auto boiler = k.boiler.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    heat[i] = d[i] - s[i];
    if (heat[i] > unitCapacity) {
      boiler[i] = heat[i] - unitCapacity;
      heat[i] = unitCapacity;
    } else {
      boiler[i] = 0;
    }
    SetMicroChpFuels(k, i);
  }
}

void BuildHeatPumpHouses(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double solarCapacity = AverageOfHours(e.hourarray_hh_hp_heat) * in.input_HH_HP_storage * 24;
  e.HouseholdHpPeakHeat = MaxOfHours(e.hourarray_hh_hp_demand);
  const bool flexible = in.Input_Button_IndvHPStorage != "Not active";
  RunHeatPumpSolarStore(e.hourarray_hh_hp_demand, e.hourarray_hh_hp_heat, solarCapacity, flexible,
                        e.hourarray_hh_hp_solar, e.hourarray_hh_hp_storage);
  e.HouseholdHpStorageCap = AverageOfHours(e.hourarray_hh_hp_demand) * in.input_HH_HP_storage * 24;
  const double cop = in.input_HH_HP_COP;
  const double unitCapacity =
      HouseholdUnitHeatCapacity(e.HouseholdHpPeakHeat, in.input_HH_HP_CapLimit, cop);  // MW heat
  auto d = e.hourarray_hh_hp_demand.View();
  auto s = e.hourarray_hh_hp_solar.View();
  auto heat = e.hourarray_hh_hp_heat.Raw();
  auto topUp = e.hourarray_hh_hp_eb_el_result.Raw();
  auto el = e.hourarray_hh_hp_el.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    heat[i] = d[i] - s[i];
    if (heat[i] > unitCapacity) {
      topUp[i] = heat[i] - unitCapacity;
      heat[i] = unitCapacity;
    } else {
      topUp[i] = 0;
    }
    el[i] = (cop != 0 ? heat[i] / cop : 0) + topUp[i];
  }
}

// The solar heat of the electric-boiler houses that the hour's demand takes, where no regulation of their
// store follows (the market, or a store of size 0): the solar store counts the heat it takes as used when
// it arrives, which beyond the hour's demand would be electricity the houses give to the grid. That heat
// stays in the store as heat (its content holds it already) and is given back in the next hours whose
// solar heat falls short of the demand, so the houses' electricity is never below 0.
void KeepSolarHeatBeyondTheDemandInTheStore(EngineState& e) {
  auto d = e.hourarray_hh_eb_demand.View();
  auto s = e.hourarray_hh_eb_solar.Raw();
  auto content = e.hourarray_hh_eb_storage.View();
  double kept = 0;  // MWh of solar heat beyond the demand the store holds
  for (int i = 0; i < kHoursPerYear; ++i) {
    if (s[i] > d[i]) {
      kept += s[i] - d[i];
      s[i] = d[i];
    } else if (kept > 0) {
      const double given = std::min(kept, d[i] - s[i]);
      s[i] += given;
      kept -= given;
    }
    kept = std::min(kept, content[i]);
  }
}

void BuildElectricBoilerHouses(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double solarCapacity = AverageOfHours(e.hourarray_hh_eb_el) * in.input_HH_EB_storage * 24;
  RunHeatPumpSolarStore(e.hourarray_hh_eb_demand, e.hourarray_hh_eb_el, solarCapacity, false,
                        e.hourarray_hh_eb_solar, e.hourarray_hh_eb_storage);
  // The technical regulation of the store (RegulateIndividualHeatPumps) starts from the solar heat as
  // the store counted it and gives the heat beyond the demand to the store itself.
  const bool storeRegulated = in.Input_Button_Price != "New" && in.input_HH_EB_storage > 0;
  if (!storeRegulated) KeepSolarHeatBeyondTheDemandInTheStore(e);
  auto d = e.hourarray_hh_eb_demand.View();
  auto s = e.hourarray_hh_eb_solar.View();
  auto el = e.hourarray_hh_eb_el.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) el[i] = d[i] - s[i];
  e.HouseholdEbStorageCap = AverageOfHours(e.hourarray_hh_eb_demand) * in.input_HH_EB_storage * 24;
}

}  // namespace

namespace {

// A house kind with neither heat nor solar heat, whose factors keep those zeros at +0, has +0 in every
// hour of every series it writes and in every figure it sets: it is filled without the sweeps.
bool IsAbsent(const BoilerHouses& k) {
  return k.annualHeat == 0 && k.solarAmount == 0 && KeepZeroPositive({k.solarShare, k.storageInput, k.eff});
}

bool IsAbsent(const MicroChpHouses& k) {
  return k.annualHeat == 0 && k.solarAmount == 0 &&
         KeepZeroPositive({k.solarShare, k.storageInput, k.capLimit, k.effTh, k.effEl, k.boilerEff});
}

bool HeatPumpHousesAbsent(const InputDataSet& in) {
  return in.input_HH_HP_heat == 0 && in.input_HH_HP_solar == 0 &&
         KeepZeroPositive({in.input_HH_HP_SolarShare, in.input_HH_HP_storage, in.input_HH_HP_CapLimit,
                           in.input_HH_HP_COP});
}

bool ElectricBoilerHousesAbsent(const InputDataSet& in) {
  return in.input_HH_EB_heat == 0 && in.input_HH_EB_solar == 0 &&
         KeepZeroPositive({in.input_HH_EB_SolarShare, in.input_HH_EB_storage});
}

template <class Kinds, class Step>
void ForEachPresent(Kinds& kinds, Step step) {
  for (auto& k : kinds)
    if (!IsAbsent(k)) step(k);
}

void ClearBoilerHouses(Model& m, BoilerHouses& k) {
  for (THourlySeries* series : {&k.demand, &k.solarShareSeries, &k.solar, &k.heat, &k.storage})
    series->Fill(0);
  if (k.fuel != nullptr) k.fuel->Fill(0);
  k.storageCap = 0;
  m.engine.output_fuel_household[k.fuelElement] = 0;
}

// The store series of a micro-CHP kind is not written by this step.
void ClearMicroChpHouses(MicroChpHouses& k) {
  for (THourlySeries* series : {&k.demand, &k.solar, &k.heat, &k.boiler, &k.fuelA, &k.fuelB, &k.el})
    series->Fill(0);
  k.storageCap = 0;
  k.peak = 0;
}

void ClearHeatPumpHouses(EngineState& e) {
  for (THourlySeries* series :
       {&e.hourarray_hh_hp_demand, &e.hourarray_hh_hp_heat, &e.hourarray_hh_hp_solar,
        &e.hourarray_hh_hp_storage, &e.hourarray_hh_hp_eb_el_result, &e.hourarray_hh_hp_el})
    series->Fill(0);
  e.HouseholdHpPeakHeat = 0;
  e.HouseholdHpStorageCap = 0;
}

void ClearElectricBoilerHouses(EngineState& e) {
  for (THourlySeries* series : {&e.hourarray_hh_eb_demand, &e.hourarray_hh_eb_el, &e.hourarray_hh_eb_solar,
                                &e.hourarray_hh_eb_storage})
    series->Fill(0);
  e.HouseholdEbStorageCap = 0;
}

}  // namespace

bool IndividualHeatingIsZero(Model& m) {
  const auto& in = m.input;
  for (const auto& k : BoilerHouseKinds(m))
    if (!IsAbsent(k)) return false;
  for (const auto& k : MicroChpHouseKinds(m))
    if (!IsAbsent(k)) return false;
  // The micro-CHP electrolyser then runs a zero demand with a store that starts half full and a
  // capacity that needs no warning.
  return HeatPumpHousesAbsent(in) && ElectricBoilerHousesAbsent(in) &&
         KeepZeroPositive(
             {in.input_H2storage_CHPindv_cap, in.input_eff_eltCHPindv_fuel, in.input_cap_eltCHPindv_el});
}

void CalcIndividualHeating(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto boilers = BoilerHouseKinds(m);
  auto chps = MicroChpHouseKinds(m);
  const bool heatPumps = !HeatPumpHousesAbsent(in);
  const bool electricBoilers = !ElectricBoilerHousesAbsent(in);
  for (auto& k : boilers)
    if (IsAbsent(k)) ClearBoilerHouses(m, k);
  for (auto& k : chps)
    if (IsAbsent(k)) ClearMicroChpHouses(k);
  if (!heatPumps) ClearHeatPumpHouses(e);
  if (!electricBoilers) ClearElectricBoilerHouses(e);

  // The two profiles spread the kinds' annual heat and solar heat; without either, no file is read.
  bool anyHeat = in.input_HH_HP_heat != 0 || in.input_HH_EB_heat != 0;
  bool anySolar = in.input_HH_HP_solar != 0 || in.input_HH_EB_solar != 0;
  for (const auto& k : boilers) {
    anyHeat = anyHeat || k.annualHeat != 0;
    anySolar = anySolar || k.solarAmount != 0;
  }
  for (const auto& k : chps) {
    anyHeat = anyHeat || k.annualHeat != 0;
    anySolar = anySolar || k.solarAmount != 0;
  }

  // Demand of every kind from one profile, and its solar-share series.
  LoadProfileForAny(m, anyHeat, in.Filnavn_individual_heatdemand, e.LoadedDistribution);
  {
    const AnnualSpread spread(e.LoadedDistribution);
    ForEachPresent(boilers, [&](BoilerHouses& k) { spread.Into(k.annualHeat, k.demand); });
    ForEachPresent(chps, [&](MicroChpHouses& k) { spread.Into(k.annualHeat, k.demand); });
    if (heatPumps) spread.Into(in.input_HH_HP_heat, e.hourarray_hh_hp_demand);
    if (electricBoilers) spread.Into(in.input_HH_EB_heat, e.hourarray_hh_eb_demand);
  }
  ForEachPresent(boilers, [](BoilerHouses& k) { MultiplyInto(k.demand, k.solarShare, k.solarShareSeries); });
  ForEachPresent(chps, [](MicroChpHouses& k) { MultiplyInto(k.demand, k.solarShare, k.heat); });
  if (heatPumps) MultiplyInto(e.hourarray_hh_hp_demand, in.input_HH_HP_SolarShare, e.hourarray_hh_hp_heat);
  if (electricBoilers)
    MultiplyInto(e.hourarray_hh_eb_demand, in.input_HH_EB_SolarShare, e.hourarray_hh_eb_el);
  {
    // The +0 demands of absent kinds would add nothing to a total that starts at +0.
    auto total = e.hourarray_hh_heat_demand.Raw();
    std::fill(total.begin(), total.end(), 0.0);
    auto add = [&](const THourlySeries& d) {
      auto x = d.Raw();
      for (int i = 0; i < kHoursPerYear; ++i) total[i] += x[i];
    };
    ForEachPresent(boilers, [&](BoilerHouses& k) { add(k.demand); });
    ForEachPresent(chps, [&](MicroChpHouses& k) { add(k.demand); });
    if (heatPumps) add(e.hourarray_hh_hp_demand);
    if (electricBoilers) add(e.hourarray_hh_eb_demand);
  }

  // Solar heat of every kind from one profile.
  LoadProfileForAny(m, anySolar, in.Filnavn_individual_solar, e.LoadedDistribution);
  {
    const AnnualSpread spread(e.LoadedDistribution);
    ForEachPresent(boilers, [&](BoilerHouses& k) { spread.Into(k.solarAmount, k.solar); });
    ForEachPresent(chps, [&](MicroChpHouses& k) { spread.Into(k.solarAmount, k.solar); });
    if (heatPumps) spread.Into(in.input_HH_HP_solar, e.hourarray_hh_hp_solar);
    if (electricBoilers) spread.Into(in.input_HH_EB_solar, e.hourarray_hh_eb_solar);
  }

  ForEachPresent(boilers, [&](BoilerHouses& k) { BuildBoilerHouses(m, k); });
  for (std::size_t n = 0; n < chps.size(); ++n) {
    if (!IsAbsent(chps[n])) BuildMicroChpHouses(chps[n]);
    if (n == 0) CalcMicroChpElectrolyser(m);  // needs the hydrogen houses' fuels
  }
  if (heatPumps) BuildHeatPumpHouses(m);
  if (electricBoilers) BuildElectricBoilerHouses(m);

  auto net = e.hourarray_hh_net_el.Raw();
  auto chpEl = e.hourarray_hh_chp_el_result.Raw();
  auto hpEl = e.hourarray_hh_hp_el.View();
  auto ebEl = e.hourarray_hh_eb_el.View();
  for (int i = 0; i < kHoursPerYear; ++i) {
    chpEl[i] = chps[0].el.Raw()[i] + chps[1].el.Raw()[i] + chps[2].el.Raw()[i];
    net[i] = chpEl[i] - hpEl[i] - ebEl[i];
  }
  CalcMonthlyStatisticsOf({{e.hourarray_hh_heat_demand, e.stat_hh_heat_demand},
                           {e.hourarray_hh_h2chp_storage, e.stat_hh_h2chp_storage}});
}

namespace {

// How a run error names the micro-CHP kinds, and the data-set key of their boiler's efficiency, in the
// order of MicroChpHouseKinds.
struct MicroChpBoilerNames {
  const char* unit;
  const char* boilerKey;
};
constexpr std::array<MicroChpBoilerNames, 3> kMicroChpBoilerNames{{
    {"Household hydrogen micro CHP", "input_HH_ngasboiler_eff="},
    {"Household natural gas micro CHP", "input_HH_ngasboiler_eff="},
    {"Household biomass micro CHP", "input_HH_bioboiler_eff="},
}};

}  // namespace

// A backup boiler of efficiency 0 would make its heat from no fuel, and no other unit can take over the
// hours the micro-CHP unit leaves, so such a run is refused; boilers that no hour needs stop nothing.
void CheckMicroChpBackupBoilers(Model& m) {
  const auto kinds = MicroChpHouseKinds(m);
  static_assert(kinds.size() == kMicroChpBoilerNames.size());
  for (std::size_t n = 0; n < kinds.size(); ++n)
    if (kinds[n].boilerEff == 0 && MaxOfHours(kinds[n].boiler) > 0)
      throw ZorvaError(std::string(kMicroChpBoilerNames[n].unit) + " needs its backup boiler, but " +
                       kMicroChpBoilerNames[n].boilerKey + " is 0");
}

}  // namespace zv
