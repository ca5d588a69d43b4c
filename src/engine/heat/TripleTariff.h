// The triple tariff of technical strategy 4: the group-2 CHP electricity of each week is laid out in a
// low, a high and a peak level, while the plants' heat follows the demand.
#pragma once

#include "dataset/InputDataSet.h"

namespace zv {

// Whether the group-2 CHP electricity is laid out over the week: an hour's electricity is then not the
// electricity of the heat the plants make in that hour.
inline bool Chp2ElectricityLaidOutOverTheWeek(const InputDataSet& in) {
  return in.input_cap_chp2_el > 0 && in.input_regulation == 4;
}

}  // namespace zv
