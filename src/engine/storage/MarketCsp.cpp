// Market dispatch of the CSP plant with its heat store: the plant offers at a threshold that starts just
// below the year's highest price and is lowered where the store would overflow, so that it produces earlier.
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageMarketPrice.h"

namespace zv {

namespace {

// The walk. Each overflow of the store lowers the threshold by one step for the hours since the last fixed
// hour (the anchor) and those hours are taken up again; once they pass the overflow hour the threshold is
// back at the top, and a threshold below 0 spills the surplus instead. The same result is reached here
// without taking hours up again: a stretch of hours operated at a threshold is a function of the
// threshold and the content it starts from, and a lower threshold only produces more, so the first
// lowering that lets the stretch pass its overflow hour is found by bisection over the lowerings.
class CspWalk {
 public:
  explicit CspWalk(Model& model) : in_(model.input), e_(model.engine), bids_(model) {}

  void Run(Model& m) {
    const YearPrices range = PriceEveryHour(m, nullptr, &e_.StorageNeedOfHour);
    const double lowest = range.Lowest < 0 ? 0 : range.Lowest;
    step_ = (range.Highest - lowest) / 1000;
    top_ = range.Highest - step_;
    capacity_ = in_.Input_CSP_Storage_cap * 1000;
    e_.StorageSeriesCopy = e_.hourarray_csp_el;  // what the driver left; each offer is added to it

    if (!(step_ > 0)) {
      // Prices without spread (or none above 0): the threshold cannot be lowered, so the store spills
      // its surplus at once.
      SpillingWalk(1, 0, top_, false);
      return;
    }

    int anchor = 0;
    // MWh after the anchor hour's loss. Hours taken up again start from it too: starting them from the
    // content recorded before the anchor's loss would count that loss twice as heat (once lost, once
    // still in the store) and the store would give more heat than it received.
    double anchorContent = 0;
    double firstThreshold = top_;
    for (;;) {
      // Forward from the anchor: the hour after it still at the threshold that fixed the anchor, then from
      // the top, up to the first overflow.
      const Stretch forward = Operate(anchor, kHoursPerYear, anchorContent, firstThreshold, top_, true);
      if (forward.overflowHour == 0) return;
      const int overflowHour = forward.overflowHour;
      if (Threshold(1) < 0) {
        const double left = Spill(overflowHour, forward.content);
        SpillingWalk(overflowHour + 1, left, Threshold(1), true);
        return;
      }

      // Lowered once: the stretch up to the overflow hour, taken up from the anchor's recorded content.
      int mark = overflowHour;
      const Stretch once = Operate(anchor, mark, anchorContent, Threshold(1), Threshold(1), false);
      std::int64_t lowerings = 1;
      if (once.overflowHour != 0) {
        mark = once.overflowHour;
        const std::int64_t last = LastLoweringAtOrAbove0();
        if (last < 2) {
          const Stretch spilled = Commit(anchor, mark, anchorContent, Threshold(1), true);
          SpillingWalk(mark + 1, spilled.content, Threshold(2), true);
          return;
        }
        // The first lowering in 2..last that passes the mark, by bisection.
        std::int64_t lo = 2;
        std::int64_t hi = last + 1;  // none
        while (lo < hi) {
          const std::int64_t mid = lo + (hi - lo) / 2;
          if (Operate(anchor, mark, anchorContent, Threshold(mid), Threshold(mid), false).overflowHour == 0)
            hi = mid;
          else
            lo = mid + 1;
        }
        if (lo > last) {
          // Even the lowest threshold at or above 0 overflows: the surplus of that overflow is spilled.
          const Stretch lowest =
              Operate(anchor, mark, anchorContent, Threshold(last), Threshold(last), false);
          const Stretch spilled = Commit(anchor, lowest.overflowHour, anchorContent, Threshold(last), true);
          SpillingWalk(lowest.overflowHour + 1, spilled.content, Threshold(last + 1), true);
          return;
        }
        lowerings = lo;
      }
      const Stretch fixed = Commit(anchor, mark, anchorContent, Threshold(lowerings), false);
      anchor = mark;
      anchorContent = fixed.content;
      firstThreshold = Threshold(lowerings);
    }
  }

 private:
  struct Stretch {
    int overflowHour;  // first hour whose content exceeds the store; 0 for none
    // MWh after the last hour operated: after its loss, or for an overflow hour before it (what the
    // store would have to hold)
    double content;
  };

  double Threshold(std::int64_t lowerings) const { return top_ - static_cast<double>(lowerings) * step_; }

  // The last lowering whose threshold is still at or above 0.
  std::int64_t LastLoweringAtOrAbove0() const {
    constexpr double kMostLowerings = 4.0e15;  // beyond this the threshold no longer changes in doubles
    const double estimate = std::floor(top_ / step_);
    std::int64_t k = estimate > kMostLowerings ? static_cast<std::int64_t>(kMostLowerings)
                                               : static_cast<std::int64_t>(estimate < 0 ? 0 : estimate);
    while (k > 0 && Threshold(k) < 0) --k;
    while (k < static_cast<std::int64_t>(kMostLowerings) && !(Threshold(k + 1) < 0)) ++k;
    return k;
  }

  // The electricity of hour h at threshold T (MW): the offer added to what the driver left, within the
  // transmission room and the plant's capacity. An hour taken up again gets the offer at its new threshold
  // in place of the earlier one (with price elasticity the offer is priced with the earlier one in the
  // need, which comes to the same; without, adding offers up would make the hour's output depend on how
  // often it was taken up).
  double Offer(int h, double threshold) const {
    const double need = e_.StorageNeedOfHour[h];
    const double room = e_.MarketExportCapacity;
    // Without price elasticity the offer grows with the external price's lead over the threshold.
    double x = in_.input_depend_fac == 0
                   ? (e_.hourarray_exmarket_price[h] - threshold) * in_.Input_CSP_Power_cap
                   : bids_.ProducerOffer(h, need, threshold, in_.Input_CSP_Power_cap);
    if (x < need - room) x = need - room;
    if (x > need + room) x = need + room;
    double el = e_.StorageSeriesCopy[h] + x;
    if (el < 0) el = 0;
    if (el > in_.Input_CSP_Power_cap) el = in_.Input_CSP_Power_cap;
    return el;
  }

  // Operates hours first+1 .. last from `content`: hour first+1 at `firstThreshold`, the others at
  // `threshold`; stops at the first overflow, an hour whose content (before its loss, as the store
  // series holds it) exceeds the store. Writes the series when `write`; an overflow hour gets only its
  // electricity, its content and loss being those of its spill or of the hours taken up again.
  Stretch Operate(int first, int last, double content, double firstThreshold, double threshold, bool write) {
    const double eff = in_.Input_CSP_Power_eff;
    const double lossShare = in_.Input_CSP_Storage_eff / 100;
    for (int h = first + 1; h <= last; ++h) {
      double el = Offer(h, h == first + 1 ? firstThreshold : threshold);
      if (eff != 0) {
        content = content + e_.hourarray_csp_solar[h] - el / eff;
        if (content < 0) {
          el = el + content * eff;
          content = 0;
        }
      }
      if (write) e_.hourarray_csp_el[h] = el;
      if (content > capacity_) return {h, content};
      const double loss = lossShare * content;
      if (write) {
        e_.hourarray_csp_storage[h] = content;
        e_.hourarray_csp_loss[h] = loss;
      }
      content = content - loss;
    }
    return {0, content};
  }

  // Writes the stretch first+1 .. last at one threshold; with `spillAtLast` the last hour overflows and
  // spills its surplus, and the content is what the store keeps after it.
  Stretch Commit(int first, int last, double content, double threshold, bool spillAtLast) {
    Stretch s = Operate(first, last, content, threshold, threshold, true);
    if (spillAtLast) s.content = Spill(last, s.content);
    return s;
  }

  // Hour h overflows with `content` before its loss: the store is full, the loss of the full store and
  // the heat beyond it are the hour's loss. Returns the content after the loss.
  double Spill(int h, double content) {
    const double spilled = content - capacity_;
    const double loss = in_.Input_CSP_Storage_eff / 100 * capacity_;
    e_.hourarray_csp_storage[h] = capacity_;
    e_.hourarray_csp_loss[h] = loss + spilled;
    return capacity_ - loss;
  }

  // After the first spill the threshold is never raised again: every overflow lowers it by a step (when it
  // can fall) and spills what the store cannot hold.
  void SpillingWalk(int from, double content, double threshold, bool lowering) {
    for (int h = from; h <= kHoursPerYear;) {
      const Stretch s = Operate(h - 1, kHoursPerYear, content, threshold, threshold, true);
      if (s.overflowHour == 0) return;
      if (lowering) threshold -= step_;
      content = Spill(s.overflowHour, s.content);
      h = s.overflowHour + 1;
    }
  }

  const InputDataSet& in_;
  EngineState& e_;
  const StorageBids bids_;
  double step_ = 0;
  double top_ = 0;
  double capacity_ = 0;
};

}  // namespace

void DispatchCspStorage(Model& m) {
  CspWalk(m).Run(m);
  // The market walk starts with an empty store.
  m.engine.CspStorageStart = 0;
}

}  // namespace zv
