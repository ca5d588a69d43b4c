// The result texts of the storage market panel: what the storage market tool leaves, shown next to the
// panel's inputs.
#pragma once

#include "engine/core/Model.h"

namespace zv {

// Sets the storage strategy number to 0 before a run of the tool.
void ResetCaesStrategyNumber(Model& m);

// Empties the ten result texts.
void ClearCaesResults(Model& m);

// Writes the tool's results into the ten result texts.
void ShowCaesResults(Model& m);

}  // namespace zv
