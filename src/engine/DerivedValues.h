// Values the input pages derive from the data set and the engine reads. They are recomputed from the
// current data set before every run, so a run never depends on what was shown or run before.
#pragma once

namespace zv {

struct DerivedValues {
  // Declared by the technical regulation steps, which read them.
  double ThermalCapChp2 = 0;    // MW heat
  double ThermalCapChp3 = 0;    // MW heat
  double ThermalCapHp2 = 0;     // MW heat
  double ThermalCapHp3 = 0;     // MW heat
  double Sum_RSC = 0;           // TWh/year fuel input of the gas-to-liquid plants
  double Waste2_cap_GeoHP = 0;  // MW heat of the geothermal heat pump, group 2
  double Waste3_cap_GeoHP = 0;  // MW heat, group 3
  double Eff_ELTsum_fuel = 0;   // average electrolyser fuel efficiency
  // Heat capacities of electrolyser groups 2 and 3 as the thermal-capacity step last computed them, MW.
  double ThermalCapElt2 = 0;
  double ThermalCapElt3 = 0;
};

}  // namespace zv
