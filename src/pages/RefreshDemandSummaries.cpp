// The renewable-heat, individual-heating and electricity-demand summaries, which read one another's
// figures.
#include <string>

#include "dataset/FloatingPoint.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/MainWindowTexts.h"
#include "engine/core/StepWords.h"
#include "engine/heat/HeatFuelSteps.h"
#include "pages/RefreshSummaries.h"
#include "pages/Refreshers.h"
#include "pages/SummariesCaptions.h"

namespace zv {

namespace {

// Annual electricity of a renewable source over its capacity at full load all year; 0 when the source
// never produces (its capacity may then be 0).
double CapacityFactor(const THourlySeries& production, double capacity) {
  // The negated test also returns 0 for a NaN maximum, and it returns before the division. A
  // source with no production and a capacity of 0 therefore shows 0.
  if (!(MaxOfHours(production) > 0)) return 0;
  // Worked example: an annual 2.196 with a capacity of 1000 gives 2.196 / 8.784 = 0.25.
  return AnnualSumTWh(production) / (0.008784 * capacity);
}

}  // namespace

// Each figure that rests on a file step is gated on that step's flag. Figures built only from
// inputs and derived sums are always shown.
void ShowRenewableHeatSummary(Model& m) {
  // A braced initialiser evaluates every call, left to right, so all seven steps run even when an
  // earlier one fails. Each flag gates only its own source's figures.
  const bool res[7] = {RunFileStep(m, StepWordsOf("CalcRes1Production"), CalcRes1Production),
                       RunFileStep(m, StepWordsOf("CalcRes2Production"), CalcRes2Production),
                       RunFileStep(m, StepWordsOf("CalcRes3Production"), CalcRes3Production),
                       RunFileStep(m, StepWordsOf("CalcRes4Production"), CalcRes4Production),
                       RunFileStep(m, StepWordsOf("CalcRes5Production"), CalcRes5Production),
                       RunFileStep(m, StepWordsOf("CalcRes6Production"), CalcRes6Production),
                       RunFileStep(m, StepWordsOf("CalcRes7Production"), CalcRes7Production)};
  const bool csp = RunFileStep(m, StepWordsOf("CalcCSPProduction"), CalcCSPProduction);
  // Runs after the RES and CSP steps. Its result is not kept, so no figure here is gated on it.
  RunSummaryStep(m, StepWordsOf("SumRes4To7"), SumRes4To7);
  // The solar heat of each group is limited by the group's demand.
  const bool demand = RunFileStep(m, StepWordsOf("CalcDistrictHeatingDemand"), CalcDistrictHeatingDemand);
  // The solar-thermal call is the left operand, so it runs even when the demand step failed.
  // solarHeat is true only when both succeeded.
  const bool solarHeat = RunFileStep(m, StepWordsOf("CalcSolarThermalDH"), CalcSolarThermalDH) && demand;
  const auto& in = m.input;
  const auto& e = m.engine;
  const auto& dv = m.derived;
  auto& sf = m.summaries;

  sf.Solar_result_gr1 = AnnualSumTWh(e.hourarray_solar1_heat);
  sf.Solar_result_gr2 = AnnualSumTWh(e.hourarray_solar2_heat);
  sf.Solar_result_gr3 = AnnualSumTWh(e.hourarray_solar3_heat);
  const double solar = sf.Solar_result_gr1 + sf.Solar_result_gr2 + sf.Solar_result_gr3;
  const double dhAnnual = in.input_dh_ann_gr1 + in.input_dh_ann_gr2 + in.input_dh_ann_gr3;
  // The industrial CHP, surplus-heat and geothermal sums the engine and the cost pages read.
  RefreshRenewableHeat(m);
  const double cshpNet = dv.cshp_th_net_gr1 + dv.cshp_th_net_gr2 + dv.cshp_th_net_gr3;
  const double cshpOwn = in.input_cshp_th_own_gr1 + in.input_cshp_th_own_gr2 + in.input_cshp_th_own_gr3;
  // Demand net of each group's loss share: an annual input of 10 with a loss of 0.2 gives (1 -
  // 0.2) * 10 = 8.
  const double dhDemand[3] = {(1 - in.input_dh_ann_loss_gr1) * in.input_dh_ann_gr1,
                              (1 - in.input_dh_ann_loss_gr2) * in.input_dh_ann_gr2,
                              (1 - in.input_dh_ann_loss_gr3) * in.input_dh_ann_gr3};
  // Stored because ShowIndividualHeatingSummary adds this stored value to the household heat for
  // its own sum_all_heat_demand.
  sf.sum_dh_demand = dhDemand[0] + dhDemand[1] + dhDemand[2];
  // The boiler heats as the individual-heating summary last computed them.
  const double allHeat = dv.HH_coalboiler_heat + dv.HH_oilboiler_heat + dv.HH_Ngasboiler_heat +
                         dv.HH_Bioboiler_heat + in.input_HH_H2CHP_heat + in.input_HH_NgasCHP_heat +
                         in.input_HH_BioCHP_heat + in.input_HH_HP_heat + in.input_HH_EB_heat +
                         sf.sum_dh_demand;

  // These arrays and res share one index, with k standing for RES k+1. Reordering any one of them
  // puts a figure under another source's caption.
  const double prod[7] = {e.Prod_RES1, e.Prod_RES2, e.Prod_RES3, e.Prod_RES4,
                          e.Prod_RES5, e.Prod_RES6, e.Prod_RES7};
  const THourlySeries* series[7] = {&e.hourarray_RES1, &e.hourarray_RES2, &e.hourarray_RES3,
                                    &e.hourarray_RES4, &e.hourarray_RES5, &e.hourarray_RES6,
                                    &e.hourarray_RES7};
  const double capacity[7] = {in.input_RES1_capacity, in.input_RES2_capacity, in.input_RES3_capacity,
                              in.input_RES4_capacity, in.input_RES5_capacity, in.input_RES6_capacity,
                              in.input_RES7_capacity};
  // Prod_RESk comes from the engine's Prod_RES field, while the _cor figures below sum the hourly
  // series.
  for (int k = 0; k < 7; ++k) ShowFigureIf(m, res[k], "Prod_RES" + std::to_string(k + 1), 2, prod[k]);
  ShowFigureIf(m, csp, "Prod_CSP", 2, AnnualSumTWh(e.hourarray_csp_el));
  ShowFigureIf(m, csp, "StorageLoss_CSP", 2, AnnualSumTWh(e.hourarray_csp_loss));
  for (int k = 0; k < 7; ++k)
    ShowFigureIf(m, res[k], "Prod_RES" + std::to_string(k + 1) + "_cor", 2, AnnualSumTWh(*series[k]));
  for (int k = 0; k < 7; ++k)
    ShowFigureIf(m, res[k], "CapFac" + std::to_string(k + 1), 2, CapacityFactor(*series[k], capacity[k]));
  ShowFigureIf(m, solarHeat, "sum_solar", 2, solar);
  ShowFigure(m, "sum_dh_ann", 2, dhAnnual);
  ShowFigure(m, "sum_dh_ann2", 2, dhAnnual);
  ShowFigure(m, "sum_dh_prod_gr1", 2, in.input_dh_ann_gr1);
  ShowFigure(m, "sum_dh_prod_gr2", 2, in.input_dh_ann_gr2);
  ShowFigure(m, "sum_dh_prod_gr3", 2, in.input_dh_ann_gr3);
  for (int g = 0; g < 3; ++g) ShowFigure(m, "sum_dh_demand_gr" + std::to_string(g + 1), 2, dhDemand[g]);
  // Its terms equal HH_total_heat plus sum_dh_demand in ShowIndividualHeatingSummary, which writes
  // the same caption. With unchanged inputs, whichever runs last shows the same number.
  ShowFigure(m, "sum_all_heat_demand", 2, allHeat);
  ShowFigure(m, "sum_dh_demand", 2, sf.sum_dh_demand);
  // Shown ungated, since these come from derived sums and inputs, not from a file step.
  ShowFigure(m, "cshp_th_net_gr1", 2, dv.cshp_th_net_gr1);
  ShowFigure(m, "cshp_th_net_gr2", 2, dv.cshp_th_net_gr2);
  ShowFigure(m, "cshp_th_net_gr3", 2, dv.cshp_th_net_gr3);
  ShowFigure(m, "sum_cshp_th", 2, dv.sum_cshp_th);
  ShowFigure(m, "sum_cshp_own_th", 2, cshpOwn);
  ShowFigure(m, "sum_cshp_net_th", 2, cshpNet);
  ShowFigure(m, "sum_cshp_el", 2, dv.sum_cshp_el);
  ShowFigure(m, "sum_ind_surplus_heat", 2, dv.sum_ind_surplus_heat);
  ShowFigure(m, "sum_geo_th", 2, dv.sum_geo_th);
  ShowFigureIf(m, solarHeat, "Solar_result_gr1", 2, sf.Solar_result_gr1);
  // Only group 1 has a storage figure. It shares the solar-thermal gate.
  ShowFigureIf(m, solarHeat, "Solarstorage_result_gr1", 2, e.Solarstorage_result_gr1);
  ShowFigureIf(m, solarHeat, "Solar_result_gr2", 2, sf.Solar_result_gr2);
  ShowFigureIf(m, solarHeat, "Solar_result_gr3", 2, sf.Solar_result_gr3);
}

// Boiler heats are shown ungated. Fuel, electricity and solar figures wait on the
// CalcIndividualHeating flag.
void ShowIndividualHeatingSummary(Model& m) {
  // The boiler heats the engine's fuel costs and the cost pages read, then the household series and the
  // boiler fuels and solar heat the fuel balance reads.
  RefreshBoilerHeat(m);
  const bool houses = RunFileStep(m, StepWordsOf("CalcIndividualHeating"), CalcIndividualHeating);
  // A failed step leaves the household results as they were, and HH_Total_solar below shares this
  // gate.
  if (houses) RefreshHouseholdResults(m);
  const auto& in = m.input;
  const auto& e = m.engine;
  const auto& dv = m.derived;
  auto& sf = m.summaries;

  // Each CHP kind's fuel is the sum of its a and b series. Indices 0, 1 and 2 stand for hydrogen,
  // natural gas and bio CHP, the same order as chpEl.
  const double chpFuel[3] = {
      AnnualSumTWh(e.hourarray_hh_h2chp_fuel_a) + AnnualSumTWh(e.hourarray_hh_h2chp_fuel_b),
      AnnualSumTWh(e.hourarray_hh_ngaschp_fuel_a) + AnnualSumTWh(e.hourarray_hh_ngaschp_fuel_b),
      AnnualSumTWh(e.hourarray_hh_biochp_fuel_a) + AnnualSumTWh(e.hourarray_hh_biochp_fuel_b)};
  const double chpEl[3] = {AnnualSumTWh(e.hourarray_hh_h2chp_el), AnnualSumTWh(e.hourarray_hh_ngaschp_el),
                           AnnualSumTWh(e.hourarray_hh_biochp_el)};
  // Stored negated: a series summing to 3 gives HH_HP_el = -3. ShowElectricityDemandSummary then
  // adds 3 to sum_eldemand and shows 3 as Demand_el_hp.
  sf.HH_HP_el = -AnnualSumTWh(e.hourarray_hh_hp_el);
  const double ebEl = -AnnualSumTWh(e.hourarray_hh_eb_el);
  const double totalFuel = dv.HH_coalboiler_fuel + dv.HH_oilboiler_fuel + dv.HH_Ngasboiler_fuel +
                           dv.HH_Bioboiler_fuel + chpFuel[0] + chpFuel[1] + chpFuel[2];
  sf.HH_total_heat = dv.HH_coalboiler_heat + dv.HH_oilboiler_heat + dv.HH_Ngasboiler_heat +
                     dv.HH_Bioboiler_heat + in.input_HH_H2CHP_heat + in.input_HH_NgasCHP_heat +
                     in.input_HH_BioCHP_heat + in.input_HH_HP_heat + in.input_HH_EB_heat;
  // Heat-pump and boiler use enter negated: CHP 5, heat pumps 3 and boilers 1 give 5 - 3 - 1 = 1.
  const double totalEl = chpEl[0] + chpEl[1] + chpEl[2] + sf.HH_HP_el + ebEl;  // net production
  const double allHeat = sf.HH_total_heat + sf.sum_dh_demand;

  ShowFigure(m, "HH_coalboiler_heat", 2, dv.HH_coalboiler_heat);
  ShowFigure(m, "HH_oilboiler_heat", 2, dv.HH_oilboiler_heat);
  ShowFigure(m, "HH_Ngasboiler_heat", 2, dv.HH_Ngasboiler_heat);
  ShowFigure(m, "HH_Bioboiler_heat", 2, dv.HH_Bioboiler_heat);
  ShowFigureIf(m, houses, "HH_coalboiler_fuel", 2, dv.HH_coalboiler_fuel);
  ShowFigureIf(m, houses, "HH_oilboiler_fuel", 2, dv.HH_oilboiler_fuel);
  ShowFigureIf(m, houses, "HH_Ngasboiler_fuel", 2, dv.HH_Ngasboiler_fuel);
  ShowFigureIf(m, houses, "HH_Bioboiler_fuel", 2, dv.HH_Bioboiler_fuel);
  ShowFigureIf(m, houses, "HH_H2CHP_fuel", 2, chpFuel[0]);
  ShowFigureIf(m, houses, "HH_NgasCHP_fuel", 2, chpFuel[1]);
  ShowFigureIf(m, houses, "HH_BioCHP_Fuel", 2, chpFuel[2]);
  ShowFigureIf(m, houses, "HH_H2CHP_el", 2, chpEl[0]);
  ShowFigureIf(m, houses, "HH_NgasCHP_el", 2, chpEl[1]);
  struct SolarCaption {
    const char* caption;
    const THourlySeries* series;
  };
  for (const SolarCaption& s : {SolarCaption{"HH_coalboiler_Solar_output", &e.hourarray_hh_coalboiler_solar},
                                SolarCaption{"HH_oilboiler_Solar_output", &e.hourarray_hh_oilboiler_solar},
                                SolarCaption{"HH_Ngasboiler_Solar_output", &e.hourarray_hh_ngasboiler_solar},
                                SolarCaption{"HH_Bioboiler_Solar_output", &e.hourarray_hh_bioboiler_solar},
                                SolarCaption{"HH_H2CHP_solar_output", &e.hourarray_hh_h2chp_solar},
                                SolarCaption{"HH_NgasCHP_solar_output", &e.hourarray_hh_ngaschp_solar},
                                SolarCaption{"HH_BioCHP_solar_output", &e.hourarray_hh_biochp_solar},
                                SolarCaption{"HH_HP_solar_output", &e.hourarray_hh_hp_solar},
                                SolarCaption{"HH_EB_solar_output", &e.hourarray_hh_eb_solar}})
    ShowFigureIf(m, houses, s.caption, 2, AnnualSumTWh(*s.series));
  ShowFigureIf(m, houses, "HH_BioCHP_el", 2, chpEl[2]);
  ShowFigureIf(m, houses, "HH_HP_el", 2, sf.HH_HP_el);
  ShowFigureIf(m, houses, "HH_EB_el", 2, ebEl);
  ShowFigureIf(m, houses, "HH_total_fuel", 2, totalFuel);
  ShowFigure(m, "HH_total_heat", 2, sf.HH_total_heat);
  ShowFigureIf(m, houses, "HH_total_el", 2, totalEl);
  ShowFigureIf(m, houses, "HH_Total_solar", 2, dv.HH_Total_solar);
  ShowFigure(m, "sum_all_heat_demand", 2, allHeat);

  // The limit fields and their labels show only for the exact text Active. The four controls must
  // exist on the form, because Find's result is used directly.
  const bool storageLimits = in.Input_Button_IndvHPStorage == "Active";
  for (const char* name : {"HH_HP_StorageMaxCapLimit", "HH_HP_StorageMinCapLimit", "Label766", "Label768"})
    m.form.Find(name)->Visible = storageLimits;
}

void ShowElectricityDemandSummary(Model& m) {
  const bool demand = RunFileStep(m, StepWordsOf("CalcElectricityDemand"), CalcElectricityDemand);
  // When the demand step ran and the engine flagged a negative hour, warning (6) is written and
  // ShowElectrolyserWarnings is skipped for this run.
  if (demand && m.engine.WarnNegativeElDemand)
    WarningTxt(m.form, " (6) Negative Eldemand in hours when subtracting cooling and/or heating");
  else
    RunSummaryStep(m, StepWordsOf("ShowElectrolyserWarnings"), ShowElectrolyserWarnings);
  const auto& in = m.input;
  const auto& e = m.engine;
  auto& sf = m.summaries;
  const double transport = in.input_transport_TWh + in.input_transport_TWh_V2G;
  // sum_eldemand adds more inputs and cooling electricity to this and subtracts the negative
  // HH_HP_el. For example, 100 here, with cooling 2 and HH_HP_el = -3, gives 105 before the other
  // inputs.
  const double withoutHeatingAndCooling =
      AnnualSumTWh(e.hourarray_eldemand) + in.input_transport_TWh + in.input_transport_TWh_V2G;
  // The heat pumps and cooling as the individual-heating and cooling summaries last computed them.
  sf.sum_eldemand = withoutHeatingAndCooling + in.input_flexible_day_TWh + in.input_flexible_week_TWh +
                    in.input_flexible_4weeks_TWh + in.input_AddExport_TWh + in.input_HH_EB_heat +
                    sf.Cooling_sum_eldemand - sf.HH_HP_el;
  const double dhAnnual = in.input_dh_ann_gr1 + in.input_dh_ann_gr2 + in.input_dh_ann_gr3;
  // The biogas input plus the engine's gasification and biofuel electricity demands, shown
  // ungated.
  const double conversion =
      in.input_Biogas_elec + e.GasiElDemand + e.BioDieselElDemand + e.BioPetrolElDemand + e.BioJPElDemand;
  // The heat pumps and cooling come from the other summaries' steps.
  const bool heatPumps = FiguresCurrent(m, CalcIndividualHeating);
  // FiguresCurrent checks the other summaries' steps without running them. Heat-pump and cooling
  // figures that are not current stay unshown.
  const bool cooling = FiguresCurrent(m, CalcCoolingDemand);
  ShowFigure(m, "Demand_elec_heating2", 2, in.input_HH_EB_heat);
  ShowFigureIf(m, heatPumps, "Demand_el_hp", 2, -sf.HH_HP_el);
  ShowFigureIf(m, cooling, "Demand_elec_cooling2", 2, sf.Cooling_sum_eldemand);
  ShowFigureIf(m, demand, "Sum_eldemand_exclEB", 2, withoutHeatingAndCooling);
  // The total combines all three sources, so it shows only when all three are current.
  ShowFigureIf(m, demand && heatPumps && cooling, "sum_eldemand", 2, sf.sum_eldemand);
  ShowFigure(m, "sum_dh_ann", 2, dhAnnual);
  ShowFigure(m, "sum_dh_ann2", 2, dhAnnual);
  ShowFigure(m, "StaticText30", 2, conversion);
  ShowFigure(m, "StaticText33", 2, transport);
}

void RefreshRenewableHeatSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshRenewableHeatSummary"), FormRead::Always, ShowRenewableHeatSummary);
}

void RefreshIndividualHeatingSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshIndividualHeatingSummary"), FormRead::Always,
               ShowIndividualHeatingSummary);
}

void RefreshElectricityDemandSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshElectricityDemandSummary"), FormRead::Always,
               ShowElectricityDemandSummary);
}

}  // namespace zv
