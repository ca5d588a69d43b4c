// Market dispatch of electricity storages 1 and 2: buy below and sell above a band around the moving average
// of the coming hours' prices, the band wide enough to pay for the round trip and its costs.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "dataset/Errors.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageMarketPrice.h"
#include "engine/storage/StorageOperation.h"

namespace zv {

namespace {

// Windows up to this many hours are summed hour by hour; longer ones with a compensated running sum, which
// keeps the sums exact to the last digits at a fraction of the work.
constexpr std::int64_t kLongestSummedWindow = 256;

struct ElectricityStorage {
  THourlySeries& pump;     // MW of electricity taken
  THourlySeries& turbine;  // MW of electricity given
  THourlySeries& content;  // MWh
  double pumpCapacity;     // MW
  double turbineCapacity;  // MW
  double storeGWh;
  double etaPump;
  double etaTurbine;
  double costMargin;     // money per MWh cycled
  double marginFactor;   // widening of the band (storage 2's profit margin)
  double longestWindow;  // hours the averaging window may span
};

bool SwitchedOff(const ElectricityStorage& s) {
  return s.pumpCapacity == 0 || s.turbineCapacity == 0 || s.storeGWh == 0 || s.etaPump == 0 ||
         s.etaTurbine == 0;
}

// Price of hour i of the window; the year repeats after its end.
double WindowPrice(std::span<const double, kHoursPerYear> price, std::int64_t hour) {
  return price[static_cast<std::size_t>((hour - 1) % kHoursPerYear)];
}

// average[h] := (P[h] + ... + P[h + W - 1]) / W.
void MovingAverage(std::span<const double, kHoursPerYear> price, std::int64_t window,
                   std::span<double, kHoursPerYear> average) {
  const double divisor = static_cast<double>(window);
  if (window <= kLongestSummedWindow) {
    for (std::int64_t h = 1; h <= kHoursPerYear; ++h) {
      double sum = 0;
      for (std::int64_t i = h; i < h + window; ++i) sum += WindowPrice(price, i);
      average[static_cast<std::size_t>(h - 1)] = sum / divisor;
    }
    return;
  }
  // Neumaier's compensated sum, moved one hour at a time.
  double sum = 0;
  double compensation = 0;
  auto add = [&](double x) {
    const double t = sum + x;
    if (std::fabs(sum) >= std::fabs(x))
      compensation += (sum - t) + x;
    else
      compensation += (x - t) + sum;
    sum = t;
  };
  for (std::int64_t i = 1; i <= window; ++i) add(WindowPrice(price, i));
  for (std::int64_t h = 1; h <= kHoursPerYear; ++h) {
    average[static_cast<std::size_t>(h - 1)] = (sum + compensation) / divisor;
    add(-WindowPrice(price, h));
    add(WindowPrice(price, h + window));
  }
}

// The dispatch of one storage; returns the start content, end content and size of the rebuilt store.
StoreContentResult DispatchElectricityStorage(Model& m, ElectricityStorage& s) {
  auto& in = m.input;
  auto& e = m.engine;

  // The price window: each hour's price as the step finds the series. The need each hour's bids answer
  // is the need without this storage's own operation: bidding against a need that already holds its
  // last pump and turbine would undo that operation instead of setting it, and the second pass would
  // cancel the first.
  PriceEveryHour(m, &e.StoragePriceWindow, &e.StorageNeedOfHour);
  auto needWithoutStorage = e.StorageNeedOfHour.Raw();
  {
    const auto pump = s.pump.View();
    const auto turbine = s.turbine.View();
    for (std::size_t i = 0; i < needWithoutStorage.size(); ++i)
      needWithoutStorage[i] = needWithoutStorage[i] - pump[i] + turbine[i];
  }

  // The averaging period: the data set's value itself is lowered to the storage's longest window.
  if (in.Input_CAES_hour_time > s.longestWindow) in.Input_CAES_hour_time = s.longestWindow;
  if (!(in.Input_CAES_hour_time > 0.5))
    throw ZorvaError("Electricity storage: the price averaging period must be at least 1 hour.");
  const std::int64_t window = RoundToInt64(in.Input_CAES_hour_time);
  auto price = e.StoragePriceWindow.Raw();
  auto average = e.StorageAveragePrice.Raw();
  MovingAverage(price, window, average);

  const double roundTrip = s.etaPump * s.etaTurbine;
  const ShortagePriceLimit limitPrice = StorageShortagePriceLimit(s.costMargin, roundTrip);
  // Pump and turbine may run in one hour only where the electricity storage page allows it ("Yes"). The
  // band asks for both where its margin turns negative, at average prices well below 0; otherwise the
  // storage runs the difference of its two bids.
  const bool simultaneous = m.form.button("Button28").Caption == "Yes";
  // The storage tool's choice to cover a shortage of the store by pumping in the hour the turbine runs is
  // simultaneous operation too: without it, the turbine gives up the shortage.
  const bool pumpCoversShortage = in.CaesStrategyNo > 0 && simultaneous;
  const double capacity = s.storeGWh * 1000;
  const StorageBids bids(m);
  const double line = e.MarketImportCapacity;  // MW

  double level = 0;
  for (int pass = 1; pass <= 2; ++pass) {
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const std::size_t i = static_cast<std::size_t>(h - 1);
      const double need = needWithoutStorage[i];
      const double margin = StorageBandMargin(roundTrip, average[i], s.costMargin) * s.marginFactor;
      const double upper = average[i] + margin;
      const double lower = average[i] - margin;

      double turbine;
      double pump;
      if (bids.NoPriceResponse(h)) {
        turbine = price[i] >= upper ? s.turbineCapacity : 0;
        pump = price[i] < lower ? s.pumpCapacity : 0;
      } else {
        turbine = bids.ProducerOffer(h, need, upper, s.turbineCapacity);
        pump = bids.ConsumerBid(h, need, lower, s.pumpCapacity);
      }
      if (turbine < 0) turbine = 0;
      if (turbine > s.turbineCapacity) turbine = s.turbineCapacity;
      if (pump < 0) pump = 0;
      if (pump > s.pumpCapacity) pump = s.pumpCapacity;
      if (!simultaneous) NetTurbineAndPump(turbine, pump);
      // The line: the pump buys only what the line brings beside the hour's need, and where the need
      // already imports beyond it the turbine gives what the store holds, as in the technical regulation.
      if (pump > line - need) pump = std::max(line - need, 0.0);
      if (need - line > turbine) {
        turbine = std::min(need - line, s.turbineCapacity);
        if (!simultaneous) NetTurbineAndPump(turbine, pump);
      }

      level = level + pump * s.etaPump - turbine / s.etaTurbine;
      if (level > capacity) {
        pump = pump - (level - capacity) / s.etaPump;
        level = capacity;
      } else if (level < 0) {
        // Pumping to cover the shortage buys only what the line leaves.
        CoverStoreShortage(-level, pumpCoversShortage && limitPrice.IsExceededBy(price[i]) && need < line,
                           std::min(s.pumpCapacity, line - need), s.etaPump, s.etaTurbine, pump, turbine);
        level = 0;
      }
      s.turbine[h] = turbine;
      s.pump[h] = pump;
      s.content[h] = level;
    }
  }
  return RebuildStoreContent(s.pump, s.turbine, s.etaPump, s.etaTurbine, s.content);
}

// The value of the energy taken from (positive) or left in the store over the year at the average external
// price, million money units.
double ValueOfStoreChange(const Model& m, const StoreContentResult& r) {
  return AverageOfHours(m.engine.hourarray_exmarket_price) * (r.StartContent - r.EndContent) / 1000000;
}

}  // namespace

void DispatchElectricityStorage1(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  const double e1 = in.input_eff_pump_el * in.input_eff_turbine_el;
  ElectricityStorage s{e.hourarray_pump_el,
                       e.hourarray_turbine_el,
                       e.hourarray_pumped_storage,
                       in.input_cap_pump_el,
                       in.input_cap_turbine_el,
                       in.input_storage_pump_cap,
                       in.input_eff_pump_el,
                       in.input_eff_turbine_el,
                       in.input_VC_pump + in.input_Tax_PumpCAES +
                           e1 * in.input_CAES_fuel_ratio *
                               (in.input_fuel_price[3] + in.input_Handling_Cen[3] + in.input_Tax_CAES) * 3.6 +
                           e1 * in.input_VC_turbine,
                       1,
                       100};
  if (SwitchedOff(s)) {
    // A storage without pump, turbine, store or efficiency does not operate and earns nothing.
    s.pump.Fill(0);
    s.turbine.Fill(0);
    s.content.Fill(0);
    e.PumpedStorageStart = 0;
    e.CaesExtraResult1 = 0;
    e.CaesExtraResult3 = 0;
    return;
  }
  const StoreContentResult r = DispatchElectricityStorage(m, s);
  e.PumpedStorageStart = r.StartContent;  // the report measures the year's change from it
  e.CaesExtraResult1 = ValueOfStoreChange(m, r);
  e.CaesExtraResult3 = r.SizeGWh;
}

void DispatchElectricityStorage2(Model& m) {
  const auto& in = m.input;
  auto& e = m.engine;
  const double e2 = in.input_eff_pump_el2 * in.input_eff_turbine_el2;
  ElectricityStorage s{e.hourarray_pump2_el,
                       e.hourarray_turbine2_el,
                       e.hourarray_pumped2_storage,
                       in.input_cap_pump_el2,
                       in.input_cap_turbine_el2,
                       in.input_storage_pump_cap2,
                       in.input_eff_pump_el2,
                       in.input_eff_turbine_el2,
                       in.input_VC_pump + in.input_Tax_PumpCAES + e2 * in.input_VC_turbine,
                       1 + in.input_ElecStorProfitMargin / 100,
                       kHoursPerYear};
  if (SwitchedOff(s)) {
    s.pump.Fill(0);
    s.turbine.Fill(0);
    s.content.Fill(0);
    e.Pumped2StorageStart = 0;
    e.Storage2ExtraIncome = 0;
    return;
  }
  const StoreContentResult r = DispatchElectricityStorage(m, s);
  e.Pumped2StorageStart = r.StartContent;
  e.Storage2ExtraIncome = ValueOfStoreChange(m, r);
}

}  // namespace zv
