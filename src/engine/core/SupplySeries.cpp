// Supply that does not follow the electricity balance: renewable sources RES1..RES7 and their sums,
// nuclear and geothermal power, and hydro power with its reservoir.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/AnnualAmount.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StorageYear.h"

namespace zv {

namespace {

// A profile of relative output: values above 1 mean the file is in MW or similar, so the profile is
// divided by its maximum.
void NormaliseProfile(THourlySeries& profile) {
  const double peak = MaxOfHours(profile);
  if (peak > 1)
    for (double& value : profile.Raw()) value /= peak;
}

// One renewable source: the profile lifted by the correction factor, times the capacity (MW).
// A source without capacity produces nothing whatever its profile, and reads none.
void RenewableSource(Model& m, const std::string& fileName, double capacity, double factor,
                     THourlySeries& series, TSeriesStatistics& record, double& production) {
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  LoadProfileIf(m, capacity != 0, fileName, d);
  NormaliseProfile(d);
  production = AnnualSumTWh(d) * capacity;
  auto profile = d.View();
  SeriesWriter out(series);
  if (factor == 0) {
    // Without a correction every denominator is exactly 1, and a division by 1 changes no value.
    for (std::size_t i = 0; i < kHoursPerYear; ++i) out.Set(i, profile[i] * capacity);
  } else {
    for (std::size_t i = 0; i < kHoursPerYear; ++i) {
      const double denominator = 1 - factor * (1 - profile[i]);
      // A correction factor of 1 leaves an hour without output at 0 instead of dividing 0 by 0.
      out.Set(i, denominator != 0 ? profile[i] / denominator * capacity : 0);
    }
  }
  CalcMonthlyStatistics(series, record);
}

}  // namespace

void CalcRes1Production(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  RenewableSource(m, in.Filnavn_wave, in.input_RES1_capacity, in.input_RES1_factor, e.hourarray_RES1,
                  e.stat_RES1, e.Prod_RES1);
}

void CalcRes2Production(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  RenewableSource(m, in.Filnavn_wind, in.input_RES2_capacity, in.input_RES2_factor, e.hourarray_RES2,
                  e.stat_RES2, e.Prod_RES2);
}

void CalcRes1Res2Production(Model& m) {
  CalcRes1Production(m);
  CalcRes2Production(m);
}

void CalcRes3Production(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  RenewableSource(m, in.Filnavn_pv, in.input_RES3_capacity, in.input_RES3_factor, e.hourarray_RES3,
                  e.stat_RES3, e.Prod_RES3);
}

void CalcRes4Production(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  RenewableSource(m, in.Filnavn_RES4, in.input_RES4_capacity, in.input_RES4_factor, e.hourarray_RES4,
                  e.stat_RES4, e.Prod_RES4);
}

void CalcRes5Production(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  RenewableSource(m, in.Filnavn_RES5, in.input_RES5_capacity, in.input_RES5_factor, e.hourarray_RES5,
                  e.stat_RES5, e.Prod_RES5);
}

void CalcRes6Production(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  RenewableSource(m, in.Filnavn_RES6, in.input_RES6_capacity, in.input_RES6_factor, e.hourarray_RES6,
                  e.stat_RES6, e.Prod_RES6);
}

void CalcRes7Production(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  RenewableSource(m, in.Filnavn_RES7, in.input_RES7_capacity, in.input_RES7_factor, e.hourarray_RES7,
                  e.stat_RES7, e.Prod_RES7);
}

void SumRes4To7(Model& m) {
  auto& e = m.engine;
  SeriesWriter sum(e.hourarray_RES4to7);
  auto r4 = e.hourarray_RES4.View();
  auto r5 = e.hourarray_RES5.View();
  auto r6 = e.hourarray_RES6.View();
  auto r7 = e.hourarray_RES7.View();
  for (std::size_t i = 0; i < kHoursPerYear; ++i) sum.Set(i, r4[i] + r5[i] + r6[i] + r7[i]);
  CalcMonthlyStatistics(e.hourarray_RES4to7, e.stat_RES4to7);
}

void SumRenewableProduction(Model& m) {
  auto& e = m.engine;
  auto total = e.hourarray_res_total.Raw();
  auto r1 = e.hourarray_RES1.View();
  auto r2 = e.hourarray_RES2.View();
  auto r3 = e.hourarray_RES3.View();
  auto r4to7 = e.hourarray_RES4to7.View();
  auto csp = e.hourarray_csp_el.View();
  for (int i = 0; i < kHoursPerYear; ++i) total[i] = r1[i] + r2[i] + r3[i] + r4to7[i] + csp[i];
  CalcMonthlyStatistics(e.hourarray_res_total, e.stat_res_total);
}

void CalcNuclearAndGeoPower(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  // Here the factor is a plain multiplier of the capacity.
  auto plant = [&](const std::string& fileName, double capacity, double factor, THourlySeries& series,
                   double& result) {
    LoadProfileIf(m, capacity != 0, fileName, d);
    NormaliseProfile(d);
    result = AnnualSumTWh(d) * capacity * factor;
    auto profile = d.View();
    SeriesWriter out(series);
    for (std::size_t i = 0; i < kHoursPerYear; ++i) out.Set(i, factor * capacity * profile[i]);
  };
  plant(in.filnavn_nuclear, in.input_nuclear_cap, in.input_Nuclear_factor, e.hourarray_nuclear_el,
        e.NuclearResult);
  plant(in.filnavn_GeoPower, in.input_GeoPower_cap, in.input_GeoPower_factor, e.hourarray_geothermal_el,
        e.GeothermalResult);
  SeriesWriter sum(e.hourarray_nuclear_geo_el);
  auto nuclear = e.hourarray_nuclear_el.View();
  auto geothermal = e.hourarray_geothermal_el.View();
  for (std::size_t i = 0; i < kHoursPerYear; ++i) sum.Set(i, nuclear[i] + geothermal[i]);
  CalcMonthlyStatisticsOf({{e.hourarray_nuclear_el, e.stat_nuclear_el},
                           {e.hourarray_geothermal_el, e.stat_geothermal_el},
                           {e.hourarray_nuclear_geo_el, e.stat_nuclear_geo_el}});
}

namespace {

// One year of the reservoir from content `content` (MWh of water energy before the turbine efficiency);
// returns the content at the end of the year.
double SimulateHydroYear(EngineState& e, double content, double storeMax, double efficiency,
                         double turbineCap, double baseRelease) {
  // An empty reservoir with no inflow, no store and no release stays empty: every hour's release, power,
  // content and loss is +0, which the unwritten series already hold.
  const auto positiveZero = [](double x) { return std::bit_cast<std::uint64_t>(x) == 0; };
  if (positiveZero(content) && positiveZero(storeMax) && positiveZero(baseRelease) && turbineCap >= 0 &&
      efficiency >= 0 && std::isfinite(efficiency) && e.hourarray_hydro_water_supply.HoldsItsInitialZeros() &&
      e.hourarray_hydro_el.HoldsItsInitialZeros() && e.hourarray_hydro_storage.HoldsItsInitialZeros() &&
      e.hourarray_hydro_water_loss.HoldsItsInitialZeros())
    return content;
  auto inflow = e.hourarray_hydro_water_supply.View();
  SeriesWriter el(e.hourarray_hydro_el), storage(e.hourarray_hydro_storage),
      loss(e.hourarray_hydro_water_loss);
  for (std::size_t i = 0; i < kHoursPerYear; ++i) {
    content += inflow[i];
    const double release = std::max(content - storeMax, baseRelease);
    double power = std::min(release * efficiency, content * efficiency);
    power = std::min(power, turbineCap);
    // A release below 0 (a year-end level above what the inflow can bring) would fill the reservoir by
    // taking electricity without a pump: the plant then releases nothing and keeps the inflow.
    if (power < 0) power = 0;
    if (efficiency != 0) content -= power / efficiency;
    if (content > storeMax) {
      loss.Set(i, content - storeMax);
      content = storeMax;
    } else {
      loss.Set(i, 0);
    }
    el.Set(i, power);
    storage.Set(i, content);
  }
  return content;
}

}  // namespace

void CalcHydroPower(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  LoadProfileFor(m, in.filnavn_hydro_water, {in.input_hydro_watersupply}, d);  // negative values read as 0
  SpreadAnnualAmount(in.input_hydro_watersupply, d, e.hourarray_hydro_water_supply);
  CalcMonthlyStatistics(e.hourarray_hydro_water_supply, e.stat_hydro_water_supply);

  const double storeMax = in.input_hydro_storage * 1000;
  const double efficiency = in.input_hydro_eff;
  const double turbineCap = in.input_hydro_cap;
  double baseRelease = in.input_hydro_watersupply / kHoursPerYear * 1000000;  // average inflow

  // Five years from half full; the reported fifth year starts where the fourth ended.
  double content = storeMax / 2;
  e.HydroStorageStart = content;
  for (int year = 1; year <= 5; ++year) {
    if (year == 5) e.HydroStorageStart = content;
    const double start = content;
    content = SimulateHydroYear(e, content, storeMax, efficiency, turbineCap, baseRelease);
    // Every later year would repeat this one, so its series are the fifth's.
    if (EndsWhereItStarted(content, start)) {
      e.HydroStorageStart = start;
      break;
    }
  }

  // Fixed levels at the beginning and end of the year: correct the base release five times. Where the
  // inflow cannot bring the reservoir up to the year-end level (the plant then releases nothing) or the
  // turbine cannot draw it down to it, the year ends elsewhere; the end of the run warns where the year
  // ends far from the level.
  if (m.form.button("HydroPowerContentButton").Caption == "On") {
    const double endTarget = in.input_hydro_storage * in.input_HydroPowerStorageYearEnd * 1000;
    baseRelease = in.input_hydro_watersupply / kHoursPerYear * 1000000 -
                  (in.input_HydroPowerStorageYearEnd - in.input_HydroPowerStorageYearBegin) *
                      in.input_hydro_storage * 1000 / kHoursPerYear;
    e.HydroStorageStart = in.input_hydro_storage * in.input_HydroPowerStorageYearBegin * 1000;
    for (int run = 1; run <= 5; ++run) {
      SimulateHydroYear(e, e.HydroStorageStart, storeMax, efficiency, turbineCap, baseRelease);
      baseRelease += (e.hourarray_hydro_storage.View()[kHoursPerYear - 1] - endTarget) / kHoursPerYear;
    }
  }

  SeriesWriter net(e.hourarray_hydro_el_net);
  auto el = e.hourarray_hydro_el.View();
  auto pump = e.hourarray_hydro_pump.View();
  for (std::size_t i = 0; i < kHoursPerYear; ++i) net.Set(i, el[i] - pump[i]);
  CalcMonthlyStatisticsOf({{e.hourarray_hydro_el_net, e.stat_hydro_el_net},
                           {e.hourarray_hydro_el, e.stat_hydro_el},
                           {e.hourarray_hydro_storage, e.stat_hydro_storage},
                           {e.hourarray_hydro_water_loss, e.stat_hydro_water_loss}});
  e.HydroResult1 = AnnualSumTWh(e.hourarray_hydro_el);
  e.HydroResult2 = (e.hourarray_hydro_storage.View()[kHoursPerYear - 1] - e.HydroStorageStart) / 1000;
}

}  // namespace zv
