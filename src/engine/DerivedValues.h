// Values the input pages derive from the data set and the engine reads. They are recomputed from the
// current data set before every run, so a run never depends on what was shown or run before.
#pragma once

namespace zv {

struct DerivedValues {
  // Thermal capacities of district-heating groups 2 and 3 (MW), from CalcThermalCapacities.
  double ThermalCapChp2 = 0;
  double ThermalCapChp3 = 0;
  double ThermalCapHp2 = 0;
  double ThermalCapHp3 = 0;
  double ThermalCapElt2 = 0;
  double ThermalCapElt3 = 0;
  // Hydrogen per unit of electricity of the transport electrolyser (weighted over its users).
  double Eff_ELTsum_fuel = 0;
};

}  // namespace zv
