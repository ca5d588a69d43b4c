// Values the input pages derive from the data set and the engine reads. They are recomputed from the
// current data set before every run, so a run never depends on what was shown or run before.
#pragma once

namespace zv {

struct DerivedValues {
  // Heat capacities of electrolyser groups 2 and 3 as the thermal-capacity step last computed them, MW.
  double ThermalCapElt2 = 0;
  double ThermalCapElt3 = 0;
  double HH_coalboiler_fuel = 0;          // read by the accounts steps
  double HH_oilboiler_fuel = 0;           // read by the accounts steps
  double HH_Ngasboiler_fuel = 0;          // read by the accounts steps
  double HH_Bioboiler_fuel = 0;           // read by the accounts steps
  double HH_Total_solar = 0;              // read by the accounts steps
  double HH_coalboiler_heat = 0;          // read by the accounts steps
  double HH_oilboiler_heat = 0;           // read by the accounts steps
  double HH_Ngasboiler_heat = 0;          // read by the accounts steps
  double HH_Bioboiler_heat = 0;           // read by the accounts steps
  double Sum_Waste_Various_cost = 0;      // read by the accounts steps
  double Waste2_cap_GeoHP = 0;            // read by the accounts steps
  double Waste3_cap_GeoHP = 0;            // read by the accounts steps
  double sum_geo_th = 0;                  // read by the accounts steps
  double sum_ind_surplus_heat = 0;        // read by the accounts steps
  double sum_cshp_el = 0;                 // read by the accounts steps
  double sum_cshp_th = 0;                 // read by the accounts steps
  double Output_SynDiesel_Transport = 0;  // read by the accounts steps
  double Output_SynPetrol_Transport = 0;  // read by the accounts steps
  double Output_SynJP_Transport = 0;      // read by the accounts steps
};

}  // namespace zv
