// Fresh water from desalination: demand, pump electricity, plant size search, fresh-water and brine
// storages, and the flexible operation of plant, brine turbine and brine pump in technical regulation.
#include <algorithm>

#include "dataset/Errors.h"
#include "engine/core/AnnualAmount.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/UniformSeries.h"

namespace zv {

namespace {

constexpr int kTrialsPerLevel = 102;  // capacity increments tried per refinement level
constexpr int kLevels = 3;            // each level refines the increment tenfold

// Two years of a plant running at `capacity` into a store of `storeMax`, from half full. Leaves the
// second year's output in `output` and returns the content at its end.
double SimulateFreshWaterYear(const THourlySeries& demandSeries, double capacity, double storeMax,
                              THourlySeries& outputSeries) {
  auto demand = demandSeries.Raw();
  auto output = outputSeries.Raw();
  double content = storeMax / 2;
  for (int pass = 0; pass < 2; ++pass)
    for (int i = 0; i < kHoursPerYear; ++i) {
      content = content + capacity - demand[i];
      output[i] = capacity;
      if (content > storeMax) {
        output[i] = capacity - (content - storeMax);
        content = storeMax;
      }
      if (content < 0) content = 0;
    }
  return content;
}

// Without fresh water to make, plant, stores, turbine or pump (a data set without desalination), the
// regulation has nothing to move: whatever the critical excess and the power plants of an hour, the
// plant, turbine and pump stay at +0 (their series are +0 already), both stores stay empty, and the
// excess and the power plants are left as they are. With positive efficiencies and shares every product
// and quotient of +0 in the hour is +0 again, never -0. `elMax`, `freshMax`, `brineMax`: as the
// regulation computes them (MW, MWh, MWh).
bool NothingToRegulate(const Model& m, double elMax, double freshMax, double brineMax) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const bool positiveFactors = in.input_DesalinationPlantEfficiency > 0 &&
                               in.input_DesalinationTurbineEfficiency > 0 &&
                               in.input_DesalinationPumpEfficiency > 0 && in.input_FreshWaterShare > 0 &&
                               in.input_BrineShare > 0 && in.input_BrineEnergyEquivalent > 0;
  return positiveFactors && SameBits(elMax, 0) && SameBits(freshMax, 0) && SameBits(brineMax, 0) &&
         SameBits(in.input_DesalinationTurbineCapacity, 0) &&
         SameBits(in.input_DesalinationPumpCapacity, 0) &&
         SameBits(e.hourarray_freshwater_storage[kHoursPerYear], 0) &&
         HasOnlyPositiveZeroHours(e.hourarray_freshwater_demand) &&
         HasOnlyPositiveZeroHours(e.hourarray_desal_plant_el) &&
         HasOnlyPositiveZeroHours(e.hourarray_brine_turbine_el) &&
         HasOnlyPositiveZeroHours(e.hourarray_brine_pump_el);
}

// The year's records of the plant, turbine, pump, salt water, brine and both stores. A store's annual
// element is its fall over the year from the content it started with (MWh), as the regulation's.
void DesalinationRecords(EngineState& e, double freshStart, double brineStart) {
  CalcMonthlyStatisticsOf({{e.hourarray_brine_turbine_el, e.stat_brine_turbine_el},
                           {e.hourarray_brine_pump_el, e.stat_brine_pump_el},
                           {e.hourarray_desal_plant_el, e.stat_desal_plant_el},
                           {e.hourarray_saltwater_demand, e.stat_saltwater_demand},
                           {e.hourarray_brine_prod, e.stat_brine_prod},
                           {e.hourarray_freshwater_storage, e.stat_freshwater_storage},
                           {e.hourarray_brine_storage, e.stat_brine_storage}});
  e.stat_freshwater_storage[16] = (freshStart - e.hourarray_freshwater_storage[kHoursPerYear]) / 1000000;
  e.stat_brine_storage[16] = (brineStart - e.hourarray_brine_storage[kHoursPerYear]) / 1000000;
}

}  // namespace

void CalcDesalinationDemand(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  LoadProfileFor(m, in.Filnavn_Freshwater, {in.FreshWaterDemand}, d);
  SpreadAnnualAmount(in.FreshWaterDemand, d, e.hourarray_freshwater_demand);
  auto demand = e.hourarray_freshwater_demand.View();

  {
    SeriesWriter pumpEl(e.hourarray_freshwater_pump_el);
    for (std::size_t i = 0; i < kHoursPerYear; ++i)
      pumpEl.Set(i, demand[i] * in.input_FreshWaterPumpEfficiency);
  }
  // Neither series changes below: their records give the step's maxima, average and annual sum (the
  // same figures MaxOfHours, AverageOfHours and AnnualSumTWh give).
  CalcMonthlyStatisticsOf({{e.hourarray_freshwater_demand, e.stat_freshwater_demand},
                           {e.hourarray_freshwater_pump_el, e.stat_freshwater_pump_el}});
  e.FreshWaterPumpMinCap = e.stat_freshwater_pump_el[14];
  e.FreshWaterPumpCapacityUsed = std::max(e.FreshWaterPumpMinCap, in.input_FreshWaterPumpCapacity);
  e.ElectricityDemandPump = e.stat_freshwater_pump_el[16];

  // Plant size: the least capacity whose output meets the annual demand with the store's help.
  const double peakDemand = e.stat_freshwater_demand[14];
  double finalContent = 0;
  if (in.input_FreshWaterStorageCapacity == 0) {
    e.DesalinationMinCap = peakDemand;
    e.hourarray_desal_water = e.hourarray_freshwater_demand;
  } else {
    const double storeMax = in.input_FreshWaterStorageCapacity * 1000;
    const double average = e.stat_freshwater_demand[13];
    double capacity = average;
    double step = (peakDemand - average) / 100;
    int level = 1;
    int count = 1;
    while (count <= kTrialsPerLevel) {
      finalContent =
          SimulateFreshWaterYear(e.hourarray_freshwater_demand, capacity, storeMax, e.hourarray_desal_water);
      e.DesalinationMinCap = capacity;
      if (AnnualSumTWh(e.hourarray_desal_water) < in.FreshWaterDemand) {
        count += 1;
        capacity += step;
      } else if (level < kLevels) {
        capacity = capacity - step + step / 10;
        step = step / 10;
        level += 1;
        count = 1;
      } else {
        break;
      }
    }
  }
  if (e.DesalinationMinCap > peakDemand) e.DesalinationMinCap = 1.001 * peakDemand;

  auto output = e.hourarray_desal_water.View();
  finalContent = std::max(finalContent, 0.0);
  double fresh = finalContent;  // MWh
  {
    // Without desalination every series below stays +0 and unwritten.
    SeriesWriter storage(e.hourarray_freshwater_storage);
    auto freshHour = [&](int i) {
      fresh = fresh + output[i] - demand[i];
      storage.Set(static_cast<std::size_t>(i), fresh);
    };
    if (SameInEveryHour(e.hourarray_desal_water) && SameInEveryHour(e.hourarray_freshwater_demand) &&
        FirstHourRepeats(freshHour, fresh))
      e.hourarray_freshwater_storage.Fill(fresh);
    else
      for (int i = 0; i < kHoursPerYear; ++i) freshHour(i);
  }
  e.FreshWaterStorageDifference = e.hourarray_freshwater_storage.View()[kHoursPerYear - 1] - finalContent;
  ArrayWriter(e.hourarray_freshwater_min_storage).Set(kHoursPerYear - 1, finalContent);

  {
    SeriesWriter saltWater(e.hourarray_saltwater_demand), brine(e.hourarray_brine_prod),
        plantEl(e.hourarray_desal_plant_el);
    for (std::size_t i = 0; i < kHoursPerYear; ++i) {
      const double salt = in.input_FreshWaterShare != 0 ? output[i] / in.input_FreshWaterShare : output[i];
      saltWater.Set(i, salt);
      brine.Set(i, salt * in.input_BrineShare);
      plantEl.Set(i, output[i] * in.input_DesalinationPlantEfficiency);
    }
  }
  const auto sums =
      AnnualSumsTWh<3>({&e.hourarray_saltwater_demand, &e.hourarray_brine_prod, &e.hourarray_desal_plant_el});
  e.SaltWaterDemand = sums[0];
  e.BrineProduction = sums[1];
  e.ElectricityDemandDesalination = sums[2];

  // Brine store with an unregulated turbine, two years from half full. The store holds its size in the
  // water-volume unit x 1000 (1000 m3) x the energy equivalent (MWh per 1000 m3), and the turbine makes
  // at most its entered capacity (MW), as in the regulation.
  const double energyEquivalent = in.input_BrineEnergyEquivalent;
  const double turbineEff = in.input_DesalinationTurbineEfficiency;
  const double brineMax = in.input_BrineStorageCapacity * energyEquivalent * 1000;
  auto brine = e.hourarray_brine_prod.View();
  double content = brineMax / 2;
  double brineStart = content;  // MWh, the content the reported (second) year starts with
  {
    SeriesWriter brineStorage(e.hourarray_brine_storage), turbine(e.hourarray_brine_turbine_el);
    auto brineHour = [&](int i) {
      content += brine[i] * energyEquivalent;
      const double power = std::min(turbineEff * content, in.input_DesalinationTurbineCapacity);
      if (turbineEff != 0) content -= power / turbineEff;
      content = std::min(content, brineMax);
      brineStorage.Set(static_cast<std::size_t>(i), content);
      turbine.Set(static_cast<std::size_t>(i), power);
    };
    if (SameInEveryHour(e.hourarray_brine_prod) && FirstHourRepeats(brineHour, content)) {
      brineStart = content;
      e.hourarray_brine_storage.Fill(content);
      e.hourarray_brine_turbine_el.Fill(e.hourarray_brine_turbine_el.View()[0]);
    } else {
      for (int pass = 0; pass < 2; ++pass) {
        brineStart = content;
        for (int i = 0; i < kHoursPerYear; ++i) brineHour(i);
      }
    }
  }
  e.ElectricityProduction = AnnualSumTWh(e.hourarray_brine_turbine_el);
  e.hourarray_brine_net_el = e.hourarray_brine_turbine_el;

  // The records, which the market reports as this step leaves them (the technical regulation recomputes
  // them after it moves the series).
  DesalinationRecords(e, finalContent, brineStart);
}

void CalcFreshWaterStorage(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double capacity = std::max(in.input_DesalinationPlantCapacity, e.DesalinationMinCap);
  auto demand = e.hourarray_freshwater_demand.View();
  // Element h: the least content at the end of hour h that still serves the following hours at `capacity`,
  // from the year's end backwards; step k takes the hour kHoursPerYear - k (1-based).
  double next = e.hourarray_freshwater_min_storage.View()[kHoursPerYear - 1];  // MWh
  SeriesWriter least(e.hourarray_freshwater_min_storage);
  auto backwardHour = [&](int k) {
    const int i = kHoursPerYear - 1 - k;
    next = std::max(0.0, next + demand[i] - capacity);
    least.Set(static_cast<std::size_t>(i - 1), next);
  };
  if (SameInEveryHour(e.hourarray_freshwater_demand) && FirstHourRepeats(backwardHour, next))
    e.hourarray_freshwater_min_storage.Fill(next);  // the year's end holds that same content
  else
    for (int k = 0; k < kHoursPerYear - 1; ++k) backwardHour(k);
}

namespace {

// `balanced`: the caller has just dispatched the power plants and balanced, with nothing the dispatch
// reads changed since, so the regulation starts from that balance instead of repeating it.
void Regulate(Model& m, bool balanced) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& s = e.Scratch;
  const double ppMin = in.input_pp_cap_minimum;
  const double capacity = std::max(in.input_DesalinationPlantCapacity, e.DesalinationMinCap);
  const double ed = in.input_DesalinationPlantEfficiency;
  const double et = in.input_DesalinationTurbineEfficiency;
  const double ep = in.input_DesalinationPumpEfficiency;
  const double elMax = capacity * ed;
  const double freshMax = in.input_FreshWaterStorageCapacity * 1000;
  const double brineMax = in.input_BrineStorageCapacity * in.input_BrineEnergyEquivalent * 1000;
  const double turbineCap = in.input_DesalinationTurbineCapacity;
  const double brinePerWater =
      in.input_FreshWaterShare != 0 ? in.input_BrineShare / in.input_FreshWaterShare : in.input_BrineShare;
  if (!balanced) DispatchPowerPlantsAndBalance(m);
  if (NothingToRegulate(m, elMax, freshMax, brineMax)) {
    for (THourlySeries* series :
         {&e.hourarray_freshwater_storage, &e.hourarray_saltwater_demand, &e.hourarray_brine_prod,
          &e.hourarray_brine_storage, &e.hourarray_brine_net_el})
      series->Fill(0);
    for (TSeriesStatistics* record :
         {&e.stat_brine_turbine_el, &e.stat_brine_pump_el, &e.stat_desal_plant_el, &e.stat_saltwater_demand,
          &e.stat_brine_prod, &e.stat_freshwater_storage, &e.stat_brine_storage})
      record->Fill(0);  // the records of series of +0
    return;
  }

  double fresh = e.hourarray_freshwater_storage[kHoursPerYear];
  double brine = brineMax / 2;
  s.DesalKeolCopy = e.hourarray_KEOL;
  s.DesalPpCopy = e.hourarray_pp_el;
  s.DesalTurbineCopy = e.hourarray_brine_turbine_el;
  s.DesalPlantCopy = e.hourarray_desal_plant_el;
  s.DesalPumpCopy = e.hourarray_brine_pump_el;

  auto keol = e.hourarray_KEOL.Raw();
  auto pp = e.hourarray_pp_el.Raw();
  auto turbine = e.hourarray_brine_turbine_el.Raw();
  auto plant = e.hourarray_desal_plant_el.Raw();
  auto pump = e.hourarray_brine_pump_el.Raw();
  auto demand = e.hourarray_freshwater_demand.View();
  auto leastFresh = e.hourarray_freshwater_min_storage.View();
  auto freshStorage = e.hourarray_freshwater_storage.Raw();
  auto brineStorage = e.hourarray_brine_storage.Raw();
  auto saltWater = e.hourarray_saltwater_demand.Raw();
  auto brineProd = e.hourarray_brine_prod.Raw();
  double freshEnd = 0, brineEnd = 0;
  for (int pass = 0; pass < 2; ++pass) {
    freshEnd = freshStorage[kHoursPerYear - 1];
    brineEnd = brineStorage[kHoursPerYear - 1];
    if (pass > 0) {  // the first pass starts from the series as they are, the copies' source
      e.hourarray_KEOL = s.DesalKeolCopy;
      e.hourarray_pp_el = s.DesalPpCopy;
      e.hourarray_brine_turbine_el = s.DesalTurbineCopy;
      e.hourarray_desal_plant_el = s.DesalPlantCopy;
      e.hourarray_brine_pump_el = s.DesalPumpCopy;
    }
    for (int i = 0; i < kHoursPerYear; ++i) {
      if (keol[i] > 0) {
        double excess = keol[i];
        if (turbine[i] > 0) {  // a. hold the turbine back
          const double r = std::max(0.0, std::min({(brineMax - brine) * et, turbine[i], excess}));
          turbine[i] -= r;
          excess -= r;
        }
        if (excess > 0) {  // b. run the plant harder
          const double room = ed != 0 ? (freshMax - fresh) * 1000 / ed : (freshMax - fresh) * 1000;
          const double z = std::min(elMax - plant[i], room);
          plant[i] += z;
          excess -= z;
        }
        if (excess > 0) {  // c. pump brine up
          const double p = std::min({ep != 0 ? (brineMax - brine) / ep : brineMax - brine, excess,
                                     in.input_DesalinationPumpCapacity});
          pump[i] = p;
          excess -= p;
        }
        keol[i] = excess;
      } else if (pp[i] > ppMin) {
        if (turbine[i] < turbineCap) {  // d. the turbine replaces power-plant production
          const double q = std::min({turbineCap - turbine[i], pp[i] - ppMin, brine * et - turbine[i]});
          turbine[i] += q;
          pp[i] -= q;
        }
        if (pp[i] > ppMin) {  // e. the plant draws on the fresh-water store
          const double stored = ed != 0 ? (fresh - leastFresh[i]) * ed : fresh - leastFresh[i];
          const double w = std::max(0.0, std::min({stored, plant[i], pp[i] - ppMin}));
          plant[i] -= w;
          pp[i] -= w;
        }
      }
      const double water = ed != 0 ? plant[i] / ed : plant[i];
      fresh = std::min(fresh + water - demand[i], freshMax);
      if (fresh < 0) {  // the store ran dry: the plant covers the demand
        plant[i] += -fresh * ed;
        fresh = 0;
      }
      freshStorage[i] = fresh;
      saltWater[i] = in.input_FreshWaterShare != 0 ? water / in.input_FreshWaterShare : water;
      brineProd[i] = saltWater[i] * in.input_BrineShare;
      brine = brine + water * brinePerWater * in.input_BrineEnergyEquivalent;
      if (et != 0) brine -= turbine[i] / et;
      brine += pump[i] * ep;
      brine = std::min(brine, brineMax);
      brineStorage[i] = brine;
    }
  }
  auto net = e.hourarray_brine_net_el.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) net[i] = turbine[i] - pump[i];

  DesalinationRecords(e, freshEnd, brineEnd);
}

}  // namespace

void RegulateDesalination(Model& m) {
  Regulate(m, false);
}
void RegulateDesalinationAfterBalance(Model& m) {
  Regulate(m, true);
}

}  // namespace zv
