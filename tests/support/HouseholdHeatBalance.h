// Hourly heat balance of a household kind after a whole run: demand = unit + backup + solar - change of
// the store in every hour, no NaN, and fuel or electricity wherever the unit or its backup makes heat.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "engine/Model.h"

namespace zv::test {

struct HouseKindSeries {
  const THourlySeries EngineSeries::*demand, EngineSeries::*solar, EngineSeries::*heat, EngineSeries::*backup,
      EngineSeries::*storage,
      EngineSeries::*input,        // fuel or electricity of the unit itself
      EngineSeries::*backupInput;  // fuel or electricity of the backup
  double HeatFuelState::*start;    // MWh in the store before hour 1
};

// Natural-gas micro-CHP: the boiler is the backup, fuel A the unit's gas.
inline constexpr HouseKindSeries kNgasChpSeries{
    &EngineSeries::hourarray_hh_ngaschp_demand,  &EngineSeries::hourarray_hh_ngaschp_solar,
    &EngineSeries::hourarray_hh_ngaschp_heat,    &EngineSeries::hourarray_hh_ngaschp_boiler,
    &EngineSeries::hourarray_hh_ngaschp_storage, &EngineSeries::hourarray_hh_ngaschp_fuel_a,
    &EngineSeries::hourarray_hh_ngaschp_fuel_b,  &HeatFuelState::HouseholdNgasChpStorageStart};

// Heat pumps: the electric boilers' top-up is the backup, its heat equal to its electricity.
inline constexpr HouseKindSeries kHeatPumpSeries{
    &EngineSeries::hourarray_hh_hp_demand,       &EngineSeries::hourarray_hh_hp_solar,
    &EngineSeries::hourarray_hh_hp_heat,         &EngineSeries::hourarray_hh_hp_eb_el_result,
    &EngineSeries::hourarray_hh_hp_storage,      &EngineSeries::hourarray_hh_hp_el,
    &EngineSeries::hourarray_hh_hp_eb_el_result, &HeatFuelState::HouseholdHpStorageStart};

// Household units that cannot make heat (the page accepts both inputs), with heat demand given to them.
struct HouseholdUnitCase {
  const char* name;
  void (*setUp)(InputDataSet&);
  HouseKindSeries kind;
};
inline constexpr HouseholdUnitCase kHouseholdUnitsWithoutEfficiency[] = {
    {"micro-CHP without thermal efficiency",
     [](InputDataSet& in) {
       in.input_HH_NgasCHP_heat = 8.784;
       in.input_HH_NgasCHP_eff_th = 0;
     },
     kNgasChpSeries},
    {"micro-CHP without thermal efficiency, with a store",
     [](InputDataSet& in) {
       in.input_HH_NgasCHP_heat = 8.784;
       in.input_HH_NgasCHP_eff_th = 0;
       in.input_HH_NgasCHP_storage = 1;
     },
     kNgasChpSeries},
    {"heat pumps of COP 0",
     [](InputDataSet& in) {
       in.input_HH_HP_heat = 8.784;
       in.input_HH_HP_COP = 0;
     },
     kHeatPumpSeries},
    {"heat pumps of COP 0, with a store and storage limits",
     [](InputDataSet& in) {
       in.input_HH_HP_heat = 8.784;
       in.input_HH_HP_COP = 0;
       in.input_HH_HP_storage = 1;
       in.Input_Button_IndvHPStorage = "Active";
     },
     kHeatPumpSeries},
};

// `tolerance` in MW.
inline ::testing::AssertionResult HouseholdHeatBalances(const EngineState& e, const HouseKindSeries& k,
                                                        double tolerance) {
  double previous = e.*k.start;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double content = (e.*k.storage)[h];
    const double met = (e.*k.heat)[h] + (e.*k.backup)[h] + (e.*k.solar)[h] - (content - previous);
    if (!(std::fabs((e.*k.demand)[h] - met) <= tolerance))  // a NaN fails too
      return ::testing::AssertionFailure()
             << "hour " << h << ": demand " << (e.*k.demand)[h] << ", met " << met;
    if ((e.*k.heat)[h] > 0 && !((e.*k.input)[h] > 0))
      return ::testing::AssertionFailure()
             << "hour " << h << ": unit heat " << (e.*k.heat)[h] << " from nothing";
    if ((e.*k.backup)[h] > 0 && !((e.*k.backupInput)[h] > 0))
      return ::testing::AssertionFailure()
             << "hour " << h << ": backup heat " << (e.*k.backup)[h] << " from nothing";
    previous = content;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zv::test
