// Electrolysers of transport and of the hydrogen micro-CHP houses with their hydrogen stores, and the
// technical regulation that moves electrolyser and CO2-hydrogenation load from power-plant hours into
// hours of critical excess electricity.
#include <algorithm>
#include <initializer_list>

#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/UniformSeries.h"
#include "engine/heat/HeatFuelSeries.h"
#include "engine/heat/HeatFuelSteps.h"

namespace zv {

namespace {

// Hourly hydrogen demand of the micro-CHP electrolyser (MW): the micro-CHP units and the boilers of the
// hydrogen micro-CHP houses.
double MicroChpHydrogenDemand(const EngineState& e, int i) {
  return e.hourarray_hh_h2chp_fuel_a.Raw()[i] + e.hourarray_hh_h2chp_fuel_b.Raw()[i];
}

bool MicroChpDemandSameEveryHour(const EngineState& e) {
  return SameInEveryHour(e.hourarray_hh_h2chp_fuel_a) && SameInEveryHour(e.hourarray_hh_h2chp_fuel_b);
}

// The capacity (MW) a base load needs: its highest hour, which a load of one value in every hour holds in
// its first.
void SetNeededCapacity(const THourlySeries& load, bool sameLoadEveryHour, double& capacity) {
  capacity = sameLoadEveryHour ? load[1] : MaxOfHours(load);
}

// Base load of an electrolyser with a hydrogen store (MW): it follows the average demand `average` as
// far as the store, starting half full, allows; the year runs twice so that it ends near where it began.
// An electrolyser of efficiency 0 makes no hydrogen, whatever it takes: its load is 0 (a run in which it
// has hydrogen to make is refused at the end of the pass, see CheckFuelledUnitEfficiencies).
// `sameDemandEveryHour`: the demand has exactly one value in every hour. Returns whether the load has.
template <class Demand>
bool RunBaseElectrolyser(Demand demand, double average, double eff, double storageGWh, THourlySeries& el,
                         bool sameDemandEveryHour) {
  if (eff == 0) {
    el.Fill(0);
    return true;
  }
  const double capacity = storageGWh * 1000;  // MWh
  double content = capacity * 0.5;
  auto out = el.Raw();
  auto hour = [&](int i) {
    double load = average / eff;
    content = content + average - demand(i);
    if (content > capacity) {
      load -= (content - capacity) / eff;
      content = capacity;
    }
    if (content < 0) {
      load -= content / eff;
      content = 0;
    }
    out[i] = load;
  };
  if (sameDemandEveryHour && FirstHourRepeats(hour, content)) {
    el.Fill(out[0]);
    return true;
  }
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < kHoursPerYear; ++i) hour(i);
  return false;
}

// Scales the larger of the two sets of moved amounts down to the smaller set's annual energy; when
// either is empty nothing moves.
void EqualiseShiftEnergy(THourlySeries& up, THourlySeries& down) {
  const auto [upSum, downSum] = AnnualSumsTWh<2>({&up, &down});
  auto u = up.Raw();
  auto d = down.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    if (upSum != 0 && downSum != 0) {
      if (upSum > downSum) {
        u[i] = downSum * u[i] / upSum;
      } else {
        d[i] = upSum * d[i] / downSum;
      }
    } else {
      u[i] = 0;
      d[i] = 0;
    }
  }
}

// The names of one flexible electrolyser.
struct FlexibleElectrolyser {
  double eff;         // hydrogen per unit of electricity
  double capacity;    // MW electric
  double storageGWh;  // hydrogen store
  THourlySeries& el;
  THourlySeries& storage;
  TSeriesStatistics& elStat;
  TSeriesStatistics& storageStat;
  double& storageStart;  // MWh
};

// Moves load from hours with condensing power plants into hours of critical excess with equal annual
// energy, then runs the hydrogen store over the shifted load; the caller dispatches and balances after it. A
// store that the capacity cannot refill stays below 0: that is hydrogen demand the electrolyser could not
// meet (all of it at an efficiency of 0). `sameDemandEveryHour`: the demand has exactly one value in every
// hour.
template <class Demand>
void RegulateFlexibleElectrolyser(Model& m, FlexibleElectrolyser x, Demand demand, bool sameDemandEveryHour) {
  auto& e = m.engine;
  auto el = x.el.Raw();
  const auto [excessSum, plantSum] = AnnualSumsTWh<2>({&e.hourarray_KEOL, &e.hourarray_pp_el});
  if (excessSum != 0 && plantSum != 0) {
    auto keol = e.hourarray_KEOL.View();
    auto pp = e.hourarray_pp_el.View();
    auto up = e.HeatFuelWorkA.Raw();
    auto down = e.HeatFuelWorkB.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) {
      up[i] = keol[i] > 0 ? std::min(keol[i], x.capacity - el[i]) : 0;
      down[i] = pp[i] > 0 ? std::min(pp[i], el[i]) : 0;
    }
    EqualiseShiftEnergy(e.HeatFuelWorkA, e.HeatFuelWorkB);
    for (int i = 0; i < kHoursPerYear; ++i) el[i] = el[i] + up[i] - down[i];
  }
  const double capacity = x.storageGWh * 1000;  // MWh
  double content = capacity / 2;
  auto storage = x.storage.Raw();
  auto hour = [&](int i) {
    content = content - demand(i) + el[i] * x.eff;
    if (x.eff == 0) {
      storage[i] = content;
      return;
    }
    if (content > capacity) {
      el[i] = el[i] - (content - capacity) / x.eff;
      content = capacity;
    }
    if (content < 0) {
      const double old = el[i];
      el[i] = std::min(el[i] - content / x.eff, x.capacity);
      content = content + (el[i] - old) * x.eff;
    }
    storage[i] = content;
  };
  // With one demand and one load in every hour (no hydrogen demand, nothing moved) a first hour that
  // repeats is repeated by both passes, and the second pass starts from the load it leaves.
  if (sameDemandEveryHour && SameInEveryHour(x.el) && FirstHourRepeats(hour, content, el[0])) {
    x.storage.Fill(content);
    x.storageStart = content;
  } else {
    e.HeatFuelWorkC = x.el;  // the shifted load, from which both store passes start
    for (int pass = 0; pass < 2; ++pass) {
      for (int i = 0; i < kHoursPerYear; ++i) hour(i);
      if (pass == 0) {
        x.storageStart = content;
        x.el = e.HeatFuelWorkC;
      }
    }
  }
  CalcMonthlyStatisticsOf({{x.storage, x.storageStat}, {x.el, x.elStat}});
}

}  // namespace

void AddTransportElectrolyserLoad(Model& m, long h, double load) {
  auto& e = m.engine;
  e.hourarray_transport_h2_el[h] += load;
  e.hourarray_transport_h2_demand[h] += load * m.derived.Eff_ELTsum_fuel;
}

void CalcTransportHydrogen(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  CalcSynHydroFuels(m);
  CalcSynMethanFuels(m);
  CalcCO2HydrogenationFlows(m);
  CalcAmmoniaFlows(m);

  constexpr long kHydrogen = 6;
  LoadProfileFor(m, in.Filnavn_transport_H2, {in.input_fuel_Transport[kHydrogen]}, e.LoadedDistribution);
  SpreadAnnualAmount(in.input_fuel_Transport[kHydrogen], e.LoadedDistribution,
                     e.hourarray_transport_h2_demand);
  LoadProfileFor(m, in.Filnavn_Industry_Hydrogen, {in.input_fuel_CSHP[kHydrogen]}, e.LoadedDistribution);
  SpreadAnnualAmount(in.input_fuel_CSHP[kHydrogen], e.LoadedDistribution, e.LoadedDistribution);
  {
    auto demand = e.hourarray_transport_h2_demand.Raw();
    auto industry = e.LoadedDistribution.Raw();
    auto synHydro = e.hourarray_synhydro_hydrogen.View();
    auto synMethan = e.hourarray_synmethan_hydrogen.View();
    auto co2Hydro = e.hourarray_co2hydro_hydrogen.View();
    auto ammonia = e.hourarray_nh3hydro_hydrogen.View();
    for (int i = 0; i < kHoursPerYear; ++i)
      demand[i] = demand[i] + industry[i] + synHydro[i] + synMethan[i] + co2Hydro[i] + ammonia[i];
  }

  e.WarnTransportElectrolyser = false;
  const double average = AnnualSumTWh(e.hourarray_transport_h2_demand) * 1000000.0 / kHoursPerYear;
  const double eff = m.derived.Eff_ELTsum_fuel;
  auto demand = e.hourarray_transport_h2_demand.View();
  const bool sameLoad =
      RunBaseElectrolyser([&](int i) { return demand[i]; }, average, eff, in.input_H2storage_trans_cap,
                          e.hourarray_transport_h2_el, SameInEveryHour(e.hourarray_transport_h2_demand));
  SetNeededCapacity(e.hourarray_transport_h2_el, sameLoad, e.NeededCapTransportElectrolyser);
  e.WarnTransportElectrolyser = e.NeededCapTransportElectrolyser > in.input_cap_ELTtrans_el;
  ShowElectrolyserWarnings(m);
  CalcMonthlyStatisticsOf({{e.hourarray_transport_h2_el, e.stat_transport_h2_el}});
}

void CalcMicroChpElectrolyser(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  e.WarnIndvChpElectrolyser = false;
  const auto [fuelA, fuelB] = AnnualSumsTWh<2>({&e.hourarray_hh_h2chp_fuel_a, &e.hourarray_hh_h2chp_fuel_b});
  const double average = (fuelA + fuelB) * 1000000.0 / kHoursPerYear;  // MW
  const bool sameLoad = RunBaseElectrolyser([&](int i) { return MicroChpHydrogenDemand(e, i); }, average,
                                            in.input_eff_eltCHPindv_fuel, in.input_H2storage_CHPindv_cap,
                                            e.hourarray_hh_h2_el, MicroChpDemandSameEveryHour(e));
  SetNeededCapacity(e.hourarray_hh_h2_el, sameLoad, e.NeededCapIndvChpElectrolyser);
  e.WarnIndvChpElectrolyser = e.NeededCapIndvChpElectrolyser > in.input_cap_eltCHPindv_el;
  ShowElectrolyserWarnings(m);
  CalcMonthlyStatisticsOf({{e.hourarray_hh_h2_el, e.stat_hh_h2_el}});
}

namespace {

// The dispatch and balance that ends an electrolyser step. `zeroBefore`: the caller had just dispatched
// and balanced, with nothing the dispatch reads changed since, and the series of `dispatchInputs` (those
// the step writes that the dispatch reads) were +0 in every hour when the step began. If they still are,
// the step changed nothing the dispatch reads; a dispatch and balance is a function of series it does not
// write, so another one would give exactly the figures the last one left, and it is left out.
void BalanceAfterElectrolyser(Model& m, bool zeroBefore,
                              std::initializer_list<const THourlySeries*> dispatchInputs) {
  const bool unchanged =
      zeroBefore && std::all_of(dispatchInputs.begin(), dispatchInputs.end(),
                                [](const THourlySeries* s) { return HasOnlyPositiveZeroHours(*s); });
  if (!unchanged) DispatchPowerPlantsAndBalance(m);
}

void RegulateMicroChp(Model& m, bool balanced) {
  auto& in = m.input;
  auto& e = m.engine;
  const bool zeroBefore = balanced && HasOnlyPositiveZeroHours(e.hourarray_hh_h2_el);
  CalcMicroChpElectrolyser(m);
  RegulateFlexibleElectrolyser(
      m,
      FlexibleElectrolyser{in.input_eff_eltCHPindv_fuel, in.input_cap_eltCHPindv_el,
                           in.input_H2storage_CHPindv_cap, e.hourarray_hh_h2_el, e.hourarray_hh_h2_storage,
                           e.stat_hh_h2_el, e.stat_hh_h2_storage, e.MicroChpH2StorageStart},
      [&](int i) { return MicroChpHydrogenDemand(e, i); }, MicroChpDemandSameEveryHour(e));
  BalanceAfterElectrolyser(m, zeroBefore, {&e.hourarray_hh_h2_el});
}

// The hydrogen flows of the electrofuels rewrite the plants' electricity too.
void RegulateTransport(Model& m, bool balanced) {
  auto& in = m.input;
  auto& e = m.engine;
  const bool zeroBefore = balanced && HasOnlyPositiveZeroHours(e.hourarray_transport_h2_el) &&
                          HasOnlyPositiveZeroHours(e.hourarray_co2hydro_el) &&
                          HasOnlyPositiveZeroHours(e.hourarray_nh3hydro_el);
  CalcTransportHydrogen(m);
  auto demand = e.hourarray_transport_h2_demand.View();
  RegulateFlexibleElectrolyser(
      m,
      FlexibleElectrolyser{m.derived.Eff_ELTsum_fuel, in.input_cap_ELTtrans_el, in.input_H2storage_trans_cap,
                           e.hourarray_transport_h2_el, e.hourarray_transport_h2_storage,
                           e.stat_transport_h2_el, e.stat_transport_h2_storage, e.TransportH2StorageStart},
      [&](int i) { return demand[i]; }, SameInEveryHour(e.hourarray_transport_h2_demand));
  BalanceAfterElectrolyser(
      m, zeroBefore, {&e.hourarray_transport_h2_el, &e.hourarray_co2hydro_el, &e.hourarray_nh3hydro_el});
}

}  // namespace

void RegulateMicroChpElectrolyser(Model& m) {
  RegulateMicroChp(m, false);
}
void RegulateMicroChpElectrolyserAfterBalance(Model& m) {
  RegulateMicroChp(m, true);
}
void RegulateTransportElectrolyser(Model& m) {
  RegulateTransport(m, false);
}
void RegulateTransportElectrolyserAfterBalance(Model& m) {
  RegulateTransport(m, true);
}

namespace {

// The plant's electricity and the transport-electrolyser electricity for its hydrogen move together:
// a change x of the plant goes with x / r at the electrolyser. A plant without electricity of its own
// (r = 0) has nothing to move with, so it keeps its base load. The plant's hydrogen moves with its load, so
// the electrolyser's hydrogen demand moves by what the moved electricity makes, and the hydrogen store
// keeps the content it had in every hour. No load leaves an hour whose store is below 0: the electrolyser
// runs at its capacity there to make up hydrogen demand it could not meet, and taking its load away
// would leave that demand unmet beside an electrolyser with room. `balanced`: the caller has just
// dispatched the plants and balanced, so the dispatch is only redone after a shift.
void RegulateCO2Hydrogenation(Model& m, bool balanced) {
  auto& in = m.input;
  auto& e = m.engine;
  const double plantPerGas = in.Input_CO2HydroSequestrationElecEff * in.Input_CO2HydroSequestrationCO2Eff;
  const double r = in.Input_CO2HydroHydrogenRatio * in.input_eff_ELTCO2_fuel != 0
                       ? plantPerGas / (in.Input_CO2HydroHydrogenRatio / in.input_eff_ELTCO2_fuel)
                       : 1;
  const double base = e.hourarray_co2hydro_el[1];  // MW, the constant base load
  auto el = e.hourarray_co2hydro_el.Raw();
  const bool shifts =
      in.Input_CO2HydroMaxCapacity > e.CO2HydroAveCapacity && e.CO2HydroAveCapacity > 0 && r != 0;
  if (shifts) {
    const double plantCapacity = in.Input_CO2HydroMaxCapacity * base / e.CO2HydroAveCapacity;  // MW
    if (!balanced) DispatchPowerPlantsAndBalance(m);
    const auto [excessSum, plantSum] = AnnualSumsTWh<2>({&e.hourarray_KEOL, &e.hourarray_pp_el});
    if (excessSum != 0 && plantSum != 0) {
      auto keol = e.hourarray_KEOL.View();
      auto pp = e.hourarray_pp_el.View();
      auto t = e.hourarray_transport_h2_el.View();
      auto store = e.hourarray_transport_h2_storage.View();
      const double capacity = in.input_cap_ELTtrans_el;  // MW
      auto up = e.HeatFuelWorkA.Raw();
      auto down = e.HeatFuelWorkB.Raw();
      const double perPlant = 1 / r + 1;  // total electricity per unit of plant electricity
      for (int i = 0; i < kHoursPerYear; ++i) {
        up[i] = 0;
        down[i] = 0;
        if (keol[i] > 0) {
          up[i] =
              std::min({keol[i], (plantCapacity - el[i]) * perPlant, (capacity - t[i]) * (r + 1)}) / perPlant;
        }
        const bool makingUp = store[i] < 0 && t[i] >= capacity;
        if (pp[i] > 0 && !makingUp) down[i] = std::min({pp[i], perPlant * el[i], (r + 1) * t[i]}) / perPlant;
      }
      EqualiseShiftEnergy(e.HeatFuelWorkA, e.HeatFuelWorkB);
      for (int i = 0; i < kHoursPerYear; ++i) {
        el[i] = el[i] + up[i] - down[i];
        AddTransportElectrolyserLoad(m, i + 1, (up[i] - down[i]) / r);
      }
    }
    auto gas = e.hourarray_co2hydro_gridgas.Raw();
    auto liquid = e.hourarray_co2hydro_liqfuel.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) {
      if (base != 0) {
        gas[i] = gas[i] * el[i] / base;
        liquid[i] = liquid[i] * el[i] / base;
      } else {
        gas[i] = 0;
        liquid[i] = 0;
      }
    }
  }
  CalcMonthlyStatisticsOf<3>(
      {&e.hourarray_co2hydro_el, &e.hourarray_co2hydro_gridgas, &e.hourarray_co2hydro_liqfuel},
      {&e.stat_co2hydro_el, &e.stat_co2hydro_gridgas, &e.stat_co2hydro_liqfuel});
  if (shifts || !balanced) DispatchPowerPlantsAndBalance(m);
}

}  // namespace

void RegulateCO2HydrogenationElectrolyser(Model& m) {
  RegulateCO2Hydrogenation(m, false);
}
void RegulateCO2HydrogenationElectrolyserAfterBalance(Model& m) {
  RegulateCO2Hydrogenation(m, true);
}

}  // namespace zv
