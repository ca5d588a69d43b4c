// CHP and heat-pump regulation for the electricity balance (technical strategies 2 and 3): in hours in
// which inflexible production exceeds demand, CHP heat moves to heat pumps, then to boilers, while the
// expected price stays within each group's threshold.
#include <algorithm>

#include "engine/core/SeriesStatistics.h"
#include "engine/core/StabilisationTerms.h"
#include "engine/technical/TechnicalSteps.h"

namespace zv {

namespace {

// Electricity a group's CHP gives up per MW when its heat moves to the group's heat pumps, and the
// heat-pump electricity that takes it over; 0 when the group has no such move.
struct ShiftFactors {
  double k = 0;         // surplus removed per MW of CHP electricity taken off
  double hpPerChp = 0;  // heat-pump electricity per MW of CHP electricity taken off
};

ShiftFactors Factors(double chpCap, double chpThermal, double hpCap, double hpThermal) {
  ShiftFactors f;
  if (chpCap != 0 && hpThermal != 0) {
    f.hpPerChp = (chpThermal / chpCap) * (hpCap / hpThermal);
    f.k = 1 + f.hpPerChp;
  }
  return f;
}

// The CHP3 floor of strategy 2: what CHP3 must produce to keep the stabilisation share before the
// power plants are dispatched, at most the CHP3 output; with all production stabilising, CHP3 keeps
// its output.
double Chp3Floor(const Model& m, const StabilisationInputs& st, long h) {
  const auto& e = m.engine;
  const double chp3 = e.hourarray_chp3_el[h];
  if (st.AllStabilising()) return chp3;
  const double prod = RenewableProduction(e, h) + e.hourarray_chp2_el[h] + e.hourarray_cshp_el[h] +
                      e.hourarray_hydro_el[h] + e.hourarray_nuclear_geo_el[h];
  const double stab = StabilisingRenewables(e, st, h) + e.hourarray_hydro_el[h] +
                      e.hourarray_nuclear_geo_el[h] + PartlyStabilising(e, st, h);
  return std::min((st.s * prod - stab) / (1 - st.s), chp3);
}

double ExpectedPrice(const Model& m, long h, double N, double T) {
  const auto& in = m.input;
  const double P = m.engine.hourarray_exmarket_price[h];
  const double fac = in.input_import_bottleneck_addprice_factor;
  return fac != 0 ? P - P / fac * in.input_depend_fac * (N - T) : P;
}

// Gives up the group with the lower threshold first (group 2 when equal) while the expected price is
// above its threshold. `kept2` and `kept3` are what each group alone would move.
void ThresholdTest(const Model& m, long h, double N, double X, double threshold2, double threshold3,
                   double total, double kept2, double kept3, double& a2, double& a3) {
  if (threshold2 > threshold3) {
    if (ExpectedPrice(m, h, N, total) > threshold3) {
      a3 = 0;
      if (ExpectedPrice(m, h, N, std::min(kept2, X)) > threshold2) a2 = 0;
    }
  } else if (ExpectedPrice(m, h, N, total) > threshold2) {
    a2 = 0;
    if (ExpectedPrice(m, h, N, std::min(kept3, X)) > threshold3) a3 = 0;
  }
}

}  // namespace

void RegulateChpHpForBalance(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const auto& d = m.derived;
  const StabilisationInputs st(m);
  const bool strategy2 = in.input_regulation == 2;
  const ShiftFactors f2 =
      Factors(in.input_cap_chp2_el, d.ThermalCapChp2, in.input_cap_hp2_el, d.ThermalCapHp2);
  const ShiftFactors f3 =
      Factors(in.input_cap_chp3_el, d.ThermalCapChp3, in.input_cap_hp3_el, d.ThermalCapHp3);
  // A group with CHP electricity but no CHP heat (k = 1) has no heat to move to its heat pumps; neither
  // has a group whose heat pumps make no heat.
  const bool move2 = f2.k != 0 && f2.k != 1 && in.input_eff_hp2_cop != 0;
  const bool move3 = f3.k != 0 && f3.k != 1 && in.input_eff_hp3_cop != 0;

  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double oldChp = e.hourarray_chp_el[h];
    const double oldHp = e.hourarray_hp_el[h];
    const double N = e.hourarray_cshp_el[h] + oldChp + e.hourarray_hydro_el_net[h] +
                     e.hourarray_nuclear_geo_el[h] - oldHp - e.hourarray_el_net_demand[h];
    const double X = std::max(0.0, N);
    double& chp2 = e.hourarray_chp2_el[h];
    double& chp3 = e.hourarray_chp3_el[h];
    double& hp2 = e.hourarray_hp2_el[h];
    double& hp3 = e.hourarray_hp3_el[h];

    // CHP electricity moved to heat pumps.
    double y2 = 0, y3 = 0;
    if (move2) {
      y2 = std::min(
          {X / f2.k, chp2, (in.input_cap_hp2_el - hp2) / (f2.k - 1),
           (e.hourarray_dh_demand_gr2[h] * in.input_hp_maxload2 / in.input_eff_hp2_cop - hp2) / (f2.k - 1)});
    }
    if (move3) {
      y3 = std::min(
          {X / f3.k, chp3, (in.input_cap_hp3_el - hp3) / (f3.k - 1), chp3 - in.input_chpgr3_cap_minimum,
           (e.hourarray_dh_demand_gr3[h] * in.input_hp_maxload / in.input_eff_hp3_cop - hp3) / (f3.k - 1)});
    }
    if (strategy2) y3 = std::min(y3, chp3 - Chp3Floor(m, st, h));
    // The moves only take CHP electricity off: a limit below 0 (CHP3 below its minimum, or heat pumps
    // already at their capacity or share) moves nothing, rather than raising CHP3 beyond its capacity and
    // running heat pumps below 0.
    y2 = std::max(y2, 0.0);
    y3 = std::max(y3, 0.0);
    double h2 = y2 * f2.hpPerChp;
    double h3 = y3 * f3.hpPerChp;

    ThresholdTest(m, h, N, X, e.Chp2RegulationPrice, e.Chp3RegulationPrice, std::min(y2 + y3 + h2 + h3, X),
                  y2 + h2, y3 + h3, y2, y3);
    h2 = y2 * f2.hpPerChp;
    h3 = y3 * f3.hpPerChp;
    const double T = y2 + y3 + h2 + h3;
    if (T > X && T != 0) {
      const double scale = X / T;
      y2 *= scale;
      y3 *= scale;
      h2 *= scale;
      h3 *= scale;
    }
    chp2 -= y2;
    chp3 -= y3;
    hp2 += h2;
    hp3 += h3;

    // What the heat pumps could not take, CHP gives up to the boilers.
    if (T < X) {
      const double absorbed = (oldChp - chp2 - chp3) + (hp2 + hp3 - oldHp);
      const double X2 = X - absorbed;
      const double N2 = N - absorbed;
      double z2 = chp2;
      double z3 = std::max(chp3 - in.input_chpgr3_cap_minimum, 0.0);  // CHP3 below its minimum gives nothing
      ThresholdTest(m, h, N2, X2, e.Chp2BoilerRegulationPrice, e.Chp3BoilerRegulationPrice, z2 + z3, z2, z3,
                    z2, z3);
      if (strategy2) z3 = std::min(z3, chp3 - Chp3Floor(m, st, h));
      const double T2 = z2 + z3;
      if (T2 > X2 && T2 != 0) {
        z2 *= X2 / T2;
        z3 *= X2 / T2;
      }
      chp2 -= z2;
      chp3 -= z3;
    }
    e.hourarray_chp_el[h] = chp2 + chp3;
    e.hourarray_hp_el[h] = hp2 + hp3;
  }
  CalcMonthlyStatisticsOf<2>({&e.hourarray_chp_el, &e.hourarray_hp_el}, {&e.stat_chp_el, &e.stat_hp_el});
}

}  // namespace zv
