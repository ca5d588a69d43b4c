// The units that hold the import within the transmission line take that duty in the order of their bids.
// The producers bid against a price that knows nothing of the line (unless the transmission option is 2),
// so a CHP plant whose bid lies above that price stays idle, and the power plant that comes after it must
// then run above its own bid to keep the import within the line. Where that happens, the production the
// line asks of the units beyond what they run for themselves goes to them cheapest bid first: a CHP plant
// by its bid against the boiler heat it displaces (its heat replaces the heat its group's boilers still
// have to make, or goes into its group's store for the boiler heat of the hours after, within its
// capacity), then the power plants. The hour's price is the bid of the last unit
// needed.
#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "engine/core/EnteredChpRatio.h"
#include "engine/core/LineTolerance.h"
#include "engine/core/StabilisationTerms.h"
#include "engine/heat/HeatStoreSize.h"
#include "engine/market/MarketSteps.h"
#include "engine/price/MarketPrice.h"

namespace zv {

namespace {

enum class LineUnit { Chp2, Chp3, Pp, Pp2 };

struct LineOffer {
  LineUnit unit;
  double bid;  // money/MWh
};

// The bid of a unit without a price (its efficiencies leave it undefined).
constexpr double kNoPrice = 9999;

// What the grid stabilisation leaves CHP2 where it stabilises in full (MW).
constexpr double kNoStabilisingLimit = std::numeric_limits<double>::infinity();

// The units in rising order of their bids; between equal bids the CHP plants before the power plants, as
// the producers' table gives them their turn.
std::array<LineOffer, 4> OffersCheapestFirst(const EngineState& e) {
  std::array<LineOffer, 4> offers{{{LineUnit::Chp2, e.CHP2B2_price},
                                   {LineUnit::Chp3, e.CHP3B3_price},
                                   {LineUnit::Pp, e.PP_production_price},
                                   {LineUnit::Pp2, e.PP2_production_price}}};
  std::stable_sort(offers.begin(), offers.end(),
                   [](const LineOffer& a, const LineOffer& b) { return a.bid < b.bid; });
  return offers;
}

double StoreSizeOf(const Model& m, int group) {
  const auto& e = m.engine;
  return group == 2 ? HeatStoreSize(m.input.input_storage_gr2_cap, e.hourarray_dh_demand_gr2)
                    : HeatStoreSize(m.input.input_storage_gr3_cap, e.hourarray_dh_demand_gr3);
}

// ReducibleBoilerHeat over the hours of group 2 or 3 (0-based index): the views see the boilers' series as
// a step writes it.
class ReducibleBoilerHeatOf {
 public:
  ReducibleBoilerHeatOf(const EngineSeries& e, int group, bool afterThePasses, const THourlySeries* letGo)
      : boiler_((group == 2 ? e.hourarray_boiler2_heat : e.hourarray_boiler3_heat).View().data()),
        fixed_(
            afterThePasses
                ? (group == 2 ? e.hourarray_fixed_boiler2_heat : e.hourarray_fixed_boiler3_heat).View().data()
                : nullptr),
        letGo_(letGo != nullptr ? letGo->View().data() : nullptr) {}

  double At(std::size_t i) const {
    double heat = boiler_[i];
    if (fixed_ != nullptr) heat -= fixed_[i];
    if (letGo_ != nullptr) heat -= letGo_[i];
    return std::max(heat, 0.0);
  }

 private:
  const double* boiler_;
  const double* fixed_;  // none within the passes
  const double* letGo_;  // none where the group's store lets nothing go later
};

void CheckHour(int h) {
  if (h < 1 || h > kHoursPerYear) [[unlikely]]
    ThrowIndexOutOfRange(h, 1, kHoursPerYear);
}

// MarketStoreRoomForLaterBoilerHeat for a store of `size` MWh.
double StoreRoomForLaterBoilerHeat(const Model& m, double size, int group, int h, bool afterThePasses,
                                   double wanted, const THourlySeries* letGo) {
  if (!(size > 0) || !(wanted > 0)) return 0;
  CheckHour(h);
  const auto& e = m.engine;
  const auto store = (group == 2 ? e.hourarray_storage2_heat : e.hourarray_storage3_heat).View();
  const ReducibleBoilerHeatOf reducible(e, group, afterThePasses, letGo);
  const auto first = static_cast<std::size_t>(h - 1);
  double amount = wanted, taken = 0;  // MWh; taken: the later boiler heat the amount replaces so far
  for (std::size_t k = first; k < store.size(); ++k) {
    if (k > first) taken += reducible.At(k);
    if (taken >= amount) return amount;
    // The store holds what is not yet taken back beside its content of hour k.
    amount = std::min(amount, size - store[k] + taken);
    if (!(amount > 0)) return 0;
  }
  return std::min(amount, taken);  // the year ends before the boilers took it all back
}

class LineMeritOrder {
 public:
  LineMeritOrder(Model& m, bool afterThePasses)
      : m_(m),
        in_(m.input),
        e_(m.engine),
        chp2_(MarketChpConversion(m, 2)),
        chp3_(MarketChpConversion(m, 3)),
        stabilisation_(m),
        storeSize_{StoreSizeOf(m, 2), StoreSizeOf(m, 3)},
        afterThePasses_(afterThePasses) {}

  bool Run() {
    if (!(CanTake(chp2_, in_.input_cap_chp2_el) || CanTake(chp3_, in_.input_cap_chp3_el))) return false;
    const auto offers = OffersCheapestFirst(e_);
    bool moved = false;
    for (int h = 1; h <= kHoursPerYear; ++h) moved |= FillHour(h, offers);
    return moved;
  }

 private:
  static bool CanTake(const ChpConversion& c, double cap) { return c.runs && c.MakesHeat() && cap > 0; }

  // Whether the units' production moved in hour h.
  bool FillHour(int h, const std::array<LineOffer, 4>& offers) {
    CalcHourPrice(m_, h);
    if (e_.MarketImportNeed < e_.MarketImportCapacity - kLineTolerance)
      return false;  // the line does not bind
    double& pp = e_.hourarray_pp_el[h];
    double& pp2 = e_.hourarray_pp2_el[h];
    // What the power plants make above what they must make whatever the price (PP's minimum, as far as
    // the group-3 CHP left it room): the production the line asks of the units in bid order.
    const double ppFloor = std::clamp(in_.input_pp_cap_minimum, 0.0, std::max(pp, 0.0));
    // Beyond the line, the import the plants could not hold back as well.
    const double beyond = std::max(e_.MarketImportNeed - e_.MarketImportCapacity, 0.0);
    double duty = (pp - ppFloor) + pp2 + beyond;  // MW
    if (!(duty > kLineTolerance)) return false;
    // Room of each CHP plant: within its capacity, the heat its group still lacks from its boilers, and
    // the heat its group's store can hold for the boiler heat of the hours after.
    const double room2 = Room(chp2_, in_.input_cap_chp2_el, 2, h);
    const double room3 = Room(chp3_, in_.input_cap_chp3_el, 3, h);
    if (!(room2 > kLineTolerance || room3 > kLineTolerance)) return false;

    // The shared capacity of PP and the group-3 CHP plants (with the CHP3 minimum).
    const double shared = in_.input_cap_pp_el - e_.hourarray_chp3_min_el[h];
    double newPp = ppFloor, newPp2 = 0, add2 = 0, add3 = 0;
    const LineOffer* last = nullptr;
    for (const LineOffer& o : offers) {
      if (!(duty > kLineTolerance)) break;
      double take = 0;
      switch (o.unit) {
        case LineUnit::Chp2:  // a CHP plant without a price takes no duty: its bid would be the price
          if (o.bid >= kNoPrice) break;
          take = std::min(duty, room2);
          // The power plants stabilise the grid, CHP2 only in its share: CHP2 takes of their production no
          // more than leaves the hour its stabilising share of production.
          if (take > 0) take = std::min(take, Chp2StabilisingRoom(h, beyond));
          add2 = std::max(take, 0.0);
          break;
        case LineUnit::Chp3:
          if (o.bid >= kNoPrice) break;
          take = std::min({duty, room3, shared - newPp - e_.hourarray_chp3_el[h]});
          add3 = std::max(take, 0.0);
          break;
        case LineUnit::Pp:
          take =
              std::min({duty, in_.input_cap_pp_el - newPp, shared - newPp - e_.hourarray_chp3_el[h] - add3});
          newPp += std::max(take, 0.0);
          break;
        case LineUnit::Pp2:
          take = std::min(duty, std::max(in_.input_cap_pp2_el, pp2) - newPp2);
          newPp2 += std::max(take, 0.0);
          break;
      }
      if (take > 0) {
        duty -= take;
        last = &o;
      }
    }
    // Every unit keeps what it made where the units cannot take back what the plants made (a step after
    // the market may have run them beyond the bounds of the market's dispatch): the import beyond the line
    // never grows. Where the power plants alone take the duty, the cheaper one first, they do so too.
    if (last == nullptr || duty > beyond + kLineTolerance) return false;
    if (add2 > 0) Raise(2, h, add2);
    if (add3 > 0) Raise(3, h, add3);
    pp = newPp;
    pp2 = newPp2;
    e_.PowerPlantsAsked[h] = pp + pp2;
    e_.hourarray_inmarket_price[h] = last->bid;
    return true;
  }

  // MW of the duty in hour h that CHP2 can take while the stabilising units still make the share s of the
  // hour's production: each MW moved from the power plants to CHP2 takes 1 - c2 MW out of the stabilising
  // production and leaves the production as it is; the import held back beyond the line (`beyond`, MW)
  // adds production, of which the share asks s. Within the passes the CHP3 minimum stands apart from the
  // plants' series.
  double Chp2StabilisingRoom(int h, double beyond) const {
    const double s = stabilisation_.s, c2 = stabilisation_.c2;
    if (!(c2 < 1)) return kNoStabilisingLimit;
    const double chp3 = e_.hourarray_chp3_el[h] + e_.hourarray_chp3_min_el[h];
    const double condensing = e_.hourarray_pp_el[h] + e_.hourarray_pp2_el[h];
    const double production =
        ShareProductionWithoutCondensing(e_, h, e_.hourarray_chp2_el[h] + chp3) + condensing;
    const double stabilising = ShareStabilisingWithoutCondensing(e_, stabilisation_, h, chp3) + condensing;
    return std::max(stabilising - s * production + (1 - s) * beyond, 0.0) / (1 - c2);
  }

  // The heat group 2 or 3's store lets go later, reckoned once per step where an hour first asks for it
  // (before the step's own heat has moved the store); none where the group has no store.
  const THourlySeries* LetGo(int group) const {
    const int i = group - 2;
    if (!letGoReckoned_[i]) {
      letGo_[i] = ReckonStoreHeatLetGo(m_, group, group == 2 ? e_.StoreHeatLetGo2 : e_.StoreHeatLetGo3);
      letGoReckoned_[i] = true;
    }
    return letGo_[i];
  }

  // The heat of group 2 or 3 a CHP plant may make in hour h (MW): what the boilers still make, but never
  // the fixed-boiler share, which the boilers' series holds after the passes, nor what the group's store
  // could give in their place of heat it lets go later; and after the passes the heat missing beside
  // boilers at their capacity.
  double Replaceable(int group, int h) const {
    double heat = ReducibleBoilerHeat(e_, group, h, afterThePasses_, LetGo(group));
    if (afterThePasses_) heat += (group == 2 ? e_.HeatMissingGr2 : e_.HeatMissingGr3)[h];
    return heat;
  }

  // MW electricity the CHP plant of group 2 or 3 can add in hour h: within its capacity, the heat its
  // group's boilers still have to make, and what the group's store can hold of the rest for the boiler
  // heat of the hours after.
  double Room(const ChpConversion& c, double cap, int group, int h) const {
    if (!c.runs || !c.MakesHeat()) return 0;
    const double el = (group == 2 ? e_.hourarray_chp2_el : e_.hourarray_chp3_el)[h];
    if (!(cap - el > 0)) return 0;
    const double boilerHeat = std::max(Replaceable(group, h), 0.0);
    const double beyond = c.HeatOf(cap - el) - boilerHeat;  // MW heat its capacity makes beyond that
    // Within the passes only: after them the boilers' bound (KeepBoilersWithinTheirCapacity) has made the
    // store's content more than the plain balance of its units, and heat put into it there leaves later
    // hours short.
    const double stored =
        beyond > 0 && !afterThePasses_
            ? StoreRoomForLaterBoilerHeat(m_, storeSize_[static_cast<std::size_t>(group - 2)], group, h,
                                          afterThePasses_, beyond, LetGo(group))
            : 0.0;
    return std::max(std::min(cap - el, c.ElectricityOf(boilerHeat + stored)), 0.0);
  }

  // The plants of group 2 or 3 make `add` MW more electricity in hour h; their heat covers the heat
  // missing first, then replaces boiler heat one for one, and the rest goes into the group's store for
  // the boiler heat of the hours after.
  void Raise(int group, int h, double add) {
    const bool two = group == 2;
    const ChpConversion& c = two ? chp2_ : chp3_;
    THourlySeries& el = two ? e_.hourarray_chp2_el : e_.hourarray_chp3_el;
    THourlySeries& heat = two ? e_.hourarray_chp2_heat : e_.hourarray_chp3_heat;
    THourlySeries& boiler = two ? e_.hourarray_boiler2_heat : e_.hourarray_boiler3_heat;
    THourlySeries& missing = two ? e_.HeatMissingGr2 : e_.HeatMissingGr3;
    const double before = heat[h];
    el[h] += add;
    heat[h] = c.HeatOf(el[h]);
    double more = heat[h] - before;  // MW heat
    if (afterThePasses_) {
      const double covered = std::min(more, std::max(missing[h], 0.0));
      missing[h] -= covered;
      more -= covered;
    }
    const double replaced =
        std::clamp(more, 0.0, ReducibleBoilerHeat(e_, group, h, afterThePasses_, LetGo(group)));
    boiler[h] -= replaced;
    if (more - replaced > 0)
      StoreForLaterBoilerHeat(m_, group, h, afterThePasses_, more - replaced, LetGo(group));
  }

  Model& m_;
  const InputDataSet& in_;
  EngineState& e_;
  const ChpConversion chp2_, chp3_;
  const StabilisationInputs stabilisation_;
  const std::array<double, 2> storeSize_;  // MWh, groups 2 and 3
  const bool afterThePasses_;
  mutable std::array<const THourlySeries*, 2> letGo_{};  // groups 2 and 3
  mutable std::array<bool, 2> letGoReckoned_{};
};

}  // namespace

double ReducibleBoilerHeat(const EngineSeries& e, int group, int h, bool afterThePasses,
                           const THourlySeries* letGo) {
  CheckHour(h);
  return ReducibleBoilerHeatOf(e, group, afterThePasses, letGo).At(static_cast<std::size_t>(h - 1));
}

const THourlySeries* ReckonStoreHeatLetGo(const Model& m, int group, THourlySeries& letGo) {
  if (!(StoreSizeOf(m, group) > 0)) return nullptr;
  MarketStoreHeatLetGoLater(m, group, letGo);
  return &letGo;
}

double MarketStoreRoomForLaterBoilerHeat(const Model& m, int group, int h, bool afterThePasses, double wanted,
                                         const THourlySeries* letGo) {
  return StoreRoomForLaterBoilerHeat(m, StoreSizeOf(m, group), group, h, afterThePasses, wanted, letGo);
}

void StoreForLaterBoilerHeat(Model& m, int group, int h, bool afterThePasses, double heat,
                             const THourlySeries* letGo) {
  auto& e = m.engine;
  THourlySeries& store = group == 2 ? e.hourarray_storage2_heat : e.hourarray_storage3_heat;
  THourlySeries& boiler = group == 2 ? e.hourarray_boiler2_heat : e.hourarray_boiler3_heat;
  double left = heat;
  store[h] += left;
  if (!(h < kHoursPerYear && left > 0)) return;
  const ReducibleBoilerHeatOf reducible(e, group, afterThePasses, letGo);
  const auto content = store.Raw();
  const auto boilers = boiler.Raw();
  for (auto k = static_cast<std::size_t>(h); k < content.size() && left > 0; ++k) {
    const double cut = std::min(left, reducible.At(k));
    boilers[k] -= cut;
    left -= cut;
    content[k] += left;
  }
}

bool HoldTheLineInBidOrder(Model& m, bool afterThePasses) {
  MarkNeedTermLive<&EngineSeries::hourarray_chp2_el>(m);
  MarkNeedTermLive<&EngineSeries::hourarray_chp3_el>(m);
  return LineMeritOrder(m, afterThePasses).Run();
}

}  // namespace zv
