// Engine scalars, fuel vectors and flags of run driver, warnings, electricity balance, marginal prices, demand and supply.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct CoreState {
  // Scratch series into which most steps load a distribution file before scaling it.
  THourlySeries LoadedDistribution;
  double CO2HydroShiftTotal = 0;          // read by the accounts steps
  double FreshWaterPumpCapacityUsed = 0;  // read by the accounts steps
  double DesalinationMinCap = 0;          // read by the accounts steps
};

}  // namespace zv
