// Hourly district-heating balance of groups 2 and 3: demand minus every producer of the group (MW);
// positive means heat is missing, negative that more was produced than demanded. Not clipped.
#include <initializer_list>

#include "engine/accounts/AccountsSteps.h"

namespace zv {

namespace {

void CalcHeatBalance(const THourlySeries& demand, std::initializer_list<const THourlySeries*> producers,
                     THourlySeries& balance, TSeriesStatistics& record) {
  auto out = balance.Raw();
  const auto d = demand.View();
  for (int i = 0; i < kHoursPerYear; ++i) out[i] = d[i];
  // Subtracted one producer after the other, in the order of the group's units.
  for (const THourlySeries* producer : producers) {
    const auto p = producer->Raw();
    for (int i = 0; i < kHoursPerYear; ++i) out[i] -= p[i];
  }
  CalcMonthlyStatistics(balance, record);
}

}  // namespace

void CalcHeatBalanceGr2(Model& m) {
  auto& e = m.engine;
  CalcHeatBalance(
      e.hourarray_dh_demand_gr2,
      {&e.hourarray_solar2_heat, &e.hourarray_fixed_dh_supply_gr2, &e.hourarray_chp2_heat,
       &e.hourarray_hp2_heat, &e.hourarray_boiler2_heat, &e.hourarray_eh2_heat, &e.hourarray_elt2_heat},
      e.hourarray_balance2_heat, e.stat_balance2_heat);
}

void CalcHeatBalanceGr3(Model& m) {
  auto& e = m.engine;
  CalcHeatBalance(
      e.hourarray_dh_demand_gr3,
      {&e.hourarray_solar3_heat, &e.hourarray_fixed_dh_supply_gr3, &e.hourarray_chp3_heat,
       &e.hourarray_hp3_heat, &e.hourarray_boiler3_heat, &e.hourarray_eh3_heat, &e.hourarray_elt3_heat},
      e.hourarray_balance3_heat, e.stat_balance3_heat);
}

}  // namespace zv
