// The price model as the market steps of storages, CSP, hydro, the transport electrolyser and the vehicle
// batteries use it: the price slope of an hour, the amounts a producer offers and a consumer takes at a
// bid, and the prices of the whole year in the state a step finds.
#pragma once

#include "engine/core/Model.h"

namespace zv {

// How much the price of hour `hour` moves per MW of net import need (money/MWh per MW): |P0 / F x D| with
// P0 the external price, F the basic price level and D the elasticity; 0 when F is 0, since the hourly
// price does not respond to the need then. Taken as a magnitude so that the price falls with production
// for any sign of P0.
double StoragePriceSlope(const Model& m, int hour);

// The bids of one step over the year. The slope of every hour is taken once when the step starts (it
// depends only on the external price and the price inputs).
class StorageBids {
 public:
  explicit StorageBids(Model& m);

  // The price of the hour does not respond to the need (slope 0): a bid is then met where the external
  // price reaches it.
  bool NoPriceResponse(int hour) const { return slope_.Raw()[Index(hour)] < kNoResponseSlope; }

  // With need N (MW) in the hour: the amount a producer offering at `bid` adds to bring the price down to
  // its bid, N - (bid - P0) / slope; `full` when the price stays above the bid whatever it produces,
  // -full when the price never reaches the bid (without price response: as P0 is above or below the bid).
  double ProducerOffer(int hour, double need, double bid, double full) const {
    const Target t = BidTarget(hour, bid);
    if (t.reach == Reach::AboveEveryPrice) return -full;
    if (t.reach == Reach::BelowEveryPrice) return full;
    return need - t.need;
  }
  // The amount a consumer bidding `bid` takes to lift the price to its bid, (bid - P0) / slope - N; `full`
  // when the price stays below the bid whatever it takes, -full when it is above the bid.
  double ConsumerBid(int hour, double need, double bid, double full) const {
    const Target t = BidTarget(hour, bid);
    if (t.reach == Reach::AboveEveryPrice) return full;
    if (t.reach == Reach::BelowEveryPrice) return -full;
    return t.need - need;
  }

 private:
  enum class Reach { Reached, AboveEveryPrice, BelowEveryPrice };
  struct Target {
    Reach reach;
    double need;  // MW at which the price of the hour equals the bid, when reached
  };
  // Below this slope (money/MWh per MW) the price does not respond at all: the amounts of a bid would
  // overflow while changing nothing a capacity limit would not cut anyway.
  static constexpr double kNoResponseSlope = 1e-250;

  static std::size_t Index(int hour) {
    if (hour < 1 || hour > kHoursPerYear) [[unlikely]]
      ThrowIndexOutOfRange(hour, 1, kHoursPerYear);
    return static_cast<std::size_t>(hour - 1);
  }

  Target BidTarget(int hour, double bid) const {
    const std::size_t i = Index(hour);
    const double p0 = exPrice_.Raw()[i];
    const double slope = slope_.Raw()[i];
    if (slope < kNoResponseSlope) {
      if (bid > p0) return {Reach::AboveEveryPrice, 0};
      if (bid < p0) return {Reach::BelowEveryPrice, 0};
      return {Reach::Reached, 0};
    }
    const double need = (bid - p0) / slope;
    if (limitedByLine_) {
      // The price stops moving outside the transmission capacity.
      if (need > line_) return {Reach::AboveEveryPrice, 0};
      if (need < -line_) return {Reach::BelowEveryPrice, 0};
    }
    return {Reach::Reached, need};
  }

  const THourlySeries& slope_;
  const THourlySeries& exPrice_;
  bool limitedByLine_;
  double line_;  // MW
};

struct YearPrices {
  double Highest;  // money/MWh
  double Lowest;   // money/MWh
  double Average;  // money/MWh
};
// Prices every hour of the year with CalcHourPrice in the state the series are in; keeps each hour's price
// and need in `prices` and `needs` when given.
YearPrices PriceEveryHour(Model& m, THourlySeries* prices, THourlySeries* needs);

}  // namespace zv
