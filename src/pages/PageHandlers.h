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
// A change handler validates every number field of its group: the field typed into as typed (a number
// still being typed holds no value and is not clamped), every other as it stands (a field that shows
// exactly its data-set value as the form shows it is left alone: validation acts on what the user typed,
// never on what a show wrote; nothing is validated while the form is being filled; the limit the field
// typed into gives another, a computed minimum or the V2G capacity's raise, waits until it is left), then
// runs its refreshers unless the form is being filled, and marks the graphs stale. The number fields a
// handler serves without limits are cleaned as the others.
// An exit handler clears the status text (but three), leaves the field (LeaveNumberField) and gives each
// field of its group that holds no number its default (running the field's change handler), then runs
// its steps, mostly the form read.
void WirePageHandlers(Model& m, PageHooks hooks = {});

// Validates the fields one handler validates, with its limits and its computed limits, as its change
// handler does but without its other steps (the output page's handlers use it for their fields); `sender`
// is the field being typed.
void ValidatePageGroup(Model& m, ChangeHandler handler, const forms::Control& sender);

// Leaving a number field (Tab, a click elsewhere, Enter, a page change, a command): an emptied field gets
// `defaultText`; a number only begun ("1e", "3,5e", "-", "."), a text that is no number, and an emptied
// field where `defaultText` is empty get back what the field showed before the entry (the data set's
// value before the keys: forms::Edit::TextBeforeEntry), else what the data set holds; the status text
// says which, naming the field. A number is held to every limit of the field, clamped to the nearest with
// the range message naming the field; a lifetime shows the whole number it is stored as; the fields whose
// minimum it gives are held to it. The entry ends.
void LeaveNumberField(Model& m, forms::Edit& edit, std::string_view defaultText = {});

}  // namespace zv
