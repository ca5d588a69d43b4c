// The size of a district-heating group's heat store as a run uses it.
#pragma once

#include "dataset/ZorvaUtils.h"

namespace zv {

// MWh, from the store's input in GWh. A group without district-heating demand in any hour has no use for
// a store: nothing ever takes heat out of it, so heat a unit put into it would be made for nobody. A run
// leaves such a store out, as if the group had none.
inline double HeatStoreSize(double inputGWh, const THourlySeries& demand) {
  const double size = inputGWh * 1000;
  if (size != 0 && HasOnlyZeroHours(demand)) return 0;
  return size;
}

}  // namespace zv
