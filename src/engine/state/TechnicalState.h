// Engine scalars, fuel vectors and flags of technical regulation: critical excess, grid stabilisation, storages, thermal stores, waste, CHP regulation.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct TechnicalState {
  double CO2HydroShiftTotal = 0;  // TWh/year; declared here for the per-pass reset until the Technical family adds its state
  double V2GStorageStart{};  // MWh, vehicle batteries' content before hour 1 (also written by market V2G)
};

}  // namespace zv
