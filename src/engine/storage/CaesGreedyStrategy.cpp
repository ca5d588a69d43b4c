// Storage market tool, strategies 6 and 7: energy is moved from the cheapest reachable hour to the dearest
// hour, one pair of hours per iteration, as long as the move pays.
#include <algorithm>
#include <string>

#include "dataset/Errors.h"
#include "engine/storage/CaesToolParts.h"

namespace zv::caes {

namespace {

constexpr double kTakenOutOfMaxima = -90000;  // money/MWh, marks an hour that can sell no more
constexpr double kTakenOutOfMinima = 90000;   // money/MWh, marks an hour that can buy no more
constexpr double kEmptyContent = 0.00009;     // MWh, a content at or below this counts as empty

// The iteration count is the strategy's input (the averaging-period field); each iteration costs a few
// passes over the year. The input page corrects a typed count to at most a year of hours; a larger count,
// which only a data-set file can bring, is refused rather than lowered.
constexpr std::int64_t kMostIterations = kHoursPerYear;

}  // namespace

void CaesStrategy6(CaesCall& call) {
  auto& m = call.m;
  const auto& in = m.input;
  auto& e = m.engine;
  const double ep = call.etaPump;
  const double et = call.etaTurbine;

  auto price = e.hourarray_exmarket_price.View();
  auto turbineLimit = e.hourarray_caes_turbine_limit.Raw();
  auto pumpLimit = e.hourarray_caes_pump_limit.Raw();
  auto turbine = e.hourarray_turbine_el.Raw();
  auto pump = e.hourarray_pump_el.Raw();
  auto content = e.hourarray_pumped_storage.Raw();
  // The two working copies of the price: one to find the dearest hour, one to find the cheapest.
  auto maxima = e.CaesIncomeHourly.Raw();
  auto minima = e.CaesCostHourly.Raw();

  e.hourarray_turbine_el.Fill(0);
  e.hourarray_pump_el.Fill(0);
  e.hourarray_pumped_storage.Fill(0);
  std::copy(price.begin(), price.end(), maxima.begin());
  std::copy(price.begin(), price.end(), minima.begin());

  const std::int64_t iterations = RoundToInt64(in.Input_CAES_hour_time);
  if (iterations > kMostIterations)
    throw ZorvaError("Storage market tool: the number of iterations of strategies 6 and 7 must not exceed " +
                     std::to_string(kMostIterations) + ".");
  const double operatingCost = (in.input_VC_pump + in.input_Tax_PumpCAES) / (et * ep) + in.input_VC_turbine +
                               in.CaesNgasPrice * in.input_CAES_fuel_ratio;
  const int last = kHoursPerYear;  // hours are numbered 1..8784 below; index = hour - 1
  auto at = [](std::span<double, kHoursPerYear> s, int hour) -> double& {
    return s[static_cast<std::size_t>(hour - 1)];
  };

  std::int64_t finished = 0;
  for (std::int64_t iteration = 0; iteration <= iterations; ++iteration) {
    int hmax = 1;
    double dearest = kTakenOutOfMaxima;
    for (int h = 1; h <= last; ++h)
      if (at(maxima, h) > dearest) {
        dearest = at(maxima, h);
        hmax = h;
      }

    // The cheapest hour must be reachable: after the last full store before hmax and up to the first
    // empty store from hmax on.
    int windowStart = 1;
    for (int h = hmax == 1 ? 1 : hmax - 1; h >= 1; --h)
      if (at(content, h) >= call.capacity) {
        windowStart = std::min(h + 1, hmax);
        break;
      }
    int windowEnd = last;
    for (int h = hmax; h <= last; ++h)
      if (at(content, h) <= kEmptyContent) {
        windowEnd = h;
        break;
      }
    int hmin = 1;
    double cheapest = kTakenOutOfMinima;
    for (int h = windowStart; h <= windowEnd; ++h)
      if (at(minima, h) < cheapest) {
        cheapest = at(minima, h);
        hmin = h;
      }

    bool changed = false;
    const double profit = (dearest - operatingCost) - cheapest / (et * ep);
    if (profit > 0) {
      double moved = (at(pumpLimit, hmin) - at(pump, hmin)) * ep;  // MWh of stored energy
      moved = std::min(moved, (at(turbineLimit, hmax) - at(turbine, hmax)) / et);
      if (hmin < hmax) {
        moved = std::min(moved, at(pumpLimit, hmin) * ep);
        for (int h = hmin; h < hmax; ++h) moved = std::min(moved, call.capacity - at(content, h));
      } else if (hmin > hmax) {
        moved = std::min(moved, at(turbineLimit, hmax) / et);
        for (int h = hmax; h < hmin; ++h) moved = std::min(moved, at(content, h));
      }
      if (moved != 0) changed = true;
      at(pump, hmin) += moved / ep;
      at(turbine, hmax) += moved * et;
      CaesStorageContent(call);
    } else if (at(maxima, hmax) != kTakenOutOfMaxima) {
      at(maxima, hmax) = kTakenOutOfMaxima;
      changed = true;
    }
    if (at(turbine, hmax) >= at(turbineLimit, hmax) && at(maxima, hmax) != kTakenOutOfMaxima) {
      at(maxima, hmax) = kTakenOutOfMaxima;
      changed = true;
    }
    if (at(pump, hmin) >= at(pumpLimit, hmin) && at(minima, hmin) != kTakenOutOfMinima) {
      at(minima, hmin) = kTakenOutOfMinima;
      changed = true;
    }
    finished = iteration + 1;
    // An iteration that changed nothing leaves every later iteration the same: the result of the
    // remaining ones is already there.
    if (!changed) {
      finished = iterations + 1;
      break;
    }
  }
  m.form.button("wait").Caption = IntToStr(finished);

  CaesStorageContent(call);
  m.form.label("StaticText24").Caption = FormatFixedWidth(2, call.storeSize, m.fmt);
  auto income = e.CaesIncomeHourly.Raw();
  auto cost = e.CaesCostHourly.Raw();
  for (std::size_t i = 0; i < price.size(); ++i) {
    income[i] = turbine[i] * price[i];
    cost[i] = pump[i] * price[i];
  }
}

}  // namespace zv::caes
