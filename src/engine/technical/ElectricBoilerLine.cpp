// The electric boilers of district-heating groups 2 and 3 within the transmission line, technical
// regulation. They run on critical excess alone (the power-plant dispatch does not follow them), but the
// excess they took can be gone by the end of the regulation: the thermal stores' weekly strategy lets the
// heat pumps, the electric boilers and the CHP plants each claim the same critical excess of an hour, the
// group-2 CHP electricity is laid out over the week again after its store's step, and the vehicles,
// pumps and storages that come after may charge in an hour whose excess the boilers used. The import that
// leaves is electricity nobody makes and no line brings. So, last, every hour that imports beyond the
// line takes the electric boilers' electricity back (group 2 first) until the import fits the line or
// they stand still. The heat a boiler gives up comes, in this order, out of what its group made beyond
// its demand and its store's take in the hour (heat nobody needed), out of what the store took in the
// hour (the store takes less, and holds less from then on: where it would run below empty it gives less
// in a later hour), and from the group's boilers within their capacity; the rest is heat missing.
#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/CoreSteps.h"
#include "engine/core/LineTolerance.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/heat/HeatStoreSize.h"
#include "engine/technical/TechnicalSteps.h"

namespace zv {

namespace {

struct BoilerGroup {
  THourlySeries& eh;  // the electric boilers' heat, MW (their electricity, one to one)
  THourlySeries& boiler;
  const THourlySeries& fixedBoiler;  // the fixed-boiler share, on top of the boilers' capacity
  THourlySeries& heatMissing;
  THourlySeries& content;  // the heat store's content after each hour, MWh
  const THourlySeries& demand;
  std::array<const THourlySeries*, 7> units;  // every unit of the group's heat balance, the two above too
  TSeriesStatistics& ehStat;
  TSeriesStatistics& boilerStat;
  TSeriesStatistics& contentStat;
  double boilerCap;  // MW heat
  bool hasStore;
  double startContent;  // MWh before hour 1, where the run keeps it (`startKnown`)
  bool startKnown;
  double deficit = 0;   // MWh the store holds less than the regulation left it, from the last hour on
  bool changed = false;
};

BoilerGroup Group2(Model& m) {
  auto& e = m.engine;
  auto& in = m.input;
  return {e.hourarray_eh2_heat,
          e.hourarray_boiler2_heat,
          e.hourarray_fixed_boiler2_heat,
          e.HeatMissingGr2,
          e.hourarray_storage2_heat,
          e.hourarray_dh_demand_gr2,
          {&e.hourarray_solar2_heat, &e.hourarray_fixed_dh_supply_gr2, &e.hourarray_chp2_heat,
           &e.hourarray_hp2_heat, &e.hourarray_boiler2_heat, &e.hourarray_eh2_heat, &e.hourarray_elt2_heat},
          e.stat_eh2_heat,
          e.stat_boiler2_heat,
          e.stat_storage2_heat,
          in.input_cap_boiler2_th,
          HeatStoreSize(in.input_storage_gr2_cap, e.hourarray_dh_demand_gr2) > 0,
          0,
          false};
}

BoilerGroup Group3(Model& m) {
  auto& e = m.engine;
  auto& in = m.input;
  return {e.hourarray_eh3_heat,
          e.hourarray_boiler3_heat,
          e.hourarray_fixed_boiler3_heat,
          e.HeatMissingGr3,
          e.hourarray_storage3_heat,
          e.hourarray_dh_demand_gr3,
          {&e.hourarray_solar3_heat, &e.hourarray_fixed_dh_supply_gr3, &e.hourarray_chp3_heat,
           &e.hourarray_hp3_heat, &e.hourarray_boiler3_heat, &e.hourarray_eh3_heat, &e.hourarray_elt3_heat},
          e.stat_eh3_heat,
          e.stat_boiler3_heat,
          e.stat_storage3_heat,
          in.input_cap_boiler3_th,
          HeatStoreSize(in.input_storage_gr3_cap, e.hourarray_dh_demand_gr3) > 0,
          e.ThermalStorageStartGr3,
          true};
}

// The group's boilers make `heat` (MW) in hour h as far as their capacity goes; the rest is missing.
void BoilersMake(BoilerGroup& g, long h, double heat) {
  if (!(heat > 0)) return;
  const double room = std::max(g.boilerCap - (std::as_const(g.boiler)[h] - g.fixedBoiler[h]), 0.0);
  const double made = std::min(heat, room);
  if (made > 0) g.boiler[h] += made;
  if (heat > made) g.heatMissing[h] += heat - made;
}

// Hour h of group `g`: its electric boilers give up `cut` MW (0 where the line asks nothing of them), and
// its store holds `g.deficit` MWh less than before from the last hour on.
void GiveUpElectricHeat(BoilerGroup& g, long h, double cut) {
  if (!(cut > 0) && !(g.deficit > 0)) return;
  const double after = std::as_const(g.content)[h];  // MWh, as the regulation left it
  double before;                                      // MWh before the hour, as the regulation left it
  double made = 0;                                    // MW of the group's units
  for (const THourlySeries* unit : g.units) made += (*unit)[h];
  const double beyondDemand = made - g.demand[h];  // MW
  if (h > 1) {
    before = std::as_const(g.content)[h - 1];
  } else if (g.startKnown || !g.hasStore) {
    before = g.hasStore ? g.startContent : after;
  } else {
    // A year the series do not hold came before: the store took what the units made beyond the demand,
    // as far as its content shows.
    before = after - std::clamp(beyondDemand, 0.0, after);
  }
  double stored = after - before;  // MWh the store took (< 0: gave) in the hour
  if (cut > 0) {
    g.eh[h] -= cut;
    g.changed = true;
    double rest = cut - std::clamp(beyondDemand - stored, 0.0, cut);  // heat nobody needed goes first
    const double takenLess = std::clamp(stored, 0.0, rest);
    stored -= takenLess;
    rest -= takenLess;
    BoilersMake(g, h, rest);
  }
  // The store cannot give what it no longer holds: it gives less, and the boilers make up for it.
  double content = before - g.deficit + stored;
  if (content < 0) {
    BoilersMake(g, h, -content);
    content = 0;
  }
  if (content != after) {
    g.content[h] = content;
    g.changed = true;
  }
  g.deficit = after - content;
}

}  // namespace

void KeepElectricBoilersWithinTheLine(Model& m) {
  auto& e = m.engine;
  const double line = m.input.input_max_imp_exp;  // MW
  std::array<BoilerGroup, 2> groups{Group2(m), Group3(m)};
  for (long h = 1; h <= kHoursPerYear; ++h) {
    double over = std::as_const(e.hourarray_import)[h] - line;
    for (BoilerGroup& g : groups) {
      double cut = 0;
      if (over > kLineTolerance) {
        cut = std::min(over, std::max(std::as_const(g.eh)[h], 0.0));
        over -= cut;
      }
      GiveUpElectricHeat(g, h, cut);
    }
  }
  if (!groups[0].changed && !groups[1].changed) return;
  for (long h = 1; h <= kHoursPerYear; ++h)
    e.hourarray_eh_heat[h] = std::as_const(e.hourarray_eh2_heat)[h] + std::as_const(e.hourarray_eh3_heat)[h];
  for (BoilerGroup& g : groups)
    if (g.changed)
      CalcMonthlyStatisticsOf<3>({&g.eh, &g.boiler, &g.content}, {&g.ehStat, &g.boilerStat, &g.contentStat});
  CalcMonthlyStatistics(e.hourarray_eh_heat, e.stat_eh_heat);
  CalcExchangeAndExcess(m);
}

}  // namespace zv
