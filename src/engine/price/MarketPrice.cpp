// Hourly market price: the net import need of an hour, its price, the boiler heat left to the flexible
// heat units, and the price model (slope, bid targets, amounts) every market bid shares.
#include "engine/price/MarketPrice.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "dataset/Errors.h"
#include "engine/price/MarketNeedTerms.h"

namespace zv {

namespace {

// Below this slope (money/MWh per MW) the price does not respond at all: the amounts of a bid would
// overflow while changing nothing a capacity limit would not cut anyway.
constexpr double kNoResponseSlope = 1e-250;

// Hours are numbered from 1 to kHoursPerYear; any other value throws through ThrowIndexOutOfRange.
void CheckHour(int hour) {
  if (hour < 1 || hour > kHoursPerYear) [[unlikely]]
    ThrowIndexOutOfRange(hour, 1, kHoursPerYear);
}

// Reads term `term` through the member pointer stored in kMarketNeedTerms; `term` must be a
// position in that table, since it is not checked here.
const THourlySeries& TermSeries(const EngineSeries& series, int term) {
  return series.*kMarketNeedTerms[static_cast<std::size_t>(term)].Series;
}

// The need as far as the transmission capacity lets it move the price (transmission option 2).
double ClippedNeed(double need, double capacity) {
  // Example with capacity 500: need 700 gives 500, need -700 gives -500 and need 300 stays 300.
  if (need >= 0) return need < capacity ? need : capacity;
  return need > -capacity ? need : -capacity;
}

// Example: p0 = 40, F = 20 and D = 0.5 give |40 / 20 × 0.5| = 1 money/MWh per MW. The magnitude
// keeps the slope at 0 or above, and F = 0 gives a slope of 0.
double SlopeOf(const Model& m, int hour) {
  const double f = m.input.input_import_bottleneck_addprice_factor;
  if (f == 0) return 0;
  const double p0 = m.engine.hourarray_exmarket_price[hour];
  return std::fabs(p0 / f * m.input.input_depend_fac);
}

// Packs the data pointer and sign of each term whose Live bit is set, in kMarketNeedTerms order.
// CalcHourPrice then adds them in the same order as FullMarketImportNeed. Count ends as the number
// of live terms.
void BuildLiveList(EngineState& e) {
  auto& list = e.NeedTerms;
  list.Count = 0;
  for (int k = 0; k < static_cast<int>(kMarketNeedTerms.size()); ++k) {
    if ((list.Live >> k & 1u) == 0) continue;
    list.Values[static_cast<std::size_t>(list.Count)] = TermSeries(e, k).Raw().data();
    list.Signs[static_cast<std::size_t>(list.Count)] = kMarketNeedTerms[static_cast<std::size_t>(k)].Sign;
    ++list.Count;
  }
}

}  // namespace

double FullMarketImportNeed(const Model& m, int hour) {
  CheckHour(hour);
  const auto i = static_cast<std::size_t>(hour - 1);
  double need = 0;
  // Example: two terms with signs +1 and -1 and values 300 and 120 give a need of 180 MW.
  for (const auto& term : kMarketNeedTerms) need += term.Sign * (m.engine.*term.Series).Raw()[i];
  return need;
}

void StartMarketNeedTerms(Model& m) {
  // The option is checked first, so an invalid option throws before anything is cached.
  CheckTransmissionOption(m);
  auto& list = m.engine.NeedTerms;
  list.Option = m.input.Input_transys;
  list.LineCapacity = m.input.input_max_imp_exp;
  list.PriceResponds = m.input.input_import_bottleneck_addprice_factor != 0;
  // While Active, CalcHourPrice and MarketPriceSlope read these cached values instead of the
  // input. An input changed after the start is therefore not seen until the next start.
  for (int h = 1; h <= kHoursPerYear; ++h) list.Slope[h] = SlopeOf(m, h);
  list.Active = true;
  RescanMarketNeedTerms(m);
}

void RescanMarketNeedTerms(Model& m) {
  auto& e = m.engine;
  e.NeedTerms.Live = 0;
  for (int k = 0; k < static_cast<int>(kMarketNeedTerms.size()); ++k)
    if (!HasOnlyZeroHours(TermSeries(e, k))) e.NeedTerms.Live |= std::uint64_t{1} << k;
  BuildLiveList(e);
}

void StopMarketNeedTerms(Model& m) {
  auto& list = m.engine.NeedTerms;
  // With Active cleared, CalcHourPrice and MarketPriceSlope compute from the input again.
  list.Active = false;
  list.Live = 0;
  list.Count = 0;
}

void MarkMarketNeedTermLive(Model& m, int term) {
  auto& e = m.engine;
  // Marking has no effect outside a started scope. Each mark rebuilds the whole list, which is why
  // the header template tests the bit first.
  if (!e.NeedTerms.Active) return;
  e.NeedTerms.Live |= std::uint64_t{1} << term;
  BuildLiveList(e);
}

void MarkAllMarketNeedTermsLive(Model& m) {
  auto& e = m.engine;
  if (!e.NeedTerms.Active) return;
  // Example: with 3 terms, (1 << 3) - 1 = 7 sets bits 0 to 2. The shift needs fewer than 64 terms.
  e.NeedTerms.Live = (std::uint64_t{1} << kMarketNeedTerms.size()) - 1;
  BuildLiveList(e);
}

void CheckTransmissionOption(const Model& m) {
  const double option = m.input.Input_transys;
  // The option is a double compared exactly, so only 1.0 and 2.0 pass.
  if (option != 1 && option != 2)
    throw ZorvaError("Transmission capacity's effect on system price: option " + FloatToStr(option, m.fmt) +
                     " is neither 1 nor 2");
}

double MarketPriceSlope(const Model& m, int hour) {
  const auto& list = m.engine.NeedTerms;
  if (list.Active) return list.Slope[hour];
  return SlopeOf(m, hour);
}

double MarketPriceOfNeed(const Model& m, int hour, double need) {
  const auto& in = m.input;
  const double p0 = m.engine.hourarray_exmarket_price[hour];
  if (in.Input_transys == 1) {
    if (in.input_import_bottleneck_addprice_factor == 0) return p0;
    return p0 + MarketPriceSlope(m, hour) * need;
  }
  if (in.Input_transys == 2) {
    if (in.input_import_bottleneck_addprice_factor == 0) return p0;
    // Example: p0 = 40, slope 0.1, need 700 and capacity 500 give 40 + 0.1 × 500 = 90.
    return p0 + MarketPriceSlope(m, hour) * ClippedNeed(need, in.input_max_imp_exp);
  }
  // Any other option throws here, so the line after it only satisfies the return type.
  CheckTransmissionOption(m);
  return p0;  // not reached
}

void CalcHourPrice(Model& m, int hour) {
  CheckHour(hour);
  auto& e = m.engine;
  const auto i = static_cast<std::size_t>(hour - 1);
  double need = 0;
  if (e.NeedTerms.Active) {
    const auto& list = e.NeedTerms;
    // Skipped terms are zero in every hour, so this sum equals the full sum bit for bit.
    for (int k = 0; k < list.Count; ++k)
      need += list.Signs[static_cast<std::size_t>(k)] * list.Values[static_cast<std::size_t>(k)][i];
#ifndef NDEBUG
    // Exact equality holds because the terms are added in the same order. A step that writes a
    // term without marking it live breaks this check.
    if (need != FullMarketImportNeed(m, hour))
      throw std::logic_error("Market need terms out of date at hour " + std::to_string(hour));
#endif
    e.MarketImportNeed = need;
    const double p0 = e.hourarray_exmarket_price.Raw()[i];
    if (!list.PriceResponds) {
      e.MarketHourPrice = p0;
    } else {
      const double slope = list.Slope.Raw()[i];
      e.MarketHourPrice = p0 + slope * (list.Option == 1 ? need : ClippedNeed(need, list.LineCapacity));
    }
    return;
  }
  // Outside a scope, every term is summed and the price is computed from the input each call.
  need = FullMarketImportNeed(m, hour);
  e.MarketImportNeed = need;
  e.MarketHourPrice = MarketPriceOfNeed(m, hour, need);
}

void CalcRemainingBoilerHeat(Model& m, int hour) {
  auto& e = m.engine;
  double b2 =
      e.hourarray_dh_demand_gr2[hour] - e.hourarray_solar2_heat[hour] - e.hourarray_fixed_dh_supply_gr2[hour];
  // Example: demand 100, solar 30 and fixed supply 90 give -20, which becomes 0 boiler heat.
  if (b2 < 0) b2 = 0;
  e.hourarray_boiler2_heat[hour] = b2;
  // Group 3's fixed supply is its base and the gas-to-liquid plants' module-1 heat, where each pass
  // starts them; the heat a pass's switch to module 2 adds is taken out when the plants' step runs.
  double b3 = e.hourarray_dh_demand_gr3[hour] - e.hourarray_solar3_heat[hour] -
              e.hourarray_fixed_dh_base_gr3[hour] - e.hourarray_rsc_heat_saved[hour] -
              e.hourarray_chp3_min_heat[hour];
  if (b3 < 0) b3 = 0;
  e.hourarray_boiler3_heat[hour] = b3;
}

BidTarget MarketBidTarget(const Model& m, int hour, double bid) {
  const double p0 = m.engine.hourarray_exmarket_price[hour];
  const double slope = MarketPriceSlope(m, hour);
  if (slope < kNoResponseSlope) {
    if (bid > p0) return {BidReach::AboveEveryPrice, 0};
    if (bid < p0) return {BidReach::BelowEveryPrice, 0};
    return {BidReach::Reached, 0};
  }
  // Solves bid = p0 + slope × need. Example: p0 = 40, slope 0.1 and bid 55 give need 150.
  const double need = (bid - p0) / slope;
  if (m.input.Input_transys == 2) {
    // The price stops moving outside the transmission capacity.
    const double c = m.input.input_max_imp_exp;
    // With capacity 100, the need of 150 is out of reach, so the bid lies above every price the
    // hour can reach.
    if (need > c) return {BidReach::AboveEveryPrice, 0};
    if (need < -c) return {BidReach::BelowEveryPrice, 0};
  }
  return {BidReach::Reached, need};
}

double ProducerAmount(const Model& m, int hour, double bid, double full) {
  const BidTarget target = MarketBidTarget(m, hour, bid);
  switch (target.Reach) {
    case BidReach::AboveEveryPrice:
      return -full;
    case BidReach::BelowEveryPrice:
      return full;
    case BidReach::Reached:
      break;
  }
  // Uses the need of the last CalcHourPrice, so that call must come first for the same hour.
  // Example: N = 300 and target 150 give 150 MW of production.
  return m.engine.MarketImportNeed - target.Need;
}

double ConsumerAmount(const Model& m, int hour, double bid, double full) {
  const BidTarget target = MarketBidTarget(m, hour, bid);
  switch (target.Reach) {
    case BidReach::AboveEveryPrice:
      return full;
    case BidReach::BelowEveryPrice:
      return -full;
    case BidReach::Reached:
      break;
  }
  // Example: target 150 and N = 100 give 50 MW taken.
  return target.Need - m.engine.MarketImportNeed;
}

}  // namespace zv
