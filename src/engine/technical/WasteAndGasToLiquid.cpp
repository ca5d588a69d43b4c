// Waste incineration with a steam mode, its steam storage and geothermal heat pump (groups 2 and 3),
// and the gas-to-liquid plants of group 3 switching to their second module where that saves fuel.
#include <algorithm>
#include <utility>

#include "engine/core/Chp3MinimumHeat.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/EnteredChpRatio.h"
#include "engine/core/GasToLiquidInput.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/heat/HeatMissing.h"
#include "engine/technical/TechnicalSteps.h"

namespace zv {

namespace {

struct WasteGroup {
  int group;
  double a, b;    // heat and electricity per unit of waste fuel, normal mode
  double ag, bg;  // the same in steam mode
  double c;       // steam per unit of fuel in steam mode
  double p1, p2;  // heat per unit of fresh and of stored steam
  double K;       // steam storage, MWh
  double loss;    // percent of the content per hour
  double hpCap;   // MW heat of the geothermal heat pump
  const THourlySeries& D;
  const THourlySeries& S;
  THourlySeries& F;
  const THourlySeries& Wf;
  THourlySeries& W;
  THourlySeries& Wel;
  THourlySeries& Gh;
  THourlySeries& Gs;
  THourlySeries& content;
  double& start;
  double& lossSum;
};

WasteGroup Group2(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  return {2,
          in.input_Waste2_Eff_th,
          in.input_Waste2_Eff_el,
          in.input_Waste2_eff_th_geo,
          in.input_Waste2_eff_el_geo,
          in.input_Waste2_eff_steam,
          in.input_Waste2_cop_GeoHP_steam,
          in.input_Waste2_cop_GeoHP_steamstorage,
          in.input_Waste2_cap_steamstorage * 1000,
          in.input_Waste2_loss_steamstorage,
          m.derived.Waste2_cap_GeoHP,
          e.hourarray_dh_demand_gr2,
          e.hourarray_solar2_heat,
          e.hourarray_fixed_dh_supply_gr2,
          e.hourarray_waste_fuel_gr2,
          e.hourarray_waste_heat_gr2,
          e.hourarray_waste_el_gr2,
          e.hourarray_geoth_heat_gr2,
          e.hourarray_geoth_steam_gr2,
          e.hourarray_geoth_storage_gr2,
          e.GeothStorageStartGr2,
          e.GeothStorageAddGr2};
}

WasteGroup Group3(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  return {3,
          in.input_Waste3_Eff_th,
          in.input_Waste3_Eff_el,
          in.input_Waste3_eff_th_geo,
          in.input_Waste3_eff_el_geo,
          in.input_Waste3_eff_steam,
          in.input_Waste3_cop_GeoHP_steam,
          in.input_Waste3_cop_GeoHP_steamstorage,
          in.input_Waste3_cap_steamstorage * 1000,
          in.input_Waste3_loss_steamstorage,
          m.derived.Waste3_cap_GeoHP,
          e.hourarray_dh_demand_gr3,
          e.hourarray_solar3_heat,
          e.hourarray_fixed_dh_supply_gr3,
          e.hourarray_waste_fuel_gr3,
          e.hourarray_waste_heat_gr3,
          e.hourarray_waste_el_gr3,
          e.hourarray_geoth_heat_gr3,
          e.hourarray_geoth_steam_gr3,
          e.hourarray_geoth_storage_gr3,
          e.GeothStorageStartGr3,
          e.GeothStorageAddGr3};
}

// The electricity surplus of hour h before dispatchable production: what must-run production gives
// beyond the inflexible demand (MW).
double ElectricitySurplus(const EngineState& e, long h) {
  return -(e.hourarray_eldemand[h] + e.hourarray_eldemand_cooling[h] + e.hourarray_wish_export[h] -
           e.hourarray_wish_import[h] + e.hourarray_fixed_exp_imp[h] + e.hourarray_flexible_el[h] -
           e.hourarray_RES1[h] - e.hourarray_RES2[h] - e.hourarray_RES3[h] - e.hourarray_RES4to7[h] -
           e.hourarray_csp_el[h] - e.hourarray_nuclear_geo_el[h] - e.hourarray_hh_net_el[h] +
           e.hourarray_hh_h2_el[h] + e.hourarray_transport_h2_el[h] + e.hourarray_co2hydro_el[h] +
           e.hourarray_nh3hydro_el[h] + e.hourarray_freshwater_pump_el[h] + e.hourarray_desal_plant_el[h] -
           e.hourarray_brine_net_el[h] - e.hourarray_cshp_el_base[h] - e.hourarray_waste_el_gr2[h] -
           e.hourarray_waste_el_gr3[h]);
}

// Group 3's demand less what its units make in hour h (MW): above 0 heat is missing, below 0 the units
// make more than the demand.
double Group3HeatGap(const EngineState& e, long h) {
  return e.hourarray_dh_demand_gr3[h] - e.hourarray_solar3_heat[h] - e.hourarray_fixed_dh_supply_gr3[h] -
         e.hourarray_chp3_heat[h] - e.hourarray_hp3_heat[h] - e.hourarray_boiler3_heat[h] -
         e.hourarray_eh3_heat[h] - e.hourarray_elt3_heat[h];
}

// The fuel the electricity-surplus switch may move to steam mode (MWh) so that its steam less what the
// heat pump takes from it fills the store's `room`: c u - min(k u, hpRoom) / p1 = room, with c the steam
// and k the heat lost per unit of fuel. Below the heat pump's capacity the store gains c - k / p1 per
// unit; where that is not positive, or the heat pump reaches its capacity first, the heat pump takes
// hpRoom / p1 and the store the rest.
double SwitchForStoreRoom(double room, double c, double k, double p1, double hpRoom) {
  if (k <= 0) return room / c;  // no heat lost: the heat pump takes no steam
  const double gain = c - k / p1;
  if (gain > 0) {
    const double u = room / gain;
    if (k * u <= hpRoom) return u;
  }
  return (room + hpRoom / p1) / c;
}

// One pass over the year for one group, from the content `P` before hour 1.
void WastePass(Model& m, const WasteGroup& g, bool electricitySurplus) {
  auto& e = m.engine;
  double P = g.start;
  g.lossSum = 0;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    const double wf = g.Wf[h];
    const double smax = wf * g.c;  // steam of the hour if all fuel ran in steam mode
    double in = 0, out = 0;
    double G = g.D[h] - g.S[h] - g.F[h];
    if (g.group == 3) G -= e.hourarray_chp3_min_heat[h];
    g.Gh[h] = G;
    if (G < 0) {
      // Surplus heat: part of the fuel runs in steam mode and the steam goes to the storage. A steam mode
      // with the higher heat efficiency would add heat to the surplus instead of removing it
      // (fullSteamHeat < 0), heat made for nothing: it does not run here. Without waste heat, or with the
      // same heat efficiency in both modes, the share of steam mode is undefined and no steam is made.
      const double X = -G;
      g.Gh[h] = 0;
      const double fullSteamHeat =
          g.a != 0 ? (g.a - g.ag) * g.W[h] / g.a : 0.0;  // heat removed by full steam mode
      double f = 0;
      if (fullSteamHeat > 0) {
        double R = fullSteamHeat;
        if (smax > g.K - P) R = R * (g.K - P) / smax;
        const double r = std::min(X, R);
        g.F[h] -= r;
        if (g.group == 3) e.hourarray_fixed_dh_base_gr3[h] -= r;
        f = r / fullSteamHeat;
        g.W[h] -= r;
      }
      g.Gs[h] = f * smax;
      in = g.Gs[h];
      g.Wel[h] = wf * g.b - f * (g.b - g.bg) * wf;
    } else if (G > 0) {
      // Remaining demand: the heat pump covers it from stored steam, then from fresh steam. Fresh steam
      // helps only while its heat exceeds the waste heat it costs.
      double q = std::min(G, g.hpCap);
      out = g.p2 != 0 ? q / g.p2 : 0.0;
      out = std::min(out, P);
      q -= out * g.p2;
      double s = 0;
      if (smax != 0) {
        const double gain = g.p1 - (g.a - g.ag) * wf / smax;  // net heat per unit of fresh steam
        s = gain > 0 ? std::min(q / gain, smax) : 0.0;
      }
      // The heat pump makes the heat of all the steam it takes, more than the net heat that q counts
      // where fresh steam costs waste heat: its heat stays within its capacity.
      if (s * g.p1 + out * g.p2 > g.hpCap && g.p1 > 0) s = std::max((g.hpCap - out * g.p2) / g.p1, 0.0);
      g.Gs[h] = s;
      g.Gh[h] = s * g.p1 + out * g.p2;
      const double w = smax != 0 ? (g.a - (g.a - g.ag) * s / smax) * wf : wf * g.a;
      const double change = -(wf * g.a - w) + g.Gh[h];
      // The steam mode costs the plant's heat wf a - w, off the waste heat the group gets: the solar store's
      // excess-heat switch may have taken part of it already.
      g.W[h] -= wf * g.a - w;
      g.F[h] += change;
      if (g.group == 3) e.hourarray_fixed_dh_base_gr3[h] += change;
      g.Wel[h] = smax != 0 ? (g.b - (g.b - g.bg) * s / smax) * wf : wf * g.b;
    } else {
      g.Gs[h] = 0;
    }

    // Steam mode to cut an electricity surplus (strategies 2 and 3); a heat pump without heat output
    // (p1 = 0) cannot use the steam. The switch moves fuel u to steam mode: the plant makes (b - bg) u
    // less electricity, (a - ag) u less heat and c u steam. The heat pump gives back the heat the switch
    // costs from the switch's steam, as far as its capacity allows, and the store takes the rest of the
    // steam (st), within its room: steam made = the heat pump's steam + st. Where the heat pump would need
    // more steam than the switch makes (p1 below the heat lost per unit of steam, (a - ag) / c), the
    // switch makes no steam and does not run in the hour: it would take steam that no hour made. The heat
    // the heat pump does not give back leaves the group's fixed supply, never more than the fixed supply
    // holds (the solar store may have taken part of the plant's heat).
    if (electricitySurplus && g.b > g.bg && g.p1 != 0) {
      const double E = ElectricitySurplus(e, h);
      if (E > 0) {
        const double hpRoom = g.hpCap - g.Gh[h];  // heat the heat pump can still make, MW
        const double room = g.K - P - in + out;   // steam the store can still take, MWh
        double el = std::min(g.Wel[h] - wf * g.bg, E);
        double made = el / (g.b - g.bg) * g.c;
        double hq = el / (g.b - g.bg) * (g.a - g.ag);
        double hp = std::max(std::min(hq, hpRoom), 0.0);
        double st = made - hp / g.p1;
        // The fuel switched, at most what the store's room and the fixed supply allow.
        const double k = g.a - g.ag;  // heat lost per unit of fuel switched
        double u = el / (g.b - g.bg);
        if (st > room) u = std::min(u, SwitchForStoreRoom(room, g.c, k, g.p1, std::max(hpRoom, 0.0)));
        if (k > 0 && hq - hp > g.F[h]) u = std::min(u, (std::max(g.F[h], 0.0) + std::max(hpRoom, 0.0)) / k);
        // Nor more heat than the group still gets from the plant: the solar store may have taken the rest.
        if (k > 0 && hq > g.W[h]) u = std::min(u, std::max(g.W[h], 0.0) / k);
        // A steam mode of the higher heat efficiency adds heat (k < 0): no more than the group still lacks
        // beside what it gets so far (the solar heat, the fixed supply, the steam heat pump's heat, group
        // 3's CHP minimum), which its boilers and plants would otherwise make; beyond, it would be lost.
        if (k < 0) {
          double lacks = g.D[h] - g.S[h] - g.F[h];  // MW
          if (g.group == 3) lacks -= e.hourarray_chp3_min_heat[h];
          u = std::min(u, std::max(lacks, 0.0) / -k);
        }
        if (u < el / (g.b - g.bg)) {
          el = (g.b - g.bg) * u;
          made = g.c * u;
          hq = k * u;
          hp = std::max(std::min(hq, hpRoom), 0.0);
          st = std::min(made - hp / g.p1, room);
        }
        if (st >= 0) {
          g.Wel[h] -= el;
          g.W[h] -= hq;
          g.Gs[h] += made;
          g.Gh[h] += hp;
          in += st;
          // The fixed supply holds the waste heat and the heat pump's heat: it changes by the heat the
          // switch costs less the heat the heat pump gives back.
          if (hp != hq) {
            g.F[h] -= hq - hp;
            if (g.group == 3) e.hourarray_fixed_dh_base_gr3[h] -= hq - hp;
          }
        }
      }
    }

    double C = P + in - out;
    g.lossSum += C * g.loss / 100;
    C = C * (1 - g.loss / 100);
    g.content[h] = C;
    P = C;
  }
}

}  // namespace

void RegulateWasteHeatStorage(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const bool electricitySurplus = in.input_regulation == 2 || in.input_regulation == 3;
  CalcCSHPElectricity(m);

  if (in.input_Waste2_eff_steam != 0 && in.input_Waste2_Waste != 0) {
    const WasteGroup g = Group2(m);
    g.start = 0;
    for (int pass = 1; pass <= 2; ++pass) {
      WastePass(m, g, electricitySurplus);
      if (pass == 1) {
        // Restore the fixed supply, waste and solar series for the second pass.
        CalcFixedDHSupply(m);
        CalcSolarThermalDH(m);
      }
      g.start = g.content[kHoursPerYear];
    }
  }

  if (in.input_eff_chp3_el != 0) {
    // The heat of CHP3's minimum, as the initial production makes it, or as the market makes it.
    const EnteredChpRatio ratio = EnteredChpRatioOf(m, 3);
    const double minimum = in.Input_Button_Price == "New" ? Chp3MinimumHeat(m, true)
                           : ratio.entered
                               ? in.input_chpgr3_cap_minimum * ratio.heatPerEl
                               : in.input_eff_chp3_th * in.input_chpgr3_cap_minimum / in.input_eff_chp3_el;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      e.hourarray_chp3_min_heat[h] =
          std::min(minimum, e.hourarray_dh_demand_gr3[h] - e.hourarray_solar3_heat[h] -
                                e.hourarray_fixed_dh_supply_gr3[h]);
    }
  }
  if (in.input_Waste3_eff_steam != 0 && in.input_Waste3_Waste != 0) {
    const WasteGroup g = Group3(m);
    g.start = 0;
    WastePass(m, g, electricitySurplus);
    g.start = g.content[kHoursPerYear];
  }

  e.GeothStorageAddGr2 /= 1000000;
  e.GeothStorageAddGr3 /= 1000000;
  for (long h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_fixed_dh_supply[h] = e.hourarray_cshp_heat_gr1[h] + e.hourarray_fixed_dh_supply_gr2[h] +
                                     e.hourarray_fixed_dh_supply_gr3[h];
  }
  CalcMonthlyStatisticsOf({{e.hourarray_waste_fuel_gr2, e.stat_waste_fuel_gr2},
                           {e.hourarray_geoth_steam_gr2, e.stat_geoth_steam_gr2},
                           {e.hourarray_waste_heat_gr2, e.stat_waste_heat_gr2},
                           {e.hourarray_waste_el_gr2, e.stat_waste_el_gr2},
                           {e.hourarray_geoth_heat_gr2, e.stat_geoth_heat_gr2},
                           {e.hourarray_geoth_storage_gr2, e.stat_geoth_storage_gr2},
                           {e.hourarray_waste_fuel_gr3, e.stat_waste_fuel_gr3},
                           {e.hourarray_geoth_steam_gr3, e.stat_geoth_steam_gr3},
                           {e.hourarray_waste_heat_gr3, e.stat_waste_heat_gr3},
                           {e.hourarray_waste_el_gr3, e.stat_waste_el_gr3},
                           {e.hourarray_geoth_heat_gr3, e.stat_geoth_heat_gr3},
                           {e.hourarray_geoth_storage_gr3, e.stat_geoth_storage_gr3},
                           {e.hourarray_fixed_dh_supply_gr2, e.stat_fixed_dh_supply_gr2},
                           {e.hourarray_fixed_dh_supply_gr3, e.stat_fixed_dh_supply_gr3},
                           {e.hourarray_fixed_dh_supply, e.stat_fixed_dh_supply}});
}

// Part of the plants' fuel input moves to the second module where its extra electricity replaces
// condensing plants and its extra heat covers heat missing in group 3 or replaces its boilers, then where the
// extra heat replaces CHP3 above its minimum; each only when the switch saves fuel. The plants' input follows
// the waste distribution, so the switch of an hour is a share of that hour's input, never more: the module-1
// outputs of the hour less what module 2 gives up never fall below 0. Where module 2 gives less
// electricity or heat than module 1, the condensing plants or the group-3 boilers make up the
// difference; CHP3 is replaced only by heat that module 2 adds.
void RegulateGasToLiquidPlants(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double avg = m.derived.Sum_RSC * 1000000 / kHoursPerYear;  // MW fuel input, average hour
  const double dF = in.input_RSC_eff_fuel_M2 - in.input_RSC_eff_fuel_M1;
  const double dE = in.input_RSC_eff_elec_M2 - in.input_RSC_eff_elec_M1;
  const double dH = in.input_RSC_eff_th_M2 - in.input_RSC_eff_th_M1;
  const double effPp = in.input_eff_pp_el;
  const GasToLiquidInput plants(m);
  const double boilerCap = in.input_cap_boiler3_th;  // MW heat

  if (effPp != 0 && in.input_eff_boiler3_th != 0 && dF + dE / effPp + dH / in.input_eff_boiler3_th > 0 &&
      dE != 0 && dH != 0) {  // without extra electricity or heat nothing is switched here
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double input = plants.HourShare(h) * avg;  // MW fuel input of the hour
      if (!(input > 0)) continue;
      const double Eh = dE * input;  // extra electricity of the hour with all its input in module 2, MW
      const double Hh = dH * input;  // extra heat, MW
      // Heat the extra heat may replace: the boilers' and, first, the heat missing beside them.
      double missing = std::as_const(e.HeatMissingGr3)[h];
      const double boilerHeat = BoilerHeatToTakeOver(e.hourarray_boiler3_heat[h], missing);
      double el, q;
      double spare = 0;  // MW the group makes beyond its demand
      if (dE > 0 && dH > 0) {
        el = std::min(e.hourarray_pp_el[h], Eh);
        q = std::min(boilerHeat, Hh);
        q = std::min(Hh * el / Eh, q);
        el = std::min(Eh * q / Hh, el);
      } else {
        // The share of the hour's input switched: all of it, unless the extra output of module 2 is more
        // than the unit it replaces makes.
        double share = 1;
        if (dE > 0) share = std::min(share, e.hourarray_pp_el[h] / Eh);
        if (dH > 0) share = std::min(share, boilerHeat / Hh);
        if (dH < 0) {
          // Heat module 2 gives up comes out of what the group makes beyond its demand, then from the
          // boilers, within their capacity: the switch never leaves heat missing.
          spare = std::max(-Group3HeatGap(e, h), 0.0);
          const double room = std::max(boilerCap - e.hourarray_boiler3_heat[h], 0.0);
          share = std::min(share, (spare + room) / -Hh);
        }
        share = std::max(share, 0.0);
        el = share * Eh;
        q = share * Hh;
      }
      e.hourarray_rsc_fuel[h] += q / Hh * dF * input;
      e.hourarray_cshp_el_fixed[h] += el;
      e.hourarray_pp_el[h] -= el;
      e.hourarray_rsc_heat[h] += q;
      if (q < 0) {
        e.hourarray_boiler3_heat[h] += std::max(-q - spare, 0.0);
      } else {
        TakeOverBoilerHeat(q, e.hourarray_boiler3_heat[h], missing);
        if (missing != std::as_const(e.HeatMissingGr3)[h]) e.HeatMissingGr3[h] = missing;
      }
    }
  }

  const double effEl3 = in.input_eff_chp3_el;
  const double effTh3 = in.input_eff_chp3_th;
  const EnteredChpRatio chpRatio = EnteredChpRatioOf(m, 3);
  // CHP3 electricity given up with the extra heat (MW per MW of fuel input); read only with effTh3 != 0.
  auto chpElOfExtraHeat = [&] { return chpRatio.entered ? dH * chpRatio.elPerHeat : dH / effTh3 * effEl3; };
  if (effPp != 0 && effTh3 != 0 && dF + (dE - chpElOfExtraHeat()) / effPp + dH / effTh3 > 0 && dH > 0) {
    double minimumHeat = effEl3 != 0 ? effTh3 * in.input_chpgr3_cap_minimum / effEl3 : 0.0;
    if (chpRatio.entered) minimumHeat = in.input_chpgr3_cap_minimum * chpRatio.heatPerEl;
    for (long h = 1; h <= kHoursPerYear; ++h) {
      const double input = plants.HourShare(h) * avg;
      if (!(input > 0)) continue;
      const double Eh = dE * input;
      const double Hh = dH * input;
      const double module1Heat = input * in.input_RSC_eff_th_M1;
      // The extra heat the switch can still deliver in this hour after the first loop, and no more than
      // CHP3 gives above its minimum: where CHP3 runs at or below it (or there is no CHP3), nothing is
      // switched, rather than CHP3 being driven up to make room for less module-2 heat.
      const double limit = std::max(Hh - (e.hourarray_rsc_heat[h] - module1Heat), 0.0);
      double q = std::max(std::min(e.hourarray_chp3_heat[h] - minimumHeat, limit), 0.0);
      double el = Eh * q / Hh;
      el = std::min(e.hourarray_pp_el[h], el);
      q = Eh != 0 ? std::min(Hh * el / Eh, q) : 0.0;
      e.hourarray_rsc_fuel[h] += q / Hh * dF * input;
      e.hourarray_cshp_el_fixed[h] += q / Hh * Eh;
      e.hourarray_pp_el[h] -= el;
      e.hourarray_rsc_heat[h] += q;
      e.hourarray_chp3_heat[h] -= q;
      e.hourarray_chp3_el[h] -= chpRatio.entered ? q * chpRatio.elPerHeat : q * effEl3 / effTh3;
      e.hourarray_chp_el[h] = e.hourarray_chp3_el[h] + e.hourarray_chp2_el[h];
    }
  }

  CountSwitchedGasToLiquidHeat(m);
  for (long h = 1; h <= kHoursPerYear; ++h) {
    e.hourarray_cshp_el[h] = e.hourarray_cshp_el_var[h] + e.hourarray_cshp_el_fixed[h];
    e.hourarray_fixed_dh_supply_gr3[h] = e.hourarray_fixed_dh_base_gr3[h] + e.hourarray_rsc_heat[h];
    e.hourarray_fixed_dh_supply[h] = e.hourarray_cshp_heat_gr1[h] + e.hourarray_fixed_dh_supply_gr2[h] +
                                     e.hourarray_fixed_dh_supply_gr3[h];
    e.hourarray_chp_el[h] = e.hourarray_chp2_el[h] + e.hourarray_chp3_el[h];
  }
  CalcMonthlyStatisticsOf({{e.hourarray_pp_el, e.stat_pp_el},
                           {e.hourarray_boiler3_heat, e.stat_boiler3_heat},
                           {e.hourarray_rsc_fuel, e.stat_rsc_fuel},
                           {e.hourarray_cshp_el_fixed, e.stat_cshp_el_fixed},
                           {e.hourarray_rsc_heat, e.stat_rsc_heat},
                           {e.hourarray_chp3_heat, e.stat_chp3_heat},
                           {e.hourarray_chp_el, e.stat_chp_el},
                           {e.hourarray_fixed_dh_supply_gr3, e.stat_fixed_dh_supply_gr3},
                           {e.hourarray_fixed_dh_supply, e.stat_fixed_dh_supply},
                           {e.hourarray_cshp_el, e.stat_cshp_el}});
}

}  // namespace zv
