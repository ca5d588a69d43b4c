// Values the input pages derive from the data set and the engine reads. They are recomputed from the
// current data set before every run, so a run never depends on what was shown or run before.
#pragma once

namespace zv {

struct DerivedValues {
  // Heat capacities of electrolyser groups 2 and 3 as the thermal-capacity step last computed them, MW.
  double ThermalCapElt2 = 0;
  double ThermalCapElt3 = 0;
  double Eff_ELTsum_fuel = 0;  // average hydrogen output per unit of electricity of the electrolysers
};

}  // namespace zv
