// The start-up sequence of the data set, the run options and the controls they show.
#include "dataset/StartupDefaults.h"

#include <algorithm>
#include <array>

#include "dataset/UnitFamily.h"

namespace zv {

namespace {

// These 19 controls are shown or hidden together. Each one must exist on the form, or
// ShowTransportKmView throws MissingControl.
constexpr std::array<std::string_view, 19> kTransportKmControls = {
    "Label259",         "Label260",        "Km_Diesel",     "km_Petrol",     "Km_Ngas",
    "Km_LPG",           "Km_H2",           "Km_EV",         "Km_V2G",        "Diesel_Km_output",
    "Petrol_Km_output", "Ngas_Km_output",  "LPG_Km_output", "H2_Km_output",  "EV_km_output",
    "V2G_km_output",    "Total_km_output", "KM_NH3",        "Km_NH3_Output",
};

// The item index passed to SetCapacityUnitFamily.
constexpr int kMwItem = 1;  // the capacity unit "MW"

// Writes one table row into its member according to the member's kind. Doubles and array elements
// take Number as it is. Integers take Number cast to int32, so 2.7 would become 2. Booleans become
// true for any nonzero Number. Texts take Text.
void SetStartupValue(InputDataSet& ds, const StartupValue& row) {
  switch (row.Member.Kind) {
    case ValueKind::Double:
      row.Member.DoubleIn(ds) = row.Number;
      break;
    case ValueKind::Integer:
      row.Member.IntegerIn(ds) = static_cast<std::int32_t>(row.Number);
      break;
    case ValueKind::Text:
      row.Member.TextIn(ds) = row.Text;
      break;
    case ValueKind::Boolean:
      row.Member.BooleanIn(ds) = row.Number != 0;
      break;
  }
}

}  // namespace

// The page is found by its name. When no page is named "Hoveddata", the active page stays as it
// was.
void ShowHomePage(forms::Form& form) {
  auto& pages = form.Get<forms::PageControl>("pageCtrlMain");
  auto home = std::find(pages.Pages.begin(), pages.Pages.end(), "Hoveddata");
  if (home != pages.Pages.end()) pages.SetActivePageIndex(static_cast<int>(home - pages.Pages.begin()));
}

std::span<const std::string_view> TransportKmControlNames() {
  return kTransportKmControls;
}

void ShowTransportKmView(forms::Form& form, bool visible) {
  for (std::string_view name : kTransportKmControls) {
    forms::Control* control = form.Find(name);
    if (control == nullptr) throw forms::MissingControl("No control named " + std::string(name));
    control->Visible = visible;
  }
}

// Button_WasteVar copies the caption the form shows at this moment. The StartupValues loop runs
// after the unit family and MonetaryUnit are set, so a row for one of those members would
// overwrite them. Label_serie_output is filled last, so it shows ds.EnergyUnit as the unit family
// and the table leave it.
void SetDefaultInputData(InputDataSet& ds, RunOptions& run, forms::Form& form) {
  ds.CostDataSaveMode = false;
  ShowHomePage(form);

  ds.CostDataState = "NoCostData";
  run.StorageDiagramMode = "Balance";
  ds.ElectrofuelRegulation = "Reg1";
  ds.Button_WasteVar = form.button("ButtonWaste").Caption;

  // The derived gas-to-liquid total starts at 0 with the model.
  ds.CaesStrategyNo = 0;
  run.PrintNuclearFlag = false;
  run.TransportHelpVisible = false;
  ShowTransportKmView(form, false);

  run.PrintExtraPage = true;

  SetCapacityUnitFamily(ds, kMwItem);
  ds.MonetaryUnit = "DKK";

  run.SerialMode = "Off";
  ds.DataSetName = "Startdata";

  for (const StartupValue& row : StartupValues()) SetStartupValue(ds, row);
  ds.CaesTurbineCapLimitFile = "const.txt";
  ds.CaesPumpCapLimitFile = "const.txt";
  form.button("ButtonExcessHeatToSolarStorage").Caption = "No";
  form.button("HydroPowerContentButton").Caption = "Off";
  form.radioButton("radio_tech_optimisation").SetChecked(true);  // its click handler selects technical mode
  ds.Input_Button_Price = "No";

  // Every report switch starts on, and then switch 2 is turned off. This matches the "No" caption
  // of Buttonhour and the hidden hour edits, which still hold the full range 1..8784.
  run.ReportColumnFlags.fill(true);
  form.button("Buttonhour").Caption = "No";
  run.ReportColumnFlags[2] = false;  // the hourly section
  auto& startHour = form.edit("EditStartHour");
  auto& endHour = form.edit("EditEndHour");
  startHour.SetText("1");
  endHour.SetText("8784");
  startHour.Visible = false;
  endHour.Visible = false;

  run.GraphDHGroup = "All groups";
  run.GraphKind = "Electricity";
  run.GraphMonthName = "January";
  run.GraphPeriodName = "Week";
  run.GraphHour = 1;
  run.GraphPeriodHours = 168;
  run.GraphSavedHour = 0;
  run.GraphEndHour = 0;
  run.StorageDiagramMode = "Balance";

  run.SerialCount = 11;
  run.SerialInput = "No input";
  form.button("Button_antal").Caption = "11";
  form.button("Button_serie_input").Caption = "No input";
  run.SerialOutput = "CEEP";
  auto& serialOutput = form.comboBox("ComboBoxSerialCalc");
  serialOutput.Text = run.SerialOutput;
  // When "CEEP" is not among the combo box's items, ItemIndex becomes -1 while Text still shows
  // "CEEP".
  auto item = std::find(serialOutput.Items.begin(), serialOutput.Items.end(), run.SerialOutput);
  serialOutput.ItemIndex =
      item == serialOutput.Items.end() ? -1 : static_cast<int>(item - serialOutput.Items.begin());
  form.label("Label_input_unit").Caption.clear();
  form.label("Label_serie_output").Caption = ds.EnergyUnit;
}

}  // namespace zv
