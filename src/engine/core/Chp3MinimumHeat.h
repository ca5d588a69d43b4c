// The heat of CHP3's minimum production, which the plants make in every hour whatever group 3 lacks.
#pragma once

#include <algorithm>

#include "engine/core/EnteredChpRatio.h"
#include "engine/core/Model.h"

namespace zv {

// MW of heat the CHP3 minimum (`input_chpgr3_cap_minimum`, MW of electricity) makes in every hour, for a
// group with CHP3 plants (an electric efficiency of 0 means none). The technical regulation converts
// with the plants' thermal capacity over their electric capacity and makes at most the thermal capacity;
// the market converts as its dispatch does (MarketChpConversion) and makes the minimum only as far as
// there are plants that run.
inline double Chp3MinimumHeat(const Model& m, bool market) {
  const auto& in = m.input;
  if (in.input_eff_chp3_el == 0) return 0;
  if (market) {
    const ChpConversion conversion = MarketChpConversion(m, 3);
    if (!conversion.runs) return 0;
    const double plants = std::max(in.input_cap_chp3_el, 0.0);  // MW electricity
    const double minimum = in.input_chpgr3_cap_minimum > plants ? plants : in.input_chpgr3_cap_minimum;
    return conversion.HeatOf(minimum);
  }
  if (in.input_cap_chp3_el == 0) return 0;
  const double thermal = m.derived.ThermalCapChp3;  // MW heat
  return std::min(in.input_chpgr3_cap_minimum * thermal / in.input_cap_chp3_el, thermal);
}

}  // namespace zv
