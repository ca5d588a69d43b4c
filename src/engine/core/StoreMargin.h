// What a store that runs through the year may give up of the charge of an hour: lowering the charge of
// hour h lowers its content in every later hour by as much, unless the store gives as much less to the
// grid later. And the cut of such a charge, hour by hour, with the discharge and content that follow it.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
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

// MW more that the grid takes in hour `hour` from elsewhere without importing beyond the transmission line,
// where the store has already given up `released` MW of its discharge in that hour (a grid whose import
// of the hour already holds that gives it no further thought).
using GridRoom = std::function<double(int hour, double released)>;

// What the grid makes in hour `hour` in place of the `released` MW the store has just given up there.
using GridTakesOver = std::function<void(int hour, double released)>;

// The charge of a store (MW) given up hour by hour. A store that only keeps what it took (the household
// heat store) gives up as far as it holds the charge in every later hour: later charging and discharge stay
// as they were, and the store holds less from the hour on. A store that gives its content to the grid
// (`GivesToTheGrid`: the vehicles' batteries, the electricity stores, the hydro reservoir) keeps only the
// charge that its own later use needs (the vehicles' driving; an electricity store or the reservoir has none
// of its own): its next discharges to the grid after the hour fall by what it no longer holds, in the order
// of their hours and as far as the grid can take their place (within the line where a `GridRoom` bounds it;
// without one whatever the line, the grid making it as its `GridTakesOver` says); what they cannot account
// for comes out of what the store holds in every later hour. So it never runs below empty, and a store that
// sells again before it runs empty buys nothing beside an import beyond the line. `efficiency` turns the
// charge into content; a charge of efficiency 0 stores nothing, and with `zeroEfficiencyMayGo` all of it
// may go (else such a charge stays). Hours are cut in rising order.
class StoreChargeCut {
 public:
  StoreChargeCut(THourlySeries& charge, THourlySeries& content, double efficiency, bool zeroEfficiencyMayGo)
      : charge_(charge),
        content_(content),
        efficiency_(efficiency),
        zeroEfficiencyMayGo_(zeroEfficiencyMayGo) {
    margin_.Prepare(content);
  }

  // The store's discharge to the grid (MW), of which each MW takes `contentPerMw` MWh of content (1 over
  // the discharge efficiency; 0 or less: the discharge takes nothing of the content and cannot stand in).
  // `room` bounds what of each hour's discharge may go; without it all of it may, and `takeOver` is told
  // of each hour's release.
  void GivesToTheGrid(THourlySeries& discharge, double contentPerMw, GridRoom room,
                      GridTakesOver takeOver = {}) {
    if (!(contentPerMw > 0)) return;
    discharge_ = &discharge;
    contentPerMw_ = contentPerMw;
    room_ = std::move(room);
    takeOver_ = std::move(takeOver);
  }

  // Takes back up to `over` MW of the charge of hour h; returns what it took.
  double Cut(int h, double over) {
    double& charge = charge_[h];
    if (!(charge > 0)) return 0;
    if (!(efficiency_ > 0) && !zeroEfficiencyMayGo_) return 0;
    double cut = std::min(over, charge);
    if (efficiency_ > 0) {
      const double room = discharge_ != nullptr ? RoomWithTheGrid(h, cut * efficiency_) : margin_.Room(h);
      cut = std::min(cut, room / efficiency_);
    }
    if (!(cut > 0)) return 0;
    charge -= cut;
    const double stored = efficiency_ > 0 ? cut * efficiency_ : 0.0;  // MWh the store no longer takes
    if (discharge_ != nullptr) {
      Release(h, stored);
    } else {
      margin_.Give(stored);
    }
    change_[Index(h)] -= stored;
    any_ = true;
    return cut;
  }

  bool Any() const { return any_; }

  // The content after the hours' cuts and the discharge they gave up: each hour holds what every hour up to
  // it gave up less, and what the store gave the grid less up to it more.
  void LowerLaterContent() {
    double change = 0;  // MWh
    for (int h = 1; h <= kHoursPerYear; ++h) {
      change += change_[Index(h)];
      if (change != 0) content_[h] += change;
    }
  }

 private:
  static std::size_t Index(int h) { return static_cast<std::size_t>(h - 1); }

  // The change of the content up to the end of hour h - 1 (MWh), kept as the cuts move on through the year.
  double ChangeBefore(int h) {
    const std::size_t before = Index(h);  // hours before h
    if (before < changed_) {
      changed_ = 0;
      changeBefore_ = 0;
    }
    for (; changed_ < before; ++changed_) changeBefore_ += change_[changed_];
    return changeBefore_;
  }

  // MW of the discharge of hour t that may go: what the grid takes in its place within the line, or all of
  // it where no room bounds it.
  double Releasable(int t) const {
    const double discharge = (*discharge_)[t];
    if (!(discharge > 0)) return 0;
    if (!room_) return discharge;
    return std::min(discharge, std::max(room_(t, released_[Index(t)]), 0.0));
  }

  // MWh of the content of hour h that may go, up to `want`: the smallest, over the hours from h on, of the
  // content the hour holds and the discharge after h up to it that may go. The walk ends where that
  // discharge alone reaches `want` (the content never falls below empty) or the room is gone.
  double RoomWithTheGrid(int h, double want) {
    double change = ChangeBefore(h);
    double releasable = 0;  // MWh
    double least = std::numeric_limits<double>::infinity();
    for (int t = h; t <= kHoursPerYear; ++t) {
      change += change_[Index(t)];
      if (t > h) releasable += Releasable(t) * contentPerMw_;
      least = std::min(least, content_[t] + change + releasable);
      if (!(least > 0)) return 0;
      if (releasable >= want) break;
    }
    return least;
  }

  // The store gives `stored` MWh less to the grid, from the first discharge after hour h on; what those
  // discharges to the year's end cannot account for, the store holds less from h to the year's end.
  void Release(int h, double stored) {
    for (int t = h + 1; t <= kHoursPerYear && stored > 0; ++t) {
      const double released = std::min(Releasable(t), stored / contentPerMw_);  // MW
      if (!(released > 0)) continue;
      (*discharge_)[t] -= released;
      released_[Index(t)] += released;
      if (takeOver_) takeOver_(t, released);
      const double freed = std::min(released * contentPerMw_, stored);  // MWh
      change_[Index(t)] += freed;
      stored -= freed;
    }
  }

  THourlySeries& charge_;
  THourlySeries& content_;
  double efficiency_;
  bool zeroEfficiencyMayGo_;
  StoreMargin margin_;
  THourlySeries* discharge_ = nullptr;
  double contentPerMw_ = 0;
  GridRoom room_;
  GridTakesOver takeOver_;
  std::array<double, kHoursPerYear> change_{};    // MWh of content each hour's cut or release changed
  std::array<double, kHoursPerYear> released_{};  // MW of each hour's discharge given up
  std::size_t changed_ = 0;  // hours from the year's start whose change_ is in changeBefore_
  double changeBefore_ = 0;  // MWh
  bool any_ = false;
};

}  // namespace zv
