// The heat per unit of electricity of a district-heating group's CHP plants where their thermal capacity
// is entered by hand: for the steps of the technical regulation that convert CHP heat and electricity, and
// the conversion of the market's CHP dispatch.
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

// The electric capacity of a group's CHP plants as the data set holds it (MW): group 3's with its
// minimum production, which the market takes out of the capacity while its passes run.
inline double ChpElectricCapacityEntered(const Model& m, int group) {
  const auto& in = m.input;
  if (group == 2) return in.input_cap_chp2_el;
  return m.engine.Chp3MinimumTaken ? m.engine.Chp3CapacityBeforeMinimum : in.input_cap_chp3_el;
}

// How the market converts the electricity of a group's CHP plants to heat and back: heat = electricity x
// th / el. Where the thermal capacity is entered by hand ("Manual"), th / el is that capacity over the
// electric capacity, as the technical regulation converts, so the plants make at most the heat entered in
// every hour; otherwise th / el are the thermal and electric efficiencies (the same ratio with "Auto").
// Plants with an efficiency of 0 convert by their efficiencies: they make no heat and keep their
// electricity. Plants whose entered thermal capacity is 0 can make no heat, and so no electricity either.
struct ChpConversion {
  double th = 0, el = 0;
  bool runs = true;  // false: a thermal capacity of 0 entered for plants that make heat

  bool MakesHeat() const { return th != 0 && el != 0; }
  double HeatOf(double electricity) const { return electricity * th / el; }  // MW heat
  double ElectricityOf(double heat) const { return heat * el / th; }         // MW electricity
};

inline ChpConversion MarketChpConversion(const Model& m, int group) {
  const auto& in = m.input;
  const double effEl = group == 2 ? in.input_eff_chp2_el : in.input_eff_chp3_el;
  const double effTh = group == 2 ? in.input_eff_chp2_th : in.input_eff_chp3_th;
  const double capEl = ChpElectricCapacityEntered(m, group);  // MW electricity
  if (in.Input_chp_thermal_cap_button == "Auto" || effEl == 0 || effTh == 0 || capEl == 0)
    return {effTh, effEl, true};
  const double thermal = group == 2 ? m.derived.ThermalCapChp2 : m.derived.ThermalCapChp3;  // MW heat
  return {thermal, capEl, thermal != 0};
}

}  // namespace zv
