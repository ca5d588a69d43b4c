// The hourly market price and the price model that every market bid shares: the price slope of an hour,
// the need at which the hour's price meets a bid, the amounts of producers and consumers, and the list of
// need terms that keeps the pricing of an hour incremental while the market simulation runs.
#pragma once

#include "engine/core/Model.h"
#include "engine/price/MarketNeedTerms.h"

namespace zv {

// Hourly market price.
void CalcHourPrice(Model& m, int hour);
void CalcRemainingBoilerHeat(Model& m, int hour);

// How much the price of the hour moves per MW of net import need (money/MWh per MW): |P0 / F x D| with
// P0 the external price, F the basic price level and D the elasticity; 0 when F is 0 (no price
// response). Taken as a magnitude so that the price falls with production for any sign of P0.
double MarketPriceSlope(const Model& m, int hour);

// The price of the hour for a given net import need (MW): P0 + slope x need, the need first clipped to the
// transmission capacity when the transmission option is 2. Raises ZorvaError for an option other than 1
// or 2.
double MarketPriceOfNeed(const Model& m, int hour, double need);

// Raises ZorvaError unless the option "Transmission capacity's effect on system price" is 1 or 2.
void CheckTransmissionOption(const Model& m);

enum class BidReach {
  Reached,          // the price equals the bid at Need
  AboveEveryPrice,  // the bid is above every price the hour can reach: no need lifts the price to it
  BelowEveryPrice,  // the bid is below every price the hour can reach
};
struct BidTarget {
  BidReach Reach;
  double Need;  // MW, when Reached
};

// The net import need at which the price of the hour equals `bid`. Without a price response (slope 0)
// the bid is reached only when it equals the external price, at need 0.
BidTarget MarketBidTarget(const Model& m, int hour, double bid);

// For the hour last priced by CalcHourPrice (need N = MarketImportNeed):
// the output a producer with bid `bid` adds to bring the price down to its bid, N - target; `full` when
// the price stays above the bid whatever it produces, -full when the price never reaches the bid.
double ProducerAmount(const Model& m, int hour, double bid, double full);
// the electricity a consumer with bid `bid` takes to lift the price to its bid, target - N; `full` when
// the price stays below the bid, -full when it is above the bid whatever the consumer takes.
double ConsumerAmount(const Model& m, int hour, double bid, double full);

// Need terms. While the market simulation runs, CalcHourPrice sums only the terms that may be non-zero,
// in their fixed order; adding a zero changes no sum, so the price is the same as with every term.
// A step that may make a term series non-zero marks it live before it writes it. Debug builds check every
// price against the sum of all terms.
void StartMarketNeedTerms(Model& m);
void RescanMarketNeedTerms(Model& m);  // drops terms that are zero in every hour
void StopMarketNeedTerms(Model& m);
void MarkAllMarketNeedTermsLive(Model& m);
void MarkMarketNeedTermLive(Model& m, int term);  // term: position in kMarketNeedTerms

constexpr int MarketNeedTermIndex(THourlySeries EngineSeries::*series) {
  for (int k = 0; k < static_cast<int>(kMarketNeedTerms.size()); ++k)
    if (kMarketNeedTerms[static_cast<std::size_t>(k)].Series == series) return k;
  return -1;
}

template <THourlySeries EngineSeries::*Series>
void MarkNeedTermLive(Model& m) {
  constexpr int term = MarketNeedTermIndex(Series);
  static_assert(term >= 0, "not a term of the net import need");
  if (m.engine.NeedTerms.Active && (m.engine.NeedTerms.Live >> term & 1u) == 0)
    MarkMarketNeedTermLive(m, term);
}

// Net import need of the hour with every term summed (the reference the term list must reproduce).
double FullMarketImportNeed(const Model& m, int hour);

class MarketNeedTermScope {
 public:
  explicit MarketNeedTermScope(Model& m) : m_(m) { StartMarketNeedTerms(m_); }
  ~MarketNeedTermScope() { StopMarketNeedTerms(m_); }
  MarketNeedTermScope(const MarketNeedTermScope&) = delete;
  MarketNeedTermScope& operator=(const MarketNeedTermScope&) = delete;

 private:
  Model& m_;
};

}  // namespace zv
