// Hydro power with a reservoir and pumping in the technical simulation: hydro output moves from hours
// of excess to hours of power-plant production and import, and pumps store excess as water.
#include <algorithm>

#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StabilisationTerms.h"
#include "engine/technical/TechnicalSteps.h"

namespace zv {

namespace {

constexpr int kReservoirPasses = 25;  // the reservoir's start content settles over repeated years

double ScaleFactor(double target, double sum) {
  return sum != 0 ? target / sum : 0.0;
}

// A content above the reservoir's size: pumping is cut first, the rest of the overflow is spilled. Returns
// the spill (MWh); `pumping` (MW) and `pumpedWater` (MWh) keep what the reservoir took.
double KeepWithinSize(double& content, double size, double effPump, double& pumping, double& pumpedWater) {
  if (!(content > size)) return 0;
  const double overflow = content - size;
  const double cut = std::min(pumpedWater, overflow);
  if (cut > 0) {
    pumpedWater -= cut;
    pumping = pumpedWater / effPump;  // cut > 0 only with pumped water, so effPump > 0
  }
  content = size;
  return overflow - cut;
}

}  // namespace

// The regulation plans, per hour, extra output (Up), output given up in critical and exportable excess
// (Down, DownE) and pumping; scales them so the year's water balances; then runs the reservoir. Output
// given up is never more than the hour's hydro output, so regulated output is never negative, and the
// reservoir never takes more pumped water than it has room for: pumping is cut where it would spill.
// The plant pumps or generates in an hour, never both.
void RegulateHydroPumpStorage(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& work = e.TechWork;
  if (in.input_hydro_storage > 0) {
    THourlySeries& up = work.Work1;
    THourlySeries& down = work.Work2;
    THourlySeries& pump = work.Work3;
    THourlySeries& downE = work.Work4;
    THourlySeries& regulated = work.Work5;  // New: the regulated hydro output, MW
    THourlySeries& pumped = work.Work6;     // pumping that found room in the reservoir, MW
    THourlySeries& held = work.Work7;       // output the grid's stabilisation holds, MW (at least 0)
    const StabilisationInputs st(m);
    double sumUp = 0, sumDown = 0, sumPump = 0, sumDownE = 0;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double hy = e.hourarray_hydro_el[h];
      const double pp = e.hourarray_pp_el[h] + e.hourarray_pp2_el[h];
      up[h] = std::max(std::min(std::max(pp - in.input_pp_cap_minimum, 0.0) + e.hourarray_import[h],
                                in.input_hydro_cap - hy),
                       0.0);
      double hmin = hy;  // all production stabilising: hydro keeps its output
      if (!st.AllStabilising()) {
        const double production = RenewableProduction(e, h) + e.hourarray_v2g_discharge[h] +
                                  e.hourarray_chp_el[h] + e.hourarray_cshp_el[h] + pp +
                                  e.hourarray_nuclear_geo_el[h];
        const double stabilising = PartlyStabilising(e, st, h) + e.hourarray_chp3_el[h] + pp +
                                   e.hourarray_nuclear_geo_el[h] + StabilisingRenewables(e, st, h);
        hmin = (st.s * production - stabilising) / (1 - st.s);
      }
      held[h] = std::max(hmin, 0.0);
      const double k = e.hourarray_KEOL[h];
      down[h] = k > 0 ? std::max(std::min({k, hy, hy - hmin}), 0.0) : 0.0;
      pump[h] = std::max(std::min(k - down[h], in.input_hydro_pump_cap), 0.0);
      const double x = e.hourarray_EEOL[h];
      downE[h] = x > 0 ? std::max(std::min({x, hy - down[h], hy - down[h] - hmin}), 0.0) : 0.0;
      sumUp += up[h];
      sumDown += down[h];
      sumPump += pump[h];
      sumDownE += downE[h];
    }

    // Balance of the year: what is given up (and pumped, after losses) is what is produced extra.
    const double SU = sumUp / 1000000, SD = sumDown / 1000000, SP = sumPump / 1000000,
                 SE = sumDownE / 1000000;
    const double f = in.input_hydro_pump_eff * in.input_hydro_eff;
    double upScale = 1, downScale = 1, pumpScale = 1, downEScale = 1;
    if (SU < SD) {
      pumpScale = 0;
      downEScale = 0;
      downScale = ScaleFactor(SU, SD);
    } else if (SU < SD + SP * f) {
      downEScale = 0;
      pumpScale = ScaleFactor(SU - SD, SP);
    } else if (SD + SE + SP * f > SU) {
      downEScale = ScaleFactor(SU - SD - SP * f, SE);
    } else {
      upScale = ScaleFactor(SD + SE + SP * f, SU);
    }
    // A pump of efficiency 0 lifts no water, and water lifted for a turbine of efficiency 0 never comes
    // back as electricity: such pumping only burns electricity, and the balance above gives it no part.
    if (f == 0) pumpScale = 0;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      up[h] *= upScale;
      down[h] *= downScale;
      pump[h] *= pumpScale;
      downE[h] *= downEScale;
    }

    // Reservoir, repeated so that the year starts from a content the year itself leads to.
    const bool fixedStart = m.form.button("HydroPowerContentButton").Caption == "On";
    const double fixedContent = in.input_hydro_storage * in.input_HydroPowerStorageYearBegin * 1000;
    const double vmax = 1000 * in.input_hydro_storage;  // MWh
    const double effTurbine = in.input_hydro_eff;
    const double effPump = in.input_hydro_pump_eff;
    double c = fixedStart ? fixedContent : e.hourarray_hydro_storage[kHoursPerYear];
    e.HydroStorageStart = c;
    for (int pass = 1; pass <= kReservoirPasses; ++pass) {
      const double start = c;
      for (long h = 1; h <= kHoursPerYear; ++h) {
        const double before = c;
        double pumping = pump[h];
        double pumpedWater = pumping * effPump;
        c += e.hourarray_hydro_water_supply[h] + pumpedWater;
        double output = std::max(e.hourarray_hydro_el[h] + up[h] - down[h] - downE[h], 0.0);
        output = std::min({output, c * effTurbine, in.input_hydro_cap});
        output = std::max(output, 0.0);
        if (effTurbine != 0) c -= output / effTurbine;
        double spill = KeepWithinSize(c, vmax, effPump, pumping, pumpedWater);
        if (pumping > 0 && output > 0) {
          // Pump or generate, never both. Output the grid's stabilisation needs is kept and the pump
          // stops; other output (extra output planned where the power plants run above their minimum
          // for stabilisation) runs against the pumping: the plant runs the difference, so the grid gets
          // the same net output and the water a round trip through pump and turbine would lose stays in
          // the reservoir. Pumping is cut again where it would spill.
          const double kept = std::min(output, held[h]);
          const double net = output - pumping;
          output = std::max(net, kept);
          pumping = kept > 0 ? 0.0 : std::max(-net, 0.0);
          pumpedWater = pumping * effPump;
          c = before + e.hourarray_hydro_water_supply[h] + pumpedWater;
          output = std::min(output, c * effTurbine);  // the water without this hour's pumping
          c -= output / effTurbine;                   // output > 0 came from a turbine with an efficiency
          spill = KeepWithinSize(c, vmax, effPump, pumping, pumpedWater);
        }
        pumped[h] = pumping;
        regulated[h] = output;
        e.hourarray_hydro_storage[h] = c;
        e.hourarray_hydro_water_loss[h] = spill;
      }
      c = fixedStart ? fixedContent
                     : (e.hourarray_hydro_storage[kHoursPerYear] + e.hourarray_hydro_storage[1]) / 2;
      if (pass == kReservoirPasses - 1) e.HydroStorageStart = c;
      // A pass from the start this one had repeats it exactly: the remaining passes change nothing.
      if (c == start) {
        e.HydroStorageStart = c;
        break;
      }
    }
    if (fixedStart) e.HydroStorageStart = fixedContent;
    e.hourarray_hydro_el = regulated;
    e.hourarray_hydro_pump = pumped;
    CalcMonthlyStatistics(e.hourarray_hydro_water_loss, e.stat_hydro_water_loss);
  }

  for (long h = 1; h <= kHoursPerYear; ++h)
    e.hourarray_hydro_el_net[h] = e.hourarray_hydro_el[h] - e.hourarray_hydro_pump[h];
  CalcMonthlyStatisticsOf<4>(
      {&e.hourarray_hydro_el, &e.hourarray_hydro_pump, &e.hourarray_hydro_el_net, &e.hourarray_hydro_storage},
      {&e.stat_hydro_el, &e.stat_hydro_pump, &e.stat_hydro_el_net, &e.stat_hydro_storage});
}

}  // namespace zv
