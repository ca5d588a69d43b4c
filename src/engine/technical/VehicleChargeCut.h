// The vehicles' charge given back in hours whose import lies beyond the transmission line, in the
// technical regulation and the market alike.
#pragma once

#include "engine/core/LineTolerance.h"
#include "engine/core/Model.h"
#include "engine/core/StoreMargin.h"

namespace zv {

// The vehicles' batteries give up charge as far as they hold it in every later hour: later charging,
// discharge and driving stay as they were. A charge of efficiency 0 stores nothing: all of it may go.
inline StoreChargeCut VehicleChargeCut(Model& m) {
  return {m.engine.hourarray_v2g_charge, m.engine.hourarray_v2g_storage, m.input.input_V2G_Eff_Charge, true};
}

// After the technical regulation of the vehicles and its dispatch: in every hour whose import lies beyond
// the line, the vehicles' charge (pre-loading for the driving ahead) gives way as far as the batteries
// hold it later. True where it took charge back; the dispatch and balance then follow.
bool KeepVehicleChargeWithinTheLine(Model& m);

}  // namespace zv
