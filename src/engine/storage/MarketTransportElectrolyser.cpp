// Market dispatch of the transport electrolyser with its hydrogen store: the electrolyser runs in the hours
// priced below its bid, the bid raised where the store would run empty and put back where it is full.
#include <cstdint>

#include "engine/heat/HeatFuelSteps.h"
#include "engine/storage/MarketStorageSteps.h"
#include "engine/storage/StorageMarketPrice.h"

namespace zv {

namespace {

// Bid raises tried at most for one stretch (doubling, then bisection): far beyond any price range.
constexpr int kMostDoublings = 62;
constexpr double kHighestBid = 1e300;  // money/MWh

// The walk. From each fixed hour (the anchor: the start or an hour in which the store was full) the
// electrolyser bids at the lowest threshold; where the store runs empty, the threshold is raised by a step
// and the hours since the anchor are taken up again. A stretch of hours at one threshold is a function of
// the threshold and the anchor's content, and a higher threshold only buys more, so the first raise that
// keeps the store from running empty before it is full again is found by doubling and bisection instead of
// taking the hours up raise by raise. When no threshold helps (the electrolyser runs at full capacity in
// every hour of the stretch and the store still runs empty), the pass falls back to producing the demand.
class TransportWalk {
 public:
  TransportWalk(Model& model, double capacity, double lowestBid, double step, double store)
      : e_(model.engine),
        bids_(model),
        elastic_(model.input.input_depend_fac != 0),
        eff_(model.derived.Eff_ELTsum_fuel),
        capacity_(capacity),
        lowestBid_(lowestBid),
        step_(step),
        store_(store) {}

  // One pass from start content `start`; false when it had to give up.
  bool Run(double start) {
    int anchor = 0;
    double content = start;
    for (;;) {
      std::int64_t raises = 0;
      Stretch s = Operate(anchor, content, Bid(0), false);
      if (s.event == Event::Shortage) {
        if (!(step_ > 0) || s.allFull) return false;
        std::int64_t failing = 0;
        std::int64_t passing = 1;
        for (int doubling = 0;; ++doubling) {
          if (doubling == kMostDoublings || !(Bid(passing) < kHighestBid)) return false;
          s = Operate(anchor, content, Bid(passing), false);
          if (s.event != Event::Shortage) break;
          if (s.allFull) return false;
          failing = passing;
          passing *= 2;
        }
        while (passing - failing > 1) {
          const std::int64_t mid = failing + (passing - failing) / 2;
          if (Operate(anchor, content, Bid(mid), false).event == Event::Shortage)
            failing = mid;
          else
            passing = mid;
        }
        raises = passing;
      }
      s = Operate(anchor, content, Bid(raises), true);
      if (s.event == Event::End) return true;
      anchor = s.hour;  // the store is full: the next stretch starts there
      content = store_;
    }
  }

 private:
  enum class Event { End, Overflow, Shortage };
  struct Stretch {
    Event event;
    int hour;      // hour of the overflow or shortage
    bool allFull;  // every hour ran at full capacity
  };

  double Bid(std::int64_t raises) const { return lowestBid_ + static_cast<double>(raises) * step_; }

  // Hours anchor+1 .. up to the first overflow or shortage at threshold `bid`.
  Stretch Operate(int anchor, double content, double bid, bool write) {
    bool allFull = true;
    for (int h = anchor + 1; h <= kHoursPerYear; ++h) {
      // No need term: the electrolyser bids on the external price alone; without price elasticity it
      // takes in proportion to the bid's lead over the external price.
      double el = elastic_ ? bids_.ConsumerBid(h, 0, bid, capacity_)
                           : (bid - e_.hourarray_exmarket_price[h]) * capacity_;
      if (el < 0) el = 0;
      if (el > capacity_) el = capacity_;
      if (el != capacity_) allFull = false;
      content = content + el * eff_ - e_.hourarray_transport_h2_demand[h];
      bool overflow = false;
      if (content > store_ && eff_ != 0) {
        el = el - (content - store_) / eff_;
        content = store_;
        overflow = true;
      }
      if (write) {
        e_.hourarray_transport_h2_el[h] = el;
        e_.hourarray_transport_h2_storage[h] = content;
      }
      if (overflow) return {Event::Overflow, h, allFull};
      if (content < 0) return {Event::Shortage, h, allFull};
    }
    return {Event::End, kHoursPerYear, allFull};
  }

  EngineState& e_;
  const StorageBids bids_;
  bool elastic_;  // the hour's price responds to the need
  double eff_;
  double capacity_;
  double lowestBid_;
  double step_;
  double store_;
};

// Hydrogen produced exactly when it is used.
void SupplyDemandDirectly(Model& m) {
  auto& e = m.engine;
  const double eff = m.derived.Eff_ELTsum_fuel;
  if (eff != 0)
    for (int h = 1; h <= kHoursPerYear; ++h)
      e.hourarray_transport_h2_el[h] = e.hourarray_transport_h2_demand[h] / eff;
  e.hourarray_transport_h2_storage.Fill(0);
}

}  // namespace

void DispatchTransportElectrolyser(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  CalcSynHydroFuels(m);
  CalcTransportHydrogen(m);
  e.TransportH2StoreGaveUp = false;

  double start = 0;
  if (in.input_H2storage_trans_cap != 0) {
    if (1.0005 * e.NeededCapTransportElectrolyser > in.input_cap_ELTtrans_el)
      in.input_cap_ELTtrans_el = 1.0005 * e.NeededCapTransportElectrolyser;
    e.hourarray_transport_h2_el.Fill(0);
    const YearPrices range = PriceEveryHour(m, nullptr, nullptr);
    const double step = (range.Highest - range.Lowest) / 1000;
    const double store = in.input_H2storage_trans_cap * 1000;
    TransportWalk walk(m, in.input_cap_ELTtrans_el, range.Lowest + step, step, store);
    start = store;  // the first pass starts with a full store
    for (int pass = 1; pass <= 2; ++pass) {
      if (pass == 2) start = e.hourarray_transport_h2_storage[kHoursPerYear];
      if (!walk.Run(start)) {
        SupplyDemandDirectly(m);
        start = 0;
        e.TransportH2StoreGaveUp = true;
      }
    }
  } else {
    SupplyDemandDirectly(m);
  }
  e.TransportH2StorageStart = start;
  CalcMonthlyStatistics(e.hourarray_transport_h2_el, e.stat_transport_h2_el);
  CalcMonthlyStatistics(e.hourarray_transport_h2_storage, e.stat_transport_h2_storage);
}

}  // namespace zv
