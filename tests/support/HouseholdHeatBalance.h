// Hourly heat balance of a household kind after a whole run: demand = unit + backup + solar - change of
// the store in every hour, no NaN, and fuel or electricity wherever the unit or its backup makes heat.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "dataset/Errors.h"
#include "engine/RunDriver.h"
#include "engine/core/Model.h"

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

// Biomass and hydrogen micro-CHP, the same series of their kinds.
inline constexpr HouseKindSeries kBioChpSeries{
    &EngineSeries::hourarray_hh_biochp_demand,  &EngineSeries::hourarray_hh_biochp_solar,
    &EngineSeries::hourarray_hh_biochp_heat,    &EngineSeries::hourarray_hh_biochp_boiler,
    &EngineSeries::hourarray_hh_biochp_storage, &EngineSeries::hourarray_hh_biochp_fuel_a,
    &EngineSeries::hourarray_hh_biochp_fuel_b,  &HeatFuelState::HouseholdBioChpStorageStart};
inline constexpr HouseKindSeries kH2ChpSeries{
    &EngineSeries::hourarray_hh_h2chp_demand,  &EngineSeries::hourarray_hh_h2chp_solar,
    &EngineSeries::hourarray_hh_h2chp_heat,    &EngineSeries::hourarray_hh_h2chp_boiler,
    &EngineSeries::hourarray_hh_h2chp_storage, &EngineSeries::hourarray_hh_h2chp_fuel_a,
    &EngineSeries::hourarray_hh_h2chp_fuel_b,  &HeatFuelState::HouseholdH2ChpStorageStart};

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

// Micro-CHP that cover half their peak demand, so their backup boilers must make heat, with the boilers'
// efficiency 0 (the page accepts it): nothing else could make that heat, so the run refuses with `message`.
struct BackupBoilerCase {
  const char* name;
  void (*setUp)(InputDataSet&);
  HouseKindSeries kind;
  const char* message;
};
inline constexpr BackupBoilerCase kMicroChpsWithoutBackupBoiler[] = {
    {"natural gas micro CHP",
     [](InputDataSet& in) {
       in.input_HH_NgasCHP_heat = 8.784;
       in.input_HH_NgasCHP_CapLimit = 0.5;
       in.input_HH_ngasboiler_eff = 0;
     },
     kNgasChpSeries,
     "Household natural gas micro CHP needs its backup boiler, but input_HH_ngasboiler_eff= is 0"},
    {"biomass micro CHP with a store",
     [](InputDataSet& in) {
       in.input_HH_BioCHP_heat = 8.784;
       in.input_HH_BioCHP_CapLimit = 0.5;
       in.input_HH_BioCHP_storage = 1;
       in.input_HH_bioboiler_eff = 0;
     },
     kBioChpSeries, "Household biomass micro CHP needs its backup boiler, but input_HH_bioboiler_eff= is 0"},
    {"hydrogen micro CHP",
     [](InputDataSet& in) {
       in.input_HH_H2CHP_heat = 8.784;
       in.input_HH_H2CHP_CapLimit = 0.5;
       in.input_HH_ngasboiler_eff = 0;
     },
     kH2ChpSeries, "Household hydrogen micro CHP needs its backup boiler, but input_HH_ngasboiler_eff= is 0"},
};

// `tolerance` in MW. From `firstHour` on: a market run keeps the start of its last pass nowhere (the
// heat-pump step leaves its end there), so a check of a whole market run begins at hour 2.
inline ::testing::AssertionResult HouseholdHeatBalances(const EngineState& e, const HouseKindSeries& k,
                                                        double tolerance, int firstHour = 1) {
  double previous = firstHour == 1 ? e.*k.start : (e.*k.storage)[firstHour - 1];
  for (int h = firstHour; h <= kHoursPerYear; ++h) {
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

// Runs `m` and expects the refusal of case `c`; a run that goes on shows the backup heat it made from
// nothing.
inline void ExpectBackupBoilerRefusal(Model& m, const BackupBoilerCase& c) {
  try {
    RunSimulation(m);
  } catch (const ZorvaError& error) {
    EXPECT_STREQ(error.what(), c.message) << c.name;
    return;
  }
  ADD_FAILURE() << c.name << ": the run went on";
  EXPECT_TRUE(HouseholdHeatBalances(m.engine, c.kind, 1e-6)) << c.name;
}

}  // namespace zv::test
