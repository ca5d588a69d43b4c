// The controls of the input pages that the form binding does not bring: the page tree (nested page controls
// and sheets), the picker and command buttons, the unit and currency captions, the frames and labels the
// handlers enable or show and the cost item names without a variable.
#pragma once

#include <span>
#include <string_view>

#include "binding/MainFormControls.h"
#include "forms/Form.h"

namespace zv {

// The controls the input pages add besides those of the picker and caption tables.
std::span<const MainControlRow> InputPageControlRows();

// Adds the page tree and every control of the input pages the form does not hold yet, in its design-time
// state, gives the currency list its codes (chosen: "DKK") when it has none and the strategy groups their
// captions. A control the form already holds keeps its state.
void AddInputPageControls(forms::Form& form);

}  // namespace zv
