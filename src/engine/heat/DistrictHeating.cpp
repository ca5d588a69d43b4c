// District-heating production of groups 1-3: merit order of solar, fixed supply, CHP, heat pumps and
// boilers, CHP and heat-pump electricity with the triple tariff, and the price dispatch of heat pumps
// and electric boilers.
#include <algorithm>

#include "engine/core/Chp3MinimumHeat.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/DistributionKeys.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/heat/HeatFuelSteps.h"
#include "engine/heat/HeatMissing.h"
#include "engine/heat/TripleTariff.h"

namespace zv {

namespace {

double Clip(double x) {
  return std::max(0.0, x);
}

// The names one district-heating group of 2 and 3 uses; both groups run the same rules.
struct DhGroup {
  THourlySeries& demand;       // MW
  const THourlySeries& solar;  // MW
  const THourlySeries& fixedSupply;
  THourlySeries& fixedBoiler;  // fixed-boiler share, out of the demand until given back
  THourlySeries& chpHeat;
  THourlySeries& chpEl;
  THourlySeries& hpHeat;
  THourlySeries& hpEl;
  THourlySeries& boilerHeat;
  THourlySeries& heatMissing;  // MW no unit covers, technical regulation
  TSeriesStatistics& chpHeatStat;
  TSeriesStatistics& hpHeatStat;
  TSeriesStatistics& boilerHeatStat;
  double capChpEl;  // MW electric
  double effChpEl;
  double capHpEl;  // MW electric
  double cop;
  double maxLoad;  // share of the hourly demand that heat pumps may cover
  double capBoiler;
  double& thermalCapChp;  // MW heat
  double& thermalCapHp;   // MW heat
  double hpRegulationPrice;
  double elBoilerPrice;
  double elBoilerCap;  // MW
};

DhGroup Group2(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  return DhGroup{e.hourarray_dh_demand_gr2,
                 e.hourarray_solar2_heat,
                 e.hourarray_fixed_dh_supply_gr2,
                 e.hourarray_fixed_boiler2_heat,
                 e.hourarray_chp2_heat,
                 e.hourarray_chp2_el,
                 e.hourarray_hp2_heat,
                 e.hourarray_hp2_el,
                 e.hourarray_boiler2_heat,
                 e.HeatMissingGr2,
                 e.stat_chp2_heat,
                 e.stat_hp2_heat,
                 e.stat_boiler2_heat,
                 in.input_cap_chp2_el,
                 in.input_eff_chp2_el,
                 in.input_cap_hp2_el,
                 in.input_eff_hp2_cop,
                 in.input_hp_maxload2,
                 in.input_cap_boiler2_th,
                 m.derived.ThermalCapChp2,
                 m.derived.ThermalCapHp2,
                 e.Hp2RegulationPrice,
                 e.B2EP2_price,
                 e.ElBoilerCapGr2};
}

DhGroup Group3(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  return DhGroup{e.hourarray_dh_demand_gr3,
                 e.hourarray_solar3_heat,
                 e.hourarray_fixed_dh_supply_gr3,
                 e.hourarray_fixed_boiler3_heat,
                 e.hourarray_chp3_heat,
                 e.hourarray_chp3_el,
                 e.hourarray_hp3_heat,
                 e.hourarray_hp3_el,
                 e.hourarray_boiler3_heat,
                 e.HeatMissingGr3,
                 e.stat_chp3_heat,
                 e.stat_hp3_heat,
                 e.stat_boiler3_heat,
                 in.input_cap_chp3_el,
                 in.input_eff_chp3_el,
                 in.input_cap_hp3_el,
                 in.input_eff_hp3_cop,
                 in.input_hp_maxload,
                 in.input_cap_boiler3_th,
                 m.derived.ThermalCapChp3,
                 m.derived.ThermalCapHp3,
                 e.Hp3RegulationPrice,
                 e.B3EP3_price,
                 e.ElBoilerCapGr3};
}

// Heat the group still needs after solar heat and fixed supply (MW), never below 0.
double RemainingDemand(const DhGroup& g, int i) {
  return Clip(g.demand.Raw()[i] - g.solar.Raw()[i] - g.fixedSupply.Raw()[i]);
}

void CalcHpInitialProduction(DhGroup g) {
  g.thermalCapHp = g.capHpEl * g.cop;
  auto chp = g.chpHeat.Raw();
  auto hp = g.hpHeat.Raw();
  auto demand = g.demand.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    double x = Clip(demand[i] - g.solar.Raw()[i] - g.fixedSupply.Raw()[i] - chp[i]);
    x = std::min(x, g.thermalCapHp);
    x = std::min(x, g.maxLoad * demand[i]);
    hp[i] = x;
  }
  CalcMonthlyStatistics(g.hpHeat, g.hpHeatStat);
}

// The boilers make the rest up to their capacity; what lies beyond it is the heat missing, which the
// later steps cover first.
void CalcBoilerGroup(DhGroup g) {
  auto chp = g.chpHeat.Raw();
  auto hp = g.hpHeat.Raw();
  auto boiler = g.boilerHeat.Raw();
  SeriesWriter missing(g.heatMissing);
  for (int i = 0; i < kHoursPerYear; ++i) {
    const double rest = Clip(g.demand.Raw()[i] - g.solar.Raw()[i] - g.fixedSupply.Raw()[i] - chp[i] - hp[i]);
    boiler[i] = std::min(rest, g.capBoiler);
    missing.Set(static_cast<std::size_t>(i), rest - boiler[i]);
  }
  CalcMonthlyStatistics(g.boilerHeat, g.boilerHeatStat);
}

// Heat pumps take over fixed-boiler heat in hours cheaper than the group's threshold; whatever fixed
// share remains goes to the boilers, and the demand gets the whole share back.
void DispatchGroupHeatPumpsByPrice(DhGroup g, const THourlySeries& systemPrice) {
  auto fixedBoiler = g.fixedBoiler.Raw();
  auto hpHeat = g.hpHeat.Raw();
  auto hpEl = g.hpEl.Raw();
  auto boiler = g.boilerHeat.Raw();
  auto demand = g.demand.Raw();
  auto price = systemPrice.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    double b = fixedBoiler[i];
    double p = hpHeat[i];
    double x = 0;
    const bool cheap = price[i] < g.hpRegulationPrice;
    if (cheap) {
      x = std::min(g.thermalCapHp - p, b);
      const double limit = g.maxLoad * (b + demand[i]);
      if (p + x > limit) x = limit - p;
      x = Clip(x);
    }
    b -= x;
    p += x;
    if (g.cop != 0 && cheap) hpEl[i] = p / g.cop;
    hpHeat[i] = p;
    fixedBoiler[i] = b;
    boiler[i] += b;
    demand[i] += b + x;
  }
}

// Triple tariff: group-2 CHP electricity of each whole week is laid out in a low, a high and a peak
// level, keeping the week's sum (MWh). Hours 8737-8784 after week 52 keep their values.
void ShapeTripleTariff(THourlySeries& chp2El, double capacity) {
  constexpr int kWeekHours = 168;
  constexpr int kWeeks = 52;
  auto el = chp2El.Raw();
  for (int w = 1; w <= kWeeks; ++w) {
    const int s = (w - 1) * kWeekHours + 1;  // first hour of the week, 1-based
    double energy = 0;
    for (int h = s; h < s + kWeekHours; ++h) energy += el[h - 1];
    const bool summer = 2184 < s && s < 6552;
    const double h1 = summer ? 20 : 30;
    const double h2 = 75 - h1;
    const double h3 = 93;
    auto level = [&](double hours) {
      if (energy > hours * capacity) {
        energy -= hours * capacity;
        return capacity;
      }
      const double value = capacity * energy / (hours * capacity);
      energy = 0;
      return value;
    };
    const double peak = level(h1);
    const double high = level(h2);
    const double low = capacity * energy / (h3 * capacity);
    for (int h = s; h < s + kWeekHours; ++h) el[h - 1] = low;
    // Day d covers hours s + 24(d - 1) .. s + 24d - 1; hour k of a day (1..24) is s + 24(d - 1) + k - 1.
    for (int d = 3; d <= 7; ++d) {
      const int dayStart = s + 24 * (d - 1);
      for (int k = 7; k <= 21; ++k) el[dayStart + k - 2] = high;
      for (int k = 9; k <= 12; ++k) el[dayStart + k - 2] = peak;
      if (!summer) {
        el[dayStart + 18 - 2] = peak;
        el[dayStart + 19 - 2] = peak;
      }
    }
  }
}

void SumSeries(const THourlySeries& a, const THourlySeries& b, THourlySeries& sum) {
  auto x = a.Raw();
  auto y = b.Raw();
  auto out = sum.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) out[i] = x[i] + y[i];
}

}  // namespace

void CalcThermalCapacities(Model& m) {
  auto& in = m.input;
  auto& d = m.derived;
  const bool automatic = in.Input_chp_thermal_cap_button == "Auto";
  auto chpThermal = [&](double capEl, double effEl, double effTh, double entered) {
    if (effEl == 0) return 0.0;
    return automatic ? capEl * effTh / effEl : entered;
  };
  d.ThermalCapChp2 =
      chpThermal(in.input_cap_chp2_el, in.input_eff_chp2_el, in.input_eff_chp2_th, in.input_cap_chp2_thermal);
  d.ThermalCapChp3 =
      chpThermal(in.input_cap_chp3_el, in.input_eff_chp3_el, in.input_eff_chp3_th, in.input_cap_chp3_thermal);
  d.ThermalCapHp2 = in.input_cap_hp2_el * in.input_eff_hp2_cop;
  d.ThermalCapHp3 = in.input_cap_hp3_el * in.input_eff_hp3_cop;
  d.ThermalCapElt2 = in.input_eff_elt2_fuel != 0 ? in.input_cap_elt2_el * in.input_eff_elt2_th : 0;
  d.ThermalCapElt3 = in.input_eff_elt3_fuel != 0 ? in.input_cap_elt3_el * in.input_eff_elt3_th : 0;
}

void CalcDHGroup1Boilers(Model& m) {
  auto& e = m.engine;
  auto demand = e.hourarray_dh_demand_gr1.View();
  auto solar = e.hourarray_solar1_heat.View();
  auto fixed = e.hourarray_cshp_heat_gr1.View();
  SeriesWriter boiler(e.hourarray_boiler1_heat);
  for (std::size_t i = 0; i < kHoursPerYear; ++i) boiler.Set(i, Clip(demand[i] - solar[i] - fixed[i]));
  CalcMonthlyStatistics(e.hourarray_boiler1_heat, e.stat_boiler1_heat);
}

void CalcChp2InitialProduction(Model& m) {
  DhGroup g = Group2(m);
  if (g.effChpEl != 0 && g.capChpEl != 0) {
    auto chp = g.chpHeat.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) chp[i] = std::min(RemainingDemand(g, i), g.thermalCapChp);
  } else {
    g.chpHeat.Fill(0);
  }
  CalcMonthlyStatistics(g.chpHeat, g.chpHeatStat);
}

void CalcChp3InitialProduction(Model& m) {
  DhGroup g = Group3(m);
  if (g.effChpEl != 0 && g.capChpEl != 0) {
    // Heat of the minimum electricity production (MW); produced even above the remaining demand.
    const double minimumHeat = Chp3MinimumHeat(m, false);
    auto chp = g.chpHeat.Raw();
    for (int i = 0; i < kHoursPerYear; ++i)
      chp[i] = std::min(std::max(RemainingDemand(g, i), minimumHeat), g.thermalCapChp);
  } else {
    g.chpHeat.Fill(0);
  }
  CalcMonthlyStatistics(g.chpHeat, g.chpHeatStat);
}

void CalcHp2InitialProduction(Model& m) {
  CalcHpInitialProduction(Group2(m));
}
void CalcHp3InitialProduction(Model& m) {
  CalcHpInitialProduction(Group3(m));
}

void CalcChpAndHeatPumpElectricity(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = m.derived;

  // Small CHP and waste electricity of all groups.
  const double cshpTotal = in.input_cshp_el_gr1 + in.input_cshp_el_gr2 + in.input_cshp_el_gr3;
  if (in.input_cshp_el_gr1 != 0 || in.input_cshp_el_gr2 != 0 || in.input_cshp_el_gr3 != 0) {
    LoadProfileForAny(m, true, in.Filnavn_cshp, e.LoadedDistribution);
  } else {
    e.LoadedDistribution.Fill(0);
  }
  const double distributionSum = AnnualSumTWh(e.LoadedDistribution);
  const double f = distributionSum != 0 ? cshpTotal / distributionSum : cshpTotal;
  {
    auto dist = e.LoadedDistribution.View();
    SeriesWriter cshp(e.hourarray_cshp_el), var(e.hourarray_cshp_el_var);
    auto fixed = e.hourarray_cshp_el_fixed.View();
    auto w1 = e.hourarray_waste_el_gr1.View();
    auto w2 = e.hourarray_waste_el_gr2.View();
    auto w3 = e.hourarray_waste_el_gr3.View();
    for (std::size_t i = 0; i < kHoursPerYear; ++i) {
      const double total = f * dist[i] + w1[i] + w2[i] + w3[i] + fixed[i];
      cshp.Set(i, total);
      var.Set(i, total - fixed[i]);
    }
  }

  // CHP electricity from CHP heat.
  const double k2 = d.ThermalCapChp2 != 0 ? in.input_cap_chp2_el / d.ThermalCapChp2 : 0;
  const double k3 = d.ThermalCapChp3 != 0 ? in.input_cap_chp3_el / d.ThermalCapChp3 : 0;
  {
    auto heat2 = e.hourarray_chp2_heat.View();
    auto heat3 = e.hourarray_chp3_heat.View();
    auto el2 = e.hourarray_chp2_el.Raw();
    auto el3 = e.hourarray_chp3_el.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) {
      el2[i] = k2 * heat2[i];
      el3[i] = k3 * heat3[i];
    }
  }
  // Triple tariff: group-2 CHP electricity reshaped week by week before the sum is taken.
  if (Chp2ElectricityLaidOutOverTheWeek(in)) ShapeTripleTariff(e.hourarray_chp2_el, in.input_cap_chp2_el);
  SumSeries(e.hourarray_chp2_el, e.hourarray_chp3_el, e.hourarray_chp_el);

  // Heat-pump electricity from heat-pump heat; a heat pump without thermal capacity uses none.
  auto heatPumpEl = [](const THourlySeries& heat, double capEl, double thermalCap, THourlySeries& el) {
    auto x = heat.Raw();
    auto out = el.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) out[i] = thermalCap != 0 ? x[i] * capEl / thermalCap : 0;
  };
  heatPumpEl(e.hourarray_hp2_heat, in.input_cap_hp2_el, d.ThermalCapHp2, e.hourarray_hp2_el);
  heatPumpEl(e.hourarray_hp3_heat, in.input_cap_hp3_el, d.ThermalCapHp3, e.hourarray_hp3_el);
  SumSeries(e.hourarray_hp2_el, e.hourarray_hp3_el, e.hourarray_hp_el);
  CalcMonthlyStatisticsOf({{e.hourarray_cshp_el, e.stat_cshp_el},
                           {e.hourarray_chp_el, e.stat_chp_el},
                           {e.hourarray_hp_el, e.stat_hp_el}});

  // Electricity surplus before flexible demand (MW).
  auto surplus = e.hourarray_el_net_surplus.Raw();
  auto res1 = e.hourarray_RES1.View();
  auto res2 = e.hourarray_RES2.View();
  auto res3 = e.hourarray_RES3.View();
  auto res47 = e.hourarray_RES4to7.View();
  auto csp = e.hourarray_csp_el.View();
  auto cshp = e.hourarray_cshp_el.View();
  auto chp = e.hourarray_chp_el.View();
  auto hp = e.hourarray_hp_el.View();
  auto demand = e.hourarray_eldemand.View();
  auto hydro = e.hourarray_hydro_el_net.View();
  auto nuclear = e.hourarray_nuclear_geo_el.View();
  for (int i = 0; i < kHoursPerYear; ++i) {
    surplus[i] = res2[i] + res1[i] + res3[i] + res47[i] + csp[i] + cshp[i] + chp[i] - hp[i] - demand[i] +
                 hydro[i] + nuclear[i];
  }
}

void DeriveChpHpHeatFromElectricity(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = m.derived;
  auto derive = [](const THourlySeries& el, double thermalCap, double capEl, THourlySeries& heat) {
    if (capEl == 0) return;  // a unit without electric capacity keeps its heat series
    auto x = el.Raw();
    auto out = heat.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) out[i] = x[i] * thermalCap / capEl;
  };
  derive(e.hourarray_chp2_el, d.ThermalCapChp2, in.input_cap_chp2_el, e.hourarray_chp2_heat);
  derive(e.hourarray_chp3_el, d.ThermalCapChp3, in.input_cap_chp3_el, e.hourarray_chp3_heat);
  derive(e.hourarray_hp2_el, d.ThermalCapHp2, in.input_cap_hp2_el, e.hourarray_hp2_heat);
  derive(e.hourarray_hp3_el, d.ThermalCapHp3, in.input_cap_hp3_el, e.hourarray_hp3_heat);
  CalcMonthlyStatisticsOf({{e.hourarray_chp2_heat, e.stat_chp2_heat},
                           {e.hourarray_chp3_heat, e.stat_chp3_heat},
                           {e.hourarray_hp2_heat, e.stat_hp2_heat},
                           {e.hourarray_hp3_heat, e.stat_hp3_heat}});
}

void CalcBoilerGroup2(Model& m) {
  CalcBoilerGroup(Group2(m));
}
void CalcBoilerGroup3(Model& m) {
  CalcBoilerGroup(Group3(m));
}

void DispatchHeatPumpsByPrice(Model& m) {
  auto& e = m.engine;
  AdjustPriceForExchange(m);
  DispatchGroupHeatPumpsByPrice(Group2(m), e.hourarray_system_price);
  DispatchGroupHeatPumpsByPrice(Group3(m), e.hourarray_system_price);
  SumSeries(e.hourarray_hp2_el, e.hourarray_hp3_el, e.hourarray_hp_el);
  CalcMonthlyStatisticsOf({{e.hourarray_hp_el, e.stat_hp_el},
                           {e.hourarray_hp2_heat, e.stat_hp2_heat},
                           {e.hourarray_hp3_heat, e.stat_hp3_heat},
                           {e.hourarray_boiler2_heat, e.stat_boiler2_heat},
                           {e.hourarray_boiler3_heat, e.stat_boiler3_heat}});
}

// A group's heat pumps entered with COP 1 run as electric boilers (ElBoilerCapGr2/3, moved there by the
// run driver). With price thresholds ("Yes") they take boiler heat in hours cheaper than the boiler's
// marginal price slot. In the other technical modes every threshold is open, so they take boiler heat in
// every hour: otherwise the capacity the driver moved would be lost to the system. Where heat is missing
// they make it first, up to their capacity.
void DispatchElectricBoilersByPrice(Model& m) {
  auto& e = m.engine;
  const bool priceThresholds = m.input.Input_Button_Price == "Yes";
  if (!priceThresholds && e.ElBoilerCapGr2 == 0 && e.ElBoilerCapGr3 == 0) return;
  if (priceThresholds) AdjustPriceForExchange(m);
  auto run = [&](DhGroup g) {
    if (g.elBoilerCap == 0) return;
    auto price = e.hourarray_system_price.View();
    auto boiler = g.boilerHeat.Raw();
    auto hpHeat = g.hpHeat.Raw();
    auto hpEl = g.hpEl.Raw();
    auto missing = g.heatMissing.View();
    for (int i = 0; i < kHoursPerYear; ++i) {
      const bool cheap = !priceThresholds || price[i] < g.elBoilerPrice;
      double gap = missing[static_cast<std::size_t>(i)];
      const double x = cheap ? std::min(g.elBoilerCap, BoilerHeatToTakeOver(boiler[i], gap)) : 0.0;
      TakeOverBoilerHeat(x, boiler[i], gap);
      if (gap != missing[static_cast<std::size_t>(i)]) g.heatMissing[i + 1] = gap;
      hpHeat[i] = x;
      hpEl[i] = x;
    }
  };
  run(Group2(m));
  run(Group3(m));
  SumSeries(e.hourarray_hp2_el, e.hourarray_hp3_el, e.hourarray_hp_el);
  CalcMonthlyStatisticsOf({{e.hourarray_hp_el, e.stat_hp_el},
                           {e.hourarray_hp2_heat, e.stat_hp2_heat},
                           {e.hourarray_hp3_heat, e.stat_hp3_heat},
                           {e.hourarray_boiler2_heat, e.stat_boiler2_heat},
                           {e.hourarray_boiler3_heat, e.stat_boiler3_heat}});
}

void MergeFixedBoilerHeat(Model& m) {
  auto& e = m.engine;
  auto merge = [](DhGroup g) {
    auto fixed = g.fixedBoiler.Raw();
    auto boiler = g.boilerHeat.Raw();
    auto demand = g.demand.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) {
      boiler[i] += fixed[i];
      demand[i] += fixed[i];
    }
  };
  merge(Group2(m));
  merge(Group3(m));
  CalcMonthlyStatisticsOf(
      {{e.hourarray_boiler2_heat, e.stat_boiler2_heat}, {e.hourarray_boiler3_heat, e.stat_boiler3_heat}});
}

// The market's CHP3 minimum: a fixed production in every hour, taken out of the plants' capacity. Its
// whole heat enters group 3's balance, as every unit's does: what the group does not take goes into its
// store while the store has room, and out of it where the group later lacks heat.
void SetChp3MinimumProduction(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  e.hourarray_chp3_min_el.Fill(in.input_chpgr3_cap_minimum);
  if (in.input_eff_chp3_el != 0) e.hourarray_chp3_min_heat.Fill(Chp3MinimumHeat(m, true));  // MW
  in.input_cap_chp3_el -= in.input_chpgr3_cap_minimum;
}

}  // namespace zv
