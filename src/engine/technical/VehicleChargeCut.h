// The vehicles' charge given back in hours whose import lies beyond the transmission line, in the
// technical regulation and the market alike.
#pragma once

#include <utility>

#include "engine/core/LineTolerance.h"
#include "engine/core/Model.h"
#include "engine/core/StoreMargin.h"

namespace zv {

// The vehicles' batteries keep only the charge their later driving needs: their next discharges to the
// grid fall by what they no longer hold, as far as `room` lets the grid take their place within the line
// (without a room, all of them, and `takeOver` makes their electricity), and the rest comes out of what
// they hold in every later hour. Later charging and driving stay as they were. A charge of efficiency 0
// stores nothing: all of it may go.
inline StoreChargeCut VehicleChargeCut(Model& m, GridRoom room, GridTakesOver takeOver = {}) {
  const double perInverter = m.input.input_V2G_Eff_Inv > 0 ? 1 / m.input.input_V2G_Eff_Inv : 0.0;  // MWh/MW
  StoreChargeCut cut{m.engine.hourarray_v2g_charge, m.engine.hourarray_v2g_storage,
                     m.input.input_V2G_Eff_Charge, true};
  cut.GivesToTheGrid(m.engine.hourarray_v2g_discharge, perInverter, std::move(room), std::move(takeOver));
  return cut;
}

// After the technical regulation of the vehicles and its dispatch: in every hour whose import lies beyond
// the line, the vehicles' charge beyond what their later driving needs gives way, and their later discharge
// with it. True where it took charge back; the dispatch and balance then follow.
bool KeepVehicleChargeWithinTheLine(Model& m);

}  // namespace zv
