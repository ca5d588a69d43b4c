// What a store that runs through the year may give up of the charge of an hour without changing any later
// hour: lowering the charge of hour h lowers its content in every later hour by as much. And the cut of
// such a charge, hour by hour, with the content that follows it.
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

// The charge of a store (MW) given up hour by hour as far as the store holds it in every later hour: later
// charging and discharge stay as they were, and the store holds less from the hour on. `efficiency` turns
// the charge into content; a charge of efficiency 0 stores nothing, and with `zeroEfficiencyMayGo` all of
// it may go (else such a charge stays).
class StoreChargeCut {
 public:
  StoreChargeCut(THourlySeries& charge, THourlySeries& content, double efficiency, bool zeroEfficiencyMayGo)
      : charge_(charge),
        content_(content),
        efficiency_(efficiency),
        zeroEfficiencyMayGo_(zeroEfficiencyMayGo) {
    margin_.Prepare(content);
  }

  // Takes back up to `over` MW of the charge of hour h; returns what it took.
  double Cut(int h, double over) {
    double& charge = charge_[h];
    if (!(charge > 0)) return 0;
    if (!(efficiency_ > 0) && !zeroEfficiencyMayGo_) return 0;
    double cut = std::min(over, charge);
    if (efficiency_ > 0) cut = std::min(cut, margin_.Room(h) / efficiency_);
    if (!(cut > 0)) return 0;
    charge -= cut;
    const double stored = efficiency_ > 0 ? cut * efficiency_ : 0.0;  // MWh the store no longer takes
    margin_.Give(stored);
    stored_[static_cast<std::size_t>(h - 1)] = stored;
    any_ = true;
    return cut;
  }

  bool Any() const { return any_; }

  // The content after the hours' cuts: each hour holds what every hour up to it gave up less.
  void LowerLaterContent() {
    double less = 0;  // MWh
    for (int h = 1; h <= kHoursPerYear; ++h) {
      less += stored_[static_cast<std::size_t>(h - 1)];
      if (less > 0) content_[h] -= less;
    }
  }

 private:
  THourlySeries& charge_;
  THourlySeries& content_;
  double efficiency_;
  bool zeroEfficiencyMayGo_;
  StoreMargin margin_;
  std::array<double, kHoursPerYear> stored_{};  // MWh of content each hour's cut took out
  bool any_ = false;
};

}  // namespace zv
