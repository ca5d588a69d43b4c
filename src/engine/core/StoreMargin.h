// What a store that runs through the year may give up of the charge of an hour without changing any later
// hour: lowering the charge of hour h lowers its content in every later hour by as much.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

#include "engine/core/Model.h"

namespace zv {

// A unit whose consumption fills a store that runs through the year (MWh of content): it may give up, at
// most, the smallest content the hours from h to the year's end hold, less what earlier hours gave up
// already, so the store never runs below empty and its later operation stays as it was.
class StoreMargin {
 public:
  // `content`: after each hour, as the store's step left it.
  void Prepare(const THourlySeries& content) {
    double least = std::numeric_limits<double>::infinity();
    for (int h = kHoursPerYear; h >= 1; --h) {
      least = std::min(least, content[h]);
      laterLeast_[static_cast<std::size_t>(h - 1)] = least;
    }
    given_ = 0;
  }
  double Room(int h) const { return std::max(laterLeast_[static_cast<std::size_t>(h - 1)] - given_, 0.0); }
  void Give(double amount) { given_ += amount; }

 private:
  std::array<double, kHoursPerYear> laterLeast_{};
  double given_ = 0;  // MWh taken out of the store by the hours before
};

}  // namespace zv
