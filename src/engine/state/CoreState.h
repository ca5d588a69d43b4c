// Engine scalars, fuel vectors and flags of run driver, warnings, electricity balance, marginal prices, demand and supply.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct CoreState {
  // Scratch series into which most steps load a distribution file before scaling it.
  THourlySeries LoadedDistribution;
  // Read by district-heating production (added there before the run driver declares them).
  double Hp2RegulationPrice = 9999;  // money/MWh, 9999 = no limit
  double Hp3RegulationPrice = 9999;  // money/MWh, 9999 = no limit
  double ElBoilerCapGr2 = 0;         // MW, heat pumps of group 2 entered with COP 1
  double ElBoilerCapGr3 = 0;         // MW, heat pumps of group 3 entered with COP 1
  double B2EP2_price = 9999;         // money/MWh, marginal price slot, 9999 = no price
  double B3EP3_price = 9999;         // money/MWh, marginal price slot, 9999 = no price
};

}  // namespace zv
