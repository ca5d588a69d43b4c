// Rules shared by the electricity storages of the market simulation and the storage market tool: the store
// content rebuilt from the pump and turbine series, the price band around an average price and the price
// above which a shortage of the store is covered by pumping.
#pragma once

#include "dataset/ZorvaUtils.h"

namespace zv {

struct StoreContentResult {
  double StartContent;  // MWh, content before hour 1, chosen so that the smallest content of the year is 0
  double EndContent;    // MWh, content after hour 8784
  double SizeGWh;       // store size the operation needs: (largest - smallest content) / 1000
};

// Rebuilds `content` from the pump (electricity in, MW) and turbine (electricity out, MW) series alone,
// without limits: content = previous + pump x etaPump - turbine / etaTurbine. The year is built once from
// 0, then again from minus its smallest content; the second build stays in `content`. The largest and
// smallest contents of the second build are taken from 0, so the size is never negative.
// etaTurbine must not be 0.
StoreContentResult RebuildStoreContent(const THourlySeries& pump, const THourlySeries& turbine,
                                       double etaPump, double etaTurbine, THourlySeries& content);

// Margin of the price band around the average price `average` (money/MWh) for a store whose round trip
// keeps the share `roundTrip` (pump x turbine efficiency) and costs `costMargin` money per MWh: the
// turbine sells above average + margin, the pump buys below average - margin.
inline double StorageBandMargin(double roundTrip, double average, double costMargin) {
  return ((1 - roundTrip) * average + costMargin) / (1 + roundTrip);
}

// The price limit costMargin / (roundTrip - 1) above which a shortage of the store is covered by pumping.
// A round trip of exactly 1 has no such quotient; the limit is then the one it approaches from below:
// below every price for a positive cost margin, 0 for none and above every price for a negative one.
struct ShortagePriceLimit {
  enum class LimitKind { Value, BelowEveryPrice, AboveEveryPrice };
  LimitKind Kind;
  double Value;
  bool IsExceededBy(double price) const {
    switch (Kind) {
      case LimitKind::BelowEveryPrice:
        return true;
      case LimitKind::AboveEveryPrice:
        return false;
      case LimitKind::Value:
        break;
    }
    return price > Value;
  }
};
ShortagePriceLimit StorageShortagePriceLimit(double costMargin, double roundTrip);

// A store that may not pump and generate in one hour: where both its turbine (MW out) and its pump (MW
// in) would run, it runs only the difference, generation minus pumping where positive, else pumping minus
// generation. The grid sees the same net output as the two bids set it; the store keeps the energy a
// round trip through pump and turbine would have lost.
inline void NetTurbineAndPump(double& generation, double& pumping) {
  if (!(generation > 0 && pumping > 0)) return;
  if (generation >= pumping) {
    generation -= pumping;
    pumping = 0;
  } else {
    pumping -= generation;
    generation = 0;
  }
}

// An hour whose pump (MW in) and turbine (MW out) would take the store below empty: `shortage` is the
// missing content (MWh, above 0), counted with what the pump already takes. With `pumpCovers` the pump
// takes in addition what refills the store, but never more than its capacity `pumpLimit` (MW); the
// turbine gives up whatever the pump does not cover. Without, the turbine gives up the whole shortage.
// The store is empty after the hour.
void CoverStoreShortage(double shortage, bool pumpCovers, double pumpLimit, double etaPump, double etaTurbine,
                        double& pump, double& turbine);

}  // namespace zv
