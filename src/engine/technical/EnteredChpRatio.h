// The heat per unit of electricity of a district-heating group's CHP plants where their thermal capacity
// is entered by hand, for the steps of the technical regulation that convert CHP heat and electricity.
#pragma once

#include "engine/core/Model.h"

namespace zv {

// The initial production, the electricity of the CHP plants, the balance regulation and the critical-
// excess measures take the plants' heat per unit of electricity as their thermal capacity over their
// electric capacity. A capacity derived from the efficiencies ("Auto") makes that the efficiencies'
// ratio, which the other steps convert with. A capacity entered by hand ("Manual") sets a ratio of its
// own: every step takes it then, or a heat store counts on CHP heat the plants do not make.
struct EnteredChpRatio {
  bool entered = false;  // a thermal capacity entered by hand, for plants that make heat
  double heatPerEl = 0;  // MW heat per MW electricity
  double elPerHeat = 0;  // MW electricity per MW heat
};

inline EnteredChpRatio EnteredChpRatioOf(const Model& m, int group) {
  const auto& in = m.input;
  const double capEl = group == 2 ? in.input_cap_chp2_el : in.input_cap_chp3_el;            // MW electricity
  const double thermal = group == 2 ? m.derived.ThermalCapChp2 : m.derived.ThermalCapChp3;  // MW heat
  EnteredChpRatio r;
  r.entered = in.Input_chp_thermal_cap_button != "Auto" && capEl != 0 && thermal != 0;
  if (r.entered) {
    r.heatPerEl = thermal / capEl;
    r.elPerHeat = capEl / thermal;
  }
  return r;
}

}  // namespace zv
