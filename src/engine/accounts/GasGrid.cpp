// Hourly natural-gas grid balance: gas demand of every unit and sector, syngas placed in the hours of
// highest import, a gas storage levelling the import, and the resulting gas import and export (MW).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "dataset/DistributionFiles.h"
#include "dataset/Errors.h"
#include "engine/accounts/AccountsSteps.h"
#include "engine/core/DistributionKeys.h"
#include "engine/core/SeriesStatistics.h"

namespace zv {

namespace {

constexpr double kMillion = 1000000;

// Gas burnt per unit of output: the unit's fuel per output times its natural-gas share.
double GasFactor(double efficiency, const TFuelVector& fuel) {
  if (efficiency == 0 || fuel[9] == 0) return 0;
  return 1 / efficiency * fuel[3] / fuel[9];
}

// Spreads an annual gas amount (TWh/year) over the year by a distribution file; nothing is read when
// there is no gas.
void SpreadAnnualGas(Model& m, double amount, bool load, const std::string& fileName, THourlySeries& series) {
  if (!load) {
    series.Fill(0);
    return;
  }
  auto& d = m.engine.LoadedDistribution;
  LoadProfileForAny(m, true, fileName, d);
  const double annual = AnnualSumTWh(d);
  const auto in = d.View();
  SeriesWriter out(series);
  if (annual != 0)
    for (std::size_t i = 0; i < kHoursPerYear; ++i) out.Set(i, in[i] * amount / annual);
  else
    for (std::size_t i = 0; i < kHoursPerYear; ++i) out.Set(i, in[i] * amount);
}

// Annual syngas (TWh/year) when every hour whose provisional import lies above the level takes the
// difference, at most the plant's capacity.
double SyngasAtLevel(std::span<const double, kHoursPerYear> import, double level, double capacity) {
  double sum = 0;
  // Hours at or below the level add an exact 0; written without a branch, as the hours above and below
  // the level alternate unpredictably.
  for (int i = 0; i < kHoursPerYear; ++i) sum += std::min(std::max(import[i] - level, 0.0), capacity);
  return sum / kMillion;
}

void FillSyngasAtLevel(std::span<const double, kHoursPerYear> import, double level, double capacity,
                       THourlySeries& syngas) {
  auto out = syngas.Raw();
  for (int i = 0; i < kHoursPerYear; ++i)
    out[i] = level < import[i] ? std::min(import[i] - level, capacity) : 0;
}

// The first of the levels top - k x step (k = 1, 2, ... up to `last`) at which the syngas reaches the
// target. The syngas grows as the level falls, so the first such k is found by bisection: the same
// level a step-by-step descent stops at, in some sixty sweeps at most instead of one per step.
std::uint64_t FirstLevelReaching(std::span<const double, kHoursPerYear> import, double top, double step,
                                 std::uint64_t last, double capacity, double target) {
  std::uint64_t lo = 0, hi = last;  // the level at lo does not reach the target, the one at hi does
  while (hi - lo > 1) {
    const std::uint64_t mid = lo + (hi - lo) / 2;
    if (SyngasAtLevel(import, top - static_cast<double>(mid) * step, capacity) < target)
      lo = mid;
    else
      hi = mid;
  }
  return hi;
}

// Places SyngasGridOutput in the hours of highest provisional import by lowering a level from the
// peak import, first in steps of a thousandth of the peak, then a thousandth of that.
void PlaceSyngasAtPeakImport(Model& m, std::span<const double, kHoursPerYear> import, double peak) {
  auto& e = m.engine;
  const double capacity = m.input.Input_GasiCapInput;  // MW
  const double target = e.SyngasGridOutput;            // TWh/year
  if (!(target > 0)) {
    e.hourarray_gasgrid_syngas.Fill(0);
    return;
  }

  // Below the lowest import minus the capacity every hour runs at capacity: the most the plant can give.
  const double lowest = *std::min_element(import.begin(), import.end());
  double most = 0;
  for (int i = 0; i < kHoursPerYear; ++i) most += capacity;
  most /= kMillion;
  if (target > most)
    throw ZorvaError("Syngas to the gas grid cannot be placed: " + FormatFixed(target, 3, m.fmt) +
                     " TWh/year of syngas exceeds the " + FormatFixed(most, 3, m.fmt) +
                     " TWh/year the gasification plant gives at its capacity (Input_GasiCapInput) in every "
                     "hour. Check the upgrade efficiency Input_GasiUpgradeEff.");

  const double step = peak / 1000;
  if (!(step > 0))
    throw ZorvaError(
        "Syngas to the gas grid cannot be placed: the peak gas import is too small to search a level.");
  const double span = (peak - (lowest - capacity)) / step + 2;
  constexpr double kMostSteps = 4.0e18;  // within the 64-bit step count
  std::uint64_t last = static_cast<std::uint64_t>(std::min(std::ceil(span), kMostSteps));
  if (SyngasAtLevel(import, peak - static_cast<double>(last) * step, capacity) < target)
    throw ZorvaError("Syngas to the gas grid cannot be placed: no import level gives " +
                     FormatFixed(target, 3, m.fmt) + " TWh/year of syngas (Input_GasiCapInput).");
  const std::uint64_t coarse = FirstLevelReaching(import, peak, step, last, capacity, target);

  // One coarse step back, then down in fine steps; a thousand fine steps make a coarse one again.
  const double fineTop = peak - static_cast<double>(coarse - 1) * step;
  const double fineStep = step / 1000;
  double level = peak - static_cast<double>(coarse) * step;
  for (std::uint64_t fineLast : {1000u, 1001u, 1002u}) {
    if (SyngasAtLevel(import, fineTop - static_cast<double>(fineLast) * fineStep, capacity) >= target) {
      level = fineTop -
              static_cast<double>(FirstLevelReaching(import, fineTop, fineStep, fineLast, capacity, target)) *
                  fineStep;
      break;
    }
  }
  FillSyngasAtLevel(import, level, capacity, e.hourarray_gasgrid_syngas);
}

// Gas storage around the average import: above it the store gives what it holds, at or below it the
// store fills up to its capacity. Ten sweeps over the year from an empty store; the last one counts.
void RunGasStorage(Model& m, std::span<const double, kHoursPerYear> import) {
  auto& e = m.engine;
  if (!(m.input.Input_GasNetStorage > 0)) {
    e.hourarray_gasgrid_storage.Fill(0);
    e.hourarray_gasgrid_storage_content.Fill(0);
    return;
  }
  const double capacity = m.input.Input_GasNetStorage * 1000;  // MWh
  double sum = 0;
  for (int i = 0; i < kHoursPerYear; ++i) sum += import[i];
  const double average = sum / kMillion / kHoursPerYear * kMillion;  // MW
  double store = 0;                                                  // MWh
  auto flow = e.hourarray_gasgrid_storage.Raw();
  auto content = e.hourarray_gasgrid_storage_content.Raw();
  for (int sweep = 1; sweep <= 10; ++sweep) {
    for (int i = 0; i < kHoursPerYear; ++i) {
      if (import[i] > average) {
        flow[i] = std::min(import[i] - average, store);
        store -= flow[i];
      } else {
        const double charge = std::min(average - import[i], capacity - store);
        flow[i] = -charge;
        store += charge;
      }
      content[i] = store;
    }
  }
}

}  // namespace

void CalcGasGridBalance(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  auto& w = e.AccountsWork;

  const double gBoiler1 = GasFactor(in.input_eff_dhp_th, e.output_fuel_dhp);
  const double gBoiler2 = GasFactor(in.input_eff_boiler2_th, e.output_fuel_boiler2);
  const double gBoiler3 = GasFactor(in.input_eff_boiler3_th, e.output_fuel_boiler3);
  // The CHP plants' gas from the output the fuel balance counts their fuel from: a plant of thermal
  // efficiency 0 that makes electricity burns gas by its electricity.
  const ChpFuelBasis chp2Basis = ChpFuelBasisOf(m, 2), chp3Basis = ChpFuelBasisOf(m, 3);
  const double gChp2 = GasFactor(chp2Basis.efficiency, e.output_fuel_chp2);
  const double gChp3 = GasFactor(chp3Basis.efficiency, e.output_fuel_chp3);
  const double gPp1 = GasFactor(in.input_eff_pp_el, e.output_fuel_pp1);
  const double gPp2 = GasFactor(in.input_eff_pp2_el, e.output_fuel_pp2);
  // The rock bed's steam replaces fuel of CHP3 and PP1 hour by hour, as the fuel balance counts it: the
  // gas of the fuel it replaced (by the unit's gas share) is burnt by neither.
  const double steamEff = in.input_rock_steam_output_eff;
  auto replacedGas = [](const THourlySeries& steam, double output, double efficiency, double gasFactor,
                        double steamEff, int i) {
    if (efficiency == 0) return 0.0;
    const double fuel = output / efficiency;  // MW
    return RockSteamReplacedFuel(fuel, steam.View()[static_cast<std::size_t>(i)], steamEff) * gasFactor *
           efficiency;
  };

  const double transportGas = in.input_fuel_Transport[3];
  SpreadAnnualGas(m, transportGas, transportGas != 0, in.Filnavn_Transport_Ngas,
                  e.hourarray_gasgrid_transport);
  const double industryGas = in.input_fuel_CSHP[3] + e.output_fuel_industry[3];
  SpreadAnnualGas(m, industryGas, in.input_fuel_CSHP[3] != 0 || e.output_fuel_industry[3] != 0,
                  in.Filnavn_Industry_Ngas, e.hourarray_gasgrid_industry_various);

  const auto boiler1 = e.hourarray_boiler1_heat.View(), boiler2 = e.hourarray_boiler2_heat.View(),
             boiler3 = e.hourarray_boiler3_heat.View(), chp2 = chp2Basis.output.View(),
             chp3 = chp3Basis.output.View(), pp1 = e.hourarray_pp_el.View(), pp2 = e.hourarray_pp2_el.View(),
             turbine = e.hourarray_turbine_el.View(), hhBoiler = e.hourarray_hh_ngasboiler_fuel.View(),
             hhChpA = e.hourarray_hh_ngaschp_fuel_a.View(), hhChpB = e.hourarray_hh_ngaschp_fuel_b.View(),
             transport = e.hourarray_gasgrid_transport.View(),
             industry = e.hourarray_gasgrid_industry_various.View(),
             biogas = e.hourarray_gasgrid_biogas.View(),
             gasificationGas = e.hourarray_synhydro_gasigas.View();
  auto boilers = e.hourarray_gasgrid_boilers.Raw(), chp = e.hourarray_gasgrid_chp.Raw(),
       ppCaes = e.hourarray_gasgrid_pp_caes.Raw(), demand = e.hourarray_gasgrid_demand_sum.Raw();
  SeriesWriter individual(e.hourarray_gasgrid_individual);
  auto importBeforeSyngas = w.GasImportBeforeSyngas.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    const double b1 = boiler1[i] * gBoiler1, b2 = boiler2[i] * gBoiler2, b3 = boiler3[i] * gBoiler3;
    const double c2 = chp2[i] * gChp2,
                 c3 = chp3[i] * gChp3 - replacedGas(e.hourarray_rock_out_steam2, chp3[i],
                                                    chp3Basis.efficiency, gChp3, steamEff, i);
    const double p1 = pp1[i] * gPp1 -
                      replacedGas(e.hourarray_rock_out_steam1, pp1[i], in.input_eff_pp_el, gPp1, steamEff, i),
                 p2 = pp2[i] * gPp2, caes = turbine[i] * in.input_CAES_fuel_ratio;
    boilers[i] = b1 + b2 + b3;
    chp[i] = c2 + c3;
    ppCaes[i] = p1 + p2 + caes;
    const double individualGas = hhBoiler[i] + hhChpA[i] + hhChpB[i];
    individual.Set(static_cast<std::size_t>(i), individualGas);
    demand[i] = b1 + b2 + b3 + c2 + c3 + p1 + p2 + caes + individualGas + transport[i] + industry[i];
    importBeforeSyngas[i] = demand[i] - biogas[i] - gasificationGas[i];
  }

  const double peak = MaxOfHours(w.GasImportBeforeSyngas);
  if (in.Input_GasiCapInput > e.GasiAveCap && peak > 0) {
    PlaceSyngasAtPeakImport(m, w.GasImportBeforeSyngas.Raw(), peak);
  } else {
    SeriesWriter syngas(e.hourarray_gasgrid_syngas);
    for (std::size_t i = 0; i < kHoursPerYear; ++i)
      syngas.Set(i, (e.GasiAveCap - gasificationGas[i]) * in.Input_GasiUpgradeEff);
  }

  const auto syngas = e.hourarray_gasgrid_syngas.View(), electrofuelGas = e.hourarray_co2hydro_gridgas.View(),
             shiftedGas = e.hourarray_co2hydro_gridgas_shift.View(),
             synthesisA = e.hourarray_gasgrid_synthesis_a.View(),
             synthesisB = e.hourarray_gasgrid_synthesis_b.View(),
             synfuel = e.hourarray_gasgrid_synfuel.View();
  auto import = w.GasImportBeforeStorage.Raw();
  for (int i = 0; i < kHoursPerYear; ++i)
    import[i] = demand[i] - biogas[i] - syngas[i] - electrofuelGas[i] - shiftedGas[i] - synthesisA[i] -
                synthesisB[i] - synfuel[i];

  RunGasStorage(m, w.GasImportBeforeStorage.Raw());

  const auto storage = e.hourarray_gasgrid_storage.View();
  auto balance = e.hourarray_gasgrid_supply_sum.Raw(), gasImport = e.hourarray_gasgrid_import.Raw();
  SeriesWriter gasExport(e.hourarray_gasgrid_export);
  for (std::size_t i = 0; i < kHoursPerYear; ++i) {
    balance[i] = import[i] - storage[i];
    gasImport[i] = balance[i] > 0 ? balance[i] : 0;
    gasExport.Set(i, balance[i] < 0 ? -balance[i] : 0);
  }

  CalcMonthlyStatisticsOf({{e.hourarray_gasgrid_boilers, e.stat_gasgrid_boilers},
                           {e.hourarray_gasgrid_chp, e.stat_gasgrid_chp},
                           {e.hourarray_gasgrid_pp_caes, e.stat_gasgrid_pp_caes},
                           {e.hourarray_gasgrid_individual, e.stat_gasgrid_individual},
                           {e.hourarray_gasgrid_transport, e.stat_gasgrid_transport},
                           {e.hourarray_gasgrid_industry_various, e.stat_gasgrid_industry_various},
                           {e.hourarray_gasgrid_demand_sum, e.stat_gasgrid_demand_sum},
                           {e.hourarray_gasgrid_biogas, e.stat_gasgrid_biogas},
                           {e.hourarray_gasgrid_syngas, e.stat_gasgrid_syngas},
                           {e.hourarray_gasgrid_storage, e.stat_gasgrid_storage},
                           {e.hourarray_gasgrid_storage_content, e.stat_gasgrid_storage_content},
                           {e.hourarray_gasgrid_supply_sum, e.stat_gasgrid_supply_sum},
                           {e.hourarray_gasgrid_import, e.stat_gasgrid_import},
                           {e.hourarray_gasgrid_export, e.stat_gasgrid_export}});
  e.NgasExchangeNet = e.stat_gasgrid_import[16] - e.stat_gasgrid_export[16];
}

}  // namespace zv
