// The engine's state: every hourly series, statistics record, fuel vector, price, annual value and
// warning flag of a run, as members with their given names. Allocated once with the model; a run
// re-initialises it in place and allocates nothing per pass or hour.
#pragma once

#include <memory>
#include <new>

#include "engine/EngineSeries.h"
#include "engine/state/AccountsState.h"
#include "engine/state/CoreState.h"
#include "engine/state/HeatFuelState.h"
#include "engine/state/MarketState.h"
#include "engine/state/MarketStorageState.h"
#include "engine/state/TechnicalState.h"

namespace zv {

struct EngineState : EngineSeries,
                     CoreState,
                     HeatFuelState,
                     TechnicalState,
                     AccountsState,
                     MarketState,
                     MarketStorageState {};

// Re-initialises an object in place: every member to its initial value, with no temporary copy of a
// large object on the stack. Default-initialisation, not value-initialisation: every member of the
// engine state has an initializer, and value-initialisation would first zero all of its ~25 MB once
// more before the initializers run.
template <class T>
void ResetInPlace(T& object) {
  std::destroy_at(&object);
  ::new (static_cast<void*>(&object)) T;
}

}  // namespace zv
