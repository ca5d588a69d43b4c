// Engine scalars, fuel vectors and flags of run driver, warnings, electricity balance, marginal prices, demand and supply.
#pragma once

#include <string>

#include "dataset/ZorvaUtils.h"

namespace zv {

struct CoreState {
  // Scratch series into which most steps load a distribution file before scaling it.
  THourlySeries LoadedDistribution;

  // Read by the market storage steps (declared there until their own family declares them).
  double HydroPump_price_add{};  // money/MWh, bid slot of the hydro pump (additive part)
  double HydroPump_price_mul{};  // bid slot of the hydro pump (multiplier)
  double V2G_price_add{};        // money/MWh, bid slot of the V2G discharge (additive part)
  double V2G_price_mul{};        // bid slot of the V2G discharge (multiplier)
  double HydroStorageStart{};    // MWh, hydro reservoir content before hour 1
  double CspStorageStart{};      // MWh, CSP heat store content before hour 1
  bool WarnV2GConnection{};      // warning (5): V2G connection too small
};

}  // namespace zv
