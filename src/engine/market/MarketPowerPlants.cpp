// Market dispatch of the electricity-only producers: the condensing power plants PP and PP2, nuclear and
// geothermal production, and the curtailment of renewable sources at a bid of 0.
#include <algorithm>

#include "engine/core/CoreSteps.h"
#include "engine/core/LineTolerance.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/market/MarketSteps.h"
#include "engine/price/MarketPrice.h"

namespace zv {

void DispatchPowerPlant(Model& m, int hour) {
  auto& in = m.input;
  auto& e = m.engine;
  MarkNeedTermLive<&EngineSeries::hourarray_pp_el>(m);
  CalcHourPrice(m, hour);  // the hour's need without the power plant
  const double need = e.MarketImportNeed;
  const double cap = in.input_cap_pp_el;  // MW
  double pp = ProducerAmount(m, hour, e.PP_production_price, cap);
  if (pp > cap) pp = cap;
  bool setsPrice = false;
  if (pp - need > e.MarketExportCapacity) {
    pp = e.MarketExportCapacity + need;
    setsPrice = pp > 0;
  }
  if (pp < in.input_pp_cap_minimum) pp = in.input_pp_cap_minimum;
  if (need - pp > e.MarketImportCapacity) {
    // The plant runs above its bid to keep the import within the line, so its bid is the price.
    pp = need - e.MarketImportCapacity;
    setsPrice = true;
  }
  // PP shares its capacity with the group-3 CHP plants, their minimum production included.
  const double shared = cap - e.hourarray_chp3_el[hour] - e.hourarray_chp3_min_el[hour];
  if (pp > shared) pp = shared;
  if (pp < 0) pp = 0;  // the CHP3 plants may leave no room; a plant never produces below zero
  e.hourarray_pp_el[hour] = pp;
  e.PowerPlantsAsked[hour] = pp + e.hourarray_pp2_el[hour];  // each plant bids what it makes
  // A plant that makes no more than the rounding of the need's sum is no unit the hour needs.
  if (setsPrice && pp > kLineTolerance) e.hourarray_inmarket_price[hour] = e.PP_production_price;
}

void DispatchPowerPlant2(Model& m, int hour) {
  auto& in = m.input;
  auto& e = m.engine;
  MarkNeedTermLive<&EngineSeries::hourarray_pp2_el>(m);
  CalcHourPrice(m, hour);
  const double need = e.MarketImportNeed;
  const double cap = in.input_cap_pp2_el;  // MW
  double pp2 = ProducerAmount(m, hour, e.PP2_production_price, cap);
  if (pp2 > cap) pp2 = cap;
  bool setsPrice = false;
  if (pp2 - need > e.MarketExportCapacity) {
    pp2 = e.MarketExportCapacity + need;
    setsPrice = pp2 > 0;
  }
  if (pp2 < 0) pp2 = 0;
  if (need - pp2 > e.MarketImportCapacity) {
    pp2 = need - e.MarketImportCapacity;
    setsPrice = true;
  }
  if (pp2 > cap) pp2 = cap;
  e.hourarray_pp2_el[hour] = pp2;
  e.PowerPlantsAsked[hour] = e.hourarray_pp_el[hour] + pp2;
  if (setsPrice && pp2 > kLineTolerance) e.hourarray_inmarket_price[hour] = e.PP2_production_price;
}

namespace {

// Nuclear and geothermal plants bid one price, so a cut of their common output in hour `hour` falls on
// both in proportion to what each would make: each keeps the share `dispatched` / full of its own
// production, a plant without production stays at exactly 0 and a cut to 0 leaves both at exactly 0.
// Returns whether the hour was cut.
bool SplitNuclearGeothermalCut(EngineState& e, int hour, double dispatched) {
  const double full = e.hourarray_nuclear_geo_el[hour];  // MW, nuclear + geothermal
  if (!(dispatched < full)) return false;
  const double kept = dispatched / full;  // full > dispatched >= 0
  e.hourarray_nuclear_el[hour] *= kept;
  e.hourarray_geothermal_el[hour] *= kept;
  return true;
}

}  // namespace

void DispatchNuclearGeothermal(Model& m) {
  auto& e = m.engine;
  MarkNeedTermLive<&EngineSeries::hourarray_nuclear_geo_el>(m);
  CalcNuclearAndGeoPower(m);  // full production
  auto& production = e.hourarray_nuclear_geo_el;
  bool lowered = false;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    CalcHourPrice(m, h);
    // Only lowered: where the price with full production would fall below the bid, down to the bid.
    double d = ProducerAmount(m, h, e.Geothermal_price, production[h]);
    // Never lowered so far that the import would exceed the line: the price of such an hour is set by
    // the units that must run, not by the external price.
    if (e.MarketImportNeed - d > e.MarketImportCapacity) d = e.MarketImportNeed - e.MarketImportCapacity;
    if (d < 0) {
      double reduced = production[h] + d;
      if (reduced < 0) reduced = 0;
      lowered |= SplitNuclearGeothermalCut(e, h, reduced);
      production[h] = reduced;
    }
  }
  // The plants' own series follow the dispatch: their columns, fuel, emissions and costs count what the
  // market took, not the full production.
  if (lowered)
    CalcMonthlyStatisticsOf(
        {{e.hourarray_nuclear_el, e.stat_nuclear_el}, {e.hourarray_geothermal_el, e.stat_geothermal_el}});
}

namespace {

// Keeps of each hour's production what the market takes at a price of 0 or more.
void CurtailSeriesAtZeroBid(Model& m, THourlySeries& series) {
  auto& e = m.engine;
  const auto& before = e.MarketSeriesCopy;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    series[h] = 0;
    CalcHourPrice(m, h);
    double x = ProducerAmount(m, h, 0, before[h]);
    // Whatever the line cannot import is kept: curtailing it would only make other units run.
    if (e.MarketImportNeed - x > e.MarketImportCapacity) x = e.MarketImportNeed - e.MarketImportCapacity;
    if (x < 0) x = 0;
    if (x > before[h]) x = before[h];
    series[h] = x;
  }
}

}  // namespace

void CurtailResAtNegativePrice(Model& m) {
  auto& e = m.engine;
  for (THourlySeries* source : {&e.hourarray_RES1, &e.hourarray_RES2, &e.hourarray_RES3}) {
    e.MarketSeriesCopy = *source;
    CurtailSeriesAtZeroBid(m, *source);
  }
  // Sources 4 to 7 enter the need only through their sum: the source being curtailed is out of it.
  for (THourlySeries* source : {&e.hourarray_RES4, &e.hourarray_RES5, &e.hourarray_RES6, &e.hourarray_RES7}) {
    e.MarketSeriesCopy = *source;
    source->Fill(0);
    MarkNeedTermLive<&EngineSeries::hourarray_RES4to7>(m);
    SumRes4To7(m);
    CurtailSeriesAtZeroBid(m, *source);
    SumRes4To7(m);
  }
}

}  // namespace zv
