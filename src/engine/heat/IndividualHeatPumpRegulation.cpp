// Technical regulation of the household heat stores: micro-CHP, heat-pump and electric-boiler houses
// shift their electricity against critical excess, export, power plants and import.
#include <algorithm>
#include <initializer_list>

#include "engine/core/CoreSteps.h"
#include "engine/core/SeriesStatistics.h"
#include "engine/core/UniformSeries.h"
#include "engine/heat/HeatFuelSteps.h"
#include "engine/heat/HouseholdKinds.h"

namespace zv {

namespace {

// Solar heat above the demand goes into the heat store (MWh) as far as it fits; what does not fit is
// not used, and the solar series keeps what was used.
void StoreSolarSurplus(double demand, double& solar, double capacity, double& content) {
  if (capacity - content >= solar - demand) {
    content += solar - demand;
  } else {
    solar = demand + capacity - content;
    content = capacity;
  }
}

// The surplus electricity the heat pumps and electric boilers react to (MW per hour): critical
// excess, or all export when the data set asks for it.
const THourlySeries& ExcessSeries(const Model& m) {
  const auto& e = m.engine;
  return m.input.Input_HeatPumpRegulation == 2 ? e.hourarray_export : e.hourarray_KEOL;
}

bool PlantsOrImport(const EngineState& e, int i) {
  return e.hourarray_pp_el.Raw()[i] > 0 || e.hourarray_import.Raw()[i] > 0;
}

double PlantsAndImport(const EngineState& e, int i) {
  return e.hourarray_pp_el.Raw()[i] + e.hourarray_import.Raw()[i];
}

// Household electricity into the balance (MW): micro-CHP production less heat-pump and electric-boiler
// use, and the heat-pump top-up once the heat-pump part has split it from the heat-pump electricity.
void SetNetHouseholdElectricity(Model& m, bool topUpSeparate) {
  auto& e = m.engine;
  auto net = e.hourarray_hh_net_el.Raw();
  auto h2 = e.hourarray_hh_h2chp_el.View();
  auto ngas = e.hourarray_hh_ngaschp_el.View();
  auto bio = e.hourarray_hh_biochp_el.View();
  auto hp = e.hourarray_hh_hp_el.View();
  auto eb = e.hourarray_hh_eb_el.View();
  auto topUp = e.hourarray_hh_hp_eb_el_result.View();
  for (int i = 0; i < kHoursPerYear; ++i) {
    net[i] = h2[i] + ngas[i] + bio[i] - hp[i] - eb[i];
    if (topUpSeparate) net[i] -= topUp[i];
  }
}

// The dispatch computes the net demand itself.
void RebalanceElectricity(Model& m) {
  DispatchPowerPlantsAndBalance(m);
}

// The CHP unit runs when power plants or import supply electricity and stops in critical excess; the
// store evens out the heat. In a power-plant hour the boiler runs only for what the store cannot give.
void RegulateMicroChp(Model& m, MicroChpHouses& k) {
  auto& e = m.engine;
  const double capacity = k.storageCap;                                                // MWh
  const double unitCapacity = HouseholdUnitHeatCapacity(k.peak, k.capLimit, k.effTh);  // MW heat
  auto d = k.demand.Raw();
  auto s = k.solar.Raw();
  auto heat = k.heat.Raw();
  auto boiler = k.boiler.Raw();
  auto storage = k.storage.Raw();
  auto keol = e.hourarray_KEOL.View();
  double content = 0;
  for (int pass = 0; pass < 2; ++pass) {
    k.storageStart = content;
    for (int i = 0; i < kHoursPerYear; ++i) {
      if (s[i] >= d[i]) {
        StoreSolarSurplus(d[i], s[i], capacity, content);
        continue;
      }
      if (keol[i] > 0) {
        heat[i] = 0;
        boiler[i] = 0;
        content -= d[i] - s[i];
        if (content < 0) {
          heat[i] = -content;
          content = 0;
        }
        if (heat[i] > unitCapacity) {
          boiler[i] = heat[i] - unitCapacity;
          heat[i] = unitCapacity;
        }
      } else if (PlantsOrImport(e, i)) {
        heat[i] = unitCapacity;
        boiler[i] = 0;
        content = content - d[i] + s[i] + unitCapacity;
        if (content > capacity) {
          heat[i] -= content - capacity;
          content = capacity;
        }
        if (content < 0) {
          boiler[i] = -content;
          content = 0;
        }
      }
      storage[i] = content;
      SetMicroChpFuels(k, i);
    }
  }
}

// Heat pumps raise their heat in surplus hours and lower it in power-plant and import hours, within
// the store; the electric top-up covers what the heat pump cannot. The flexible mode keeps the heat at
// least at the year's minimum demand and limits the store's hourly change by its filling.
void RegulateHeatPumps(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double maxDemand = MaxOfHours(e.hourarray_hh_hp_demand);
  const double minDemand = MinOfHours(e.hourarray_hh_hp_demand);
  const double cop = in.input_HH_HP_COP;
  const double unitCapacity = HouseholdUnitHeatCapacity(maxDemand, in.input_HH_HP_CapLimit, cop);  // MW heat
  const double capacity = e.HouseholdHpStorageCap;                                                 // MWh
  const bool flexible = in.Input_Button_IndvHPStorage == "Active";
  const double maxLimit = in.input_HH_HP_StorageMaxCapLimit;
  const double minLimit = in.input_HH_HP_StorageMinCapLimit;
  e.HeatFuelWorkA = e.hourarray_hh_hp_heat;
  e.HeatFuelWorkB = e.hourarray_hh_hp_solar;
  auto d = e.hourarray_hh_hp_demand.View();
  auto s = e.hourarray_hh_hp_solar.Raw();
  auto heat = e.hourarray_hh_hp_heat.Raw();
  auto topUp = e.hourarray_hh_hp_eb_el_result.Raw();
  auto storage = e.hourarray_hh_hp_storage.Raw();
  auto el = e.hourarray_hh_hp_el.Raw();
  auto maxInc = e.hourarray_hh_hp_max_inc.Raw();
  auto maxDec = e.hourarray_hh_hp_max_dec.Raw();
  auto excess = ExcessSeries(m).Raw();
  double content = 0;
  for (int pass = 0; pass < 2; ++pass) {
    e.HouseholdHpStorageStart = content;
    e.hourarray_hh_hp_heat = e.HeatFuelWorkA;
    e.hourarray_hh_hp_solar = e.HeatFuelWorkB;
    for (int i = 0; i < kHoursPerYear; ++i) {
      double solar = s[i];
      double x = heat[i];
      double top = topUp[i];
      if (solar >= d[i]) {
        StoreSolarSurplus(d[i], solar, capacity, content);
        x = 0;
      } else if (excess[i] > 0) {
        x = std::min(x + excess[i] * cop, unitCapacity);
        content = content - d[i] + solar + x + top;
        if (content > capacity) {
          x -= content - capacity;
          content = capacity;
        }
        if (content < 0) {
          top = -content;
          content = 0;
        }
      } else if (PlantsOrImport(e, i)) {
        x = std::max(0.0, x - PlantsAndImport(e, i) * cop);
        top = 0;
        content -= d[i] - solar;
        if (x < -content) x = -content;
        content += x;
        if (x > unitCapacity) {
          top = x - unitCapacity;
          x = unitCapacity;
        }
      }
      if (flexible) {
        if (solar + x + top < minDemand) {
          const double lift = minDemand - solar - x - top;
          content += lift;
          x = std::min(x + lift, unitCapacity);
          top += minDemand - solar - x - top;
        }
        // Content at the end of the previous hour; before hour 1 the last hour of the year.
        const double previous = i == 0 ? storage[kHoursPerYear - 1] : storage[i - 1];
        // Filling of the store; an empty-sized store (no demand) has no filling to speak of.
        const double filling = capacity != 0 ? previous / capacity : 0;
        maxInc[i] = (maxLimit + filling * (minLimit - maxLimit)) * maxDemand;
        maxDec[i] = (minLimit - filling * (minLimit - maxLimit)) * maxDemand;
        if (content - previous > maxInc[i]) {
          const double over = content - previous - maxInc[i];
          content -= over;
          if (x > over) {
            x -= over;
          } else {
            solar -= over - x;
            x = 0;
          }
        }
        if (content - previous < -maxDec[i]) {
          const double under = previous - content - maxDec[i];
          content += under;
          if (unitCapacity - x > under) {
            x += under;
          } else {
            top += under - (unitCapacity - x);
            x = unitCapacity;
          }
        }
      }
      storage[i] = content;
      s[i] = solar;
      heat[i] = x;
      topUp[i] = top;
      el[i] = cop != 0 ? x / cop : 0;
    }
  }
}

// Electric boilers raise their use in surplus hours and lower it in power-plant and import hours; the
// store never goes below empty: whatever it cannot give, the boiler makes.
void RegulateElectricBoilers(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  const double capacity = e.HouseholdEbStorageCap;                                        // MWh
  const double maxLoad = MaxOfHours(e.hourarray_hh_eb_demand) * in.input_HH_EB_CapLimit;  // MW
  e.HeatFuelWorkA = e.hourarray_hh_eb_el;
  e.HeatFuelWorkB = e.hourarray_hh_eb_solar;
  auto d = e.hourarray_hh_eb_demand.View();
  auto s = e.hourarray_hh_eb_solar.Raw();
  auto el = e.hourarray_hh_eb_el.Raw();
  auto storage = e.hourarray_hh_eb_storage.Raw();
  auto excess = ExcessSeries(m).Raw();
  double content = 0;
  for (int pass = 0; pass < 2; ++pass) {
    e.HouseholdEbStorageStart = content;
    e.hourarray_hh_eb_el = e.HeatFuelWorkA;
    e.hourarray_hh_eb_solar = e.HeatFuelWorkB;
    for (int i = 0; i < kHoursPerYear; ++i) {
      double solar = s[i];
      double b = el[i];
      if (solar >= d[i]) {
        StoreSolarSurplus(d[i], solar, capacity, content);
        b = 0;
      } else if (excess[i] > 0) {
        b = std::min(b + excess[i], maxLoad);
        content = content - d[i] + solar + b;
        if (content > capacity) {
          b -= content - capacity;
          content = capacity;
        }
        if (content < 0) {
          b += -content;
          content = 0;
        }
      } else if (PlantsOrImport(e, i)) {
        b = std::max(0.0, b - PlantsAndImport(e, i));
        content -= d[i] - solar - b;
        if (content < 0) {
          b += -content;
          content = 0;
        }
      }
      storage[i] = content;
      s[i] = solar;
      el[i] = b;
    }
  }
}

// The electricity of the heat-pump houses in the results: the heat pumps' own (their heat over the COP)
// and, with the electric-boiler houses', the electric top-up that covers what the heat pumps do not
// (column 87, a part of the electric heating). The build step counts the top-up in
// hourarray_hh_hp_el and the regulation of the store apart from it; the results count it once, as
// electric heating, whichever ran, as the market simulation does.
void SetHouseholdHeatPumpElectricityResults(Model& m) {
  auto& e = m.engine;
  const double cop = m.input.input_HH_HP_COP;
  {
    SeriesWriter hp(e.hourarray_hh_hp_el_result);
    auto heat = e.hourarray_hh_hp_heat.View();
    for (std::size_t i = 0; i < kHoursPerYear; ++i) hp.Set(i, cop != 0 ? heat[i] / cop : 0);
  }
  SumSeriesInto(e.hourarray_hh_eb_el_result, {&e.hourarray_hh_eb_el, &e.hourarray_hh_hp_eb_el_result});
  e.hourarray_hh_el_result_x = e.hourarray_hh_hp_eb_el_result;
}

}  // namespace

void RegulateIndividualHeatPumps(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto chps = MicroChpHouseKinds(m);
  bool topUpSeparate = false;
  for (auto& k : chps) {
    if (k.storageInput <= 0) continue;
    RegulateMicroChp(m, k);
    SetNetHouseholdElectricity(m, topUpSeparate);
    RebalanceElectricity(m);
  }
  if (in.input_HH_HP_storage > 0) {
    RegulateHeatPumps(m);
    topUpSeparate = true;
    SetNetHouseholdElectricity(m, topUpSeparate);
    RebalanceElectricity(m);
  }
  if (in.input_HH_EB_storage > 0) {
    RegulateElectricBoilers(m);
    SetNetHouseholdElectricity(m, topUpSeparate);
    RebalanceElectricity(m);
  }

  e.HouseholdHeatStorageStart = e.HouseholdH2ChpStorageStart + e.HouseholdNgasChpStorageStart +
                                e.HouseholdBioChpStorageStart + e.HouseholdHpStorageStart +
                                e.HouseholdEbStorageStart;
  SumSeriesInto(e.hourarray_hh_chp_el_result,
          {&e.hourarray_hh_h2chp_el, &e.hourarray_hh_ngaschp_el, &e.hourarray_hh_biochp_el});
  SetHouseholdHeatPumpElectricityResults(m);
  SumSeriesInto(e.hourarray_hh_chp_hp_heat,
          {&e.hourarray_hh_h2chp_heat, &e.hourarray_hh_ngaschp_heat, &e.hourarray_hh_biochp_heat,
           &e.hourarray_hh_hp_heat, &e.hourarray_hh_hp_eb_el_result});
  SumSeriesInto(e.hourarray_hh_boiler_heat,
          {&e.hourarray_hh_h2chp_boiler, &e.hourarray_hh_ngaschp_boiler, &e.hourarray_hh_biochp_boiler,
           &e.hourarray_hh_coalboiler_heat, &e.hourarray_hh_oilboiler_heat, &e.hourarray_hh_ngasboiler_heat,
           &e.hourarray_hh_bioboiler_heat});
  SumSeriesInto(
      e.hourarray_hh_solar_heat,
      {&e.hourarray_hh_coalboiler_solar, &e.hourarray_hh_oilboiler_solar, &e.hourarray_hh_ngasboiler_solar,
       &e.hourarray_hh_bioboiler_solar, &e.hourarray_hh_h2chp_solar, &e.hourarray_hh_ngaschp_solar,
       &e.hourarray_hh_biochp_solar, &e.hourarray_hh_hp_solar, &e.hourarray_hh_eb_solar});
  SumSeriesInto(e.hourarray_hh_storage_heat,
          {&e.hourarray_hh_coalboiler_storage, &e.hourarray_hh_oilboiler_storage,
           &e.hourarray_hh_ngasboiler_storage, &e.hourarray_hh_bioboiler_storage,
           &e.hourarray_hh_h2chp_storage, &e.hourarray_hh_ngaschp_storage, &e.hourarray_hh_biochp_storage,
           &e.hourarray_hh_hp_storage, &e.hourarray_hh_eb_storage});
  {
    SeriesWriter balance(e.hourarray_hh_balance_heat);
    auto eb = e.hourarray_hh_eb_el.View();  // the electric-boiler houses' heat; the top-up is in chpHp
    auto demand = e.hourarray_hh_heat_demand.View();
    auto chpHp = e.hourarray_hh_chp_hp_heat.View();
    auto boiler = e.hourarray_hh_boiler_heat.View();
    auto solar = e.hourarray_hh_solar_heat.View();
    for (std::size_t i = 0; i < kHoursPerYear; ++i)
      balance.Set(i, eb[i] - demand[i] + chpHp[i] + boiler[i] + solar[i]);
  }
  CalcMonthlyStatisticsOf({{e.hourarray_hh_chp_el_result, e.stat_hh_chp_el_result},
                           {e.hourarray_hh_hp_el_result, e.stat_hh_hp_el_result},
                           {e.hourarray_hh_el_result_x, e.stat_hh_el_result_x},
                           {e.hourarray_hh_eb_el_result, e.stat_hh_eb_el_result},
                           {e.hourarray_hh_chp_hp_heat, e.stat_hh_chp_hp_heat},
                           {e.hourarray_hh_boiler_heat, e.stat_hh_boiler_heat},
                           {e.hourarray_hh_solar_heat, e.stat_hh_solar_heat},
                           {e.hourarray_hh_storage_heat, e.stat_hh_storage_heat},
                           {e.hourarray_hh_balance_heat, e.stat_hh_balance_heat}});
}

}  // namespace zv
