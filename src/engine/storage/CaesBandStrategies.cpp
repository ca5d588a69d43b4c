// Storage market tool, strategies 4, 5 and 8: the compressor buys below and the turbine sells above a band
// around a moving average of the price, the band wide enough to pay for the round trip and its costs.
#include <cstdint>
#include <string>

#include "dataset/Errors.h"
#include "engine/storage/CaesToolParts.h"
#include "engine/storage/StorageOperation.h"

namespace zv::caes {

namespace {

// Averaging periods above this many hours are taken as a mistake and reset to a day.
constexpr double kLongestAveragingPeriod = 1000;

// Price of hour i of the window around the year; the year repeats before and after itself, so any hour
// offset reads a price of the year.
double WindowPrice(std::span<const double, kHoursPerYear> price, std::int64_t hour) {
  std::int64_t i = (hour - 1) % kHoursPerYear;
  if (i < 0) i += kHoursPerYear;
  return price[static_cast<std::size_t>(i)];
}

double WindowSum(std::span<const double, kHoursPerYear> price, std::int64_t first, std::int64_t last) {
  double sum = 0;
  for (std::int64_t i = first; i <= last; ++i) sum += WindowPrice(price, i);
  return sum;
}

// A period in whole hours (halves to even); one that rounds below 1 hour has no average.
std::int64_t AveragingHours(double value, const char* what) {
  if (!(value > 0.5))
    throw ZorvaError(std::string("Storage market tool: the ") + what + " must be at least 1 hour.");
  return RoundToInt64(value);
}

}  // namespace

void CaesStrategy458(CaesCall& call, int strategy) {
  auto& m = call.m;
  auto& in = m.input;
  auto& e = m.engine;

  if (in.Input_CAES_hour_time > kLongestAveragingPeriod) {
    in.Input_CAES_hour_time = 24;
    m.form.edit("CAES_hour_time").SetText("24");
  }
  if (in.CaesHourPeriod > kLongestAveragingPeriod) {
    in.CaesHourPeriod = 24;
    m.form.edit("CAES_hour_period").SetText("24");
  }

  auto price = e.hourarray_exmarket_price.View();
  auto average = e.StorageAveragePrice.Raw();
  if (strategy == 8) {
    // The period begins T hours before the hour (T may be any whole number of hours).
    const std::int64_t offset = RoundToInt64(in.Input_CAES_hour_time) % kHoursPerYear;  // the year repeats
    const std::int64_t period = AveragingHours(in.CaesHourPeriod, "averaging period of strategy 8");
    for (std::int64_t h = 1; h <= kHoursPerYear; ++h)
      average[static_cast<std::size_t>(h - 1)] =
          WindowSum(price, h - offset, h - offset + period - 1) / static_cast<double>(period);
  } else {
    const std::int64_t period = AveragingHours(in.Input_CAES_hour_time, "averaging period");
    if (strategy == 4) {
      for (std::int64_t h = 1; h <= kHoursPerYear; ++h)
        average[static_cast<std::size_t>(h - 1)] =
            WindowSum(price, h, h + period - 1) / static_cast<double>(period);
    } else {
      // Strategy 5 centres the window: m hours before and after, divided by the period (an odd period
      // averages one hour less than it divides by).
      const std::int64_t half = RoundToInt64(in.Input_CAES_hour_time / 2);
      for (std::int64_t h = 1; h <= kHoursPerYear; ++h)
        average[static_cast<std::size_t>(h - 1)] =
            WindowSum(price, h - half + 1, h + half) / static_cast<double>(period);
    }
  }

  const double ep = call.etaPump;
  const double et = call.etaTurbine;
  const double roundTrip = ep * et;
  const double costMargin = in.input_VC_pump + in.input_Tax_PumpCAES +
                            roundTrip * in.input_CAES_fuel_ratio * in.CaesNgasPrice +
                            roundTrip * in.input_VC_turbine;
  const ShortagePriceLimit limitPrice = StorageShortagePriceLimit(costMargin, roundTrip);
  const bool pumpCoversShortage = in.CaesStrategyNo > 0;

  auto turbineLimit = e.hourarray_caes_turbine_limit.View();
  auto pumpLimit = e.hourarray_caes_pump_limit.View();
  auto turbine = e.hourarray_turbine_el.Raw();
  auto pump = e.hourarray_pump_el.Raw();
  auto content = e.hourarray_pumped_storage.Raw();
  auto income = e.CaesIncomeHourly.Raw();
  auto cost = e.CaesCostHourly.Raw();

  double level = 0;
  for (int pass = 1; pass <= 2; ++pass) {
    for (std::size_t i = 0; i < price.size(); ++i) {
      const double margin = StorageBandMargin(roundTrip, average[i], costMargin);
      turbine[i] = price[i] >= average[i] + margin ? turbineLimit[i] : 0;
      pump[i] = price[i] < average[i] - margin ? pumpLimit[i] : 0;
      level = level + pump[i] * ep - turbine[i] / et;
      if (level > call.capacity) {
        pump[i] -= (level - call.capacity) / ep;
        level = call.capacity;
      } else if (level < 0) {
        CoverStoreShortage(-level, pumpCoversShortage && limitPrice.IsExceededBy(price[i]), pumpLimit[i], ep,
                           et, pump[i], turbine[i]);
        level = 0;
      }
      content[i] = level;
      income[i] = turbine[i] * price[i];
      cost[i] = pump[i] * price[i];
    }
  }
}

}  // namespace zv::caes
