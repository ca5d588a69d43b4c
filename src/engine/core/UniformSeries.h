// Series that hold one value in every hour: the test that finds them and the shortcut for hour loops
// whose every hour repeats the first.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "dataset/ZorvaUtils.h"

namespace zv {

inline bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Every hour holds exactly the bits of the first.
inline bool SameInEveryHour(const THourlySeries& series) {
  const auto values = series.Raw();
  const std::uint64_t first = std::bit_cast<std::uint64_t>(values[0]);
  std::uint64_t differing = 0;
  for (double value : values) differing |= std::bit_cast<std::uint64_t>(value) ^ first;
  return differing == 0;
}

// For an hour loop whose inputs are the same in every hour, each hour applies one function to the
// loop's carried state (a store's content, ...): runs the first hour, `hour(0)`, and tells whether it
// left every part of `state` exactly as it found it. Then every later hour repeats the first one, and
// the caller gives all hours the first hour's values; otherwise the state is put back for the loop.
template <class Hour, class... State>
bool FirstHourRepeats(Hour hour, State&... state) {
  const std::array<double, sizeof...(State)> start{state...};
  hour(0);
  std::size_t k = 0;
  const bool repeats = (SameBits(state, start[k++]) && ...);
  if (!repeats) {
    k = 0;
    ((state = start[k++]), ...);
  }
  return repeats;
}

}  // namespace zv
