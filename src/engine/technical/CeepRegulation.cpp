// Critical-excess regulation: the nine measures that remove critical excess electricity (CEEP) in the
// order the user chose, and the marking of CEEP hours before them.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/StabilisationTerms.h"
#include "engine/heat/HeatMissing.h"
#include "engine/technical/CeepMeasures.h"
#include "engine/technical/TechnicalSteps.h"

namespace zv {

namespace {

constexpr int kCeepCodeLength = 9;  // positions of input_keol_reg that name a measure

// Measures 2 and 3 share their shape: CHP electricity given up to boilers in CEEP hours, down to a
// stabilisation minimum; the boilers take over the heat of that electricity at the plants' thermal
// capacity. The CHP heat of every other hour stays as it is: under the triple tariff the group-2
// electricity is laid out over the week while the heat follows the demand, so the electricity of an
// hour is not the heat's. The heat the plants give up comes first out of what the group makes beyond
// its demand and what its store took in the hour (a surplus needs no boiler to replace it); the boilers
// make the rest. The plants give up no more heat than they make in the hour, and no more than the
// surplus and the boilers' room beside what they make already take (the fixed-boiler share comes on top
// of their capacity), in the technical regulation and the market alike.
struct ChpToBoilerGroup {
  THourlySeries& chpEl;
  THourlySeries& chpHeat;
  THourlySeries& boilerHeat;
  const THourlySeries& fixedBoilerHeat;
  // The group's demand, the units that make heat beside CHP and boilers, and the store's content.
  const THourlySeries& demand;
  std::array<const THourlySeries*, 5> otherUnits;  // solar, fixed supply, heat pumps, electric boilers,
                                                   // electrolysers
  const THourlySeries& storeContent;
  TSeriesStatistics& chpHeatStat;
  TSeriesStatistics& boilerHeatStat;
  double capEl;      // MW electricity
  double thermal;    // MW heat at full load
  double boilerCap;  // MW heat
};

// What group `g` makes in hour h beyond its demand and what its store took in the hour (MW, 0 where it
// makes no more). Hour 1 takes the store as unchanged: the content before it is the year's end.
double GroupSurplus(const ChpToBoilerGroup& g, long h) {
  double made = g.chpHeat[h] + g.boilerHeat[h];
  for (const THourlySeries* unit : g.otherUnits) made += (*unit)[h];
  const double stored = h > 1 ? g.storeContent[h] - g.storeContent[h - 1] : 0.0;  // MWh
  return std::max(made - g.demand[h] - stored, 0.0);
}

void GiveChpToBoiler(Model& m, ChpToBoilerGroup g,
                     double minimum(const Model&, const StabilisationInputs&, long)) {
  auto& e = m.engine;
  const StabilisationInputs st(m);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double chp = g.chpEl[h];
    double r = std::max(std::min(std::max(e.hourarray_KEOL[h], 0.0), chp - minimum(m, st, h)), 0.0);
    if (r > 0) {
      double heat = r / g.capEl * g.thermal;
      const double surplus = GroupSurplus(g, h);
      const double boilerRoom = std::max(g.boilerCap - (g.boilerHeat[h] - g.fixedBoilerHeat[h]), 0.0);
      const double most = std::min(std::max(g.chpHeat[h], 0.0), surplus + boilerRoom);  // MW heat
      if (heat > most) {
        heat = most;
        r = g.thermal != 0 ? heat / g.thermal * g.capEl : 0;
      }
      g.chpEl[h] = chp - r;
      g.chpHeat[h] -= heat;
      g.boilerHeat[h] += std::max(heat - surplus, 0.0);
    }
    e.hourarray_chp_el[h] = e.hourarray_chp2_el[h] + e.hourarray_chp3_el[h];
  }
  CalcMonthlyStatisticsOf<3>({&g.chpHeat, &e.hourarray_chp_el, &g.boilerHeat},
                             {&g.chpHeatStat, &e.stat_chp_el, &g.boilerHeatStat});
}

// Production and stabilising sum of the CHP minima of measures 2 and 3 (without PP).
double ChpMinimumProduction(const EngineState& e, long h) {
  return RenewableProduction(e, h) + e.hourarray_chp_el[h] + e.hourarray_cshp_el[h] +
         e.hourarray_hydro_el[h] + e.hourarray_nuclear_geo_el[h];
}

double Chp2Minimum(const Model& m, const StabilisationInputs& st, long h) {
  const auto& e = m.engine;
  if (!(st.c2 > 0.5)) return 0;  // CHP2 that stabilises at most half counts as not stabilising
  const double pp = e.hourarray_pp_el[h] + e.hourarray_pp2_el[h];
  const double mm =
      (st.s * ChpMinimumProduction(e, h) - StabilisingRenewables(e, st, h) - WasteElectricity(e, h) * st.shW -
       e.hourarray_v2g_charge_cap[h] * st.shV - st.M * st.shL - e.hourarray_chp3_el[h] -
       e.hourarray_hydro_el[h] - e.hourarray_nuclear_geo_el[h] - pp * (1 - st.s)) /
      st.c2;
  return std::min(std::max(mm, 0.0), e.hourarray_chp2_el[h]);
}

double Chp3Minimum(const Model& m, const StabilisationInputs& st, long h) {
  const auto& e = m.engine;
  const double units =
      e.hourarray_pp_el[h] + e.hourarray_pp2_el[h] + e.hourarray_turbine_el[h] + e.hourarray_turbine2_el[h];
  const double mm = st.s * ChpMinimumProduction(e, h) - StabilisingRenewables(e, st, h) - units * (1 - st.s) -
                    e.hourarray_hydro_el[h] - e.hourarray_nuclear_geo_el[h] - e.hourarray_chp2_el[h] * st.c2 -
                    e.hourarray_v2g_charge_cap[h] * st.shV - st.M * st.shL - WasteElectricity(e, h) * st.shW;
  return std::max(mm, m.input.input_chpgr3_cap_minimum);
}

// Measures 4 and 5: electric boilers take over boiler heat in CEEP hours, and make heat missing beside
// the boilers first. An electric boiler that already runs above the group's electric-boiler input (heat
// pumps with COP 1 count as electric boilers) keeps its load: lowering it in a CEEP hour would add to the
// excess.
void GiveBoilerToElectricHeat(Model& m, THourlySeries& eh, THourlySeries& boiler, THourlySeries& heatMissing,
                              double capacity, TSeriesStatistics& boilerStat, TSeriesStatistics& ehStat) {
  auto& e = m.engine;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double k = e.hourarray_KEOL[h];
    if (k > 0) {
      const double e0 = eh[h];
      double missing = std::as_const(heatMissing)[h];
      const double raised = std::min(e0 + std::min(k, BoilerHeatToTakeOver(boiler[h], missing)), capacity);
      eh[h] = std::max(raised, e0);
      TakeOverBoilerHeat(eh[h] - e0, boiler[h], missing);
      if (missing != std::as_const(heatMissing)[h]) heatMissing[h] = missing;
    }
    e.hourarray_eh_heat[h] = e.hourarray_eh2_heat[h] + e.hourarray_eh3_heat[h];
  }
  CalcMonthlyStatisticsOf<3>({&boiler, &eh, &e.hourarray_eh_heat}, {&boilerStat, &ehStat, &e.stat_eh_heat});
}

// A renewable stage of measure 7: the unit curtailed, its stabilisation share, and what its removal
// takes from the share's production and stabilising sums.
struct RenewableStage {
  double* unit;
  double share;
  double production;
  double stabilising;
};

}  // namespace

void MarkCeepHours(Model& m) {
  auto& e = m.engine;
  SeriesWriter unregulated(e.hourarray_KEOL_unregulated);
  auto ceep = e.hourarray_KEOL.View();
  for (std::size_t i = 0; i < kHoursPerYear; ++i) unregulated.Set(i, ceep[i] > 0 ? 1 : 0);
}

void ApplyCeepRegulation(Model& m) {
  auto& e = m.engine;
  e.hourarray_KEOL_unregulated = e.hourarray_KEOL;
  for (int position = 1; position <= kCeepCodeLength; ++position) {
    RunCeepMeasure(m, CeepMeasureAt(m.input.input_keol_reg, position));
  }
}

int CeepMeasureAt(std::string_view code, int position) {
  if (position < 1 || position > kCeepCodeLength || static_cast<std::size_t>(position) > code.size())
    return 0;
  const char c = code[static_cast<std::size_t>(position - 1)];
  return c >= '1' && c <= '9' ? c - '0' : 0;
}

void RunCeepMeasure(Model& m, int measure) {
  switch (measure) {
    case 1:
      ReduceRes1Res2OnCeep(m);
      break;
    case 2:
      ReplaceChp2ByBoilerOnCeep(m);
      break;
    case 3:
      ReplaceChp3ByBoilerOnCeep(m);
      break;
    case 4:
      ReplaceBoiler2ByElectricHeatOnCeep(m);
      break;
    case 5:
      ReplaceBoiler3ByElectricHeatOnCeep(m);
      break;
    case 6:
      ReduceRes3OnCeep(m);
      break;
    case 7:
      ReducePowerPlantAndResOnCeep(m);
      break;
    case 8:
      IncreaseCO2HydrogenationOnCeep(m);
      break;
    case 9:
      PartloadNuclearOnCeep(m);
      break;
    default:
      break;
  }
}

void ReduceRes1Res2OnCeep(Model& m) {
  auto& e = m.engine;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double k = e.hourarray_KEOL[h];
    if (!(k > 0)) continue;
    double& res1 = e.hourarray_RES1[h];
    double& res2 = e.hourarray_RES2[h];
    if (k > res1) res2 = std::max(res2 - (k - res1), 0.0);
    res1 = res1 > k ? res1 - k : 0;
  }
  CalcMonthlyStatisticsOf<2>({&e.hourarray_RES1, &e.hourarray_RES2}, {&e.stat_RES1, &e.stat_RES2});
  CalcExchangeAndExcess(m);
}

void ReplaceChp2ByBoilerOnCeep(Model& m) {
  auto& e = m.engine;
  const double cap = m.input.input_cap_chp2_el;
  if (cap != 0) {
    GiveChpToBoiler(m,
                    {e.hourarray_chp2_el,
                     e.hourarray_chp2_heat,
                     e.hourarray_boiler2_heat,
                     e.hourarray_fixed_boiler2_heat,
                     e.hourarray_dh_demand_gr2,
                     {&e.hourarray_solar2_heat, &e.hourarray_fixed_dh_supply_gr2, &e.hourarray_hp2_heat,
                      &e.hourarray_eh2_heat, &e.hourarray_elt2_heat},
                     e.hourarray_storage2_heat,
                     e.stat_chp2_heat,
                     e.stat_boiler2_heat,
                     cap,
                     m.derived.ThermalCapChp2,
                     m.input.input_cap_boiler2_th},
                    Chp2Minimum);
  }
  CalcExchangeAndExcess(m);
}

void ReplaceChp3ByBoilerOnCeep(Model& m) {
  auto& e = m.engine;
  const double cap = m.input.input_cap_chp3_el;
  if (cap != 0) {
    GiveChpToBoiler(m,
                    {e.hourarray_chp3_el,
                     e.hourarray_chp3_heat,
                     e.hourarray_boiler3_heat,
                     e.hourarray_fixed_boiler3_heat,
                     e.hourarray_dh_demand_gr3,
                     {&e.hourarray_solar3_heat, &e.hourarray_fixed_dh_supply_gr3, &e.hourarray_hp3_heat,
                      &e.hourarray_eh3_heat, &e.hourarray_elt3_heat},
                     e.hourarray_storage3_heat,
                     e.stat_chp3_heat,
                     e.stat_boiler3_heat,
                     cap,
                     m.derived.ThermalCapChp3,
                     m.input.input_cap_boiler3_th},
                    Chp3Minimum);
  }
  CalcExchangeAndExcess(m);
}

void ReplaceBoiler2ByElectricHeatOnCeep(Model& m) {
  auto& e = m.engine;
  GiveBoilerToElectricHeat(m, e.hourarray_eh2_heat, e.hourarray_boiler2_heat, e.HeatMissingGr2,
                           m.input.input_eh2, e.stat_boiler2_heat, e.stat_eh2_heat);
  CalcExchangeAndExcess(m);
}

void ReplaceBoiler3ByElectricHeatOnCeep(Model& m) {
  auto& e = m.engine;
  GiveBoilerToElectricHeat(m, e.hourarray_eh3_heat, e.hourarray_boiler3_heat, e.HeatMissingGr3,
                           m.input.input_eh3, e.stat_boiler3_heat, e.stat_eh3_heat);
  CalcExchangeAndExcess(m);
}

void ReduceRes3OnCeep(Model& m) {
  auto& e = m.engine;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double k = e.hourarray_KEOL[h];
    if (!(k > 0)) continue;
    double& res3 = e.hourarray_RES3[h];
    res3 = res3 > k ? res3 - k : 0;
  }
  CalcMonthlyStatistics(e.hourarray_RES3, e.stat_RES3);
  CalcExchangeAndExcess(m);
}

// Measure 7. The condensing plants PP and PP2 are regulated as one (the dispatch runs them as one), and
// the stabilisation minimum counts the same production and stabilising units as the hourly share, the
// storage turbines included; otherwise the measure would raise the plants wherever a turbine runs.
// The stages work on the output raised to the minimum even where the plants cannot make it, and the
// capacity applies after them: plants that cannot reach the minimum keep their output while the
// renewables give up the excess, so the measure never leaves the stabilisation share lower than it was.
void ReducePowerPlantAndResOnCeep(Model& m) {
  auto& e = m.engine;
  const StabilisationInputs st(m);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double roomTotal = CondensingRoomBesideChp3(m, h).Total();
    const double before = e.hourarray_pp_el[h] + e.hourarray_pp2_el[h];
    double pp = before;  // may stand above the capacity until step 3
    double k = e.hourarray_KEOL[h];

    // 1. Condensing output up to the stabilisation minimum with all renewables; what the rise the plants
    // can make adds beyond the line is critical excess of this hour too.
    double production = ShareProductionWithoutCondensing(e, h);
    double stabilising = ShareStabilisingWithoutCondensing(e, st, h);
    const double p0 = CondensingMinimum(st, production, stabilising, roomTotal);
    if (p0 > pp) {
      const double raised = std::min(p0, std::max(roomTotal, pp));
      k = CriticalExcessAfter(m, h, raised - before);
      pp = p0;
    }

    // 2. Stages: RES1, RES2, RES3, then RES4..7 with CSP counted as one stage that curtails RES4.
    // Without critical excess no stage changes anything.
    if (k > 0) {
      const double res47Production = e.hourarray_RES4to7[h] + e.hourarray_csp_el[h];
      const double res47Stabilising = e.hourarray_RES4[h] * st.shRes[3] + e.hourarray_RES5[h] * st.shRes[4] +
                                      e.hourarray_RES6[h] * st.shRes[5] + e.hourarray_RES7[h] * st.shRes[6] +
                                      e.hourarray_csp_el[h] * st.shCsp;
      RenewableStage stages[4] = {
          {&e.hourarray_RES1[h], st.shRes[0], 0, 0},
          {&e.hourarray_RES2[h], st.shRes[1], 0, 0},
          {&e.hourarray_RES3[h], st.shRes[2], 0, 0},
          {&e.hourarray_RES4[h], st.shRes[3], 0, 0},
      };
      for (int i = 0; i < 4; ++i) {
        RenewableStage& stage = stages[i];
        if (i < 3) {
          stage.production = *stage.unit;
          stage.stabilising = *stage.unit * stage.share;
        } else {
          stage.production = res47Production;
          stage.stabilising = res47Stabilising;
        }
        // The stabilisation minimum without this stage's units, on the output left by earlier stages.
        const double pk = std::max(
            CondensingMinimum(st, production - stage.production, stabilising - stage.stabilising, roomTotal),
            0.0);
        const double room = std::max(pp - pk, 0.0);
        const double x = stage.share == 1 ? 0.0 : std::max((st.s - stage.share) * k / (1 - stage.share), 0.0);
        const double d = std::min(x, room);
        // Only the part of the cut that takes the output below the capacity lowers what the plants make.
        const double lowered = pp <= roomTotal ? d : (pp - d >= roomTotal ? 0.0 : roomTotal - (pp - d));
        pp -= d;
        k -= lowered;
        double& unit = *stage.unit;
        const double curtailed = unit > k ? k : unit;
        unit -= curtailed;
        k -= curtailed;
        production -= curtailed;
        stabilising -= curtailed * stage.share;
      }
    }

    // 3. Within the condensing capacity beside CHP3.
    pp = std::min(pp, roomTotal);
    AdjustCondensingOutput(m, h, pp - before);
  }
  SumRes4To7(m);
  CalcMonthlyStatisticsOf<9>(
      {&e.hourarray_pp_el, &e.hourarray_pp2_el, &e.hourarray_RES1, &e.hourarray_RES2, &e.hourarray_RES3,
       &e.hourarray_RES4, &e.hourarray_RES5, &e.hourarray_RES6, &e.hourarray_RES7},
      {&e.stat_pp_el, &e.stat_pp2_el, &e.stat_RES1, &e.stat_RES2, &e.stat_RES3, &e.stat_RES4, &e.stat_RES5,
       &e.stat_RES6, &e.stat_RES7});
  CalcExchangeAndExcess(m);
}

void PartloadNuclearOnCeep(Model& m) {
  auto& e = m.engine;
  const StabilisationInputs st(m);
  CalcGridStabilisationShare(m);
  const double nmin = m.input.input_nuclear_cap * m.input.input_Nuclear_partload;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double k = e.hourarray_KEOL[h];
    if (!(k > 0)) continue;
    const double room = std::max(e.hourarray_nuclear_el[h] - nmin, 0.0);
    const double r9 =
        st.s *
        (e.hourarray_RES1[h] + e.hourarray_RES2[h] + e.hourarray_RES3[h] + e.hourarray_v2g_discharge[h] +
         e.hourarray_RES4to7[h] + e.hourarray_csp_el[h] + e.hourarray_chp_el[h] + e.hourarray_hydro_el[h] +
         e.hourarray_nuclear_geo_el[h] + e.hourarray_turbine_el[h] + e.hourarray_turbine2_el[h] +
         HouseholdChpElectricity(e, h) + e.hourarray_cshp_el[h] + e.hourarray_pp_el[h]);
    const double margin = (e.hourarray_stabilisation_share[h] / 100 - 1) * r9;
    double d = std::min(k, room);
    if (r9 != 0) d = std::min(d, margin);
    d = std::max(d, 0.0);
    e.hourarray_nuclear_el[h] -= d;
    e.hourarray_nuclear_geo_el[h] = e.hourarray_nuclear_el[h] + e.hourarray_geothermal_el[h];
  }
  CalcMonthlyStatisticsOf<2>({&e.hourarray_nuclear_el, &e.hourarray_nuclear_geo_el},
                             {&e.stat_nuclear_el, &e.stat_nuclear_geo_el});
  CalcExchangeAndExcess(m);
}

}  // namespace zv
