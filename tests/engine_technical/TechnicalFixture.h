// Small fixtures for the technical regulation steps: a fresh model in technical mode, and an
// independent statement of the hourly electricity balance and of a plain power-plant dispatch to check
// the steps against.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "binding/MainForm.h"
#include "engine/core/Model.h"

namespace zv::test {

inline std::unique_ptr<Model> MakeTechnicalModel() {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->input.Input_Button_Price = "No";
  m->input.input_keol_reg = "000000000";
  return m;
}

// The electricity that dispatchable production has to cover, hour h (MW).
inline double NetDemand(const EngineState& e, long h) {
  return e.hourarray_eldemand[h] + e.hourarray_eldemand_cooling[h] + e.hourarray_fixed_exp_imp[h] +
         e.hourarray_wish_export[h] - e.hourarray_wish_import[h] + e.hourarray_flexible_el[h] -
         e.hourarray_RES1[h] - e.hourarray_RES2[h] - e.hourarray_RES3[h] - e.hourarray_RES4to7[h] -
         e.hourarray_csp_el[h] - e.hourarray_hh_net_el[h] + e.hourarray_hh_h2_el[h] +
         e.hourarray_transport_h2_el[h] + e.hourarray_co2hydro_el[h] + e.hourarray_nh3hydro_el[h] +
         e.hourarray_freshwater_pump_el[h] + e.hourarray_desal_plant_el[h] - e.hourarray_brine_net_el[h];
}

// Consumption minus production of hour h, exchange excluded (MW): import when positive.
inline double BalanceNeed(const EngineState& e, long h) {
  return e.hourarray_hp_el[h] + NetDemand(e, h) + e.hourarray_eh2_heat[h] + e.hourarray_eh3_heat[h] +
         e.hourarray_pump_el[h] + e.hourarray_pump2_el[h] + e.hourarray_rock_in_el[h] +
         e.hourarray_hydro_pump[h] + e.hourarray_elt2_el[h] + e.hourarray_elt3_el[h] +
         e.hourarray_v2g_charge[h] - e.hourarray_v2g_discharge[h] - e.hourarray_cshp_el[h] -
         e.hourarray_chp_el[h] - e.hourarray_pp_el[h] - e.hourarray_pp2_el[h] - e.hourarray_hydro_el[h] -
         e.hourarray_nuclear_geo_el[h] - e.hourarray_turbine_el[h] - e.hourarray_turbine2_el[h];
}

// Import, export, critical and exportable excess from the series, as the balance defines them.
inline void TestBalance(Model& m) {
  auto& e = m.engine;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double b = BalanceNeed(e, h);
    e.hourarray_import[h] = b > 0 ? b : 0;
    e.hourarray_export[h] = b > 0 ? 0 : -b;
    const double flow = e.hourarray_export[h] + e.hourarray_wish_export[h] - e.hourarray_wish_import[h];
    e.hourarray_KEOL[h] = flow > m.input.input_max_imp_exp ? flow - m.input.input_max_imp_exp : 0;
    e.hourarray_EEOL[h] = e.hourarray_export[h] - e.hourarray_KEOL[h];
  }
}

// A plain dispatch of the condensing plants without price thresholds: the residual demand or the minimum
// load, raised to the stabilisation minimum, split into PP and PP2 beside CHP3 (technical mode: the
// run driver holds PP + PP2 in input_cap_pp_el).
inline void TestDispatch(Model& m) {
  auto& e = m.engine;
  const auto& in = m.input;
  const double s = in.input_stabilisation_share_min;
  const double sh[7] = {in.input_RES1_stab_share, in.input_RES2_stab_share, in.input_RES3_stab_share,
                        in.input_RES4_stab_share, in.input_RES5_stab_share, in.input_RES6_stab_share,
                        in.input_RES7_stab_share};
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double n = e.hourarray_hp_el[h] + NetDemand(e, h) + e.hourarray_pump_el[h] +
                     e.hourarray_pump2_el[h] + e.hourarray_rock_in_el[h] + e.hourarray_elt2_el[h] +
                     e.hourarray_elt3_el[h] - e.hourarray_hydro_el_net[h] - e.hourarray_nuclear_geo_el[h] +
                     e.hourarray_v2g_charge[h] - e.hourarray_v2g_discharge[h] - e.hourarray_cshp_el[h] -
                     e.hourarray_chp_el[h] - e.hourarray_turbine_el[h] - e.hourarray_turbine2_el[h];
    double pp = std::max(n, in.input_pp_cap_minimum);
    const double hh = e.hourarray_hh_h2chp_el[h] + e.hourarray_hh_ngaschp_el[h] + e.hourarray_hh_biochp_el[h];
    const double w = e.hourarray_waste_el_gr1[h] + e.hourarray_waste_el_gr2[h] + e.hourarray_waste_el_gr3[h];
    const double res[7] = {e.hourarray_RES1[h], e.hourarray_RES2[h], e.hourarray_RES3[h], e.hourarray_RES4[h],
                           e.hourarray_RES5[h], e.hourarray_RES6[h], e.hourarray_RES7[h]};
    double stabRes = e.hourarray_csp_el[h] * in.input_CSP_stab_share;
    for (int i = 0; i < 7; ++i) stabRes += res[i] * sh[i];
    double pmin = in.input_cap_pp_el;
    if (s != 1) {
      pmin =
          (s * (e.hourarray_RES1[h] + e.hourarray_RES2[h] + e.hourarray_RES3[h] + e.hourarray_RES4to7[h] +
                e.hourarray_csp_el[h] + e.hourarray_v2g_discharge[h] + hh + e.hourarray_chp_el[h] +
                e.hourarray_cshp_el[h] + e.hourarray_hydro_el[h] + e.hourarray_turbine_el[h] +
                e.hourarray_turbine2_el[h] + e.hourarray_nuclear_geo_el[h]) -
           e.hourarray_chp2_el[h] * m.engine.StabilisationShareChp2 - w * in.input_stabilisation_share_waste -
           e.hourarray_v2g_charge_cap[h] * in.input_stabilisation_share_V2G -
           in.input_max_imp_exp * in.input_stabilisation_share_TransmissionLine - e.hourarray_chp3_el[h] -
           e.hourarray_hydro_el[h] - e.hourarray_turbine_el[h] - e.hourarray_turbine2_el[h] -
           e.hourarray_nuclear_geo_el[h] - stabRes) /
          (1 - s);
    }
    pp = std::max(pp, pmin);
    const double x = std::max(in.input_cap_pp_el - e.hourarray_chp3_el[h] - in.input_cap_pp2_el, 0.0);
    e.hourarray_pp2_el[h] = std::clamp(pp - x, 0.0, in.input_cap_pp2_el);
    e.hourarray_pp_el[h] = std::min(pp, x);
  }
}

inline void TestSumRes4To7(Model& m) {
  auto& e = m.engine;
  for (long h = 1; h <= kHoursPerYear; ++h)
    e.hourarray_RES4to7[h] =
        e.hourarray_RES4[h] + e.hourarray_RES5[h] + e.hourarray_RES6[h] + e.hourarray_RES7[h];
}

// What the balance sees after a critical-excess measure: the renewable sum and the exchange.
inline void AfterMeasure(Model& m) {
  TestSumRes4To7(m);
  TestBalance(m);
}

// Dispatch and balance, as the run driver runs them after every regulation step.
inline void Rebalance(Model& m) {
  TestDispatch(m);
  TestBalance(m);
}

// Every hour: import - export equals consumption minus production, and the sums that the balance reads
// agree with their parts.
inline void ExpectBalanceClosed(const Model& m, const char* where) {
  const auto& e = m.engine;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    ASSERT_NEAR(e.hourarray_import[h] - e.hourarray_export[h], BalanceNeed(e, h), 1e-6)
        << where << ", hour " << h;
    ASSERT_NEAR(e.hourarray_chp_el[h], e.hourarray_chp2_el[h] + e.hourarray_chp3_el[h], 1e-9) << where << h;
    ASSERT_NEAR(e.hourarray_hp_el[h], e.hourarray_hp2_el[h] + e.hourarray_hp3_el[h], 1e-9) << where << h;
    ASSERT_NEAR(e.hourarray_eh_heat[h], e.hourarray_eh2_heat[h] + e.hourarray_eh3_heat[h], 1e-9)
        << where << h;
    ASSERT_NEAR(e.hourarray_RES4to7[h],
                e.hourarray_RES4[h] + e.hourarray_RES5[h] + e.hourarray_RES6[h] + e.hourarray_RES7[h], 1e-9)
        << where << h;
    ASSERT_NEAR(e.hourarray_nuclear_geo_el[h], e.hourarray_nuclear_el[h] + e.hourarray_geothermal_el[h], 1e-9)
        << where << h;
    ASSERT_GE(e.hourarray_pp_el[h], 0) << where << ", hour " << h;
    ASSERT_GE(e.hourarray_pp2_el[h], 0) << where << ", hour " << h;
  }
}

// A series with value `a` in hours where (h - 1) / period is even and `b` elsewhere.
inline void Alternate(THourlySeries& series, double a, double b, long period) {
  for (long h = 1; h <= kHoursPerYear; ++h) series[h] = ((h - 1) / period) % 2 == 0 ? a : b;
}

inline double SumOf(const THourlySeries& series) {
  double sum = 0;
  for (double v : series.Raw()) sum += v;
  return sum;
}

}  // namespace zv::test
