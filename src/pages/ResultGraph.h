// The input pages' side of the graphs page: marking the drawn graphs as stale.
#pragma once

#include "engine/Model.h"

namespace zv {

// Marks the result graphs as no longer showing the current inputs, so that the next graph request runs
// the engine again; the graphs page's calculate button, when the form has it, reads "Calculate" again.
void ResetResultGraph(Model& m);

}  // namespace zv
