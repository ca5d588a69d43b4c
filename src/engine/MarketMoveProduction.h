// The backward search of the market steps with a heat storage: when the storage of a unit overflows in an
// hour, production is moved to that hour from an earlier hour in which the same production was dearer
// (consumers: heat pumps) or cheaper (producers: CHP plants), as long as the storage can carry it.
#pragma once

#include <span>

namespace zv {

enum class MoveFrom { DearerHour, CheaperHour };

// Walks back from hour `from` to hour `last` (1 <= last <= from <= 8784). At each hour k, `stopAt(k)`
// ends the walk before k is examined (the storage could not carry the moved amount through k). Otherwise
// k is a candidate when its unit output is at least `amount` and its price is above (DearerHour) or below
// (CheaperHour) `priceNow`; of the candidates the dearest (cheapest) wins, the later hour on equal prices.
// Returns the hour found, or 0. The walk visits each hour at most once.
template <class StopAt>
int FindHourToMoveProductionFrom(int from, int last, double amount, std::span<const double> unitOutput,
                                 std::span<const double> hourPrice, double priceNow, MoveFrom direction,
                                 StopAt&& stopAt) {
  int best = 0;
  double bestPrice = 0;
  for (int k = from; k >= last; --k) {
    if (stopAt(k)) break;
    const auto i = static_cast<std::size_t>(k - 1);
    if (!(unitOutput[i] >= amount)) continue;
    const double price = hourPrice[i];
    if (direction == MoveFrom::DearerHour) {
      if (price > priceNow && (best == 0 || price > bestPrice)) {
        best = k;
        bestPrice = price;
      }
    } else if (price < priceNow && (best == 0 || price < bestPrice)) {
      best = k;
      bestPrice = price;
    }
  }
  return best;
}

}  // namespace zv
