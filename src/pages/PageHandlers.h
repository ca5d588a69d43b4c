// The change and exit handlers of the input pages' groups, and the wiring of every input-page handler to
// its controls on the main form.
#pragma once

#include <memory>

#include "engine/core/Model.h"
#include "forms/Controls.h"
#include "pages/PageGroups.h"
#include "pages/PageSteps.h"

namespace zv {

// Adds the input pages' own controls to the main form (AddInputPageControls) and sets the change, exit
// and click handlers of every control of the input pages: the fourteen change handlers and their exit
// handlers, the distribution pickers, the option toggles, the strategy groups, the fuel price and cost
// data commands, the unit and currency choices and the Cost tab's show event (CostShow, before the page
// switch's change handler). The handlers keep the hooks; a model is wired once.
//
// A change handler validates every numeric field of its group (a field that shows exactly its data-set
// value as the form shows it is left alone: validation acts on what the user typed, never on what a show
// wrote; nothing is validated while the form is being filled), then runs its refreshers unless the form is
// being filled, and marks the graphs stale. A conversion failure in one field does not stop the other
// fields' validation; the first failure then ends the handler (FUELChange ignores it and goes on).
// An exit handler clears the status text (but three), writes the default text into each empty field of
// its group (running the field's change handler) and runs its steps, mostly the form read.
void WirePageHandlers(Model& m, PageHooks hooks = {});

// Validates the fields one handler validates, with its limits and its computed limits, as its change
// handler does but without its other steps (the output page's handlers use it for their fields).
void ValidatePageGroup(Model& m, ChangeHandler handler);

}  // namespace zv
