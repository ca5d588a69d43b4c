// The Output page's report settings: the 57 Yes/No switches of the results text's sections and column
// groups, "Change all" and "Swap", the hour range of the hourly section, the serial-run settings and the
// print-page switch. None of them is saved with the data set.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Model.h"
#include "forms/Form.h"
#include "pages/ReportFlagTable.h"

namespace zv {

inline constexpr int kChangeAllGroupCount = 53;
inline constexpr int kSwapElectricityCount = 25;
inline constexpr int kSwapHeatCount = 20;
inline constexpr int kSwapMarketCount = 5;

// The 57 switches in index order.
std::span<const ReportFlagRow> ReportFlagRows();

// The serial-run outputs of ComboBoxSerialCalc, in its order.
inline constexpr int kSerialOutputCount = 12;

// A switch's click: the caption "Yes" becomes "No" and the flag 0; any other caption becomes "Yes" and
// the flag 1. The hour switch also shows or hides the two hour edits.
void ToggleReportFlag(Model& m, const ReportFlagRow& row);

// The hourly section on or off as the hour switch shows it: caption, flag 2 and the two hour edits
// shown or hidden; the hours typed stay.
void ShowHourlySection(Model& m, bool on);

// The hour switch (Buttonhour) and the ribbon's check item "S&how Hourly Values" (Action1) switch the
// same flag: each click turns the hourly section over from what it is, and the check item shows it.
void ButtonhourClick(Model& m);
void Action1Execute(Model& m);
bool Action1Checked(const Model& m);

// All 53 column groups to "No" while the button reads "Change all to No", else all to "Yes"; the caption
// then names what the next click does.
void Button_ChangeAllClick(Model& m);

// "El=Yes & Heat=No": electricity groups Yes, heat groups No, market groups as they are; otherwise
// electricity No, heat Yes, market No. The caption then names the other choice.
void Button_SwapElectricityHeatClick(Model& m);

// Validates both hour edits: the first hour within 1..8784, the last within the first (rounded; 0 while
// the first is empty)..8784; `sender`, the edit being typed, as typed (an hour still being typed is not
// clamped: "50" on the way to 500 above a first hour of 100).
void SetupChange(Model& m, const forms::Edit& sender);
// Leaving an hour edit: the status text cleared, the edit left held to its limits (LeaveNumberField), an
// edit without a number becomes "1", then the form is read.
void SetupExit(Model& m, forms::Edit& left);

// SerialMode "Off" -> "On" -> "speciel" -> "Off" (any other text -> "Off").
void Button_TidsserieClick(Model& m);
// SerialInput "No input" -> "RES1" -> ... -> "RES7" -> "No input", with the source's type name and the
// capacity unit beside it ("No input" clears both).
void Button_serie_inputClick(Model& m);
// SerialCount 1 -> 2 -> ... -> 11 -> 1; the step edits TS_input_2..11 shown up to the count.
void Button_antalClick(Model& m);
// Validates the eleven step values (0..9999999); `sender` as typed.
void UNITChange(Model& m, const forms::Edit& sender);
// Leaving a step value: held to its limits (one without a number shows the value the data set holds),
// then the form is read.
void UNITExit(Model& m, forms::Edit& left);
// SerialOutput := the list's text, with its unit beside it.
void ComboBoxSerialCalcClick(Model& m);
// PrintExtraPage and its button, as a report switch.
void Button_print_pageClick(Model& m);

// Adds the Output page's controls the form does not hold yet, in their start-up state.
void AddOutputSettingsControls(forms::Form& form);

// Adds the controls and sets the click, change and exit handlers of the settings above.
void WireOutputSettings(Model& m);

}  // namespace zv
