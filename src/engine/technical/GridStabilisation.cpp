// Grid stabilisation: the hourly share of stabilising production against the requirement, and its
// enforcement on the condensing power plants in the market-economic simulation.
#include <algorithm>

#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StabilisationTerms.h"
#include "engine/technical/TechnicalSteps.h"

namespace zv {

void CalcGridStabilisationShare(Model& m) {
  auto& e = m.engine;
  const StabilisationInputs st(m);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double pp = e.hourarray_pp_el[h] + e.hourarray_pp2_el[h];
    const double required = st.s * (ShareProductionWithoutCondensing(e, h) + pp);
    const double stabilising = ShareStabilisingWithoutCondensing(e, st, h) + pp;
    e.hourarray_stabilisation_share[h] = required != 0 ? 100 * stabilising / required : 100;
  }
  CalcMonthlyStatistics(e.hourarray_stabilisation_share, e.stat_stabilisation_share);
}

// The rise of PP is the one that brings the share to exactly 100 %: it counts the same production as
// the share (V2G discharge, PP2), so an hour below the requirement is lifted to it where the capacity
// allows, and no further.
void EnforceGridStabilisationMarket(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const StabilisationInputs st(m);
  CalcGridStabilisationShare(m);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    if (!(e.hourarray_stabilisation_share[h] < 100)) continue;
    double& pp = e.hourarray_pp_el[h];
    double& pp2 = e.hourarray_pp2_el[h];
    const double production = ShareProductionWithoutCondensing(e, h) + pp + pp2;
    const double stabilising = ShareStabilisingWithoutCondensing(e, st, h) + pp + pp2;
    const double delta = st.AllStabilising() ? in.input_cap_pp_el + in.input_cap_pp2_el
                                             : (st.s * production - stabilising) / (1 - st.s);
    e.PowerPlantsAsked[h] = std::max(pp + delta, 0.0) + pp2;
    const CondensingOutput split = SplitCondensingOutput(pp + delta, pp2, CondensingRoomBesideChp3(m, h));
    pp = std::max(split.pp, 0.0);
    pp2 = std::max(split.pp2, 0.0);
  }
  CalcMonthlyStatisticsOf({{e.hourarray_pp_el, e.stat_pp_el}, {e.hourarray_pp2_el, e.stat_pp2_el}});
  CalcExchangeAndExcess(m);
}

}  // namespace zv
