// The Output page's report switches, hour range, serial-run settings and print-page switch.
#include "report/OutputSettings.h"

#include <string>

#include "binding/FormTransfer.h"
#include "binding/MainForm.h"
#include "dataset/NumberText.h"
#include "engine/core/MainWindowTexts.h"
#include "pages/PageHandlers.h"
#include "pages/Units.h"

namespace zv {

namespace {

using K = MainControlKind;

// The parents of the page's controls: the report switches and the two group buttons sit on the
// TabScreen, the print-page and serial controls on the Overview.
constexpr std::string_view kOverview = "Output/Overview";
constexpr std::string_view kTabScreen = "Output/TabScreen";
// The only caption that counts as on; "No" or any other caption reads as off.
constexpr std::string_view kYes = "Yes";
// The caption names what the next click does; the button starts with this one, so its first click
// turns all groups to No.
constexpr std::string_view kChangeAllToNo = "Change all to No";
constexpr std::string_view kChangeAllToYes = "Change all to Yes";
constexpr std::string_view kSwapToElectricity = "El=Yes & Heat=No";
constexpr std::string_view kSwapToHeat = "El=No & Heat=Yes";
// The cycle of Button_TidsserieClick, in order; a mode that is none of these goes back to the
// first.
constexpr std::string_view kSerialModes[] = {"Off", "On", "speciel"};
// TS_input_1 is never hidden; only TS_input_2 through TS_input_11 follow the step count.
constexpr int kStepEdits = 11;  // TS_input_1 .. TS_input_11

// clang-format off
constexpr MainControlRow kOutputControls[] = {
  {K::Button,      "Button_ChangeAll",           kTabScreen, kChangeAllToNo,                true, -1},
  {K::Button,      "Button_SwapElectricityHeat", kTabScreen, kSwapToElectricity,            true, -1},
  {K::Button,      "Button_print_page",          kOverview,  kYes,                          true, -1},
  {K::Button,      "Button_Tidsserie",           kOverview,  "Off",                         true, -1},
  {K::Label,       "SerialSelectionName",        kOverview,  "",                            true, -1},
};
// clang-format on

bool IsYes(const forms::Button& button) {
  return button.Caption == kYes;
}

void SetFlag(Model& m, const ReportFlagRow& row, bool on) {
  m.form.button(row.Button).Caption = on ? "Yes" : "No";
  m.run.ReportColumnFlags[static_cast<std::size_t>(row.Index)] = on;
}

void SetFlags(Model& m, FlagSet set, bool on) {
  for (const ReportFlagRow& row : ReportFlagRows())
    if (row.Set == set) SetFlag(m, row, on);
}

// The row at a position is the row of that index, since the rows are kept in index order; index 2
// is the hour switch.
const ReportFlagRow& FlagRow(int index) {
  return ReportFlagRows()[static_cast<std::size_t>(index)];
}

std::string StepEditName(int step) {
  return "TS_input_" + IntToStr(step);
}

}  // namespace

// The hour edits are only hidden, so their text and the data set's hours stay for the next time
// the section is shown.
void ShowHourlySection(Model& m, bool on) {
  SetFlag(m, FlagRow(2), on);
  m.form.edit("EditStartHour").Visible = on;
  m.form.edit("EditEndHour").Visible = on;
}

void ToggleReportFlag(Model& m, const ReportFlagRow& row) {
  // The new state is read from the caption, not from the flag, so a click always turns over what
  // the user sees.
  const bool on = !IsYes(m.form.button(row.Button));
  if (row.Index == 2)
    ShowHourlySection(m, on);
  else
    SetFlag(m, row, on);
}

void ButtonhourClick(Model& m) {
  ToggleReportFlag(m, FlagRow(2));
}

// The check item keeps no memory of its own: it turns over the switch the hour button shows, so the two
// can never disagree.
void Action1Execute(Model& m) {
  ButtonhourClick(m);
}

bool Action1Checked(const Model& m) {
  // ShowHourlySection writes flag 2 together with the caption, so the check mark matches the hour
  // button.
  return m.run.ReportColumnFlags[2];
}

void Button_ChangeAllClick(Model& m) {
  auto& button = m.form.button("Button_ChangeAll");
  // On unless the caption reads "Change all to No": from the start caption, on is false, every
  // group goes to No and the caption becomes "Change all to Yes"; the section rows are never
  // touched.
  const bool on = button.Caption != kChangeAllToNo;
  for (const ReportFlagRow& row : ReportFlagRows())
    if (row.Set != FlagSet::Section) SetFlag(m, row, on);
  button.Caption = on ? kChangeAllToNo : kChangeAllToYes;
}

void Button_SwapElectricityHeatClick(Model& m) {
  auto& button = m.form.button("Button_SwapElectricityHeat");
  // Market groups are only switched off on the heat side; on the electricity side they keep their
  // state.
  const bool electricity = button.Caption == kSwapToElectricity;
  SetFlags(m, FlagSet::Electricity, electricity);
  SetFlags(m, FlagSet::Heat, !electricity);
  if (!electricity) SetFlags(m, FlagSet::Market, false);
  button.Caption = electricity ? kSwapToHeat : kSwapToElectricity;
}

void SetupChange(Model& m, const forms::Edit& sender) {
  ValidatePageGroup(m, ChangeHandler::SetupChange, sender);
}

// An empty last hour becomes "1", as the first does; the validation then lifts it to the first hour.
void SetupExit(Model& m, forms::Edit& left) {
  StatusTxt(m.form, "");
  // The edit being left goes first, with "1" for an empty entry.
  LeaveNumberField(m, left, "1");
  // Both hours are checked, not only the edit being left, because the other one may also be empty
  // and the form read below needs a number in each.
  for (std::string_view name : {"EditStartHour", "EditEndHour"}) {
    forms::Edit& edit = m.form.edit(name);
    if (edit.Text().empty() || edit.HoldsNoValue) LeaveNumberField(m, edit, "1");
  }
  ReadInputDataFromForm(m);
}

void Button_TidsserieClick(Model& m) {
  std::string& mode = m.run.SerialMode;
  if (mode == kSerialModes[0])
    mode = kSerialModes[1];
  else if (mode == kSerialModes[1])
    mode = kSerialModes[2];
  else
    mode = kSerialModes[0];
  m.form.button("Button_Tidsserie").Caption = mode;
}

void Button_serie_inputClick(Model& m) {
  std::string& input = m.run.SerialInput;
  int source = 0;  // 1..7 for "RES1".."RES7"
  // Only "RES1" to "RES7" match exactly; a source of 0 means "No input" or some other text.
  for (int k = 1; k <= 7; ++k)
    if (input == "RES" + IntToStr(k)) source = k;
  int next = 0;  // "No input" after "RES7" and after any other text
  // For example, "No input" gives 1 and "RES1"; "RES3" gives 4 and "RES4"; "RES7" or any other
  // text gives 0 and "No input".
  if (input == "No input")
    next = 1;
  else if (source >= 1 && source < 7)
    next = source + 1;
  input = next == 0 ? "No input" : "RES" + IntToStr(next);
  m.form.button("Button_serie_input").Caption = input;
  auto& name = m.form.label("SerialSelectionName").Caption;
  auto& unit = m.form.label("Label_input_unit").Caption;
  name.clear();
  unit.clear();
  // With "No input", the name and the unit both stay empty.
  if (next != 0) {
    unit = m.input.CapacityUnit;
    name = m.form.comboBox("ComboBoxRES" + IntToStr(next)).Text;
  }
}

void Button_antalClick(Model& m) {
  int& count = m.run.SerialCount;
  // 11 or more wraps to 1; a count of 0 becomes 1.
  count = count >= kStepEdits ? 1 : count + 1;
  // With a count of 3, TS_input_2 and TS_input_3 are shown and TS_input_4 to TS_input_11 are
  // hidden.
  for (int step = 2; step <= kStepEdits; ++step) m.form.edit(StepEditName(step)).Visible = count >= step;
  m.form.button("Button_antal").Caption = IntToStr(count);
}

void UNITChange(Model& m, const forms::Edit& sender) {
  ValidatePageGroup(m, ChangeHandler::UNITChange, sender);
}

void UNITExit(Model& m, forms::Edit& left) {
  // No default text is passed, so an edit without a number is refilled from the data set instead
  // of from "1".
  LeaveNumberField(m, left);
  ReadInputDataFromForm(m);
}

void ComboBoxSerialCalcClick(Model& m) {
  m.run.SerialOutput = m.form.comboBox("ComboBoxSerialCalc").Text;
  m.form.label("Label_serie_output").Caption = SerialOutputUnit(m.input, m.run.SerialOutput);
}

void Button_print_pageClick(Model& m) {
  auto& button = m.form.button("Button_print_page");
  // The same toggle rule as the report switches, but the result goes to PrintExtraPage rather than
  // to a flag slot.
  const bool on = !IsYes(button);
  button.Caption = on ? "Yes" : "No";
  m.run.PrintExtraPage = on;
}

void AddOutputSettingsControls(forms::Form& form) {
  // Controls that are already on the form keep their captions; only missing ones are added, the
  // report switches reading "Yes".
  for (const MainControlRow& row : kOutputControls)
    if (!form.Has(row.Name)) AddMainControl(form, row);
  for (const ReportFlagRow& row : ReportFlagRows())
    if (!form.Has(row.Button)) AddMainControl(form, {K::Button, row.Button, kTabScreen, kYes, true, -1});
}

void WireOutputSettings(Model& m) {
  AddOutputSettingsControls(m.form);
  // The handlers hold this raw pointer, so the model must live as long as the form's handlers can
  // fire.
  Model* model = &m;
  auto& form = m.form;
  for (const ReportFlagRow& row : ReportFlagRows())
    form.button(row.Button).OnClick = [model, &row](forms::Button&) { ToggleReportFlag(*model, row); };
  form.button("Button_ChangeAll").OnClick = [model](forms::Button&) { Button_ChangeAllClick(*model); };
  form.button("Button_SwapElectricityHeat").OnClick = [model](forms::Button&) {
    Button_SwapElectricityHeatClick(*model);
  };
  for (std::string_view name : {"EditStartHour", "EditEndHour"}) {
    forms::Edit& edit = form.edit(name);
    edit.OnChange = [model](forms::Edit& sender) { SetupChange(*model, sender); };
    edit.OnExit = [model](forms::Edit& sender) { SetupExit(*model, sender); };
  }
  // Both buttons move the same mode forward and write the caption of Button_Tidsserie.
  for (std::string_view name : {"Button_Tidsserie", "Button_Inform_Serie_Calculation"})
    form.button(name).OnClick = [model](forms::Button&) { Button_TidsserieClick(*model); };
  form.button("Button_serie_input").OnClick = [model](forms::Button&) { Button_serie_inputClick(*model); };
  form.button("Button_antal").OnClick = [model](forms::Button&) { Button_antalClick(*model); };
  // All eleven step edits get handlers, including TS_input_1, which is always shown.
  for (int step = 1; step <= kStepEdits; ++step) {
    forms::Edit& edit = form.edit(StepEditName(step));
    edit.OnChange = [model](forms::Edit& sender) { UNITChange(*model, sender); };
    edit.OnExit = [model](forms::Edit& sender) { UNITExit(*model, sender); };
  }
  form.comboBox("ComboBoxSerialCalc").OnClick = [model](forms::ComboBox&) { ComboBoxSerialCalcClick(*model); };
  form.button("Button_print_page").OnClick = [model](forms::Button&) { Button_print_pageClick(*model); };
}

}  // namespace zv
