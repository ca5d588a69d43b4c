// The option toggles' clicks, the CCS strategy cycler, the transport help button and the renewable type
// lists.
#include "pages/Toggles.h"

#include <array>

#include "binding/FormTransfer.h"
#include "dataset/StartupDefaults.h"

namespace zv {

namespace {

// Parallel to kRenewableNames: list i writes NameRES(i+1). Both arrays must keep the same length
// and order.
constexpr std::array<std::string_view, 7> kRenewableTypeLists = {
    "ComboBoxRES1", "ComboBoxRES2", "ComboBoxRES3", "ComboBoxRES4",
    "ComboBoxRES5", "ComboBoxRES6", "ComboBoxRES7"};
constexpr std::array<std::string InputDataSet::*, 7> kRenewableNames = {
    &InputDataSet::NameRES1, &InputDataSet::NameRES2, &InputDataSet::NameRES3, &InputDataSet::NameRES4,
    &InputDataSet::NameRES5, &InputDataSet::NameRES6, &InputDataSet::NameRES7};

// A row with no companions does nothing. A control missing from the form throws, after the caption
// and effect have already been applied.
void ShowCompanions(Model& m, const ToggleRow& row, std::string_view caption) {
  for (std::string_view name : row.Companions) {
    forms::Control* control = m.form.Find(name);
    if (control == nullptr) throw forms::MissingControl("No control named " + std::string(name));
    control->Visible = caption == row.ShownIn;
  }
}

}  // namespace

// Example: Compared "Yes", Other "No". "Yes" becomes "No"; "No" or "" becomes "Yes".
std::string_view NextToggleCaption(const ToggleRow& row, std::string_view caption) {
  return caption == row.Compared ? row.Other : row.Compared;
}

// The caption, effect and companions always change, even while the form is loading. Only the steps
// are skipped then, by RunUnlessLoading.
void ToggleClick(Model& m, const PageContext& context, const ToggleRow& row) {
  context.Trace(row.Handler);
  forms::Button& button = m.form.button(row.Button);
  button.Caption = std::string(NextToggleCaption(row, button.Caption));
  switch (row.Effect) {
    case ToggleEffect::None:
      break;
    case ToggleEffect::Text:
      // Requires a non-null Variable. Every Text row of the table supplies one.
      m.input.*row.Variable = button.Caption;
      break;
    case ToggleEffect::ExcessHeatToSolarStorage:
      m.input.ExcessHeatToSolarStorage = button.Caption == "Yes";
      break;
    case ToggleEffect::HydroPowerContent:
      // Runs after the caption has been flipped, never before.
      ApplyHydroContentSwitch(m);
      break;
  }
  if (!row.CompanionsAfterSteps) ShowCompanions(m, row, button.Caption);
  context.RunUnlessLoading(m, row.Steps);
  if (row.CompanionsAfterSteps) ShowCompanions(m, row, button.Caption);
}

// The form is read first, so the increment starts from what the form shows. Example: 1 becomes 2,
// and 2 becomes 3, which wraps to 1. The data set is then shown again so the form displays the new
// number.
void CCSRegulationButtonClick(Model& m, const PageContext& context) {
  context.Trace("CCSRegulationButtonClick");
  context.Run(m, PageStep::ReadInputDataFromForm);
  double& strategy = m.input.input_CCS_Regulation_number;
  strategy += 1;
  if (strategy > 2) strategy = 1;
  context.Run(m, PageStep::ShowInputDataOnForm);
  context.Run(m, PageStep::ResetResultGraph);
}

// State lives in m.run.TransportHelpVisible. The summary is refreshed only when the fields are
// opened; hiding them just flips the flag.
void HelpClick(Model& m, const PageContext& context) {
  context.Trace("HelpClick");
  bool& visible = m.run.TransportHelpVisible;
  if (visible) {
    visible = false;
  } else {
    context.Run(m, PageStep::RefreshTransportFuelSummary);
    visible = true;
  }
  ShowTransportKmView(m.form, visible);
}

// Handlers capture a raw Model pointer, so the model must outlive the form's handlers. The shared
// context is kept alive by every lambda.
void WireToggles(Model& m, std::shared_ptr<const PageContext> context) {
  Model* model = &m;
  for (const ToggleRow& row : ToggleRows()) {
    const ToggleRow* toggle = &row;
    m.form.button(row.Button).OnClick = [model, context, toggle](forms::Button&) {
      ToggleClick(*model, *context, *toggle);
    };
  }
  m.form.button("Button4").OnClick = [model, context](forms::Button&) {
    CCSRegulationButtonClick(*model, *context);
  };
  m.form.button("Help").OnClick = [model, context](forms::Button&) { HelpClick(*model, *context); };
  // Each list traces e.g. "ComboBoxRES3Click" and copies its text into NameRES3, with no refresh
  // or graph reset.
  for (size_t i = 0; i < kRenewableTypeLists.size(); ++i) {
    std::string InputDataSet::*name = kRenewableNames[i];
    const std::string handler = std::string(kRenewableTypeLists[i]) + "Click";
    m.form.comboBox(kRenewableTypeLists[i]).OnClick = [model, context, name, handler](forms::ComboBox& list) {
      context->Trace(handler);
      model->input.*name = list.Text;
    };
  }
}

}  // namespace zv
