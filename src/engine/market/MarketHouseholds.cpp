// Market dispatch of the household units: heat pumps and hydrogen, natural-gas and biomass micro-CHP,
// each with its solar collectors, heat storage and backup, and the electrolyser of the hydrogen houses.
#include <algorithm>

#include "dataset/DistributionFiles.h"
#include "dataset/Errors.h"
#include "dataset/ZorvaUtils.h"
#include "engine/core/DistributionKeys.h"
#include "engine/heat/HeatFuelSteps.h"
#include "engine/heat/HouseholdKinds.h"
#include "engine/market/MarketMoveProduction.h"
#include "engine/market/MarketSteps.h"
#include "engine/price/MarketPrice.h"

namespace zv {

namespace {

// The members of one kind of house.
struct HouseKind {
  THourlySeries EngineSeries::*Demand;
  THourlySeries EngineSeries::*Solar;
  THourlySeries EngineSeries::*Heat;
  THourlySeries EngineSeries::*Backup;
  THourlySeries EngineSeries::*Storage;
  THourlySeries EngineSeries::*El;
  THourlySeries EngineSeries::*FuelA;  // fuel of the unit (micro-CHP only)
  THourlySeries EngineSeries::*FuelB;  // fuel of the backup boiler (micro-CHP only)
  double InputDataSet::*SolarInput;    // TWh/year
  double InputDataSet::*SolarShare;
  double InputDataSet::*StorageDays;  // days of average demand
  double InputDataSet::*CapLimit;     // share of the peak demand
  double InputDataSet::*EffEl;        // micro-CHP; heat pumps: the COP
  double InputDataSet::*EffTh;        // micro-CHP only
  double InputDataSet::*BackupEff;    // micro-CHP only
  double HeatFuelState::*Start;       // MWh, storage content before hour 1
  double HeatFuelState::*Cap;         // MWh, storage capacity
};

constexpr HouseKind kNgasChp{
    &EngineSeries::hourarray_hh_ngaschp_demand,  &EngineSeries::hourarray_hh_ngaschp_solar,
    &EngineSeries::hourarray_hh_ngaschp_heat,    &EngineSeries::hourarray_hh_ngaschp_boiler,
    &EngineSeries::hourarray_hh_ngaschp_storage, &EngineSeries::hourarray_hh_ngaschp_el,
    &EngineSeries::hourarray_hh_ngaschp_fuel_a,  &EngineSeries::hourarray_hh_ngaschp_fuel_b,
    &InputDataSet::input_HH_NgasCHP_solar,       &InputDataSet::input_HH_NgasCHP_SolarShare,
    &InputDataSet::input_HH_NgasCHP_storage,     &InputDataSet::input_HH_NgasCHP_CapLimit,
    &InputDataSet::input_HH_NgasCHP_eff_el,      &InputDataSet::input_HH_NgasCHP_eff_th,
    &InputDataSet::input_HH_ngasboiler_eff,      &HeatFuelState::HouseholdNgasChpStorageStart,
    &HeatFuelState::HouseholdNgasChpStorageCap};

constexpr HouseKind kBioChp{
    &EngineSeries::hourarray_hh_biochp_demand,  &EngineSeries::hourarray_hh_biochp_solar,
    &EngineSeries::hourarray_hh_biochp_heat,    &EngineSeries::hourarray_hh_biochp_boiler,
    &EngineSeries::hourarray_hh_biochp_storage, &EngineSeries::hourarray_hh_biochp_el,
    &EngineSeries::hourarray_hh_biochp_fuel_a,  &EngineSeries::hourarray_hh_biochp_fuel_b,
    &InputDataSet::input_HH_BioCHP_solar,       &InputDataSet::input_HH_BioCHP_SolarShare,
    &InputDataSet::input_HH_BioCHP_storage,     &InputDataSet::input_HH_BioCHP_CapLimit,
    &InputDataSet::input_HH_BioCHP_eff_el,      &InputDataSet::input_HH_BioCHP_eff_th,
    &InputDataSet::input_HH_bioboiler_eff,      &HeatFuelState::HouseholdBioChpStorageStart,
    &HeatFuelState::HouseholdBioChpStorageCap};

constexpr HouseKind kH2Chp{
    &EngineSeries::hourarray_hh_h2chp_demand,  &EngineSeries::hourarray_hh_h2chp_solar,
    &EngineSeries::hourarray_hh_h2chp_heat,    &EngineSeries::hourarray_hh_h2chp_boiler,
    &EngineSeries::hourarray_hh_h2chp_storage, &EngineSeries::hourarray_hh_h2chp_el,
    &EngineSeries::hourarray_hh_h2chp_fuel_a,  &EngineSeries::hourarray_hh_h2chp_fuel_b,
    &InputDataSet::input_HH_H2CHP_solar,       &InputDataSet::input_HH_H2CHP_SolarShare,
    &InputDataSet::input_HH_H2CHP_storage,     &InputDataSet::input_HH_H2CHP_CapLimit,
    &InputDataSet::input_HH_H2CHP_eff_el,      &InputDataSet::input_HH_H2CHP_eff_th,
    &InputDataSet::input_HH_ngasboiler_eff,    &HeatFuelState::HouseholdH2ChpStorageStart,
    &HeatFuelState::HouseholdH2ChpStorageCap};

constexpr HouseKind kHeatPump{&EngineSeries::hourarray_hh_hp_demand,
                              &EngineSeries::hourarray_hh_hp_solar,
                              &EngineSeries::hourarray_hh_hp_heat,
                              &EngineSeries::hourarray_hh_hp_eb_el_result,
                              &EngineSeries::hourarray_hh_hp_storage,
                              &EngineSeries::hourarray_hh_hp_el,
                              nullptr,
                              nullptr,
                              &InputDataSet::input_HH_HP_solar,
                              &InputDataSet::input_HH_HP_SolarShare,
                              &InputDataSet::input_HH_HP_storage,
                              &InputDataSet::input_HH_HP_CapLimit,
                              &InputDataSet::input_HH_HP_COP,
                              nullptr,
                              nullptr,
                              &HeatFuelState::HouseholdHpStorageStart,
                              &HeatFuelState::HouseholdHpStorageCap};

// Storage balance: content after each hour first..last, from the content before it (the kind's start value
// for hour 1; the household storages do not wrap around the year).
void UpdateHouseholdStorage(Model& m, const HouseKind& kind, int first, int last) {
  if (first < 1 || last > kHoursPerYear) [[unlikely]]
    ThrowIndexOutOfRange(first < 1 ? first : last, 1, kHoursPerYear);
  auto& e = m.engine;
  const auto storage = (e.*kind.Storage).Raw();
  const auto demand = (e.*kind.Demand).Raw();
  const auto solar = (e.*kind.Solar).Raw();
  const auto heat = (e.*kind.Heat).Raw();
  const auto backup = (e.*kind.Backup).Raw();
  const double start = e.*kind.Start;
  for (int h = first; h <= last; ++h) {
    const auto i = static_cast<std::size_t>(h - 1);
    const double previous = h == 1 ? start : storage[i - 1];
    storage[i] = previous - demand[i] + solar[i] + heat[i] + backup[i];
  }
}

void UpdateHouseholdStorage(Model& m, const HouseKind& kind, int h) {
  UpdateHouseholdStorage(m, kind, h, h);
}

void RecomputeHouseholdNetElectricity(Model& m) {
  auto& e = m.engine;
  for (int h = 1; h <= kHoursPerYear; ++h)
    e.hourarray_hh_net_el[h] = e.hourarray_hh_h2chp_el[h] + e.hourarray_hh_ngaschp_el[h] +
                               e.hourarray_hh_biochp_el[h] - e.hourarray_hh_hp_el[h] -
                               e.hourarray_hh_eb_el[h] - e.hourarray_hh_hp_eb_el_result[h];
}

struct HouseCapacities {
  double StorageCap;  // MWh
  double ElCap;       // MW electric
};

// Solar heat of the kind, the solar part of its storage (HouseholdSolarPart, after each hour) and its
// capacities.
HouseCapacities PrepareHouseholdSolar(Model& m, const HouseKind& kind, bool heatPump) {
  auto& e = m.engine;
  const auto& in = m.input;
  auto& demand = e.*kind.Demand;
  auto& solar = e.*kind.Solar;
  const double annual = in.*kind.SolarInput;  // TWh/year
  if (annual != 0) {
    LoadProfile(m, in.Filnavn_individual_solar, e.LoadedDistribution);
    const double sum = AnnualSumTWh(e.LoadedDistribution);
    for (int h = 1; h <= kHoursPerYear; ++h)
      solar[h] = sum != 0 ? e.LoadedDistribution[h] * annual / sum : e.LoadedDistribution[h] * annual;
  } else {
    solar.Fill(0);  // nothing to spread (the profile would be multiplied by 0)
  }
  const double days = in.*kind.StorageDays;
  const double room = AverageOfHours(e.*kind.Heat) * days * 24;  // MWh for solar surplus
  const double share = in.*kind.SolarShare;
  auto& part = e.HouseholdSolarPart;
  double stored = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double limit = demand[h] * share;
    if (solar[h] > limit) {
      const double accepted = std::min(room - stored, solar[h] - limit);
      solar[h] = limit + accepted;
      stored += accepted;
    } else {
      stored -= std::min(limit - solar[h], stored);
    }
    part[h] = stored;
  }
  const double heatCap = HouseholdUnitHeatCapacity(MaxOfHours(demand), in.*kind.CapLimit,
                                                   in.*(heatPump ? kind.EffEl : kind.EffTh));  // MW heat
  HouseCapacities caps{};
  caps.StorageCap = AverageOfHours(demand) * days * 24;
  e.*kind.Cap = caps.StorageCap;
  if (heatPump) {
    const double cop = in.*kind.EffEl;
    caps.ElCap = cop != 0 ? heatCap / cop : heatCap;
  } else {
    const double effTh = in.*kind.EffTh;
    caps.ElCap = effTh != 0 ? heatCap * (in.*kind.EffEl) / effTh : heatCap;
  }
  return caps;
}

// Takes a storage overflow out of the unit heat of the hours h, h-1, ... down to `lastHour`, each at most
// its heat, and updates the storage from the last hour touched to h.
void RemoveOverflow(Model& m, const HouseKind& kind, int h, int lastHour, double overflow) {
  auto& heat = m.engine.*kind.Heat;
  int touched = h;
  for (int k = h; k >= lastHour && overflow > 0; --k) {
    const double taken = std::min(heat[k], overflow);
    heat[k] -= taken;
    overflow -= taken;
    touched = k;
  }
  UpdateHouseholdStorage(m, kind, touched, h);
}

// Hourly dispatch of a micro-CHP kind against its bid. `bidOf(h)` gives the hour's bid; with
// `exportRoom` the output is cut at the export room.
template <class BidOf>
void DispatchMicroChpHours(Model& m, const HouseKind& kind, const HouseCapacities& caps, BidOf&& bidOf,
                           bool exportRoom) {
  auto& e = m.engine;
  const auto& in = m.input;
  const double effEl = in.*kind.EffEl;
  const double effTh = in.*kind.EffTh;
  const double k = caps.StorageCap;
  auto& demand = e.*kind.Demand;
  auto& solar = e.*kind.Solar;
  auto& heat = e.*kind.Heat;
  auto& backup = e.*kind.Backup;
  auto& storage = e.*kind.Storage;
  auto& el = e.*kind.El;
  auto& price = e.hourarray_system_price;
  auto& exportBound = e.MarketExportLimitBound;
  const auto& solarPart = e.HouseholdSolarPart;
  exportBound.Fill(0);
  for (int h = 1; h <= kHoursPerYear; ++h) {
    backup[h] = 0;
    CalcHourPrice(m, h);
    const double priceNow = e.MarketHourPrice;
    const double need = e.MarketImportNeed;
    price[h] = priceNow;
    double x = ProducerAmount(m, h, bidOf(h), caps.ElCap);
    if (x > caps.ElCap) x = caps.ElCap;
    if (exportRoom && x - need > e.MarketExportCapacity) {
      x = e.MarketExportCapacity + need;
      exportBound[h] = 1;
    }
    if (x < 0) x = 0;
    // A unit without an electric or a thermal efficiency makes nothing: the backup covers the hour.
    double q = effEl == 0 || effTh == 0 ? 0.0 : x * effTh / effEl;
    if (k == 0) {
      solar[h] = std::min(solar[h], demand[h]);
      heat[h] = std::min(std::max(demand[h] - solar[h], 0.0), q);
      backup[h] = std::max(demand[h] - solar[h] - heat[h], 0.0);
      continue;
    }
    heat[h] = q;
    UpdateHouseholdStorage(m, kind, h);
    double overflow = storage[h] - k;
    if (overflow > 0 && q != 0) {
      // Take this hour's production from a cheaper earlier hour, as far as the storage carries it.
      const int from =
          FindHourToMoveProductionFrom(h, 1, q, heat.Raw(), price.Raw(), priceNow, MoveFrom::CheaperHour,
                                       [&](int j) { return storage[j] - solarPart[j] < q; });
      if (from != 0) {
        heat[from] -= q;
        el[from] = effEl * heat[from] / effTh;
        UpdateHouseholdStorage(m, kind, from, h);
      } else {
        q = k - storage[h];  // negative: the unit does not run in this hour
      }
    }
    heat[h] = std::max(q, 0.0);
    UpdateHouseholdStorage(m, kind, h);
    overflow = storage[h] - k;
    if (overflow > 0) RemoveOverflow(m, kind, h, 1, overflow);
    if (storage[h] < 0) {
      backup[h] = -storage[h];
      UpdateHouseholdStorage(m, kind, h);
    }
  }
}

void FinishMicroChp(Model& m, const HouseKind& kind) {
  auto& e = m.engine;
  const auto& in = m.input;
  const double effEl = in.*kind.EffEl;
  const double effTh = in.*kind.EffTh;
  const double backupEff = in.*kind.BackupEff;
  auto& fuelA = e.*kind.FuelA;
  auto& fuelB = e.*kind.FuelB;
  auto& el = e.*kind.El;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    fuelA[h] = effTh != 0 ? (e.*kind.Heat)[h] / effTh : 0.0;
    if (backupEff != 0) fuelB[h] = (e.*kind.Backup)[h] / backupEff;
    el[h] = fuelA[h] * effEl;
  }
  RecomputeHouseholdNetElectricity(m);
}

// A producer whose output was cut at the export room sets the price of the hour, when it still produces.
void SetPriceWhereExportBound(Model& m, const HouseKind& kind, double bid) {
  auto& e = m.engine;
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (e.MarketExportLimitBound[h] != 0 && (e.*kind.El)[h] > 0) e.hourarray_inmarket_price[h] = bid;
}

void DispatchFuelMicroChp(Model& m, const HouseKind& kind, double bid) {
  MarkNeedTermLive<&EngineSeries::hourarray_hh_net_el>(m);
  const HouseCapacities caps = PrepareHouseholdSolar(m, kind, false);
  DispatchMicroChpHours(
      m, kind, caps, [bid](int) { return bid; }, true);
  FinishMicroChp(m, kind);
  SetPriceWhereExportBound(m, kind, bid);
}

// The highest price of the hours first..last in which the electrolyser ran, or, when it did not run in
// any of them, the lowest price of those hours.
double CyclePrice(const Model& m, int first, int last) {
  const auto& e = m.engine;
  double highest = -88888;
  double lowest = 99999;
  for (int k = first; k <= last; ++k) {
    const double price = e.hourarray_system_price[k];
    if (e.hourarray_hh_h2_el[k] > 0) {
      if (price > highest) highest = price;
    } else if (price < lowest) {
      lowest = price;
    }
  }
  return highest != -88888 ? highest : lowest;
}

// The houses' bid for hydrogen micro-CHP in every hour, from the cycles of the hydrogen storage: a cycle
// runs from an empty store through its last full hour to the next empty one, and its hydrogen is priced at
// what the electrolyser paid in it.
void PriceHydrogenByStorageCycles(Model& m) {
  auto& e = m.engine;
  const double full = m.input.input_H2storage_CHPindv_cap * 1000 * 0.9999999;  // MWh
  constexpr double kEmpty = 1e-4;                                              // MWh
  const auto& storage = e.hourarray_hh_h2_storage;
  auto firstEmptyFrom = [&](int from) {
    for (int k = from; k <= kHoursPerYear; ++k)
      if (storage[k] < kEmpty) return k;
    return kHoursPerYear;
  };
  auto writeBid = [&](int first, int last, double price) {
    const double bid = price * e.HH_H2CHP_price_mul + e.HH_H2CHP_price_add;
    for (int k = first; k <= last; ++k) e.hourarray_hh_h2_price[k] = bid;
  };
  int position = 1;
  // Every cycle ends after its start, so the year is covered in at most 8784 cycles.
  for (int cycle = 0; position < kHoursPerYear; ++cycle) {
    if (cycle >= kHoursPerYear)
      throw ZorvaError("Hydrogen storage cycles of the micro-CHP houses do not end");
    const int begin = position;
    const int empty = firstEmptyFrom(begin);
    const int nextEmpty = empty < kHoursPerYear ? firstEmptyFrom(empty + 1) : kHoursPerYear;
    int lastFull = kHoursPerYear;
    for (int k = nextEmpty - 1; k > empty; --k)
      if (storage[k] > full) {
        lastFull = k;
        break;
      }
    writeBid(begin, empty, CyclePrice(m, begin, empty));
    writeBid(empty, lastFull, CyclePrice(m, begin, nextEmpty));
    position = lastFull;
  }
}

}  // namespace

void UpdateHouseholdHpStorage(Model& m, int hour) {
  UpdateHouseholdStorage(m, kHeatPump, hour);
}
void UpdateHouseholdH2ChpStorage(Model& m, int hour) {
  UpdateHouseholdStorage(m, kH2Chp, hour);
}
void UpdateHouseholdNgasChpStorage(Model& m, int hour) {
  UpdateHouseholdStorage(m, kNgasChp, hour);
}
void UpdateHouseholdBioChpStorage(Model& m, int hour) {
  UpdateHouseholdStorage(m, kBioChp, hour);
}

void DispatchHouseholdNgasChp(Model& m) {
  DispatchFuelMicroChp(m, kNgasChp, m.engine.HH_NgasCHP_price);
}
void DispatchHouseholdBioChp(Model& m) {
  DispatchFuelMicroChp(m, kBioChp, m.engine.HH_BioCHP_price);
}

void DispatchHouseholdH2Electrolyser(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  MarkNeedTermLive<&EngineSeries::hourarray_hh_h2_el>(m);
  for (int h = 1; h <= kHoursPerYear; ++h)
    e.hourarray_hh_h2_demand[h] = e.hourarray_hh_h2chp_fuel_b[h] + e.hourarray_hh_h2chp_fuel_a[h];
  if (in.input_H2storage_CHPindv_cap == 0 || in.input_cap_eltCHPindv_el != 0) {
    // The electrolyser follows the hydrogen demand hour by hour, rather than keeping the series of the
    // technical base; at an efficiency of 0 it makes no hydrogen, as in the technical steps (a run in
    // which the houses burn hydrogen is then refused at the end of the pass).
    const double eff = in.input_eff_eltCHPindv_fuel;
    for (int h = 1; h <= kHoursPerYear; ++h)
      e.hourarray_hh_h2_el[h] = eff != 0 ? e.hourarray_hh_h2_demand[h] / eff : 0;
  } else {
    e.hourarray_hh_h2_el.Fill(0);  // a hydrogen store without an electrolyser: nothing makes hydrogen
  }
  CalcMonthlyStatistics(e.hourarray_hh_h2_el, e.stat_hh_h2_el);
  CalcMonthlyStatistics(e.hourarray_hh_h2_storage, e.stat_hh_h2_storage);
}

void DispatchHouseholdH2Chp(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  const HouseKind& kind = kH2Chp;
  MarkNeedTermLive<&EngineSeries::hourarray_hh_net_el>(m);
  const HouseCapacities caps = PrepareHouseholdSolar(m, kind, false);
  // Without the micro-CHP: solar heat, a running balance of its surplus, and boilers for the rest.
  auto& demand = e.*kind.Demand;
  auto& solar = e.*kind.Solar;
  auto& boiler = e.*kind.Backup;
  double balance = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    balance += solar[h] - demand[h];
    if (balance < 0) {
      boiler[h] = -balance;
      balance = 0;
    } else {
      boiler[h] = 0;
    }
    if (in.input_HH_ngasboiler_eff != 0) (e.*kind.FuelB)[h] = boiler[h] / in.input_HH_ngasboiler_eff;
    (e.*kind.Heat)[h] = 0;
    (e.*kind.FuelA)[h] = 0;
  }
  DispatchHouseholdH2Electrolyser(m);
  if (in.input_H2storage_CHPindv_cap != 0) {
    for (int h = 1; h <= kHoursPerYear; ++h) {
      CalcHourPrice(m, h);
      e.hourarray_system_price[h] = e.MarketHourPrice;
    }
    PriceHydrogenByStorageCycles(m);
    DispatchMicroChpHours(
        m, kind, caps, [&e](int h) { return e.hourarray_hh_h2_price[h]; }, false);
  }
  FinishMicroChp(m, kind);
  DispatchHouseholdH2Electrolyser(m);  // now with the micro-CHP's hydrogen
}

void DispatchHouseholdHeatPumps(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  const HouseKind& kind = kHeatPump;
  MarkNeedTermLive<&EngineSeries::hourarray_hh_net_el>(m);
  const HouseCapacities caps = PrepareHouseholdSolar(m, kind, true);
  const double cop = in.input_HH_HP_COP;
  const double k = caps.StorageCap;
  auto& demand = e.*kind.Demand;
  auto& solar = e.*kind.Solar;
  auto& heat = e.*kind.Heat;
  auto& boiler = e.*kind.Backup;  // electric boilers: heat equals electricity
  auto& storage = e.*kind.Storage;
  auto& el = e.*kind.El;
  auto& price = e.hourarray_system_price;
  auto& maxInc = e.hourarray_hh_hp_max_inc;
  auto& maxDec = e.hourarray_hh_hp_max_dec;
  const auto& solarPart = e.HouseholdSolarPart;

  // With "Active" storage limits the content may rise or fall per hour only within Smin..Smax.
  const bool active = in.Input_Button_IndvHPStorage == "Active";
  double sMax = 99999999;
  double sMin = 99999999;
  if (active) {
    const double peak = MaxOfHours(demand);
    sMax = peak * in.input_HH_HP_StorageMaxCapLimit;
    sMin = std::min(peak * in.input_HH_HP_StorageMinCapLimit, sMax);
  }
  auto maxIncrease = [&](double before) { return (k - before) / k * (sMax - sMin) + sMin; };
  auto maxDecrease = [&](double before) { return before / k * (sMax - sMin) + sMin; };
  auto contentBefore = [&](int h) { return h == 1 ? storage[kHoursPerYear] : storage[h - 1]; };

  // Base load: the pumps always cover the year's minimum demand less solar, whatever the price (pumps of
  // COP 0 make no heat: there the electric boilers cover it with the rest).
  double base = 0;
  auto& baseSolar = e.MarketSeriesCopy;
  const bool baseLoad = active && cop != 0;
  if (baseLoad) {
    base = MinOfHours(demand);
    e.HouseholdDemandCopy = demand;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      baseSolar[h] = std::min(solar[h], base);
      solar[h] -= baseSolar[h];
      demand[h] -= base;
    }
  }
  const double baseEl = cop != 0 ? base / cop : base;

  for (int h = 1; h <= kHoursPerYear; ++h) {
    boiler[h] = 0;
    CalcHourPrice(m, h);
    const double priceNow = e.MarketHourPrice;
    price[h] = priceNow;
    // The pumps bid in the producer form, as the micro-CHP units: their bid is the electricity price
    // above which they heat the houses more cheaply than the electric boilers beside them, so they run
    // the more, the higher the price is above it (with no price response: fully above it, not below);
    // the electric boilers heat what the pumps and the store leave.
    double pumpEl = ProducerAmount(m, h, e.HH_HP_price, caps.ElCap);
    if (pumpEl < 0) pumpEl = 0;
    if (pumpEl > caps.ElCap - baseEl) pumpEl = caps.ElCap - baseEl;
    // Pumps of COP 0 make nothing: the electric boilers cover the hour.
    double q = pumpEl * cop;
    if (k == 0) {
      solar[h] = std::min(solar[h], demand[h]);
      heat[h] = std::min(std::max(demand[h] - solar[h], 0.0), q);
      boiler[h] = std::max(demand[h] - solar[h] - heat[h], 0.0);
      continue;
    }
    heat[h] = q;
    UpdateHouseholdStorage(m, kind, h);
    const double increase = maxIncrease(contentBefore(h));
    maxInc[h] = increase;
    if (h > 1 && storage[h] - storage[h - 1] > increase) {
      heat[h] = std::max(heat[h] - (storage[h] - storage[h - 1] - increase), 0.0);
      UpdateHouseholdStorage(m, kind, h);
    }
    double overflow = storage[h] - k;
    if (overflow > 0 && q != 0) {
      // Take the pumps' heat from a dearer earlier hour, as far as the storage carries it.
      const int from = FindHourToMoveProductionFrom(
          h, 1, q, heat.Raw(), price.Raw(), priceNow, MoveFrom::DearerHour, [&](int j) {
            if (active) {
              const double allowed = j == 1 ? sMin : maxDecrease(storage[j - 1]);
              const double drop = j == 1 ? q : storage[j - 1] - storage[j] + q;
              if (allowed < drop) return true;
            }
            return storage[j] - solarPart[j] < q;
          });
      if (from != 0) {
        heat[from] = std::max(heat[from] - overflow, 0.0);
        el[from] = heat[from] / cop;
        for (int j = from; j <= h; ++j) {
          UpdateHouseholdStorage(m, kind, j);
          maxInc[j] = maxIncrease(contentBefore(j));
          maxDec[j] = maxDecrease(contentBefore(j));
        }
      } else {
        q = k - storage[h];  // negative: the pumps do not run in this hour
      }
      heat[h] = std::max(q, 0.0);
      UpdateHouseholdStorage(m, kind, h);
      overflow = storage[h] - k;
    }
    if (overflow > 0) RemoveOverflow(m, kind, h, h == 1 ? 1 : 2, overflow);
    if (storage[h] < 0) {
      boiler[h] = -storage[h];
      UpdateHouseholdStorage(m, kind, h);
    }
    if (active && h > 1) {
      double decrease = maxDecrease(storage[h - 1]);
      maxDec[h] = decrease;
      if (storage[h - 1] - storage[h] > decrease) {
        // The electric boilers make up a drop of the content beyond the allowed decrease.
        boiler[h] += storage[h - 1] - storage[h] - decrease;
        UpdateHouseholdStorage(m, kind, h);
        decrease = maxDecrease(storage[h - 1]);
        maxDec[h] = decrease;
      }
    } else if (h == 1) {
      maxDec[1] = maxDec[kHoursPerYear];
    } else {
      maxDec[h] = maxDecrease(storage[kHoursPerYear]);
    }
  }

  if (baseLoad) {
    for (int h = 1; h <= kHoursPerYear; ++h) {
      heat[h] += base - baseSolar[h];
      solar[h] += baseSolar[h];
    }
    demand = e.HouseholdDemandCopy;
  }
  for (int h = 1; h <= kHoursPerYear; ++h) el[h] = cop != 0 ? heat[h] / cop : 0.0;
  RecomputeHouseholdNetElectricity(m);
  e.HouseholdHpStorageStart = storage[kHoursPerYear];
}

}  // namespace zv
