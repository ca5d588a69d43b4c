// Price model of the market storage steps: slope, producer and consumer amounts, prices of the year.
#include "engine/storage/StorageMarketPrice.h"

#include <cmath>

#include "engine/price/MarketPrice.h"

namespace zv {

// The slope is the absolute value of the hour's external price divided by the bottleneck factor,
// times the dependency factor. A factor of 0 gives slope 0 and avoids the division. Example: price
// 40, factor 2 and dependency 0.5 give 10.
double StoragePriceSlope(const Model& m, int hour) {
  const double f = m.input.input_import_bottleneck_addprice_factor;
  if (f == 0) return 0;
  const double p0 = m.engine.hourarray_exmarket_price[hour];
  return std::fabs(p0 / f * m.input.input_depend_fac);
}

StorageBids::StorageBids(Model& m)
    : slope_(m.engine.StorageSlopeOfHour),
      exPrice_(m.engine.hourarray_exmarket_price),
      limitedByLine_(m.input.Input_transys == 2),
      line_(m.input.input_max_imp_exp) {
  // Every hour's slope is stored in the engine state when the bids are built.
  for (int h = 1; h <= kHoursPerYear; ++h) m.engine.StorageSlopeOfHour[h] = StoragePriceSlope(m, h);
}

YearPrices PriceEveryHour(Model& m, THourlySeries* prices, THourlySeries* needs) {
  auto& e = m.engine;
  double highest = 0;
  double lowest = 0;
  double sum = 0;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    CalcHourPrice(m, h);
    const double price = e.MarketHourPrice;
    if (prices != nullptr) (*prices)[h] = price;
    if (needs != nullptr) (*needs)[h] = e.MarketImportNeed;
    // Hour 1 seeds both extremes, so a year of only negative prices still reports its true highest
    // price.
    if (h == 1 || price > highest) highest = price;
    if (h == 1 || price < lowest) lowest = price;
    sum += price;
  }
  return {highest, lowest, sum / kHoursPerYear};
}

}  // namespace zv
