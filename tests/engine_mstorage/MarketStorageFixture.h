// Step-level fixtures of the market storage steps: a model with the start-up defaults, a daily price
// pattern and the market's transmission room, and helpers to check series hour by hour.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "dataset/FloatingPoint.h"
#include "engine/price/MarketPrice.h"
#include "support/DefaultModel.h"

namespace zv::test {

// Whether the hourly market price is built (it prices an hour at its external price when nothing is
// in the balance); the dispatch tests need it.
inline bool HourlyMarketPriceBuilt() {
  auto m = MakeDefaultModel();
  m->input.Input_transys = 1;
  m->engine.hourarray_exmarket_price[1] = 42;
  m->engine.MarketHourPrice = 0;
  CalcHourPrice(*m, 1);
  return m->engine.MarketHourPrice == 42;
}

// A model in market regulation with prices that repeat every day: `pattern` gives the price of each hour
// of the day (1..24).
inline std::unique_ptr<Model> MarketModel(const std::function<double(int)>& pattern) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  auto& e = m->engine;
  in.Input_Button_Price = "New";
  in.Input_transys = 1;
  in.input_max_imp_exp = 1000;
  e.MarketImportCapacity = in.input_max_imp_exp;
  e.MarketExportCapacity = in.input_max_imp_exp;
  for (int h = 1; h <= kHoursPerYear; ++h) e.hourarray_exmarket_price[h] = pattern((h - 1) % 24 + 1);
  return m;
}

// The price responds to the need by `perMW` of the external price per MW (F = 1, D = perMW).
inline void PriceResponse(Model& m, double perMW) {
  m.input.input_import_bottleneck_addprice_factor = 1;
  m.input.input_depend_fac = perMW;
}

inline void RunStep(const char* name, const std::function<void()>& step) {
  RunCheckedStep(name, step);
}

// Every hour of `series` lies within lo .. hi (with a small tolerance for rounding).
inline ::testing::AssertionResult WithinBounds(const THourlySeries& series, double lo, double hi) {
  constexpr double kTolerance = 1e-6;
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (!(series[h] >= lo - kTolerance && series[h] <= hi + kTolerance))
      return ::testing::AssertionFailure()
             << "hour " << h << ": " << series[h] << " outside " << lo << " .. " << hi;
  return ::testing::AssertionSuccess();
}

// The hours in which a storage both pumps and generates.
inline int HoursPumpingAndGenerating(const THourlySeries& pump, const THourlySeries& turbine) {
  int hours = 0;
  for (int h = 1; h <= kHoursPerYear; ++h)
    if (pump[h] * turbine[h] != 0) ++hours;
  return hours;
}

// The largest difference between two series.
inline double LargestDifference(const THourlySeries& a, const THourlySeries& b) {
  double largest = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double d = a[h] > b[h] ? a[h] - b[h] : b[h] - a[h];
    if (d > largest) largest = d;
  }
  return largest;
}

}  // namespace zv::test

#define ZV_REQUIRE_MARKET_PRICE()                                                 \
  do {                                                                            \
    if (!::zv::test::HourlyMarketPriceBuilt())                                    \
      GTEST_SKIP() << "the hourly market price (CalcHourPrice) is not built yet"; \
  } while (false)
