// The price model as the market steps of storages, CSP, hydro, the transport electrolyser and the vehicle
// batteries use it: the price slope of an hour, the amounts a producer offers and a consumer takes at a
// bid, and the prices of the whole year in the state a step finds.
#pragma once

#include "engine/Model.h"

namespace zv {

// How much the price of hour `hour` moves per MW of net import need (money/MWh per MW): |P0 / F x D| with
// P0 the external price, F the basic price level and D the elasticity; 0 when F is 0, since the hourly
// price does not respond to the need then. Taken as a magnitude so that the price falls with production
// for any sign of P0.
double StoragePriceSlope(const Model& m, int hour);

// The price of the hour does not respond to the need (slope 0): a bid is then met where the external price
// reaches it.
bool StorageNoPriceResponse(const Model& m, int hour);

// With need N (MW) in the hour: the amount a producer offering at `bid` adds to bring the price down to its
// bid, N - (bid - P0) / slope; `full` when the price stays above the bid whatever it produces, -full when
// the price never reaches the bid (without price response: as P0 is above or below the bid).
double StorageProducerOffer(const Model& m, int hour, double need, double bid, double full);
// The amount a consumer bidding `bid` takes to lift the price to its bid, (bid - P0) / slope - N; `full`
// when the price stays below the bid whatever it takes, -full when it is above the bid.
double StorageConsumerBid(const Model& m, int hour, double need, double bid, double full);

struct YearPrices {
  double Highest;  // money/MWh
  double Lowest;   // money/MWh
  double Average;  // money/MWh
};
// Prices every hour of the year with CalcHourPrice in the state the series are in; keeps each hour's price
// and need in `prices` and `needs` when given.
YearPrices PriceEveryHour(Model& m, THourlySeries* prices, THourlySeries* needs);

}  // namespace zv
