// Price model of the market storage steps: slope, producer and consumer amounts, prices of the year.
#include "engine/StorageMarketPrice.h"

#include <cmath>

#include "engine/MarketSteps.h"

namespace zv {

namespace {

// Below this slope (money/MWh per MW) the price does not respond at all: the amounts of a bid would
// overflow while changing nothing a capacity limit would not cut anyway.
constexpr double kNoResponseSlope = 1e-250;

enum class Reach { Reached, AboveEveryPrice, BelowEveryPrice };
struct Target {
  Reach reach;
  double need;  // MW at which the price of the hour equals the bid, when reached
};

Target BidTarget(const Model& m, int hour, double bid) {
  const double p0 = m.engine.hourarray_exmarket_price[hour];
  const double slope = StoragePriceSlope(m, hour);
  if (slope < kNoResponseSlope) {
    if (bid > p0) return {Reach::AboveEveryPrice, 0};
    if (bid < p0) return {Reach::BelowEveryPrice, 0};
    return {Reach::Reached, 0};
  }
  const double need = (bid - p0) / slope;
  if (m.input.Input_transys == 2) {
    // The price stops moving outside the transmission capacity.
    const double c = m.input.input_max_imp_exp;
    if (need > c) return {Reach::AboveEveryPrice, 0};
    if (need < -c) return {Reach::BelowEveryPrice, 0};
  }
  return {Reach::Reached, need};
}

}  // namespace

double StoragePriceSlope(const Model& m, int hour) {
  const double f = m.input.input_import_bottleneck_addprice_factor;
  if (f == 0) return 0;
  const double p0 = m.engine.hourarray_exmarket_price[hour];
  return std::fabs(p0 / f * m.input.input_depend_fac);
}

bool StorageNoPriceResponse(const Model& m, int hour) {
  return StoragePriceSlope(m, hour) < kNoResponseSlope;
}

double StorageProducerOffer(const Model& m, int hour, double need, double bid, double full) {
  const Target t = BidTarget(m, hour, bid);
  switch (t.reach) {
    case Reach::AboveEveryPrice:
      return -full;
    case Reach::BelowEveryPrice:
      return full;
    case Reach::Reached:
      break;
  }
  return need - t.need;
}

double StorageConsumerBid(const Model& m, int hour, double need, double bid, double full) {
  const Target t = BidTarget(m, hour, bid);
  switch (t.reach) {
    case Reach::AboveEveryPrice:
      return full;
    case Reach::BelowEveryPrice:
      return -full;
    case Reach::Reached:
      break;
  }
  return t.need - need;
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
    if (h == 1 || price > highest) highest = price;
    if (h == 1 || price < lowest) lowest = price;
    sum += price;
  }
  return {highest, lowest, sum / kHoursPerYear};
}

}  // namespace zv
