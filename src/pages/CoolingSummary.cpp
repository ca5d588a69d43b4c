// The cooling summary of Demand > Cooling and its two hourly charts of demand and supply.
#include <algorithm>
#include <array>
#include <vector>

#include "dataset/FloatingPoint.h"
#include "engine/core/CoreSteps.h"
#include "engine/core/StepWords.h"
#include "forms/Chart.h"
#include "pages/GraphFill.h"
#include "pages/RefreshSummaries.h"
#include "pages/Refreshers.h"
#include "pages/SummariesCaptions.h"

namespace zv {

namespace {

// The largest hourly sum of the series (MW), the maximum of the chart's left axis.
template <std::size_t N>
double MaxOfSum(const std::array<const THourlySeries*, N>& parts) {
  // Starts at 0 only for an empty year: at h == 0 the first hour's sum replaces it, so a year
  // whose sums are all negative gives its largest negative sum, not 0.
  double largest = 0;
  for (long h = 0; h < kHoursPerYear; ++h) {
    double sum = 0;
    // Every part is read at every hour of the year, so each series must hold at least
    // kHoursPerYear values.
    for (const THourlySeries* part : parts) sum += part->Raw()[static_cast<std::size_t>(h)];
    // Example: hourly sums 3, 7, 5 give largest 3, then 7, then 7.
    largest = h == 0 ? sum : std::max(largest, sum);
  }
  return largest;
}

}  // namespace

// Every point of both charts is rounded before any series, title or axis changes: a value beyond the
// drawing range ends the drawing with both charts as they were, never half refilled.
void DrawCoolingChart(Model& m) {
  const auto& e = m.engine;
  const std::string& unit = m.input.CapacityUnit;
  auto& demand = m.form.Get<forms::Chart>("Chart4");
  auto& supply = m.form.Get<forms::Chart>("Chart5");

  // These are the same five demand series that AreaSeries2 to AreaSeries6 draw, so the left axis
  // reaches the highest hourly total of the series shown.
  const double demandMax = MaxOfSum(std::array{
      &e.hourarray_cooling_demand_gr1, &e.hourarray_cooling_demand_el, &e.hourarray_cooling_demand_gr2,
      &e.hourarray_cooling_demand_gr3, &e.hourarray_cooling_demand_chillers});
  // There are six series here, though the chart draws five: cooling_el and chillers_el are drawn
  // as one (electricity below), and their hourly sum is the same either way.
  const double supplyMax = MaxOfSum(std::array{
      &e.hourarray_cooling_el, &e.hourarray_cooling_supply_extra, &e.hourarray_cooling_heat_dhgr1,
      &e.hourarray_cooling_heat_dhgr2, &e.hourarray_cooling_heat_dhgr3, &e.hourarray_cooling_chillers_el});
  // This builds one series for AreaSeries11 by hour, e.g. 2.0 MW of electric cooling and 0.5 MW of
  // chillers give 2.5.
  std::vector<double> electricity(kHoursPerYear);
  for (std::size_t i = 0; i < electricity.size(); ++i)
    electricity[i] = e.hourarray_cooling_el.Raw()[i] + e.hourarray_cooling_chillers_el.Raw()[i];

  CheckedChartFill fill(m.form.Shown);
  // Clear and each Add only gather points. A value out of range stops at one of them, before the
  // titles and axes below change, and nothing reaches a series until Apply.
  fill.Clear(demand.series("AreaSeries1"));
  fill.Add(demand.series("AreaSeries2"), 1, e.hourarray_cooling_demand_gr1.Raw());
  fill.Add(demand.series("AreaSeries3"), 1, e.hourarray_cooling_demand_gr2.Raw());
  fill.Add(demand.series("AreaSeries4"), 1, e.hourarray_cooling_demand_gr3.Raw());
  fill.Add(demand.series("AreaSeries5"), 1, e.hourarray_cooling_demand_el.Raw());
  fill.Add(demand.series("AreaSeries6"), 1, e.hourarray_cooling_demand_chillers.Raw());
  fill.Add(supply.series("AreaSeries7"), 1, e.hourarray_cooling_supply_extra.Raw());
  fill.Add(supply.series("AreaSeries8"), 1, e.hourarray_cooling_heat_dhgr1.Raw());
  fill.Add(supply.series("AreaSeries9"), 1, e.hourarray_cooling_heat_dhgr2.Raw());
  fill.Add(supply.series("AreaSeries10"), 1, e.hourarray_cooling_heat_dhgr3.Raw());
  fill.Add(supply.series("AreaSeries11"), 1, electricity);

  demand.Title = "Cooling Demand";
  demand.LeftAxis.Title = unit;
  demand.LeftAxis.SetMinMax(0, demandMax);
  demand.series("AreaSeries2").Title = "DH gr1";
  demand.series("AreaSeries3").Title = "DH gr2";
  demand.series("AreaSeries4").Title = "DH gr3";
  demand.series("AreaSeries5").Title = "Elec. ";
  demand.series("AreaSeries6").Title = "Chiller";
  // AreaSeries1 is emptied above and hidden here, so the demand chart shows only the five series
  // that have titles.
  demand.series("AreaSeries1").Active = false;

  supply.Title = "Cooling Supply";
  supply.LeftAxis.Title = unit;
  supply.LeftAxis.SetMinMax(0, supplyMax);
  supply.series("AreaSeries7").Title = "Natural Cooling";
  supply.series("AreaSeries8").Title = "Heat DH gr1";
  supply.series("AreaSeries9").Title = "Heat DH gr2";
  supply.series("AreaSeries10").Title = "Heat DH gr3";
  supply.series("AreaSeries11").Title = "Electricity";
  supply.series("AreaSeries12").Active = false;
  // Last step: the gathered points of both charts go into their series together.
  fill.Apply();
}

void ShowCoolingSummary(Model& m) {
  const auto& in = m.input;
  const auto& e = m.engine;
  const auto& dv = m.derived;
  auto& sf = m.summaries;
  // Electric cooling and the four net demands, which the engine's cooling step reads.
  RefreshCooling(m);
  // The net electric demand is the electric demand itself, so two captions below show the same
  // value.
  const double netElectric = dv.Coolingdemand_el;
  // Built from inputs and derived values only, so it is shown even when the cooling step's series
  // are not this data set's; e.g. 1 + 2 + 0 + 0 + 0.5 gives 3.5.
  const double demandSum = dv.Coolingdemand_el + in.Input_Cooling_DHgr1_Heatdemand +
                           in.Input_Cooling_DHgr2_Heatdemand + in.Input_Cooling_DHgr3_Heatdemand +
                           in.input_Cooling_Chillers_demand;
  const double netSum = netElectric + dv.Cooling_gr1_NetDemand + dv.Cooling_gr2_NetDemand +
                        dv.Cooling_gr3_NetDemand + dv.Cooling_Chiller_NetDemand;
  // True only when the step's hourly series are this data set's. Every figure read from them below
  // goes through ShowFigureIf with it, and the charts are drawn only then.
  const bool cooling = RunFileStep(m, StepWordsOf("CalcCoolingDemand"), CalcCoolingDemand);
  const double heat[3] = {AnnualSumTWh(e.hourarray_cooling_heat_dhgr1),
                          AnnualSumTWh(e.hourarray_cooling_heat_dhgr2),
                          AnnualSumTWh(e.hourarray_cooling_heat_dhgr3)};
  // Taken from inputs, so it is always shown, unlike the natural cooling output, which comes from
  // the hourly series.
  const double naturalInput = in.Input_NaturalCooling_DHgr1 + in.Input_NaturalCooling_DHgr2 +
                              in.Input_NaturalCooling_DHgr3 + in.input_NaturalCooling_Chillers;
  const double natural[4] = {
      AnnualSumTWh(e.hourarray_natural_cooling_gr1), AnnualSumTWh(e.hourarray_natural_cooling_gr2),
      AnnualSumTWh(e.hourarray_natural_cooling_gr3), AnnualSumTWh(e.hourarray_natural_cooling_chillers)};
  // Stored in the summaries whatever the step gave, but shown only when cooling holds.
  sf.Cooling_sum_eldemand = in.Input_Cooling_el_demand + e.stat_cooling_chillers_el[16];

  // The 2 is the number of decimals each caption shows.
  ShowFigureIf(m, cooling, "Cooling_sum_eldemand", 2, sf.Cooling_sum_eldemand);
  ShowFigure(m, "Coolingdemand_el", 2, dv.Coolingdemand_el);
  ShowFigure(m, "NetCoolingdemand_el", 2, netElectric);
  ShowFigure(m, "Cooling_gr1_NetDemand", 2, dv.Cooling_gr1_NetDemand);
  ShowFigure(m, "Cooling_gr2_NetDemand", 2, dv.Cooling_gr2_NetDemand);
  ShowFigure(m, "Cooling_gr3_NetDemand", 2, dv.Cooling_gr3_NetDemand);
  ShowFigure(m, "Cooling_Chiller_NetDemand", 2, dv.Cooling_Chiller_NetDemand);
  ShowFigureIf(m, cooling, "Cooling_DHgr1_HeatDemand", 2, heat[0]);
  ShowFigureIf(m, cooling, "Cooling_DHgr2_HeatDemand", 2, heat[1]);
  ShowFigureIf(m, cooling, "Cooling_DHgr3_HeatDemand", 2, heat[2]);
  ShowFigureIf(m, cooling, "CoolingChillers_el_demand", 2, AnnualSumTWh(e.hourarray_cooling_chillers_el));
  ShowFigureIf(m, cooling, "NaturalCooling_DHgr1_Output", 2, natural[0]);
  ShowFigureIf(m, cooling, "NaturalCooling_DHgr2_Output", 2, natural[1]);
  ShowFigureIf(m, cooling, "NaturalCooling_DHgr3_Output", 2, natural[2]);
  ShowFigureIf(m, cooling, "NaturalCooling_Chillers_Output", 2, natural[3]);
  ShowFigure(m, "CoolingDemand_Sum", 2, demandSum);
  ShowFigureIf(m, cooling, "Cooling_Sum_Heatdemand", 2, heat[0] + heat[1] + heat[2]);
  ShowFigure(m, "Cooling_sum_NetDemand", 2, netSum);
  ShowFigure(m, "NaturalCooling_Sum_Input", 2, naturalInput);
  ShowFigureIf(m, cooling, "NaturalCooling_Sum_Output", 2, natural[0] + natural[1] + natural[2] + natural[3]);
  if (cooling) {
    DrawCoolingChart(m);
  } else {
    // The hourly series are still another data set's: the charts show nothing.
    for (const char* chart : {"Chart4", "Chart5"})
      for (forms::ChartSeries& series : m.form.Get<forms::Chart>(chart).Series) series.Clear();
  }
}

void RefreshCoolingSummary(Model& m) {
  RunRefresher(m, StepWordsOf("RefreshCoolingSummary"), FormRead::Always, ShowCoolingSummary);
}

}  // namespace zv
