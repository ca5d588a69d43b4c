// Market dispatch of the district-heating units of groups 2 and 3: electric boilers, electrolysers and
// heat pumps as flexible demands; CHP plants alone and paired with the group's heat pumps or electrolysers
// as producers; the rock-bed steam storage and the gas-to-liquid plants. Every unit's heat is taken out of
// the group's remaining boiler heat and booked against its thermal storage.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>

#include "dataset/ZorvaUtils.h"
#include "engine/core/EnteredChpRatio.h"
#include "engine/core/GasToLiquidInput.h"
#include "engine/heat/HeatStoreSize.h"
#include "engine/market/MarketMoveProduction.h"
#include "engine/market/MarketSteps.h"
#include "engine/price/MarketPrice.h"

namespace zv {

namespace {

void CheckHours(int first, int last) {
  if (first < 1 || last > kHoursPerYear) [[unlikely]]
    ThrowIndexOutOfRange(first < 1 ? first : last, 1, kHoursPerYear);
}

// Thermal storage balance of group 2 for the hours first..last, each from the content of the hour before
// (hour 8784 before hour 1; that content is capped at the store's size `cap`, MWh, for hour 8784).
void UpdateGroup2Storage(Model& m, double cap, int first, int last) {
  CheckHours(first, last);
  auto& e = m.engine;
  const auto storage = e.hourarray_storage2_heat.Raw();
  const auto demand = e.hourarray_dh_demand_gr2.View();
  const auto solar = e.hourarray_solar2_heat.View();
  const auto fixed = e.hourarray_fixed_dh_supply_gr2.View();
  const auto hp = e.hourarray_hp2_heat.View();
  const auto elt = e.hourarray_elt2_heat.View();
  const auto eh = e.hourarray_eh2_heat.View();
  const auto chp = e.hourarray_chp2_heat.View();
  const auto boiler = e.hourarray_boiler2_heat.View();
  for (int h = first; h <= last; ++h) {
    const auto i = static_cast<std::size_t>(h - 1);
    double previous = storage[h == 1 ? kHoursPerYear - 1 : i - 1];
    if (h == kHoursPerYear && previous > cap) previous = cap;
    storage[i] = previous - demand[i] + solar[i] + fixed[i] + hp[i] + elt[i] + eh[i] + chp[i] + boiler[i];
  }
}

// The group-3 store's content after the hour of index i as the hour's balance gives it from the content
// `previous` before it, with no bound (MWh): what the group's units make less its demand.
inline double Group3StoreBalance(const EngineSeries& e, double previous, std::size_t i) {
  return previous - e.hourarray_dh_demand_gr3.View()[i] + e.hourarray_solar3_heat.View()[i] +
         e.hourarray_fixed_dh_base_gr3.View()[i] + e.hourarray_rsc_heat.View()[i] +
         e.hourarray_hp3_heat.View()[i] + e.hourarray_eh3_heat.View()[i] + e.hourarray_elt3_heat.View()[i] +
         e.hourarray_chp3_heat.View()[i] + e.hourarray_boiler3_heat.View()[i] +
         e.hourarray_chp3_min_heat.View()[i];
}

// The content before hour h: that of the hour before, the year wrapping round, and at hour 8784 within
// the store.
double Group3ContentBefore(const EngineSeries& e, double cap, int h) {
  const double previous =
      e.hourarray_storage3_heat.View()[static_cast<std::size_t>(h == 1 ? kHoursPerYear - 1 : h - 2)];
  return h == kHoursPerYear && previous > cap ? cap : previous;
}

void UpdateGroup3Storage(Model& m, double cap, int first, int last) {
  CheckHours(first, last);
  auto& e = m.engine;
  const auto storage = e.hourarray_storage3_heat.Raw();
  for (int h = first; h <= last; ++h)
    storage[static_cast<std::size_t>(h - 1)] =
        Group3StoreBalance(e, Group3ContentBefore(e, cap, h), static_cast<std::size_t>(h - 1));
}

// Heat group 3 makes in hour h beyond its demand and what its store of size `cap` (MWh) can still take
// (MW); a group without a store keeps nothing. The store's balance holds the CHP3 minimum's whole heat
// (SetChp3MinimumProduction). CHP3 counts with the heat of the electricity it makes in this pass (0
// before its turn: every pass starts it from 0), not the heat series, which holds an earlier pass's heat
// until CHP3's own step: the boilers, which make the rest of the group's heat, would otherwise leave heat
// missing that the last pass's CHP3 made.
double Group3SurplusOfHour(const Model& m, double cap, const ChpConversion& conversion, int h) {
  const auto& e = m.engine;
  const auto i = static_cast<std::size_t>(h - 1);
  const double chpThisPass = conversion.MakesHeat() ? conversion.HeatOf(e.hourarray_chp3_el[h]) : 0.0;  // MW
  const double stale = e.hourarray_chp3_heat[h] - chpThisPass;
  const double beyond = cap > 0 ? Group3StoreBalance(e, Group3ContentBefore(e, cap, h), i) - cap - stale
                                : Group3StoreBalance(e, 0.0, i) - stale;
  return std::max(beyond, 0.0);
}

// A series the balance of a group's store adds, and whether the market steps that keep a book of the
// store (heat pumps, CHP) write it.
struct AddedSeries {
  THourlySeries EngineSeries::*Series;
  bool WrittenByTheStep;
};

// The members of one district-heating group (the twins of groups 2 and 3 differ only in these).
struct DhGroup {
  THourlySeries EngineSeries::*HpEl;
  THourlySeries EngineSeries::*HpHeat;
  THourlySeries EngineSeries::*EhHeat;
  THourlySeries EngineSeries::*EltEl;
  THourlySeries EngineSeries::*EltHeat;
  THourlySeries EngineSeries::*ChpEl;
  THourlySeries EngineSeries::*ChpHeat;
  THourlySeries EngineSeries::*Boiler;
  THourlySeries EngineSeries::*Storage;
  THourlySeries EngineSeries::*Demand;
  double InputDataSet::*CapHp;  // MW electric
  double InputDataSet::*Cop;
  double InputDataSet::*HpShare;     // of the group's demand in the hour the heat pumps may cover
  double InputDataSet::*CapEh;       // MW
  double InputDataSet::*CapElt;      // MW electric
  double InputDataSet::*EltTh;       // thermal efficiency
  double InputDataSet::*CapChp;      // MW electric
  double InputDataSet::*StorageCap;  // GWh
  double CoreState::*BidEb;
  double CoreState::*BidElt;
  double CoreState::*BidHp;
  double CoreState::*BidChp;
  bool Group3;
  int Number() const { return Group3 ? 3 : 2; }
  int TermHpEl;
  int TermEh;
  int TermEltEl;
  int TermChpEl;
  std::array<AddedSeries, 9> Added;  // in the order of the balance
  int AddedCount;
};

constexpr DhGroup kGroup2{&EngineSeries::hourarray_hp2_el,
                          &EngineSeries::hourarray_hp2_heat,
                          &EngineSeries::hourarray_eh2_heat,
                          &EngineSeries::hourarray_elt2_el,
                          &EngineSeries::hourarray_elt2_heat,
                          &EngineSeries::hourarray_chp2_el,
                          &EngineSeries::hourarray_chp2_heat,
                          &EngineSeries::hourarray_boiler2_heat,
                          &EngineSeries::hourarray_storage2_heat,
                          &EngineSeries::hourarray_dh_demand_gr2,
                          &InputDataSet::input_cap_hp2_el,
                          &InputDataSet::input_eff_hp2_cop,
                          &InputDataSet::input_hp_maxload2,
                          &InputDataSet::input_eh2,
                          &InputDataSet::input_cap_elt2_el,
                          &InputDataSet::input_eff_elt2_th,
                          &InputDataSet::input_cap_chp2_el,
                          &InputDataSet::input_storage_gr2_cap,
                          &CoreState::B2EP2_price,
                          &CoreState::B2ELT2_price,
                          &CoreState::B2HP2_price,
                          &CoreState::CHP2B2_price,
                          false,
                          MarketNeedTermIndex(&EngineSeries::hourarray_hp2_el),
                          MarketNeedTermIndex(&EngineSeries::hourarray_eh2_heat),
                          MarketNeedTermIndex(&EngineSeries::hourarray_elt2_el),
                          MarketNeedTermIndex(&EngineSeries::hourarray_chp2_el),
                          {{{&EngineSeries::hourarray_solar2_heat, false},
                            {&EngineSeries::hourarray_fixed_dh_supply_gr2, false},
                            {&EngineSeries::hourarray_hp2_heat, true},
                            {&EngineSeries::hourarray_elt2_heat, false},
                            {&EngineSeries::hourarray_eh2_heat, false},
                            {&EngineSeries::hourarray_chp2_heat, true},
                            {&EngineSeries::hourarray_boiler2_heat, true}}},
                          7};

constexpr DhGroup kGroup3{&EngineSeries::hourarray_hp3_el,
                          &EngineSeries::hourarray_hp3_heat,
                          &EngineSeries::hourarray_eh3_heat,
                          &EngineSeries::hourarray_elt3_el,
                          &EngineSeries::hourarray_elt3_heat,
                          &EngineSeries::hourarray_chp3_el,
                          &EngineSeries::hourarray_chp3_heat,
                          &EngineSeries::hourarray_boiler3_heat,
                          &EngineSeries::hourarray_storage3_heat,
                          &EngineSeries::hourarray_dh_demand_gr3,
                          &InputDataSet::input_cap_hp3_el,
                          &InputDataSet::input_eff_hp3_cop,
                          &InputDataSet::input_hp_maxload,
                          &InputDataSet::input_eh3,
                          &InputDataSet::input_cap_elt3_el,
                          &InputDataSet::input_eff_elt3_th,
                          &InputDataSet::input_cap_chp3_el,
                          &InputDataSet::input_storage_gr3_cap,
                          &CoreState::B3EP3_price,
                          &CoreState::B3ELT3_price,
                          &CoreState::B3HP3_price,
                          &CoreState::CHP3B3_price,
                          true,
                          MarketNeedTermIndex(&EngineSeries::hourarray_hp3_el),
                          MarketNeedTermIndex(&EngineSeries::hourarray_eh3_heat),
                          MarketNeedTermIndex(&EngineSeries::hourarray_elt3_el),
                          MarketNeedTermIndex(&EngineSeries::hourarray_chp3_el),
                          {{{&EngineSeries::hourarray_solar3_heat, false},
                            {&EngineSeries::hourarray_fixed_dh_base_gr3, false},
                            {&EngineSeries::hourarray_rsc_heat, false},
                            {&EngineSeries::hourarray_hp3_heat, true},
                            {&EngineSeries::hourarray_eh3_heat, false},
                            {&EngineSeries::hourarray_elt3_heat, false},
                            {&EngineSeries::hourarray_chp3_heat, true},
                            {&EngineSeries::hourarray_boiler3_heat, true},
                            {&EngineSeries::hourarray_chp3_min_heat, false}}},
                          9};

// The size of the group's store as the market dispatch uses it (MWh): none in a group without demand
// (HeatStoreSize), where a store the first pass filled (it starts the store empty) would stay full in the
// later ones and change only the path the passes take.
double StoreSize(const Model& m, const DhGroup& g) {
  return HeatStoreSize(m.input.*g.StorageCap, m.engine.*g.Demand);
}

// A group's store while a step works on it, with the step's backward search over it. An hour is booked
// while its stored content is exactly what the balance gives from the content before it and the hour's
// series as they stand: the step computed it, and has since changed neither that content before it nor
// a series of the hour. Every write of the step to the store, to a series the balance adds, to the unit
// output the search compares or to the hour prices goes through here (or is reported here), which keeps
// the marks true; nothing else writes them while the step runs.
class StoreBook {
 public:
  // The search walks over `output` (the unit's heat) and the hour prices towards the dearer or cheaper
  // hour; with `stopAfterFull` it ends at the hour whose hour before holds exactly `full`, with
  // `stopAfterSpill` at the hour whose hour before spilled (hour 8784 comes before hour 1).
  // `size` is the store's size as StoreSize gives it (MWh).
  StoreBook(Model& m, const DhGroup& g, double size, const THourlySeries& output, MoveFrom direction,
            bool stopAfterFull, double full, bool stopAfterSpill)
      : m_(m),
        g_(g),
        size_(size),
        storage_((m.engine.*g.Storage).Raw()),
        output_(output.Raw()),
        price_(m.engine.hourarray_system_price.Raw()),
        direction_(direction),
        stopAfterFull_(stopAfterFull),
        full_(full),
        stopAfterSpill_(stopAfterSpill),
        skipBooked_(ThreadChoice<StoreSearch>::Current() == StoreSearch::RecomputeChangedHours) {
    booked_.fill(false);
    spilled_.fill(false);
    if (skipBooked_) FindAddedSeries();
  }

  // The balance of the hours first..last (first <= last), in order, each from the content of the hour
  // before: all of them booked, and the hour after them no longer if the content of the last changed.
  void Update(int first, int last) {
    const auto i = static_cast<std::size_t>(last - 1);
    const auto before = std::bit_cast<std::uint64_t>(storage_[i]);
    if (skipBooked_) {
      BalanceWithoutZeroSeries(first, last);
    } else if (g_.Group3) {  // the group's balance called directly, so that it is inlined here
      UpdateGroup3Storage(m_, size_, first, last);
    } else {
      UpdateGroup2Storage(m_, size_, first, last);
    }
    std::fill(booked_.begin() + first - 1, booked_.begin() + last, true);
    std::fill(spilled_.begin() + first - 1, spilled_.begin() + last, false);
    if (std::bit_cast<std::uint64_t>(storage_[i]) != before) booked_[Next(i)] = false;
    for (std::size_t b = BlockOf(first - 1); b <= BlockOf(i); ++b) blocks_[b].Known = false;
    blocks_[BlockOf(Next(i))].Known = false;
  }
  // The step has written a series of hour h that the balance adds, or the unit's output of hour h.
  void SeriesWritten(int h) {
    const auto i = static_cast<std::size_t>(h - 1);
    booked_[i] = false;
    blocks_[BlockOf(i)].Known = false;
  }
  // The step has written the price of hour h.
  void PriceWritten(int h) { blocks_[BlockOf(static_cast<std::size_t>(h - 1))].Known = false; }
  // The step has written the content of hour h itself.
  void ContentWritten(int h) {
    const auto i = static_cast<std::size_t>(h - 1);
    booked_[i] = false;
    booked_[Next(i)] = false;
    blocks_[BlockOf(i)].Known = false;
    blocks_[BlockOf(Next(i))].Known = false;
  }
  // The step has cut the content of hour h to the store's size: the heat beyond it is lost.
  void Spilled(int h) {
    ContentWritten(h);
    spilled_[static_cast<std::size_t>(h - 1)] = true;
  }

  // The backward search (FindHourToMoveProductionFrom) from hour `from` to hour `last`: the walk ends at
  // the hour whose content, as the balance gives it from the hour before, is below `amount` (or after a
  // full hour, as set up).
  int Search(int from, int last, double amount, double priceNow) {
    const auto stopAt = [&](int k) {
      if (stopAfterFull_ && storage_[static_cast<std::size_t>(k - 2)] == full_) return true;
      if (stopAfterSpill_ && SpilledBefore(static_cast<std::size_t>(k - 1))) return true;
      return Content(k) < amount;
    };
    if (!skipBooked_)
      return FindHourToMoveProductionFrom(from, last, amount, output_, price_, priceNow, direction_, stopAt);
    // A whole block of booked hours in which nothing ends the walk is taken at once, from what the book
    // knows of it; any other hour is taken as the plain search takes it.
    MoveCandidates candidates{direction_, amount, priceNow};
    const int lowest = stopAfterFull_ ? std::max(last, 2) : last;
    int k = from;
    while (k >= last) {
      const std::size_t b = BlockOf(static_cast<std::size_t>(k - 1));
      const int low = static_cast<int>(b * kBlock) + 1;
      const int high = std::min(low + static_cast<int>(kBlock) - 1, kHoursPerYear);
      if (k == high && low >= lowest && TakeBlock(b, amount, candidates)) {
        k = low - 1;
        continue;
      }
      for (const int end = std::max(low, last); k >= end; --k) {
        if (stopAt(k)) return candidates.Best;
        const auto i = static_cast<std::size_t>(k - 1);
        candidates.Consider(k, output_[i], price_[i]);
      }
    }
    return candidates.Best;
  }

 private:
  static constexpr std::size_t kBlock = 64;  // hours
  static constexpr std::size_t kBlocks = (kHoursPerYear + kBlock - 1) / kBlock;

  // What the book knows of a block of hours while none of its hours, their contents, series, outputs or
  // prices (nor the content of the hour before the block) has changed.
  struct Block {
    bool Known = false;
    bool Walkable = false;    // every hour booked, and none after a full hour
    double LeastContent = 0;  // the smallest content of its hours (a content that is no number left out)
    // The block's choice for one amount, whatever the price of the hour searched from: of the hours
    // whose output is at least the amount, the dearest (cheapest) one, the later hour on equal prices;
    // Hour 0 when there is none. Amount holds the bits of that amount.
    std::uint64_t Amount = 0;
    bool Chosen = false;
    int Hour = 0;
    double Price = 0;
  };

  // The series the group's balance adds, in its order, but those that are zero in every hour and that
  // the step does not write (the unit series and the boilers are always taken).
  void FindAddedSeries() {
    for (int k = 0; k < g_.AddedCount; ++k) {
      const AddedSeries& added = g_.Added[static_cast<std::size_t>(k)];
      const THourlySeries& series = m_.engine.*added.Series;
      if (added.WrittenByTheStep || !HasOnlyZeroHours(series)) added_[addedCount_++] = series.Raw().data();
    }
  }

  // The balance of the hours first..last, as UpdateGroup2Storage and UpdateGroup3Storage take it, with
  // the series of zeros left out: adding +0 or -0 to a sum gives the sum unless the sum is -0, and a sum
  // of the balance is -0 only when the content before the hour is -0 (x - y and x + y give -0 only from
  // -0), so such an hour takes every series.
  void BalanceWithoutZeroSeries(int first, int last) {
    CheckHours(first, last);
    const double cap = size_;
    const auto demand =
        (g_.Group3 ? m_.engine.hourarray_dh_demand_gr3 : m_.engine.hourarray_dh_demand_gr2).Raw();
    for (int h = first; h <= last; ++h) {
      const auto i = static_cast<std::size_t>(h - 1);
      double previous = storage_[h == 1 ? kHoursPerYear - 1 : i - 1];
      if (h == kHoursPerYear && previous > cap) previous = cap;
      if (std::bit_cast<std::uint64_t>(previous) == std::bit_cast<std::uint64_t>(-0.0)) {
        if (g_.Group3)
          UpdateGroup3Storage(m_, cap, h, h);
        else
          UpdateGroup2Storage(m_, cap, h, h);
        continue;
      }
      double content = previous - demand[i];
      for (int k = 0; k < addedCount_; ++k) content += added_[static_cast<std::size_t>(k)][i];
      storage_[i] = content;
    }
  }

  // The hour whose balance starts from the content of hour index i (hour 1 follows hour 8784).
  static std::size_t Next(std::size_t i) { return i + 1 == kHoursPerYear ? 0 : i + 1; }
  // Whether the hour before hour index i spilled.
  bool SpilledBefore(std::size_t i) const { return spilled_[i == 0 ? kHoursPerYear - 1 : i - 1]; }
  static std::size_t BlockOf(std::size_t i) { return i / kBlock; }

  // The content of hour k as a search takes it: computed again, or as it stands where that would give
  // the same bits.
  double Content(int k) {
    if (!(skipBooked_ && booked_[static_cast<std::size_t>(k - 1)])) Update(k, k);
    return storage_[static_cast<std::size_t>(k - 1)];
  }

  // Block b, walked from its last hour down, when nothing in it ends the walk: its choice considered as
  // the hour-by-hour walk would consider its hours, and true. Otherwise false, with nothing considered.
  bool TakeBlock(std::size_t b, double amount, MoveCandidates& candidates) {
    Block& block = blocks_[b];
    const std::size_t first = b * kBlock;
    const std::size_t end = std::min(first + kBlock, static_cast<std::size_t>(kHoursPerYear));
    if (!block.Known) {
      block.Known = true;
      block.Chosen = false;
      bool walkable = true;
      double least = std::numeric_limits<double>::infinity();
      for (std::size_t i = first; i < end; ++i) {
        walkable &= booked_[i];
        if (stopAfterFull_ && i > 0) walkable &= !(storage_[i - 1] == full_);
        if (stopAfterSpill_) walkable &= !SpilledBefore(i);
        if (storage_[i] < least) least = storage_[i];
      }
      block.Walkable = walkable;
      block.LeastContent = least;
    }
    if (!block.Walkable || block.LeastContent < amount) return false;
    if (!block.Chosen || block.Amount != std::bit_cast<std::uint64_t>(amount)) {
      // The walk's order, the later hour first, with the comparisons of MoveCandidates::Consider but
      // without the price of the hour searched from.
      MoveCandidates choice{direction_, amount, 0};
      const double none = direction_ == MoveFrom::DearerHour ? -std::numeric_limits<double>::infinity()
                                                             : std::numeric_limits<double>::infinity();
      choice.PriceNow = none;
      for (std::size_t i = end; i-- > first;) choice.Consider(static_cast<int>(i) + 1, output_[i], price_[i]);
      block.Chosen = true;
      block.Amount = std::bit_cast<std::uint64_t>(amount);
      block.Hour = choice.Best;
      block.Price = choice.BestPrice;
    }
    // The block's choice is the one hour of it that can win: the others are no dearer (cheaper), and an
    // hour that does not beat the price searched from, or the hours walked before, cannot win.
    if (block.Hour != 0)
      candidates.Consider(block.Hour, output_[static_cast<std::size_t>(block.Hour - 1)], block.Price);
    return true;
  }

  Model& m_;
  const DhGroup& g_;
  double size_;  // MWh
  std::span<double, kHoursPerYear> storage_;
  std::span<const double, kHoursPerYear> output_;
  std::span<const double, kHoursPerYear> price_;
  MoveFrom direction_;
  bool stopAfterFull_;
  double full_;
  bool stopAfterSpill_;
  bool skipBooked_;
  std::array<const double*, 9> added_{};  // the series the balance adds, 0-based by hour
  int addedCount_ = 0;
  std::array<bool, kHoursPerYear> booked_;
  std::array<bool, kHoursPerYear> spilled_;  // cut to the store's size by the step
  std::array<Block, kBlocks> blocks_{};
};

void MarkLive(Model& m, int term) {
  if (m.engine.NeedTerms.Active && (m.engine.NeedTerms.Live >> term & 1u) == 0)
    MarkMarketNeedTermLive(m, term);
}

// Electric boilers and heat pumps: in the third pass, a unit bidding below the price the previous pass
// set at the line takes at most what the line leaves beside the need without the units that held the
// line above its bid there (the power plants, and the CHP plants bidding above it, which take that duty
// in the order of their bids): its own bid still decides whether it runs, the earlier pass's price only
// holds it back. Otherwise it also takes the critical excess the hour had before the market.
double ApplyFinalPassAndExcessRule(const Model& m, int h, double bid, double amount) {
  const auto& e = m.engine;
  if (e.MarketFinalPass && bid < e.hourarray_inmarket_price_prev[h]) {
    double heldTheLine = e.hourarray_pp_el[h] + e.hourarray_pp2_el[h];  // MW
    if (e.CHP2B2_price > bid) heldTheLine += e.hourarray_chp2_el[h];
    if (e.CHP3B3_price > bid) heldTheLine += e.hourarray_chp3_el[h];
    const double room = m.input.input_max_imp_exp - (e.MarketImportNeed + heldTheLine);
    return std::min(amount, std::max(room, 0.0));
  }
  if (e.MarketCriticalExcess[h] > 0) return amount + e.MarketCriticalExcess[h];
  return amount;
}

double LimitTo(double value, double low, double high) {
  if (value < low) value = low;
  if (value > high) value = high;
  return value;
}

void DispatchElectricBoiler(Model& m, const DhGroup& g, int h) {
  auto& e = m.engine;
  MarkLive(m, g.TermEh);
  const double bid = e.*g.BidEb;
  const double cap = m.input.*g.CapEh;
  auto& boiler = e.*g.Boiler;
  CalcHourPrice(m, h);
  double el = ConsumerAmount(m, h, bid, cap);
  el = ApplyFinalPassAndExcessRule(m, h, bid, el);
  el = LimitTo(el, 0, cap);
  if (el > boiler[h]) el = boiler[h];
  (e.*g.EhHeat)[h] = el;
  boiler[h] -= el;
}

void DispatchElectrolyser(Model& m, const DhGroup& g, int h) {
  auto& e = m.engine;
  MarkLive(m, g.TermEltEl);
  const double cap = m.input.*g.CapElt;
  const double th = m.input.*g.EltTh;
  auto& boiler = e.*g.Boiler;
  CalcHourPrice(m, h);
  double el = LimitTo(ConsumerAmount(m, h, e.*g.BidElt, cap), 0, cap);
  double heat = 0;
  if (th != 0) {
    // With heat recovery it runs only as far as its heat replaces boiler heat.
    heat = el * th;
    if (heat > boiler[h]) heat = boiler[h];
    if (heat < 0) heat = 0;
    if (heat / th < el) el = heat / th;
  }
  (e.*g.EltEl)[h] = el;
  (e.*g.EltHeat)[h] = heat;
  boiler[h] -= heat;
}

// The most heat the group's heat pumps may make in hour h (MW): their share of the group's demand in the
// hour (`input_hp_maxload2` / `input_hp_maxload`), which the temperature they deliver limits, as in the
// technical regulation.
double HeatPumpShareOfDemand(const Model& m, const DhGroup& g, int h) {
  return std::max(m.input.*g.HpShare * (m.engine.*g.Demand)[h], 0.0);
}

void DispatchHeatPump(Model& m, const DhGroup& g) {
  auto& e = m.engine;
  const auto& in = m.input;
  MarkLive(m, g.TermHpEl);
  const double bid = e.*g.BidHp;
  const double cap = in.*g.CapHp;
  const double cop = in.*g.Cop;
  const double storageCap = StoreSize(m, g);  // MWh
  const bool hasStorage = storageCap != 0;
  auto& hpEl = e.*g.HpEl;
  auto& hpHeat = e.*g.HpHeat;
  auto& boiler = e.*g.Boiler;
  auto& storage = e.*g.Storage;
  auto& price = e.hourarray_system_price;
  StoreBook book(m, g, storageCap, hpHeat, MoveFrom::DearerHour, false, 0, false);
  const auto setHeat = [&](int hour, double value) {
    hpHeat[hour] = value;
    book.SeriesWritten(hour);
  };
  const auto setBoiler = [&](int hour, double value) {
    boiler[hour] = value;
    book.SeriesWritten(hour);
  };
  for (int h = 1; h <= kHoursPerYear; ++h) {
    CalcHourPrice(m, h);
    const double priceNow = e.MarketHourPrice;
    price[h] = priceNow;
    book.PriceWritten(h);
    double el = ConsumerAmount(m, h, bid, cap);
    el = LimitTo(ApplyFinalPassAndExcessRule(m, h, bid, el), 0, cap);
    if (cop != 0 && el * cop > HeatPumpShareOfDemand(m, g, h)) el = HeatPumpShareOfDemand(m, g, h) / cop;
    hpEl[h] = el;
    if (cop == 0) {
      setHeat(h, 0);
      continue;
    }
    double heat = el * cop;
    setHeat(h, heat);
    const double b = boiler[h];
    if (heat <= b) {
      setBoiler(h, b - heat);
    } else if (!hasStorage) {
      heat = b > 0 ? b : 0;
      setHeat(h, heat);
      setBoiler(h, 0);
      storage[h] = 0;
      book.ContentWritten(h);
    } else {
      setBoiler(h, 0);
      book.Update(h, h);
      if (storage[h] < 0) {
        setBoiler(h, -storage[h]);  // the boilers cover the deficit
        book.Update(h, h);
      } else if (storage[h] > storageCap) {
        // The surplus does not fit: move the pumps' production here from a dearer earlier hour.
        // The walk takes each hour's content as the balance gives it from the hour before: hours whose
        // heat fitted under the boilers' were not booked in the store by this step and may still hold
        // an earlier pass's content.
        const int from = book.Search(h, 1, heat, priceNow);
        if (from != 0) {
          setHeat(from, hpHeat[from] - heat);
          hpEl[from] = hpHeat[from] / cop;
          book.Update(from, h);
        } else {
          heat -= storage[h] - storageCap;
          setHeat(h, heat);
          book.Update(h, h);
        }
      }
    }
    if (heat < 0) heat = 0;
    setHeat(h, heat);
    if (heat / cop < el) hpEl[h] = heat / cop;
  }
}

// The heat pump of the group gives way to CHP heat that does not fit into the storage.
void HeatPumpGivesWay(Model& m, const DhGroup& g, int h, double heat) {
  auto& e = m.engine;
  const double cop = m.input.*g.Cop;
  double hp = (e.*g.HpHeat)[h] - heat;
  if (hp < 0) hp = 0;
  (e.*g.HpHeat)[h] = hp;
  if (cop != 0) (e.*g.HpEl)[h] = hp / cop;
}

void DispatchChp(Model& m, const DhGroup& g) {
  auto& e = m.engine;
  const auto& in = m.input;
  MarkLive(m, g.TermChpEl);
  const double bid = e.*g.BidChp;
  const ChpConversion conversion = MarketChpConversion(m, g.Number());
  const double cap = conversion.runs ? in.*g.CapChp : 0;  // MW electricity
  const double storageCap = StoreSize(m, g);              // MWh
  const bool hasStorage = storageCap != 0;
  auto& chpEl = e.*g.ChpEl;
  auto& chpHeat = e.*g.ChpHeat;
  auto& boiler = e.*g.Boiler;
  auto& storage = e.*g.Storage;
  auto& price = e.hourarray_system_price;
  // Group 2's search ends after an hour whose surplus the store spilled: production taken from before
  // it would only have cut that spill.
  StoreBook book(m, g, storageCap, chpHeat, MoveFrom::CheaperHour, g.Group3, storageCap, !g.Group3);
  const auto setHeat = [&](int hour, double value) {
    chpHeat[hour] = value;
    book.SeriesWritten(hour);
  };
  const auto setBoiler = [&](int hour, double value) {
    boiler[hour] = value;
    book.SeriesWritten(hour);
  };
  const auto heatPumpGivesWay = [&](int hour, double heat) {
    HeatPumpGivesWay(m, g, hour, heat);
    book.SeriesWritten(hour);
  };
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double existing = chpEl[h];  // left by a paired step of this pass, else 0
    CalcHourPrice(m, h);
    const double need = e.MarketImportNeed;
    const double priceNow = e.MarketHourPrice;
    price[h] = priceNow;
    book.PriceWritten(h);
    double d = ProducerAmount(m, h, bid, cap);
    if (existing + d > cap) d = cap - existing;
    if (g.Group3) {
      // The group-3 plants are part of the power-plant capacity.
      const double room = in.input_cap_pp_el - e.hourarray_pp_el[h] - e.hourarray_chp3_min_el[h];
      if (existing + d > room) d = room - existing;
    }
    bool exportLimitBinds = false;
    if (existing + d - need > e.MarketExportCapacity) {
      d = e.MarketExportCapacity + need - existing;
      exportLimitBinds = true;
    }
    if (existing + d < 0) d = -existing;
    // Plants without an efficiency make no heat and keep their electricity; the group's store still
    // takes its hour (it books the heat the other units left and gives its content to the boilers).
    const bool makesHeat = conversion.MakesHeat();
    if (!makesHeat) {
      setHeat(h, 0);
      if (!hasStorage) {
        if (exportLimitBinds && chpEl[h] > 0) e.hourarray_inmarket_price[h] = bid;
        continue;
      }
    }
    const double heatNow = makesHeat ? conversion.HeatOf(existing) : 0;
    setHeat(h, heatNow);
    double dq = makesHeat ? conversion.HeatOf(d) : 0;
    if (heatNow + dq < 0) dq = -heatNow;
    double b = boiler[h];
    if (!hasStorage) {
      if (heatNow + dq > b) dq = b - heatNow;
      b -= dq;
    } else {
      setBoiler(h, 0);
      book.Update(h, h);
      if (storage[h] > storageCap) {
        heatPumpGivesWay(h, storage[h] - storageCap);
        book.Update(h, h);
      }
      setBoiler(h, b);
      if (heatNow + dq > b) {
        b = 0;
        setBoiler(h, 0);
        book.Update(h, h);
        // Reducing: the boilers cover what the storage cannot give.
        if (-dq > storage[h]) b = -dq - storage[h];
        if (storage[h] + dq > storageCap) {
          // Overflow: move CHP production here from a cheaper earlier hour. A plant that lowers its
          // output (dq <= 0) has no production to move: the earlier hour would make more beside a store
          // that is full since, so it lowers its output until the store holds the hour's heat. So does a
          // plant whose heat already in the hour (a paired step of this pass gave it) is more than the
          // store holds: production moved here would be spilled beside the full store.
          int from = 0;
          if (dq > 0 && storage[h] <= storageCap && (!g.Group3 || h > 1))
            from = book.Search(h, g.Group3 ? 2 : 1, dq, priceNow);
          if (from != 0) {
            setHeat(from, chpHeat[from] - dq);
            chpEl[from] = conversion.ElectricityOf(chpHeat[from]);
            book.Update(from, h);
          } else {
            // Group 3's plants lower to none at most; what the store cannot hold beside that is spilled
            // below (group 2's heat pump gives way for it).
            dq = storageCap - storage[h];
            if (g.Group3) dq = std::max(dq, -heatNow);
          }
        }
        if (!g.Group3 && heatNow + dq < 0) {
          heatPumpGivesWay(h, -(heatNow + dq));
          dq = -heatNow;
        }
      } else {
        b -= dq;
        setBoiler(h, b);
        book.Update(h, h);
        // The storage gives its content to the boilers' part.
        if (storage[h] + dq > b) {
          b = 0;
        } else {
          b -= storage[h] + dq;
        }
      }
    }
    setBoiler(h, b);
    if (makesHeat) {
      d = conversion.ElectricityOf(dq);
      chpEl[h] = existing + d;
      setHeat(h, conversion.HeatOf(chpEl[h]));
    }
    book.Update(h, h);
    // Heat the store cannot hold (fixed supply or solar heat beyond the demand, the CHP3 minimum) is
    // surplus: the store keeps its size.
    if (storage[h] > storageCap) {
      storage[h] = storageCap;
      book.Spilled(h);
    }
    if (exportLimitBinds && chpEl[h] > 0) e.hourarray_inmarket_price[h] = bid;
  }
}

// CHP paired with the group's heat pump or electrolyser: added CHP heat displaces the partner's heat one
// for one, so the partner consumes less electricity; a price below the bid lowers the CHP (where
// allowed) and the partner takes over its heat up to the partner's heat capacity.
struct ChpPartner {
  const DhGroup* Group;
  THourlySeries EngineSeries::*Heat;
  THourlySeries EngineSeries::*El;
  double InputDataSet::*Conversion;  // COP or thermal efficiency
  double InputDataSet::*CapEl;       // MW electric
  int TermEl;
  double CoreState::*Bid;
  bool MayLower;
  bool HeatPump;  // the partner is the group's heat pump, held to its share of the demand
};

void DispatchChpWithPartner(Model& m, const ChpPartner& p, int h) {
  auto& e = m.engine;
  const auto& in = m.input;
  const DhGroup& g = *p.Group;
  MarkLive(m, g.TermChpEl);
  MarkLive(m, p.TermEl);
  const double bid = e.*p.Bid;
  const ChpConversion chp = MarketChpConversion(m, g.Number());
  const double cap = chp.runs ? in.*g.CapChp : 0;  // MW electricity
  const double conversion = in.*p.Conversion;
  double partnerCap = in.*p.CapEl * conversion;  // MW heat
  if (p.HeatPump) partnerCap = std::min(partnerCap, HeatPumpShareOfDemand(m, g, h));
  auto& chpEl = e.*g.ChpEl;
  auto& chpHeat = e.*g.ChpHeat;
  auto& partnerHeat = e.*p.Heat;
  const double existing = chpEl[h];
  double partner = partnerHeat[h];
  CalcHourPrice(m, h);
  const double need = e.MarketImportNeed;
  double d = ProducerAmount(m, h, bid, cap);
  if (existing + d > cap) d = cap - existing;
  bool exportLimitBinds = false;
  if (existing + d - need > e.MarketExportCapacity) {
    d = e.MarketExportCapacity + need - existing;
    exportLimitBinds = true;
  }
  if (existing + d < 0) d = -existing;
  if (!p.MayLower && d < 0) d = 0;
  if (!chp.MakesHeat() || conversion == 0) {
    if (exportLimitBinds && existing > 0) e.hourarray_inmarket_price[h] = bid;
    return;
  }
  chpHeat[h] = chp.HeatOf(existing);
  double dq = chp.HeatOf(d);
  if (partner - dq > partnerCap) dq = partner - partnerCap;
  if (partner - dq < 0) dq = partner;
  d = chp.ElectricityOf(dq);
  if (!p.MayLower) {
    if (d < -existing) d = -existing;
    if (d < 0) d = 0;
    dq = chp.HeatOf(d);
  }
  partner -= dq;
  if (!p.MayLower && partner < 0) partner = 0;
  partnerHeat[h] = partner;
  (e.*p.El)[h] = partner / conversion;
  chpEl[h] = existing + d;
  chpHeat[h] = chp.HeatOf(existing + d);
  if (exportLimitBinds && chpEl[h] > 0) e.hourarray_inmarket_price[h] = bid;
}

constexpr ChpPartner kChp2WithHp2{&kGroup2,
                                  &EngineSeries::hourarray_hp2_heat,
                                  &EngineSeries::hourarray_hp2_el,
                                  &InputDataSet::input_eff_hp2_cop,
                                  &InputDataSet::input_cap_hp2_el,
                                  MarketNeedTermIndex(&EngineSeries::hourarray_hp2_el),
                                  &CoreState::CHP2HP2_price,
                                  false,
                                  true};

constexpr ChpPartner kChp3WithHp3{&kGroup3,
                                  &EngineSeries::hourarray_hp3_heat,
                                  &EngineSeries::hourarray_hp3_el,
                                  &InputDataSet::input_eff_hp3_cop,
                                  &InputDataSet::input_cap_hp3_el,
                                  MarketNeedTermIndex(&EngineSeries::hourarray_hp3_el),
                                  &CoreState::CHP3HP3_price,
                                  true,
                                  true};

constexpr ChpPartner kChp2WithElectrolyser2{&kGroup2,
                                            &EngineSeries::hourarray_elt2_heat,
                                            &EngineSeries::hourarray_elt2_el,
                                            &InputDataSet::input_eff_elt2_th,
                                            &InputDataSet::input_cap_elt2_el,
                                            MarketNeedTermIndex(&EngineSeries::hourarray_elt2_el),
                                            &CoreState::CHP2ELT2_price,
                                            true,
                                            false};

constexpr ChpPartner kChp3WithElectrolyser3{&kGroup3,
                                            &EngineSeries::hourarray_elt3_heat,
                                            &EngineSeries::hourarray_elt3_el,
                                            &InputDataSet::input_eff_elt3_th,
                                            &InputDataSet::input_cap_elt3_el,
                                            MarketNeedTermIndex(&EngineSeries::hourarray_elt3_el),
                                            &CoreState::CHP3ELT3_price,
                                            true,
                                            false};

}  // namespace

template <>
StoreSearch& ThreadChoice<StoreSearch>::Current() {
  thread_local StoreSearch choice = StoreSearch::RecomputeChangedHours;
  return choice;
}

namespace {

// The heat group 2 or 3 makes, every unit and the boilers, as the group's heat balance of the run counts
// it: CHP3 with its minimum's heat, which the passes book apart (as the store's balance adds it, converted
// as the market's CHP dispatch converts). Views of the series, read by hour (0-based index).
class GroupHeatMadeViews {
 public:
  using Values = std::span<const double, kHoursPerYear>;

  // `view` gives a series' values: View() for a reader that writes some of them meanwhile.
  template <class View>
  GroupHeatMadeViews(const EngineState& e, int group, View view)
      : two_(group == 2),
        minimum_(!two_ && e.Chp3MinimumTaken),
        solar_(view(two_ ? e.hourarray_solar2_heat : e.hourarray_solar3_heat)),
        fixed_(view(two_ ? e.hourarray_fixed_dh_supply_gr2 : e.hourarray_fixed_dh_supply_gr3)),
        chp_(view(two_ ? e.hourarray_chp2_heat : e.hourarray_chp3_heat)),
        chpMinimum_(view(e.hourarray_chp3_min_heat)),
        hp_(view(two_ ? e.hourarray_hp2_heat : e.hourarray_hp3_heat)),
        boiler_(view(two_ ? e.hourarray_boiler2_heat : e.hourarray_boiler3_heat)),
        eh_(view(two_ ? e.hourarray_eh2_heat : e.hourarray_eh3_heat)),
        elt_(view(two_ ? e.hourarray_elt2_heat : e.hourarray_elt3_heat)) {}

  double At(std::size_t i) const {
    const double chp = two_ ? chp_[i] : chp_[i] + (minimum_ ? chpMinimum_[i] : 0.0);
    return solar_[i] + fixed_[i] + chp + hp_[i] + boiler_[i] + eh_[i] + elt_[i];
  }

 private:
  bool two_, minimum_;
  Values solar_, fixed_, chp_, chpMinimum_, hp_, boiler_, eh_, elt_;
};

// MW of heat group 2 or 3 makes in hour h.
double MarketGroupHeatMade(const Model& m, int group, int h) {
  CheckHours(h, h);
  return GroupHeatMadeViews(m.engine, group, [](const THourlySeries& series) { return series.View(); })
      .At(static_cast<std::size_t>(h - 1));
}

// One group's boilers held to `capacity` (MW heat; with `fixed`, the fixed-boiler share on top), hour by
// hour. Heat beyond it is first heat the group made beyond its demand and its store's take (not needed),
// then heat the store took in the hour (it takes less), and only then heat missing. A store that takes
// less holds less in the hours after, down to what it holds: where it then has less to give than it gave,
// the boilers make the rest within their capacity, and the rest of that is missing; a later hour that let
// heat go beside the full store keeps that heat instead. The content before hour 1 is the year's end, as
// the passes left it.
void KeepGroupBoilersWithinCapacity(Model& m, const DhGroup& g, double capacity, const THourlySeries* fixed,
                                    THourlySeries& missing) {
  auto& e = m.engine;
  auto& boiler = e.*g.Boiler;
  auto& store = e.*g.Storage;
  const auto& demand = e.*g.Demand;
  const bool hasStore = StoreSize(m, g) > 0;
  // Views that see the boilers' series as the loop writes it.
  const GroupHeatMadeViews made(e, g.Number(), [](const THourlySeries& series) { return series.View(); });
  double before = store[kHoursPerYear];  // MWh, the content before the hour as the passes left it
  double lower = 0;                      // MWh the content before the hour lies below that
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double content = store[h];  // as the passes left it
    const double surplusNow =
        std::max(made.At(static_cast<std::size_t>(h - 1)) - demand[h] - (content - before), 0.0);  // MW
    double surplus = surplusNow;
    if (lower > 0) {
      const double kept = std::min(lower, surplus);  // heat let go beside the full store fills it again
      surplus -= kept;
      lower -= kept;
      store[h] = content - lower;
      if (store[h] < 0) {  // the store gives what it holds; the boilers make the rest
        boiler[h] -= store[h];
        lower += store[h];
        store[h] = 0;
      }
    }
    const double most = capacity + (fixed != nullptr ? (*fixed)[h] : 0.0);  // MW
    double beyond = boiler[h] - most;
    if (beyond > 0) {
      boiler[h] = most;
      beyond -= std::min(beyond, surplus);
      const double taken = hasStore ? store[h] - (h > 1 ? store[h - 1] : before) : 0.0;  // MW
      const double takesLess = std::clamp(beyond, 0.0, std::max(taken, 0.0));
      store[h] -= takesLess;
      lower += takesLess;
      missing[h] += beyond - takesLess;
    }
    before = content;
  }
}

}  // namespace

void KeepBoilersWithinTheirCapacity(Model& m, BoilerBound bound) {
  auto& e = m.engine;
  const auto& in = m.input;
  if (bound == BoilerBound::AfterThePasses) {
    e.HeatMissingGr2.Fill(0);
    e.HeatMissingGr3.Fill(0);
  }
  const bool fixedShare = bound == BoilerBound::AfterTheLineWithTheFixedShare;
  KeepGroupBoilersWithinCapacity(m, kGroup2, in.input_cap_boiler2_th,
                                 fixedShare ? &e.hourarray_fixed_boiler2_heat : nullptr, e.HeatMissingGr2);
  KeepGroupBoilersWithinCapacity(m, kGroup3, in.input_cap_boiler3_th,
                                 fixedShare ? &e.hourarray_fixed_boiler3_heat : nullptr, e.HeatMissingGr3);
}

void UpdateHeatStorageGr2(Model& m, int hour) {
  UpdateGroup2Storage(m, StoreSize(m, kGroup2), hour, hour);
}
void UpdateHeatStorageGr3(Model& m, int hour) {
  UpdateGroup3Storage(m, StoreSize(m, kGroup3), hour, hour);
}

void DispatchElectricBoilerGr2(Model& m, int hour) {
  DispatchElectricBoiler(m, kGroup2, hour);
}
void DispatchElectricBoilerGr3(Model& m, int hour) {
  DispatchElectricBoiler(m, kGroup3, hour);
}
void DispatchElectrolyserGr2(Model& m, int hour) {
  DispatchElectrolyser(m, kGroup2, hour);
}
void DispatchElectrolyserGr3(Model& m, int hour) {
  DispatchElectrolyser(m, kGroup3, hour);
}
void DispatchHeatPumpGr2(Model& m) {
  DispatchHeatPump(m, kGroup2);
}
void DispatchHeatPumpGr3(Model& m) {
  DispatchHeatPump(m, kGroup3);
}
void DispatchChpGr2(Model& m) {
  DispatchChp(m, kGroup2);
}
void DispatchChpGr3(Model& m) {
  DispatchChp(m, kGroup3);
}

void DispatchChp2WithHp2(Model& m, int hour) {
  DispatchChpWithPartner(m, kChp2WithHp2, hour);
}

void DispatchChp3WithHp3(Model& m, int hour) {
  DispatchChpWithPartner(m, kChp3WithHp3, hour);
}

void DispatchChp2WithElectrolyser2(Model& m, int hour) {
  DispatchChpWithPartner(m, kChp2WithElectrolyser2, hour);
}

void DispatchChp3WithElectrolyser3(Model& m, int hour) {
  DispatchChpWithPartner(m, kChp3WithElectrolyser3, hour);
}

void DispatchRockbedStorage(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  if (in.input_rock_store_cap != 0) {
    MarkNeedTermLive<&EngineSeries::hourarray_rock_in_el>(m);
    const double size = in.input_rock_store_cap * 1000;  // MWh
    const double steamCap = in.input_cap_rock_steam;     // MW
    const double chargeCap = in.input_cap_rock_el;       // MW
    const double outEff = in.input_rock_steam_output_eff;
    double content = 0.5 * size;
    for (int sweep = 1; sweep <= 2; ++sweep) {
      for (int h = 1; h <= kHoursPerYear; ++h) {
        double toPp = 0;  // steam replacing power-plant fuel
        if (in.input_eff_pp_el != 0 && outEff != 0)
          toPp = e.hourarray_pp_el[h] / in.input_eff_pp_el / outEff * in.share_rock_store;
        if (toPp > content) toPp = content;
        if (toPp > steamCap) toPp = steamCap;
        content -= toPp;
        double toChp = 0;  // steam replacing group-3 CHP fuel
        if (in.input_eff_chp3_el != 0 && outEff != 0)
          toChp = e.hourarray_chp3_el[h] / in.input_eff_chp3_el / outEff * in.share_rock_store;
        if (toChp > content) toChp = content;
        if (toChp > steamCap - toPp) toChp = steamCap - toPp;
        content -= toChp;
        // Priced before this sweep's charge is written: the second sweep sees the first sweep's charge.
        CalcHourPrice(m, h);
        double charge = LimitTo(ConsumerAmount(m, h, e.SteamStorage_price_add, chargeCap), 0, chargeCap);
        if (charge > size - content) charge = size - content;
        content += charge;
        e.hourarray_rock_out_steam1[h] = toPp;
        e.hourarray_rock_out_steam2[h] = toChp;
        e.hourarray_rock_in_el[h] = charge;
        e.hourarray_rock_storage[h] = content;
        const double loss = content * in.input_rock_store_loss / 100;
        content -= loss;
        e.hourarray_rock_loss[h] = loss;
      }
    }
  }
  RockbedRecords(m);
}

void RockbedRecords(Model& m) {
  auto& e = m.engine;
  CalcMonthlyStatistics(e.hourarray_rock_in_el, e.stat_rock_in_el);
  CalcMonthlyStatistics(e.hourarray_rock_out_steam1, e.stat_rock_out_steam1);
  CalcMonthlyStatistics(e.hourarray_rock_out_steam2, e.stat_rock_out_steam2);
  CalcMonthlyStatistics(e.hourarray_rock_storage, e.stat_rock_storage);
  CalcMonthlyStatistics(e.hourarray_rock_loss, e.stat_rock_loss);
}

void DispatchGasToLiquid(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  // The plants may move from module-1 to module-2 operation. Their fuel input follows the waste
  // distribution, so an hour switches at most its own input: the module-1 outputs of the hour less what
  // module 2 gives up never fall below 0.
  const double average = m.derived.Sum_RSC / kHoursPerYear * 1000000;  // MW of fuel input
  const GasToLiquidInput plants(m);
  const double group3Store = StoreSize(m, kGroup3);  // MWh
  const ChpConversion chp3 = MarketChpConversion(m, 3);
  if (in.input_RSC_eff_elec_M2 - in.input_RSC_eff_elec_M1 != 0 && average != 0) {
    MarkNeedTermLive<&EngineSeries::hourarray_cshp_el>(m);  // which holds the plants' electricity
    const double bid = e.RSCB3_price;
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double input = plants.HourShare(h) * average;  // MW of fuel input in the hour
      const double dEl = (in.input_RSC_eff_elec_M2 - in.input_RSC_eff_elec_M1) * input;
      const double dTh = (in.input_RSC_eff_th_M2 - in.input_RSC_eff_th_M1) * input;
      const double dFuel = (in.input_RSC_eff_fuel_M2 - in.input_RSC_eff_fuel_M1) * input;
      CalcHourPrice(m, h);
      e.hourarray_system_price[h] = e.MarketHourPrice;
      const double need = e.MarketImportNeed;
      double x = ProducerAmount(m, h, bid, dEl);
      if (x > dEl) x = dEl;
      bool exportLimitBinds = false;
      if (x + e.hourarray_cshp_el_fixed[h] - need > e.MarketExportCapacity) {
        x = e.MarketExportCapacity + need - e.hourarray_cshp_el_fixed[h];
        exportLimitBinds = true;
      }
      if (x < 0) x = 0;
      double heat = dEl != 0 ? x * dTh / dEl : 0.0;  // an hour without input switches nothing
      if (heat > e.hourarray_boiler3_heat[h]) heat = e.hourarray_boiler3_heat[h];
      // Heat module 2 gives up comes first out of what the group makes beyond its demand and its store's
      // room; the boilers make the rest.
      const double spill = heat < 0 ? Group3SurplusOfHour(m, group3Store, chp3, h) : 0.0;
      double fuel = 0;
      if (dTh != 0) {
        x = heat / dTh * dEl;
        fuel = heat / dTh * dFuel;
      }
      e.hourarray_cshp_el_fixed[h] = e.hourarray_cshp_el_fixed_saved[h] + x;
      e.hourarray_rsc_heat[h] += heat;
      e.hourarray_rsc_fuel[h] += fuel;
      if (heat < 0)
        e.hourarray_boiler3_heat[h] += std::max(-heat - spill, 0.0);
      else
        e.hourarray_boiler3_heat[h] -= heat;
      e.hourarray_cshp_el[h] = e.hourarray_cshp_el_var[h] + e.hourarray_cshp_el_fixed[h];
      e.hourarray_fixed_dh_supply_gr3[h] = e.hourarray_fixed_dh_base_gr3[h] + e.hourarray_rsc_heat[h];
      e.hourarray_fixed_dh_supply[h] = e.hourarray_cshp_heat_gr1[h] + e.hourarray_fixed_dh_supply_gr2[h] +
                                       e.hourarray_fixed_dh_supply_gr3[h];
      if (exportLimitBinds && x > 0) e.hourarray_inmarket_price[h] = bid;
    }
  }
  CalcMonthlyStatistics(e.hourarray_cshp_el, e.stat_cshp_el);
}

void MarketStoreHeatLetGoLater(const Model& m, int group, THourlySeries& letGo) {
  const auto& e = m.engine;
  // Read-only views, `letGo` being none of their series: the absent units' series share one block.
  const auto view = [](const THourlySeries& series) { return series.ReadView(); };
  const GroupHeatMadeViews made(e, group, view);
  const auto store = view(group == 2 ? e.hourarray_storage2_heat : e.hourarray_storage3_heat);
  const auto demand = view(group == 2 ? e.hourarray_dh_demand_gr2 : e.hourarray_dh_demand_gr3);
  const auto out = letGo.Raw();
  // From the year's end back: `absorbed` is the most by which the content before the hour could lie lower
  // and the year still end as it does, the heat let go from the hour on (the group's heat beyond its
  // demand and its store's take, as MarketGroupHeatSurplus counts it) taking the difference up.
  double absorbed = 0;  // MWh
  for (std::size_t i = out.size(); i-- > 1;) {
    const double surplus = std::max(made.At(i) - demand[i] - (store[i] - store[i - 1]), 0.0);  // MW
    out[i] = std::min(store[i], absorbed);
    absorbed = surplus + out[i];
  }
  out[0] = std::min(store[0], absorbed);
}

// Heat group 2 or 3 makes in hour h beyond its demand and what its store takes in the hour (MW), as the
// group's heat balance of the run counts it.
double MarketGroupHeatSurplus(const Model& m, int group, int h) {
  CheckHours(h, h);
  const auto& e = m.engine;
  const bool two = group == 2;
  const THourlySeries& store = two ? e.hourarray_storage2_heat : e.hourarray_storage3_heat;
  const double taken = h > 1 ? store[h] - store[h - 1] : 0.0;  // MWh the store took in the hour
  const double demand = two ? e.hourarray_dh_demand_gr2[h] : e.hourarray_dh_demand_gr3[h];
  return std::max(MarketGroupHeatMade(m, group, h) - demand - taken, 0.0);
}

}  // namespace zv
