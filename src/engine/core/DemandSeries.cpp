// Demand series: classic electricity demand, vehicle-to-grid driving demand and connection, fixed and
// wished exchange, district-heating demand with absorption cooling, cooling demand and supply, fixed
// boilers.
#include <algorithm>

#include "engine/core/AnnualAmount.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/HeatShortcuts.h"
#include "engine/core/SeriesStatistics.h"

namespace zv {

void CalcElectricityDemand(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  LoadProfileFor(m, in.Filnavn_elbehov, {in.Input_el_demand_Twh}, d);
  SpreadAnnualAmount(in.Input_el_demand_Twh, d, e.hourarray_eldemand);
  LoadProfileFor(m, in.Filnavn_add_el, {in.Input_add_el_TWh}, d);
  AddAnnualAmount(in.Input_add_el_TWh, d, e.hourarray_eldemand);

  auto demand = e.hourarray_eldemand.Raw();
  auto biogas = e.hourarray_biogas_el.View();
  auto gasification = e.hourarray_gasification_el.View();
  auto biopetrol = e.hourarray_biopetrol_el.View();
  auto biojet = e.hourarray_biojet_el.View();
  auto biodiesel = e.hourarray_biodiesel_el.View();
  auto ccs = e.hourarray_ccs_el.View();
  for (int i = 0; i < kHoursPerYear; ++i)
    demand[i] += biogas[i] + gasification[i] + biopetrol[i] + biojet[i] + biodiesel[i] + ccs[i];

  // The "shares" of electric heating and cooling are annual amounts (TWh/year) taken out of the demand.
  if (in.Input_El_demand_elec_heating_share != 0) {
    LoadProfileFor(m, in.Filnavn_individual_heatdemand, {in.Input_El_demand_elec_heating_share}, d);
    AddAnnualAmount(in.Input_El_demand_elec_heating_share, d, e.hourarray_eldemand, -1);
  }
  if (in.Input_El_demand_cooling_share != 0) {
    LoadProfileFor(m, in.Filnavn_cooling_demand, {in.Input_El_demand_cooling_share}, d);
    AddAnnualAmount(in.Input_El_demand_cooling_share, d, e.hourarray_eldemand, -1);
  }

  // Cooling electricity; the chillers as the last cooling calculation left them.
  if (in.Input_Cooling_el_demand != 0 || e.stat_cooling_chillers_el[16] != 0) {
    LoadProfile(m, in.Filnavn_cooling_demand, d);
    SpreadAnnualAmount(in.Input_Cooling_el_demand, d, e.hourarray_eldemand_cooling);
    auto cooling = e.hourarray_eldemand_cooling.Raw();
    auto chillers = e.hourarray_cooling_chillers_el.View();
    for (int i = 0; i < kHoursPerYear; ++i) {
      cooling[i] += chillers[i];
      if (cooling[i] < 0) cooling[i] = 0;
    }
  } else {
    e.hourarray_eldemand_cooling.Fill(0);
  }

  e.WarnNegativeElDemand = false;
  e.NegativeElDemandHours = 0;
  for (double& value : demand)
    if (value < 0) {
      value = 0;
      e.WarnNegativeElDemand = true;
      ++e.NegativeElDemandHours;
    }
  CalcMonthlyStatisticsOf(
      {{e.hourarray_eldemand, e.stat_eldemand}, {e.hourarray_eldemand_cooling, e.stat_eldemand_cooling}});
}

void CalcV2GTransportDemand(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  // Without a driving demand the series keep the zeros of the per-pass reset and the distribution is
  // not read, so a data set without cars needs no vehicle profile.
  if (in.input_transport_TWh_V2G == 0) return;
  auto& d = e.LoadedDistribution;
  LoadProfileFor(m, in.Filnavn_transport_V2G, {in.input_transport_TWh_V2G}, d);  // negative values read as 0
  SpreadAnnualAmount(in.input_transport_TWh_V2G, d, e.hourarray_v2g_charge);
  auto charge = e.hourarray_v2g_charge.View();
  auto driving = e.hourarray_transport_v2g.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) driving[i] = charge[i] * in.input_V2G_Eff_Charge;

  // Connected fraction of the fleet: the share that is driving at the peak is off the grid. A fleet that
  // never drives (peak 0) stays connected.
  const double peak = MaxOfHours(e.hourarray_transport_v2g);
  auto chargeCap = e.hourarray_v2g_charge_cap.Raw();
  auto dischargeCap = e.hourarray_v2g_discharge_cap.Raw();
  for (int i = 0; i < kHoursPerYear; ++i) {
    const double drivingShare = peak != 0 ? driving[i] / peak : 0;
    const double connected = (1 - in.input_V2G_MaxShare) + in.input_V2G_MaxShare * (1 - drivingShare);
    chargeCap[i] = std::max(0.0, in.input_V2G_Cap_Charge * in.input_V2G_ConnectionShare * connected);
    dischargeCap[i] = std::max(0.0, in.input_V2G_Cap_Inv * in.input_V2G_ConnectionShare * connected);
  }
  CalcMonthlyStatistics(e.hourarray_transport_v2g, e.stat_transport_v2g);
}

void WarnWhereChargingExceedsConnection(Model& m) {
  auto& e = m.engine;
  const auto charge = e.hourarray_v2g_charge.View();
  const auto connection = e.hourarray_v2g_charge_cap.View();
  for (std::size_t i = 0; i < charge.size(); ++i)
    if (charge[i] > connection[i]) {
      e.WarnV2GConnection = true;
      return;
    }
}

void CalcFixedExport(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  LoadProfileFor(m, in.Filnavn_AddExport, {in.input_AddExport_TWh}, d);
  // A profile that sums to zero is an hourly profile in MW and is used unscaled.
  const double sum = AnnualSumTWh(d);
  const double factor = sum != 0 ? in.input_AddExport_TWh / sum : 1;
  SeriesWriter out(e.hourarray_fixed_exp_imp);
  auto values = d.View();
  for (std::size_t i = 0; i < kHoursPerYear; ++i) out.Set(i, factor * values[i]);
  CalcMonthlyStatistics(e.hourarray_fixed_exp_imp, e.stat_fixed_exp_imp);
}

void CalcWishedImportExport(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  LoadProfile(m, in.Filnavn_WishImportExport, d);  // MW, unscaled
  const double line = in.input_max_imp_exp;
  auto values = d.View();
  SeriesWriter exportRaw(e.hourarray_wish_export_raw), importRaw(e.hourarray_wish_import_raw),
      wishExport(e.hourarray_wish_export), wishImport(e.hourarray_wish_import);
  for (std::size_t i = 0; i < kHoursPerYear; ++i) {
    const double v = values[i];
    if (v > 0) {
      exportRaw.Set(i, v);
      importRaw.Set(i, 0);
      wishExport.Set(i, std::min(v, line));
      wishImport.Set(i, 0);
    } else {
      importRaw.Set(i, -v);
      exportRaw.Set(i, 0);
      wishImport.Set(i, std::min(-v, line));
      wishExport.Set(i, 0);
    }
  }
}

namespace {

// The district-heating demand of the three groups; `recomputeCooling` false takes the cooling series
// as they stand.
void CalcDistrictHeatingDemand(Model& m, bool recomputeCooling) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = e.LoadedDistribution;
  LoadProfileFor(m, in.Filnavn_dh, {in.input_dh_ann_gr1, in.input_dh_ann_gr2, in.input_dh_ann_gr3}, d);
  const double distributionSum = AnnualSumTWh(d);  // one distribution for the three groups
  SpreadAnnualAmount(in.input_dh_ann_gr1, d, distributionSum, e.hourarray_dh_demand_gr1);
  SpreadAnnualAmount(in.input_dh_ann_gr2, d, distributionSum, e.hourarray_dh_demand_gr2);
  SpreadAnnualAmount(in.input_dh_ann_gr3, d, distributionSum, e.hourarray_dh_demand_gr3);

  // The cooling step reads neither the district-heating demand nor the biogas heat.
  if (recomputeCooling) CalcCoolingDemand(m);

  // Heat the biogas plant and then absorption cooling take from each group, and the sum of the groups.
  auto total = e.hourarray_dh_demand.Raw();
  const auto g1In = e.hourarray_dh_demand_gr1.View();
  SeriesWriter g1(e.hourarray_dh_demand_gr1);  // many data sets have no group 1
  auto g2 = e.hourarray_dh_demand_gr2.Raw();
  auto g3 = e.hourarray_dh_demand_gr3.Raw();
  auto biogas1 = e.hourarray_biogas_heat_gr1.View();
  auto biogas2 = e.hourarray_biogas_heat_gr2.View();
  auto biogas3 = e.hourarray_biogas_heat_gr3.View();
  auto cooling1 = e.hourarray_cooling_heat_dhgr1.View();
  auto cooling2 = e.hourarray_cooling_heat_dhgr2.View();
  auto cooling3 = e.hourarray_cooling_heat_dhgr3.View();
  for (std::size_t i = 0; i < kHoursPerYear; ++i) {
    const double group1 = g1In[i] + biogas1[i] + cooling1[i];
    g1.Set(i, group1);
    g2[i] = g2[i] + biogas2[i] + cooling2[i];
    g3[i] = g3[i] + biogas3[i] + cooling3[i];
    total[i] = group1 + g2[i] + g3[i];
  }

  CalcMonthlyStatisticsOf({{e.hourarray_dh_demand_gr1, e.stat_dh_demand_gr1},
                           {e.hourarray_dh_demand_gr2, e.stat_dh_demand_gr2},
                           {e.hourarray_dh_demand_gr3, e.stat_dh_demand_gr3},
                           {e.hourarray_dh_demand, e.stat_dh_demand}});
}

}  // namespace

void CalcDistrictHeatingDemand(Model& m) {
  CalcDistrictHeatingDemand(m, true);
}

// The cooling series are written by CalcCoolingDemand alone, from inputs and derived values a run does
// not change, and the per-pass reset leaves them: the derived-value refresh at the start of the run
// has computed them as every pass would.
void CalcDistrictHeatingDemandInRun(Model& m) {
  CalcDistrictHeatingDemand(m, false);
}

bool CoolingDemandIsZero(const Model& m) {
  const auto& in = m.input;
  const auto& dv = m.derived;
  for (double amount :
       {dv.Cooling_gr1_NetDemand, dv.Cooling_gr2_NetDemand, dv.Cooling_gr3_NetDemand, dv.Coolingdemand_el,
        in.Input_Cooling_el_demand, dv.Cooling_Chiller_NetDemand, in.Input_Cooling_DHgr1_Heatdemand,
        in.Input_Cooling_DHgr2_Heatdemand, in.Input_Cooling_DHgr3_Heatdemand,
        in.input_Cooling_Chillers_demand, in.Input_NaturalCooling_DHgr1, in.Input_NaturalCooling_DHgr2,
        in.Input_NaturalCooling_DHgr3, in.input_NaturalCooling_Chillers})
    if (amount != 0) return false;
  return KeepZeroPositive({in.Input_Cooling_DHgr1_eff, in.Input_Cooling_DHgr2_eff, in.Input_Cooling_DHgr3_eff,
                           in.input_CoolingChillers_eff});
}

void CalcCoolingDemand(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& dv = m.derived;
  auto& d = e.LoadedDistribution;

  // 1. Cooling demand of the three DH groups, electric cooling and chillers (net of network losses).
  // Each part loads its distribution only for an amount that is not 0; zero amounts read neither the
  // distribution nor its sum, so what an earlier step left in the shared buffer never shows here.
  const bool anyDemand = dv.Cooling_gr1_NetDemand != 0 || dv.Cooling_gr2_NetDemand != 0 ||
                         dv.Cooling_gr3_NetDemand != 0 || dv.Coolingdemand_el != 0 ||
                         in.Input_Cooling_el_demand != 0 || dv.Cooling_Chiller_NetDemand != 0;
  if (anyDemand) LoadProfileForAny(m, true, in.Filnavn_cooling_demand, d);
  const double demandSum = anyDemand ? AnnualSumTWh(d) : 0;  // one distribution for the six series
  SpreadAnnualAmount(dv.Cooling_gr1_NetDemand, d, demandSum, e.hourarray_cooling_demand_gr1);
  SpreadAnnualAmount(dv.Cooling_gr2_NetDemand, d, demandSum, e.hourarray_cooling_demand_gr2);
  SpreadAnnualAmount(dv.Cooling_gr3_NetDemand, d, demandSum, e.hourarray_cooling_demand_gr3);
  SpreadAnnualAmount(dv.Coolingdemand_el, d, demandSum, e.hourarray_cooling_demand_el);
  SpreadAnnualAmount(in.Input_Cooling_el_demand, d, demandSum, e.hourarray_cooling_el);
  SpreadAnnualAmount(dv.Cooling_Chiller_NetDemand, d, demandSum, e.hourarray_cooling_demand_chillers);

  // 2. Network losses, with their own distribution.
  const double loss1 = in.Input_Cooling_DHgr1_Heatdemand - dv.Cooling_gr1_NetDemand;
  const double loss2 = in.Input_Cooling_DHgr2_Heatdemand - dv.Cooling_gr2_NetDemand;
  const double loss3 = in.Input_Cooling_DHgr3_Heatdemand - dv.Cooling_gr3_NetDemand;
  const double lossChillers = in.input_Cooling_Chillers_demand - dv.Cooling_Chiller_NetDemand;
  const bool anyLoss = loss1 != 0 || loss2 != 0 || loss3 != 0 || lossChillers != 0;
  if (anyLoss) LoadProfileForAny(m, true, in.Filnavn_cooling_netloss, d);
  const double lossSum = anyLoss ? AnnualSumTWh(d) : 0;
  AddAnnualAmount(loss1, d, lossSum, e.hourarray_cooling_demand_gr1);
  AddAnnualAmount(loss2, d, lossSum, e.hourarray_cooling_demand_gr2);
  AddAnnualAmount(loss3, d, lossSum, e.hourarray_cooling_demand_gr3);
  AddAnnualAmount(lossChillers, d, lossSum, e.hourarray_cooling_demand_chillers);

  // 3. Natural cooling.
  const bool anyNatural = in.Input_NaturalCooling_DHgr1 != 0 || in.Input_NaturalCooling_DHgr2 != 0 ||
                          in.Input_NaturalCooling_DHgr3 != 0 || in.input_NaturalCooling_Chillers != 0;
  if (anyNatural) LoadProfileForAny(m, true, in.Filnavn_naturalcooling_demand, d);
  const double naturalSum = anyNatural ? AnnualSumTWh(d) : 0;
  SpreadAnnualAmount(in.Input_NaturalCooling_DHgr1, d, naturalSum, e.hourarray_natural_cooling_gr1);
  SpreadAnnualAmount(in.Input_NaturalCooling_DHgr2, d, naturalSum, e.hourarray_natural_cooling_gr2);
  SpreadAnnualAmount(in.Input_NaturalCooling_DHgr3, d, naturalSum, e.hourarray_natural_cooling_gr3);
  SpreadAnnualAmount(in.input_NaturalCooling_Chillers, d, naturalSum, e.hourarray_natural_cooling_chillers);

  // 4. What natural cooling does not cover comes from DH heat (absorption) or chiller electricity.
  struct Route {
    THourlySeries& demand;
    THourlySeries& natural;
    THourlySeries& supply;
    double efficiency;
  };
  Route routes[] = {
      {e.hourarray_cooling_demand_gr1, e.hourarray_natural_cooling_gr1, e.hourarray_cooling_heat_dhgr1,
       in.Input_Cooling_DHgr1_eff},
      {e.hourarray_cooling_demand_gr2, e.hourarray_natural_cooling_gr2, e.hourarray_cooling_heat_dhgr2,
       in.Input_Cooling_DHgr2_eff},
      {e.hourarray_cooling_demand_gr3, e.hourarray_natural_cooling_gr3, e.hourarray_cooling_heat_dhgr3,
       in.Input_Cooling_DHgr3_eff},
      {e.hourarray_cooling_demand_chillers, e.hourarray_natural_cooling_chillers,
       e.hourarray_cooling_chillers_el, in.input_CoolingChillers_eff},
  };
  e.hourarray_cooling_supply_extra.Fill(0);
  auto extra = e.hourarray_cooling_supply_extra.Raw();
  for (Route& route : routes) {
    auto demand = route.demand.Raw();
    auto natural = route.natural.Raw();
    auto supply = route.supply.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) {
      if (demand[i] < 0) demand[i] = 0;
      if (natural[i] > demand[i]) natural[i] = demand[i];
      const double rest = demand[i] - natural[i];
      supply[i] = route.efficiency != 0 ? rest / route.efficiency : rest;
      extra[i] += natural[i];
    }
  }

  CalcMonthlyStatisticsOf({{e.hourarray_cooling_demand_gr1, e.stat_cooling_demand_gr1},
                           {e.hourarray_cooling_demand_gr2, e.stat_cooling_demand_gr2},
                           {e.hourarray_cooling_demand_gr3, e.stat_cooling_demand_gr3},
                           {e.hourarray_cooling_demand_chillers, e.stat_cooling_demand_chillers},
                           {e.hourarray_cooling_demand_el, e.stat_cooling_demand_el},
                           {e.hourarray_natural_cooling_gr1, e.stat_natural_cooling_gr1},
                           {e.hourarray_natural_cooling_gr2, e.stat_natural_cooling_gr2},
                           {e.hourarray_natural_cooling_gr3, e.stat_natural_cooling_gr3},
                           {e.hourarray_natural_cooling_chillers, e.stat_natural_cooling_chillers},
                           {e.hourarray_cooling_el, e.stat_cooling_el},
                           {e.hourarray_cooling_heat_dhgr1, e.stat_cooling_heat_dhgr1},
                           {e.hourarray_cooling_heat_dhgr2, e.stat_cooling_heat_dhgr2},
                           {e.hourarray_cooling_heat_dhgr3, e.stat_cooling_heat_dhgr3},
                           {e.hourarray_cooling_chillers_el, e.stat_cooling_chillers_el}});
}

void CalcFixedBoilerShares(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto group = [](double sharePercent, THourlySeries& demandSeries, THourlySeries& boilerSeries) {
    if (sharePercent <= 0) {
      boilerSeries.Fill(0);
      return;
    }
    // A share of the whole demand or more leaves nothing to the other units: the fixed boilers cover the
    // group's demand in every hour, its peaks included, which a flat share of the annual demand would not.
    if (sharePercent >= 100) {
      boilerSeries = demandSeries;
      demandSeries.Fill(0);
      return;
    }
    const double annual = AnnualSumTWh(demandSeries);
    auto demand = demandSeries.Raw();
    auto boiler = boilerSeries.Raw();
    for (int i = 0; i < kHoursPerYear; ++i) {
      boiler[i] = annual * sharePercent / 100 * 1000000 / kHoursPerYear;
      demand[i] -= boiler[i];
      if (demand[i] < 0) {
        boiler[i] += demand[i];  // the boiler covers no more than the hour's demand
        demand[i] = 0;
      }
    }
  };
  group(in.input_FixedBoiler2, e.hourarray_dh_demand_gr2, e.hourarray_fixed_boiler2_heat);
  group(in.input_FixedBoiler3, e.hourarray_dh_demand_gr3, e.hourarray_fixed_boiler3_heat);
}

}  // namespace zv
