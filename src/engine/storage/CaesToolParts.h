// Inner steps of the storage market tool and the working state they share during one call.
#pragma once

#include <vector>

#include "engine/core/Model.h"

namespace zv::caes {

// Working state of one call of CalculateCaesTool. The hourly operation lives in the engine's series of
// electricity storage 1 (pump = compressor, turbine, content) and in the two money series of the state.
struct CaesCall {
  CaesCall(Model& model, double pumpEfficiency, double turbineEfficiency, double capacityMWh)
      : m(model), etaPump(pumpEfficiency), etaTurbine(turbineEfficiency), capacity(capacityMWh) {}
  Model& m;
  double etaPump;                  // compressor efficiency
  double etaTurbine;               // turbine efficiency
  double capacity;                 // MWh, store capacity
  double startContent = 0;         // MWh
  double endContent = 0;           // MWh
  double storeSize = 0;            // GWh
  double energyStored = 0;         // MWh, what the threshold search charges
  double energyNeeded = 0;         // MWh, what the discharge at the maximum price takes from the store
  std::vector<double> thresholds;  // charging thresholds of the search's climbing passes (reused)
};

// Strategies 1 to 3: discharge at CaesMaxPrice, charge below a threshold raised until the charged energy
// covers the discharged energy. Leaves the energy stored as start and the energy needed as end content.
void CaesOptimiseThresholds(CaesCall& call);
// Strategy 3: keeps the operation inside the store capacity.
void CaesLimitStorage(CaesCall& call);
// Content series, start and end content and store size from the final compressor and turbine series.
void CaesStorageContent(CaesCall& call);
// The nine results of the call.
void CaesResultBlock(CaesCall& call);
// Strategy 2: CaesMaxPrice optimised for the net income.
void CaesStrategy2(CaesCall& call);
// Strategies 4, 5 and 8: buy below and sell above a band around a moving average of the price.
void CaesStrategy458(CaesCall& call, int strategy);
// Strategies 6 and 7: energy moved from the cheapest reachable hour to the dearest hour, pair by pair.
void CaesStrategy6(CaesCall& call);

// Raises a ZorvaError unless the efficiency is above 0.
void RequirePositiveEfficiency(double efficiency, const char* what);

}  // namespace zv::caes
