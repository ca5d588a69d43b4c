// The main window's design-time controls. One row per control; the window is built from this table.
#include "binding/MainForm.h"
#include "binding/MainFormControls.h"

namespace zv {

namespace {

using K = MainControlKind;

// clang-format off
constexpr MainControlRow kMainControls[] = {
  // Window frame
  {K::StatusBar,   "StatusBar1",                     "",                     "",                 true,  -1},
  {K::Label,       "laWarning",                      "",                     "",                 true,  -1},
  {K::Timer,       "Timer1",                         "",                     "",                 true,  -1},
  {K::Timer,       "Statustimer",                    "",                     "",                 true,  -1},
  {K::RichEdit,    "Input",                          "",                     "",                 false, -1},
  {K::PageControl, "pageCtrlMain",                   "",                     "",                 true,  -1},
  // Settings
  {K::RadioGroup,  "rgCapacityUnit",                 "Settings",             "kW|MW|GW",         true,   1},
  {K::ComboBox,    "cbCurrency",                     "Settings",             "",                 true,  -1},
  // Fuel prices
  {K::Button,      "FuelPriceChoice",                "Fuel",                 "Basic",            true,  -1},
  {K::Button,      "PlusMinus",                      "Fuel",                 "+",                true,  -1},
  {K::Edit,        "Price_Coal",                     "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_FuelOil",                  "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_Ngas",                     "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_Biomass",                  "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_GasDiesel",                "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_Petrol",                   "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_LPG",                      "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_DryBiomass",               "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_WetBiomass",               "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_Nuclear",                  "Fuel",                 "",                 true,  -1},
  {K::Edit,        "Price_Waste",                    "Fuel",                 "",                 true,  -1},
  // Switches the engine reads or writes
  {K::Button,      "ButtonWaste",                    "Waste",                "1.Coal/2.Biomass", true,  -1},
  {K::Button,      "ButtonExcessHeatToSolarStorage", "HeatOnly",             "No",               true,  -1},
  {K::Button,      "HydroPowerContentButton",        "CentralPower",         "Off",              true,  -1},
  {K::RadioButton, "radio_tech_optimisation",        "Simulation",           "Technical Simulation",        true, -1},
  {K::RadioButton, "radio_market_optimisation",      "Simulation",           "Market Economic Simulation",  true, -1},
  {K::Edit,        "Bal_pri",                        "Simulation",           "",                 true,  -1},
  {K::Button,      "Button52",                       "Electrofuels",         "Reg1",             true,  -1},
  {K::Button,      "Button28",                       "ElectricityStorage",   "Yes",              true,  -1},
  {K::Button,      "Button29",                       "ElectricityStorage",   "Yes",              false, -1},
  {K::Button,      "Button19",                       "Hidden",               "Nuclear Power:",   false, -1},
  // Storage market tool
  {K::Button,      "Strategy",                       "ElectricityStorage",   "Strategy 4",       true,  -1},
  {K::Button,      "Button26",                       "ElectricityStorage",   "NonActive",        true,  -1},
  {K::Button,      "Button27",                       "ElectricityStorage",   "Yes",              true,  -1},
  {K::Edit,        "CAES_hour_time",                 "ElectricityStorage",   "",                 true,  -1},
  {K::Edit,        "CAES_hour_period",               "ElectricityStorage",   "24",               true,  -1},
  {K::Button,      "wait",                           "ElectricityStorage",   "",                 true,  -1},
  {K::Label,       "StaticText16",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Label,       "StaticText17",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Label,       "StaticText18",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Label,       "StaticText19",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Label,       "StaticText20",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Label,       "StaticText21",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Label,       "StaticText22",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Label,       "StaticText23",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Label,       "StaticText24",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Label,       "StaticText28",                   "ElectricityStorage",   "price",            true,  -1},
  {K::Button,      "Show_CAES",                      "Output",               "Off",              true,  -1},
  // Set by the start-up defaults
  {K::Label,       "Label259",                       "Transport",            "",                 true,  -1},
  {K::Label,       "Label260",                       "Transport",            "",                 true,  -1},
  {K::Edit,        "Km_Diesel",                      "Transport",            "",                 true,  -1},
  {K::Edit,        "km_Petrol",                      "Transport",            "",                 true,  -1},
  {K::Edit,        "Km_Ngas",                        "Transport",            "",                 true,  -1},
  {K::Edit,        "Km_LPG",                         "Transport",            "",                 true,  -1},
  {K::Edit,        "Km_H2",                          "Transport",            "",                 true,  -1},
  {K::Edit,        "Km_EV",                          "Transport",            "",                 true,  -1},
  {K::Edit,        "Km_V2G",                         "Transport",            "",                 true,  -1},
  {K::Edit,        "KM_NH3",                         "Transport",            "",                 true,  -1},
  {K::Label,       "Diesel_Km_output",               "Transport",            "",                 true,  -1},
  {K::Label,       "Petrol_Km_output",               "Transport",            "",                 true,  -1},
  {K::Label,       "Ngas_Km_output",                 "Transport",            "",                 true,  -1},
  {K::Label,       "LPG_Km_output",                  "Transport",            "",                 true,  -1},
  {K::Label,       "H2_Km_output",                   "Transport",            "",                 true,  -1},
  {K::Label,       "EV_km_output",                   "Transport",            "",                 true,  -1},
  {K::Label,       "V2G_km_output",                  "Transport",            "",                 true,  -1},
  {K::Label,       "Total_km_output",                "Transport",            "",                 true,  -1},
  {K::Label,       "Km_NH3_Output",                  "Transport",            "",                 true,  -1},
  {K::Button,      "Buttonhour",                     "Output",               "No",               true,  -1},
  {K::Edit,        "EditStartHour",                  "Output",               "",                 false, -1},
  {K::Edit,        "EditEndHour",                    "Output",               "",                 false, -1},
  {K::Button,      "Button_antal",                   "Output",               "11",               true,  -1},
  {K::Button,      "Button_serie_input",             "Output",               "No input",         true,  -1},
  {K::ComboBox,    "ComboBoxSerialCalc",             "Output",               "CEEP|Total Costs|Fuel Total|Fuel excl. RES|CO2|CO2 corr|RES|Export|Import|Export Payment|Import Payment|Max PP", true, 0},
  {K::Label,       "Label_input_unit",               "Output",               "",                 true,  -1},
  {K::Label,       "Label_serie_output",             "Output",               "",                 true,  -1},
};
// clang-format on

std::vector<std::string> SplitItems(std::string_view items) {
  std::vector<std::string> out;
  if (items.empty()) return out;
  size_t start = 0;
  while (true) {
    size_t bar = items.find('|', start);
    out.emplace_back(items.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

}  // namespace

std::span<const MainControlRow> MainFormControlRows() { return kMainControls; }

void BuildMainForm(forms::Form& form) {
  for (const MainControlRow& row : kMainControls) {
    const std::string name(row.Name);
    const std::string page(row.Page);
    forms::Control* control = nullptr;
    switch (row.Kind) {
      case K::Edit: {
        auto& c = form.Add<forms::Edit>(name, page);
        c.SetText(std::string(row.Caption));
        control = &c;
        break;
      }
      case K::Label: {
        auto& c = form.Add<forms::Label>(name, page);
        c.Caption = row.Caption;
        control = &c;
        break;
      }
      case K::Button: {
        auto& c = form.Add<forms::Button>(name, page);
        c.Caption = row.Caption;
        control = &c;
        break;
      }
      case K::RadioGroup: {
        auto& c = form.Add<forms::RadioGroup>(name, page);
        c.Items = SplitItems(row.Caption);
        c.SetItemIndex(row.ItemIndex);
        control = &c;
        break;
      }
      case K::RadioButton: {
        auto& c = form.Add<forms::RadioButton>(name, page);
        c.Caption = row.Caption;
        c.Group = page;
        control = &c;
        break;
      }
      case K::ComboBox: {
        auto& c = form.Add<forms::ComboBox>(name, page);
        c.Items = SplitItems(row.Caption);
        c.ItemIndex = row.ItemIndex;
        if (row.ItemIndex >= 0) c.Text = c.Items.at(static_cast<size_t>(row.ItemIndex));
        control = &c;
        break;
      }
      case K::RichEdit:
        control = &form.Add<forms::RichEdit>(name, page);
        break;
      case K::StatusBar:
        control = &form.Add<forms::StatusBar>(name, page, 5);
        break;
      case K::Timer:
        control = &form.Add<forms::Timer>(name, page);
        break;
      case K::Container: {
        auto& c = form.Add<forms::Container>(name, page);
        c.Caption = row.Caption;
        control = &c;
        break;
      }
      case K::PageControl:
        control = &form.Add<forms::PageControl>(name, page);
        break;
    }
    control->Visible = row.Visible;
  }
  form.LinkRadioButtons();
}

std::unique_ptr<Model> MakeModel(ProgramFolders folders) {
  auto model = std::make_unique<Model>(std::move(folders));
  BuildMainForm(model->form);
  return model;
}

}  // namespace zv
