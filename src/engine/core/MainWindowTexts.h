// The main window's three reporting operations: status text, warning line and restriction panel.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/Form.h"

namespace zv {

// Status bar panel 3.
void StatusTxt(forms::Form& form, std::string_view text);
// Clears status bar panel 2 and sets the warning line laWarning.
void WarningTxt(forms::Form& form, std::string_view text);
// Adds texts to the warning line after what it says, a blank between two; without texts nothing changes.
void AppendWarningTxt(forms::Form& form, const std::vector<std::string>& texts);
// Status bar panel 1.
void RestrictionTxt(forms::Form& form, std::string_view text);

}  // namespace zv
