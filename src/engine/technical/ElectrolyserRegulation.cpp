// Electrolysers of district-heating groups 2 and 3 in the technical simulation: they run on critical
// excess, and their heat covers heat missing in the group, then replaces boilers, CHP and heat pumps of
// the group in that order.
#include <algorithm>
#include <utility>

#include "engine/core/CoreSteps.h"
#include "engine/core/EnteredChpRatio.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StabilisationTerms.h"
#include "engine/heat/HeatMissing.h"
#include "engine/technical/TechnicalSteps.h"

namespace zv {

namespace {

struct ElectrolyserGroup {
  int group;
  double cap;      // MW electricity
  double effFuel;  // fuel per unit of electricity
  double eT;       // heat per unit of electricity
  double chpEl, chpTh, cop;
  EnteredChpRatio chpRatio;  // where the CHP thermal capacity is entered by hand
  THourlySeries& eltEl;
  THourlySeries& eltHeat;
  THourlySeries& eltFuel;
  THourlySeries& boiler;
  THourlySeries& heatMissing;
  THourlySeries& chpHeat;
  THourlySeries& chpElSeries;
  THourlySeries& hpHeat;
  THourlySeries& hpEl;
  TSeriesStatistics& eltElStat;
  TSeriesStatistics& eltHeatStat;
  TSeriesStatistics& chpHeatStat;
  TSeriesStatistics& hpHeatStat;
  TSeriesStatistics& boilerStat;
};

// Heat of CHP3 that stabilisation (or the CHP3 minimum) keeps, MW heat.
double Chp3HeatFloor(const Model& m, const StabilisationInputs& st, long h) {
  const auto& in = m.input;
  const auto& e = m.engine;
  if (in.input_eff_chp3_el == 0) return 0;
  const EnteredChpRatio ratio = EnteredChpRatioOf(m, 3);
  const double b = st.s * (RenewableProduction(e, h) + e.hourarray_chp_el[h] + e.hourarray_cshp_el[h] +
                           e.hourarray_hydro_el[h] + e.hourarray_nuclear_geo_el[h]) -
                   StabilisingRenewables(e, st, h) - (1 - st.s) * e.hourarray_pp_el[h] -
                   e.hourarray_hydro_el[h] - e.hourarray_nuclear_geo_el[h] - e.hourarray_chp2_el[h] * st.c2 -
                   e.hourarray_v2g_charge_cap[h] * st.shV - st.M * st.shL - WasteElectricity(e, h) * st.shW;
  if (ratio.entered) return std::max(b, in.input_chpgr3_cap_minimum) * ratio.heatPerEl;
  return in.input_eff_chp3_th * std::max(b, in.input_chpgr3_cap_minimum) / in.input_eff_chp3_el;
}

// Whether a group's electrolyser runs at all; without it the regulation writes nothing.
bool ElectrolyserRuns(double cap, double effFuel) {
  return cap > 0 && effFuel > 0;
}

void RegulateElectrolyser(Model& m, const ElectrolyserGroup& g) {
  auto& e = m.engine;
  if (!ElectrolyserRuns(g.cap, g.effFuel)) return;
  const StabilisationInputs st(m);
  const double eT = g.eT;
  // Electrolyser electricity that one unit of critical excess buys when its heat replaces CHP heat
  // (b) or heat-pump heat (a).
  double b = 1;
  if (g.chpEl != 0 && eT != 0)
    b = (g.chpRatio.entered ? g.chpRatio.heatPerEl / eT : g.chpTh / (g.chpEl * eT)) + 1;
  const double a = eT != 0 ? (g.cop == eT ? 1 : g.cop / eT - 1) : 1;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    double k = e.hourarray_KEOL[h];
    if (eT == 0) {
      g.eltEl[h] = k > 0 ? std::min(k, g.cap) : 0;
      g.eltHeat[h] = 0;
      k -= g.eltEl[h];
      g.eltFuel[h] = g.eltEl[h] * g.effFuel;
      e.hourarray_KEOL[h] = k;
      continue;
    }
    double heat = 0;
    g.eltEl[h] = 0;
    // 1. Boilers, and first the heat missing beside them.
    double missing = std::as_const(g.heatMissing)[h];
    const double boilerHeat = BoilerHeatToTakeOver(g.boiler[h], missing);
    if (boilerHeat > 0 && k > 0) {
      const double A = std::min(boilerHeat, eT * std::min(k, g.cap));
      TakeOverBoilerHeat(A, g.boiler[h], missing);
      if (missing != std::as_const(g.heatMissing)[h]) g.heatMissing[h] = missing;
      heat = A;
      g.eltEl[h] = A / eT;
      k -= A / eT;
    }
    // 2. CHP, down to the group-3 stabilisation floor. A plant without heat efficiency makes no heat to
    // replace.
    const double floor = g.group == 3 ? Chp3HeatFloor(m, st, h) : 0.0;
    if (g.chpTh != 0 && g.chpHeat[h] > floor && k > 0) {
      const double A = std::min(eT * std::min(g.cap - g.eltEl[h], k / b), g.chpHeat[h] - floor);
      g.chpHeat[h] -= A;
      g.chpElSeries[h] =
          g.chpRatio.entered ? g.chpHeat[h] * g.chpRatio.elPerHeat : g.chpHeat[h] / g.chpTh * g.chpEl;
      e.hourarray_chp_el[h] = e.hourarray_chp2_el[h] + e.hourarray_chp3_el[h];
      heat += A;
      g.eltEl[h] = heat / eT;
      k -= A / eT;
    }
    // 3. Heat pumps. A group without heat pumps (COP 0) has no heat-pump heat to replace.
    if (g.cop != 0 && g.hpHeat[h] > 0 && k > 0) {
      const double A = std::min(g.hpHeat[h], eT * std::min(g.cap - g.eltEl[h], k / a));
      g.hpHeat[h] -= A;
      g.hpEl[h] = g.hpHeat[h] / g.cop;
      e.hourarray_hp_el[h] = e.hourarray_hp2_el[h] + e.hourarray_hp3_el[h];
      heat += A;
      g.eltEl[h] = heat / eT;
      k -= A / eT;
    }
    // 4. Fuel only.
    if (k > 0) {
      const double A = std::min(k, g.cap - g.eltEl[h]);
      g.eltEl[h] += A;
      k -= A;
    }
    g.eltHeat[h] = heat;
    g.eltFuel[h] = g.eltEl[h] * g.effFuel;
    e.hourarray_KEOL[h] = k;
  }
  CalcMonthlyStatisticsOf<8>({&e.hourarray_KEOL, &g.eltEl, &g.eltHeat, &g.chpHeat, &g.hpHeat,
                              &e.hourarray_chp_el, &e.hourarray_hp_el, &g.boiler},
                             {&e.stat_KEOL, &g.eltElStat, &g.eltHeatStat, &g.chpHeatStat, &g.hpHeatStat,
                              &e.stat_chp_el, &e.stat_hp_el, &g.boilerStat});
}

}  // namespace

void RegulateElectrolyserGroup2(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  RegulateElectrolyser(m, {2,
                           in.input_cap_elt2_el,
                           in.input_eff_elt2_fuel,
                           in.input_eff_elt2_th,
                           in.input_eff_chp2_el,
                           in.input_eff_chp2_th,
                           in.input_eff_hp2_cop,
                           EnteredChpRatioOf(m, 2),
                           e.hourarray_elt2_el,
                           e.hourarray_elt2_heat,
                           e.hourarray_elt2_fuel,
                           e.hourarray_boiler2_heat,
                           e.HeatMissingGr2,
                           e.hourarray_chp2_heat,
                           e.hourarray_chp2_el,
                           e.hourarray_hp2_heat,
                           e.hourarray_hp2_el,
                           e.stat_elt2_el,
                           e.stat_elt2_heat,
                           e.stat_chp2_heat,
                           e.stat_hp2_heat,
                           e.stat_boiler2_heat});
  CalcExchangeAndExcess(m);
}

// The balance that ends the step reads only series a dispatch and balance do not write (the net demand
// that the dispatch writes is that of the same terms), and it writes what the last one wrote: with the
// state unchanged since, it gives the same bits again.
void RegulateElectrolyserGroup2AfterBalance(Model& m) {
  if (ElectrolyserRuns(m.input.input_cap_elt2_el, m.input.input_eff_elt2_fuel)) RegulateElectrolyserGroup2(m);
}

void RegulateElectrolyserGroup3(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  RegulateElectrolyser(m, {3,
                           in.input_cap_elt3_el,
                           in.input_eff_elt3_fuel,
                           in.input_eff_elt3_th,
                           in.input_eff_chp3_el,
                           in.input_eff_chp3_th,
                           in.input_eff_hp3_cop,
                           EnteredChpRatioOf(m, 3),
                           e.hourarray_elt3_el,
                           e.hourarray_elt3_heat,
                           e.hourarray_elt3_fuel,
                           e.hourarray_boiler3_heat,
                           e.HeatMissingGr3,
                           e.hourarray_chp3_heat,
                           e.hourarray_chp3_el,
                           e.hourarray_hp3_heat,
                           e.hourarray_hp3_el,
                           e.stat_elt3_el,
                           e.stat_elt3_heat,
                           e.stat_chp3_heat,
                           e.stat_hp3_heat,
                           e.stat_boiler3_heat});
  CalcExchangeAndExcess(m);
}

}  // namespace zv
