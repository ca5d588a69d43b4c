// The main window's three reporting operations: status text, warning line and restriction panel.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Form.h"

namespace zv {

// Status bar panel 3.
void StatusTxt(forms::Form& form, std::string_view text);
// Clears status bar panel 2 and sets the warning line laWarning.
void WarningTxt(forms::Form& form, std::string_view text);
// Adds texts to the warning line after what it says, joined as a run's warnings are; without texts
// nothing changes.
void AppendWarningTxt(forms::Form& form, const std::vector<std::string>& texts);
// The warnings of one run as the warning line, its tooltip and the printed report's "Output" line say
// them: each text without the blanks and ";" it ends in (the end-of-run warnings end in "; "), empty
// texts left out, two joined by "; ".
std::string JoinedWarnings(std::span<const std::string> texts);
// Status bar panel 1.
void RestrictionTxt(forms::Form& form, std::string_view text);

}  // namespace zv
