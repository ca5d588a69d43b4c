// The vehicles' charge given back in hours whose import lies beyond the transmission line, in the
// technical regulation and the market alike.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/LineTolerance.h"
#include "engine/core/Model.h"
#include "engine/core/StoreMargin.h"

namespace zv {

// The vehicles' batteries give up charge as far as they hold it in every later hour: later charging,
// discharge and driving stay as they were, and the battery holds less from the hour on. A charge of
// efficiency 0 stores nothing: all of it may go.
class VehicleChargeCut {
 public:
  explicit VehicleChargeCut(Model& m) : m_(m) { margin_.Prepare(m.engine.hourarray_v2g_storage); }

  // Takes back up to `over` MW of the charge of hour h; returns what it took.
  double Cut(int h, double over) {
    const double eff = m_.input.input_V2G_Eff_Charge;
    double& charge = m_.engine.hourarray_v2g_charge[h];
    if (!(charge > 0)) return 0;
    double cut = std::min(over, charge);
    if (eff > 0) cut = std::min(cut, margin_.Room(h) / eff);
    if (!(cut > 0)) return 0;
    charge -= cut;
    const double stored = eff > 0 ? cut * eff : 0.0;  // MWh the battery no longer takes
    margin_.Give(stored);
    stored_[static_cast<std::size_t>(h - 1)] = stored;
    any_ = true;
    return cut;
  }

  bool Any() const { return any_; }

  // The battery's content after the hours' cuts: each hour holds what every hour up to it gave up less.
  void LowerLaterContent() {
    auto& content = m_.engine.hourarray_v2g_storage;
    double less = 0;  // MWh
    for (int h = 1; h <= kHoursPerYear; ++h) {
      less += stored_[static_cast<std::size_t>(h - 1)];
      if (less > 0) content[h] -= less;
    }
  }

 private:
  Model& m_;
  StoreMargin margin_;
  std::array<double, kHoursPerYear> stored_{};  // MWh of content each hour's cut took out
  bool any_ = false;
};

// After the technical regulation of the vehicles and its dispatch: in every hour whose import lies beyond
// the line, the vehicles' charge (pre-loading for the driving ahead) gives way as far as the batteries
// hold it later. True where it took charge back; the dispatch and balance then follow.
bool KeepVehicleChargeWithinTheLine(Model& m);

}  // namespace zv
