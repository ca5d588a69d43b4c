// The input pages' side of the graphs page: its validity mark, and the charts marked stale.
#pragma once

#include <string_view>

#include "engine/core/Model.h"

namespace zv {

// The caption of the graphs page's calculate button for each state: "Calculate", "Wait!", "Done!".
std::string_view GraphValidityCaption(GraphValidity state);

// Sets the graphs' state and, when the form has it, the calculate button's caption that shows it.
void SetGraphValidity(Model& m, GraphValidity state);

// Marks the result graphs as no longer showing the current inputs and clears the points of the three
// graphs of the Output page, so that nothing of an earlier data set stays on view; the next graph
// request runs the engine again.
void ResetResultGraph(Model& m);

// Clears the points of the three graphs of the Output page and nothing else.
void ClearResultGraphPoints(Model& m);

}  // namespace zv
