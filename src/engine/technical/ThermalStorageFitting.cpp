// Fitting the content curve of the weekly thermal-storage strategy into the storage size.
#include <algorithm>
#include <array>
#include <memory>

#include "dataset/Errors.h"
#include "engine/technical/ThermalStorage.h"

namespace zv {

namespace {

constexpr double kFittingSteps = 2000;  // the step is a 2000th of the curve's range
// Band numbers run from 1 to 2001 (a value on the far edge); beyond them every hour is in.
constexpr long kBands = 2 * static_cast<long>(kFittingSteps) + 8;
// Both edges together move about 2 x 2000 steps at most.
constexpr long kMaxRounds = 10 * static_cast<long>(kFittingSteps);

[[noreturn]] void ThrowNotFitted() {
  throw ZorvaError("Thermal storage: the content curve could not be fitted into the storage");
}

// The first step k >= 1 with `inside(k)`, searched from an estimate. The estimate is never negative
// (a NaN one starts at step 1), so truncating it is its floor; the searches make any start exact.
template <class Inside>
long FirstStep(double estimate, Inside inside) {
  const double start = estimate > 0 ? std::min(estimate, static_cast<double>(kBands)) : 0.0;
  long k = std::clamp(static_cast<long>(start) + 1, 1L, kBands - 1);
  while (k < kBands - 1 && !inside(k)) ++k;
  while (k > 1 && inside(k - 1)) --k;
  return k;
}

}  // namespace

void FitContentRangeStepByStep(THourlySeries& curve, double cap) {
  auto c = curve.Raw();
  const double mx = *std::max_element(c.begin(), c.end());
  const double mn = *std::min_element(c.begin(), c.end());
  if (!(cap < mx - mn)) return;
  const double d = (mx - mn) / kFittingSteps;
  double A = 0, B = 0;
  long i = 1, j = 1, rounds = 0;
  while (cap < (mx - mn) - static_cast<double>(i - 1 + j - 1) * d) {
    if (++rounds > kMaxRounds) ThrowNotFitted();
    const double top = mx - static_cast<double>(i) * d;
    for (double& v : c) {
      if (v > top) {
        v -= d;
        A += d;
      }
    }
    while (A > B) {
      if (++rounds > kMaxRounds) ThrowNotFitted();
      const double bottom = mn + static_cast<double>(j) * d;
      for (double& v : c) {
        if (v < bottom) {
          v += d;
          B += d;
        }
      }
      ++j;
    }
    ++i;
  }
}

// An hour that first comes down in step k0 comes down in every later step too (it stays just above the
// falling top line), so after step i it has come down i - k0 + 1 times; the same holds at the bottom.
// The number of hours that move in a step is therefore the count of hours whose first step is at most
// that one. While the two edges stay apart by more than a step no hour moves both ways; otherwise the
// hours are walked step by step.
void FitContentRange(THourlySeries& curve, double cap) {
  // The extremes as the step-by-step fitting finds them (the first largest and smallest hour), in one pass
  // of two lanes at a time.
  const auto [mx, mn] = ExtremesOfHours(curve);
  auto c = curve.Raw();
  if (!(cap < mx - mn)) return;
  const double d = (mx - mn) / kFittingSteps;
  // The first steps of every hour, found once for the counts and the final moves.
  // Every element is written before it is read: no need to clear them first.
  const auto downStep = std::make_unique_for_overwrite<int[]>(c.size());
  const auto upStep = std::make_unique_for_overwrite<int[]>(c.size());
  std::array<long, kBands> firstDown{}, firstUp{};
  for (std::size_t h = 0; h < c.size(); ++h) {
    const double v = c[h];
    downStep[h] = static_cast<int>(
        FirstStep((mx - v) / d, [&](long k) { return v > mx - static_cast<double>(k) * d; }));
    upStep[h] = static_cast<int>(
        FirstStep((v - mn) / d, [&](long k) { return v < mn + static_cast<double>(k) * d; }));
    ++firstDown[static_cast<std::size_t>(downStep[h])];
    ++firstUp[static_cast<std::size_t>(upStep[h])];
  }
  double A = 0, B = 0;
  long i = 1, j = 1, rounds = 0, down = 0, up = 0;
  auto countAt = [](const std::array<long, kBands>& bands, long k) {
    return k < kBands ? bands[static_cast<std::size_t>(k)] : 0L;
  };
  while (cap < (mx - mn) - static_cast<double>(i - 1 + j - 1) * d) {
    if (++rounds > kMaxRounds) ThrowNotFitted();
    down += countAt(firstDown, i);
    A += d * static_cast<double>(down);
    while (A > B) {
      if (++rounds > kMaxRounds) ThrowNotFitted();
      up += countAt(firstUp, j);
      B += d * static_cast<double>(up);
      ++j;
    }
    ++i;
  }
  const long lastDown = i - 1, lastUp = j - 1;
  if (lastDown == 0 && lastUp == 0) return;
  // The lowest line an hour came down to and the highest it went up to must stay a step apart.
  if (!(mx - static_cast<double>(lastDown + 1) * d > mn + static_cast<double>(lastUp + 1) * d)) {
    FitContentRangeStepByStep(curve, cap);
    return;
  }
  for (std::size_t h = 0; h < c.size(); ++h) {
    double& v = c[h];
    const long k0 = downStep[h], j0 = upStep[h];
    if (k0 <= lastDown) {
      v -= static_cast<double>(lastDown - k0 + 1) * d;
    } else if (j0 <= lastUp) {
      v += static_cast<double>(lastUp - j0 + 1) * d;
    }
  }
}

}  // namespace zv
