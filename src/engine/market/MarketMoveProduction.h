// The backward search of the market steps with a heat storage: when the storage of a unit overflows in an
// hour, production is moved to that hour from an earlier hour in which the same production was dearer
// (consumers: heat pumps) or cheaper (producers: CHP plants), as long as the storage can carry it.
#pragma once

#include <span>

namespace zv {

enum class MoveFrom { DearerHour, CheaperHour };

// The choice among the hours a backward search visits, in the order it visits them: an hour is a
// candidate when its unit output is at least `amount` and its price is above (DearerHour) or below
// (CheaperHour) `priceNow`; of the candidates the dearest (cheapest) wins, the first visited (the later
// hour) on equal prices. Best is 0 while there is none.
struct MoveCandidates {
  MoveFrom Direction;
  double Amount;
  double PriceNow;
  int Best = 0;
  double BestPrice = 0;

  void Consider(int k, double output, double price) {
    if (!(output >= Amount)) return;
    if (Direction == MoveFrom::DearerHour) {
      if (price > PriceNow && (Best == 0 || price > BestPrice)) {
        Best = k;
        BestPrice = price;
      }
    } else if (price < PriceNow && (Best == 0 || price < BestPrice)) {
      Best = k;
      BestPrice = price;
    }
  }
};

// Walks back from hour `from` to hour `last` (1 <= last <= from <= 8784). At each hour k, `stopAt(k)`
// ends the walk before k is examined (the storage could not carry the moved amount through k). Otherwise
// k is considered as a candidate (MoveCandidates). Returns the hour found, or 0. The walk visits each
// hour at most once.
template <class StopAt>
int FindHourToMoveProductionFrom(int from, int last, double amount, std::span<const double> unitOutput,
                                 std::span<const double> hourPrice, double priceNow, MoveFrom direction,
                                 StopAt&& stopAt) {
  MoveCandidates candidates{direction, amount, priceNow};
  for (int k = from; k >= last; --k) {
    if (stopAt(k)) break;
    const auto i = static_cast<std::size_t>(k - 1);
    candidates.Consider(k, unitOutput[i], hourPrice[i]);
  }
  return candidates.Best;
}

}  // namespace zv
