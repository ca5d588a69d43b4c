// The repeated-year rule of the stores that simulate their year more than once to settle their start
// content (solar thermal store, hydro reservoir, CSP store).
#pragma once

#include <bit>
#include <cstdint>

namespace zv {

// A year of a store is a function of its starting content alone: one that ends with exactly the bits it
// began with would be repeated hour for hour by the next, so the next need not run.
inline bool EndsWhereItStarted(double endContent, double startContent) {
  return std::bit_cast<std::uint64_t>(endContent) == std::bit_cast<std::uint64_t>(startContent);
}

}  // namespace zv
