// The strategy radio groups and the simulation type.
#include "pages/Strategies.h"

#include <array>

#include "binding/FormTransfer.h"

namespace zv {

namespace {

// clang-format off
constexpr StrategyGroupRow kStrategyGroups[] = {
  {"radio_tech_regulationClick",         "radio_tech_regulation",         "Technical Simulation Strategy",                   &InputDataSet::input_regulation},
  {"radio_heatpump_regulationClick",     "radio_heatpump_regulation",     "Individual Heat Pump Simulation",                 &InputDataSet::Input_HeatPumpRegulation},
  {"radio_V2G_regulationClick",          "radio_V2G_regulation",          "V2G Simulation Strategy",                         &InputDataSet::Input_V2GRegulation},
  {"Radio_V2G_TechnicalRegulationClick", "Radio_V2G_TechnicalRegulation", "V2G Regulation",                                  &InputDataSet::Input_V2G_TechnicalRegulation},
  {"Radio_transysClick",                 "Radio_transys",                 "Transmission capacity's effect on system price",  &InputDataSet::Input_transys},
  {"Radio_RESZeroOrNegativePricesClick", "Radio_RESZeroOrNegativePrices", "RES influence on system electrcity prices",       &InputDataSet::Input_RESZeroOrNegativePrices},
  {"Radio_rockbedClick",                 "Radio_rockbed",                 "Rock bed regulation",                             &InputDataSet::input_rockbed_reg},
};
// clang-format on
static_assert(std::size(kStrategyGroups) == kStrategyGroupCount);

// The technical strategy controls besides the three radio groups the form binding switches: the V2G
// regulation group and the electricity balancing priority frame with its labels and order field.
constexpr std::array<std::string_view, 7> kMoreTechnicalControls = {
    "Radio_V2G_TechnicalRegulation", "BalElFrame", "BalLab1", "BalLab2", "BalLab3", "BalLab4", "Bal_pri"};

}  // namespace

// A view of the static table, valid for the whole program, so callers may keep pointers to its
// rows.
std::span<const StrategyGroupRow> StrategyGroupRows() {
  return kStrategyGroups;
}

// Only empty captions are filled, so a caption already set on the form stays.
void SetStrategyGroupCaptions(forms::Form& form) {
  for (const StrategyGroupRow& row : kStrategyGroups) {
    forms::RadioGroup& group = form.radioGroup(row.Group);
    if (group.Caption.empty()) group.Caption = row.Caption;
  }
}

// ItemIndex counts from 0 and is -1 with nothing chosen. Choosing the second item stores 2; no
// choice stores 0.
void StrategyGroupClick(Model& m, const PageContext& context, const StrategyGroupRow& row) {
  context.Trace(row.Handler);
  m.input.*row.Variable = m.form.radioGroup(row.Group).ItemIndex() + 1;
  context.Run(m, PageStep::ResetResultGraph);
}

// The three groups go through the form binding first, then the seven further controls. A missing
// one throws, with those before it already changed.
void EnableSimulationTypeControls(forms::Form& form, bool technical) {
  ApplySimulationTypeEnabling(form, technical);
  for (std::string_view name : kMoreTechnicalControls) {
    forms::Control* control = form.Find(name);
    if (control == nullptr) throw forms::MissingControl("No control named " + std::string(name));
    control->Enabled = technical;
  }
}

// Both simulation-type buttons land here and read only radio_tech_optimisation. Clicking the
// market button leaves it unchecked, so the result is "New".
void radio_tech_optimisationClick(Model& m, const PageContext& context) {
  context.Trace("radio_tech_optimisationClick");
  const bool technical = m.form.radioButton("radio_tech_optimisation").Checked();
  m.input.Input_Button_Price = technical ? "No" : "New";
  EnableSimulationTypeControls(m.form, technical);
  context.Run(m, PageStep::ResetResultGraph);
}

// Each lambda holds a copy of the shared_ptr, keeping the PageContext alive while the handlers
// exist. The group pointer points into the static table.
void WireStrategies(Model& m, std::shared_ptr<const PageContext> context) {
  Model* model = &m;
  for (const StrategyGroupRow& row : StrategyGroupRows()) {
    const StrategyGroupRow* group = &row;
    m.form.radioGroup(row.Group).OnClick = [model, context, group](forms::RadioGroup&) {
      StrategyGroupClick(*model, *context, *group);
    };
  }
  for (std::string_view name : {"radio_tech_optimisation", "radio_market_optimisation"}) {
    m.form.radioButton(name).OnClick = [model, context](forms::RadioButton&) {
      radio_tech_optimisationClick(*model, *context);
    };
  }
}

}  // namespace zv
