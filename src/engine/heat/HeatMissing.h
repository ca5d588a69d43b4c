// District heat that no unit covers in the technical regulation, and how the steps that come after the
// boilers give their heat: to the heat missing first, and only then in place of boiler heat.
#pragma once

#include <algorithm>

namespace zv {

// The boiler heat (MW) a unit may take over in an hour: the boilers' heat and, where heat is missing,
// that heat as well.
inline double BoilerHeatToTakeOver(double boiler, double missing) {
  return missing > 0 ? boiler + missing : boiler;
}

// `heat` (MW) that a unit makes in an hour in place of boiler heat. Where heat is missing the boilers run
// at their capacity: the heat covers what is missing first and takes over boiler heat only with the rest,
// for heat that took over boiler heat alone would leave the boilers room beside the shortfall. An hour
// without heat missing takes it all off the boilers, as does heat below 0 (a unit giving heat up, which
// the boilers make up).
inline void TakeOverBoilerHeat(double heat, double& boiler, double& missing) {
  if (missing > 0 && heat > 0) {
    const double covered = std::min(heat, missing);
    missing -= covered;
    boiler -= heat - covered;
  } else {
    boiler -= heat;
  }
}

}  // namespace zv
