// The nine house kinds of individual heating as tables of their inputs and series: four fuel-boiler
// kinds and three micro-CHP kinds share one rule each; heat pumps and electric boilers have their own.
#pragma once

#include <array>

#include "engine/core/Model.h"

namespace zv {

struct BoilerHouses {
  double annualHeat;    // TWh/year
  double solarAmount;   // TWh/year
  double solarShare;    // share of the demand that solar heat may cover
  double storageInput;  // days of average solar-share heat
  double eff;           // boiler efficiency
  THourlySeries& demand;
  THourlySeries& solar;
  THourlySeries& solarShareSeries;
  THourlySeries& heat;
  THourlySeries& storage;
  THourlySeries* fuel;  // hourly fuel, only for natural gas
  double& storageCap;   // MWh
  long fuelElement;     // element of output_fuel_household
};

struct MicroChpHouses {
  double annualHeat;
  double solarAmount;
  double solarShare;
  double storageInput;
  double capLimit;  // share of the peak demand the CHP unit covers
  double effTh;
  double effEl;
  double boilerEff;
  THourlySeries& demand;
  THourlySeries& solar;
  THourlySeries& heat;  // CHP heat; holds the solar-share series while the demand is built
  THourlySeries& boiler;
  THourlySeries& storage;
  THourlySeries& fuelA;  // fuel of the CHP unit
  THourlySeries& fuelB;  // fuel of the boiler
  THourlySeries& el;
  double& storageCap;    // MWh
  double& peak;          // MW
  double& storageStart;  // MWh
};

inline std::array<BoilerHouses, 4> BoilerHouseKinds(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  return {{
      {in.input_fuel_Households[1] * in.input_HH_coalboiler_eff, in.input_HH_coalboiler_Solar,
       in.input_HH_coalboiler_SolarShare, in.Input_HH_coalboiler_Storage, in.input_HH_coalboiler_eff,
       e.hourarray_hh_coalboiler_demand, e.hourarray_hh_coalboiler_solar,
       e.hourarray_hh_coalboiler_solarshare, e.hourarray_hh_coalboiler_heat,
       e.hourarray_hh_coalboiler_storage, nullptr, e.HouseholdCoalBoilerSolarStorageCap, 1},
      {in.input_fuel_Households[2] * in.input_HH_oilboiler_eff, in.input_HH_oilboiler_Solar,
       in.input_HH_oilboiler_SolarShare, in.Input_HH_oilboiler_Storage, in.input_HH_oilboiler_eff,
       e.hourarray_hh_oilboiler_demand, e.hourarray_hh_oilboiler_solar, e.hourarray_hh_oilboiler_solarshare,
       e.hourarray_hh_oilboiler_heat, e.hourarray_hh_oilboiler_storage, nullptr,
       e.HouseholdOilBoilerSolarStorageCap, 2},
      {in.input_fuel_Households[3] * in.input_HH_ngasboiler_eff, in.input_HH_ngasboiler_Solar,
       in.input_HH_ngasboiler_SolarShare, in.Input_HH_Ngasboiler_Storage, in.input_HH_ngasboiler_eff,
       e.hourarray_hh_ngasboiler_demand, e.hourarray_hh_ngasboiler_solar,
       e.hourarray_hh_ngasboiler_solarshare, e.hourarray_hh_ngasboiler_heat,
       e.hourarray_hh_ngasboiler_storage, &e.hourarray_hh_ngasboiler_fuel,
       e.HouseholdNgasBoilerSolarStorageCap, 3},
      {in.input_fuel_Households[4] * in.input_HH_bioboiler_eff, in.input_HH_bioboiler_Solar,
       in.input_HH_bioboiler_SolarShare, in.Input_HH_Bioboiler_Storage, in.input_HH_bioboiler_eff,
       e.hourarray_hh_bioboiler_demand, e.hourarray_hh_bioboiler_solar, e.hourarray_hh_bioboiler_solarshare,
       e.hourarray_hh_bioboiler_heat, e.hourarray_hh_bioboiler_storage, nullptr,
       e.HouseholdBioBoilerSolarStorageCap, 4},
  }};
}

// Hydrogen, natural gas, biomass, in this order.
inline std::array<MicroChpHouses, 3> MicroChpHouseKinds(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  return {{
      {in.input_HH_H2CHP_heat, in.input_HH_H2CHP_solar, in.input_HH_H2CHP_SolarShare,
       in.input_HH_H2CHP_storage, in.input_HH_H2CHP_CapLimit, in.input_HH_H2CHP_eff_th,
       in.input_HH_H2CHP_eff_el, in.input_HH_ngasboiler_eff, e.hourarray_hh_h2chp_demand,
       e.hourarray_hh_h2chp_solar, e.hourarray_hh_h2chp_heat, e.hourarray_hh_h2chp_boiler,
       e.hourarray_hh_h2chp_storage, e.hourarray_hh_h2chp_fuel_a, e.hourarray_hh_h2chp_fuel_b,
       e.hourarray_hh_h2chp_el, e.HouseholdH2ChpStorageCap, e.HouseholdH2ChpPeakHeat,
       e.HouseholdH2ChpStorageStart},
      {in.input_HH_NgasCHP_heat, in.input_HH_NgasCHP_solar, in.input_HH_NgasCHP_SolarShare,
       in.input_HH_NgasCHP_storage, in.input_HH_NgasCHP_CapLimit, in.input_HH_NgasCHP_eff_th,
       in.input_HH_NgasCHP_eff_el, in.input_HH_ngasboiler_eff, e.hourarray_hh_ngaschp_demand,
       e.hourarray_hh_ngaschp_solar, e.hourarray_hh_ngaschp_heat, e.hourarray_hh_ngaschp_boiler,
       e.hourarray_hh_ngaschp_storage, e.hourarray_hh_ngaschp_fuel_a, e.hourarray_hh_ngaschp_fuel_b,
       e.hourarray_hh_ngaschp_el, e.HouseholdNgasChpStorageCap, e.HouseholdNgasChpPeakHeat,
       e.HouseholdNgasChpStorageStart},
      {in.input_HH_BioCHP_heat, in.input_HH_BioCHP_solar, in.input_HH_BioCHP_SolarShare,
       in.input_HH_BioCHP_storage, in.input_HH_BioCHP_CapLimit, in.input_HH_BioCHP_eff_th,
       in.input_HH_BioCHP_eff_el, in.input_HH_bioboiler_eff, e.hourarray_hh_biochp_demand,
       e.hourarray_hh_biochp_solar, e.hourarray_hh_biochp_heat, e.hourarray_hh_biochp_boiler,
       e.hourarray_hh_biochp_storage, e.hourarray_hh_biochp_fuel_a, e.hourarray_hh_biochp_fuel_b,
       e.hourarray_hh_biochp_el, e.HouseholdBioChpStorageCap, e.HouseholdBioChpPeakHeat,
       e.HouseholdBioChpStorageStart},
  }};
}

// Heat capacity of a household unit (MW heat): its share of the peak demand. A unit without a thermal
// efficiency (micro-CHP) or a COP (heat pumps) would make heat from no fuel or electricity, so it has no
// capacity and its backup covers the demand, with the backup's fuel or electricity counted.
inline double HouseholdUnitHeatCapacity(double peakDemand, double capLimit, double efficiency) {
  return efficiency != 0 ? peakDemand * capLimit : 0.0;
}

// Fuels and electricity of one hour of a micro-CHP kind from its CHP and boiler heat (MW). A zero
// efficiency gives no fuel rather than a division by zero.
inline void SetMicroChpFuels(MicroChpHouses& k, int i) {
  const double chp = k.heat.Raw()[i];
  const double boiler = k.boiler.Raw()[i];
  const double fuelA = k.effTh != 0 ? chp / k.effTh : 0;
  k.fuelA.Raw()[i] = fuelA;
  k.fuelB.Raw()[i] = k.boilerEff != 0 ? boiler / k.boilerEff : 0;
  k.el.Raw()[i] = fuelA * k.effEl;
}

}  // namespace zv
