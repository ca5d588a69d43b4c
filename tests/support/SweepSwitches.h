// Every switch and choice a run reads, with every value it can take, as the hourly balance sweep draws
// them: the data set's switch texts, choice numbers and Boolean, the settings without key, and the
// captions of the main form's switches the engine reads. A value put in through SetSweepSwitch lands
// where a form read would put it (a caption and the key it is bound to alike) and is recorded, so a
// sweep can name what it drew and a test can see that every value is drawn.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "dataset/DataSetKeys.h"
#include "engine/core/Model.h"

namespace zv::test {

enum class SwitchHome : std::uint8_t {
  Key,      // a keyed variable of the data set (text, choice number, integer or Boolean)
  Setting,  // a setting of the data set without key
  Caption,  // the caption of a switch on the main form
};

struct SweepSwitch {
  std::string_view name;  // the key without "=", the setting, or the form control
  SwitchHome home;
  std::vector<std::string_view> values;  // as the data set or the caption holds them; numbers as text
  std::string_view boundKey = {};        // a caption's key: the form read copies the caption into it
};

// The value "between" of a share draws a share strictly between its ends.
inline constexpr std::string_view kBetween = "between";

// The switches, by the page that shows them. Critical-excess codes (`input_keol_reg`) are drawn apart:
// its values here are the measures a code can name.
inline const std::vector<SweepSwitch>& SweepSwitches() {
  using H = SwitchHome;
  static const std::vector<SweepSwitch> table = {
      // Simulation
      {"Input_Button_Price", H::Key, {"No", "Yes", "New"}},
      {"input_regulation", H::Key, {"1", "2", "3", "4"}},
      {"input_marketmodel", H::Key, {"1", "2", "3"}},
      {"Input_V2GRegulation", H::Key, {"1", "2", "3"}},
      {"Input_HeatPumpRegulation", H::Key, {"1", "2"}},
      {"Input_V2G_TechnicalRegulation", H::Key, {"1", "2"}},
      {"Input_V2G_Hydro_Priotization", H::Key, {"1", "2", "3", "4", "5", "6"}},
      {"Input_transys", H::Key, {"1", "2"}},
      {"input_rockbed_reg", H::Key, {"1", "2"}},
      {"Input_RESZeroOrNegativePrices", H::Key, {"1", "2"}},
      {"ElectrofuelRegulation", H::Setting, {"Reg1", "Reg2"}},
      // Balancing and storage
      {"input_keol_reg", H::Key, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
      {"input_stabilisation_share_min", H::Key, {"0", kBetween, "1"}},
      {"Button28", H::Caption, {"Yes", "No"}, "Input_Button_PumpHydro"},  // pump and turbine at once
      {"Button29", H::Caption, {"Yes", "No"}},                            // the turbine replaces import
      {"CaesStrategyNo", H::Setting, {"0", "1"}},  // the storage tool's choice: the pump covers shortage
      {"Input_ThermalStorageRegulationGr2", H::Key, {"Weekly", "Seasonal"}},
      {"Input_ThermalStorageRegulationGr3", H::Key, {"Weekly", "Seasonal"}},
      {"Input_IncludeEB2", H::Key, {"Yes", "No"}},
      {"Input_IncludeEB3", H::Key, {"Yes", "No"}},
      {"Input_Button_IndvHPStorage", H::Key, {"Active", "Not active"}},
      // Supply
      {"ExcessHeatToSolarStorage", H::Key, {"True", "False"}},
      {"Input_chp_thermal_cap_button", H::Key, {"Auto", "Manual"}},
      {"HydroPowerContentButton", H::Caption, {"On", "Off"}, "input_HydroPowerContentButton"},
      {"Button19", H::Caption, {"Nuclear Power:", "Nuclear Power"}},  // names the market's nuclear step
      {"Button_WasteVar", H::Key, {"1.Coal/2.Biomass", "Average"}},
      {"input_button_BiogasBiomassOutput", H::Key, {"Biogas", "Biomass", "Average"}},
      {"Input_Button_Coal", H::Key, {"Variable", "Fixed"}},
      {"Input_Button_oil", H::Key, {"Variable", "Fixed"}},
      {"Input_Button_Ngas", H::Key, {"Variable", "Fixed"}},
      {"Input_Button_Biomass", H::Key, {"Variable", "Fixed"}},
  };
  return table;
}

// Switch texts of the data set that no run reads: the file and the start-up defaults carry them.
inline constexpr std::string_view kSwitchTextsNoRunReads[] = {"input_button_add_subtract",
                                                              "input_button_add2"};

// Form switches only the storage tool reads (a command of its own, never part of a run).
inline constexpr std::string_view kCaptionsOnlyTheStorageToolReads[] = {"Button26", "Button27", "Strategy"};

inline const SweepSwitch* FindSweepSwitch(std::string_view name) {
  for (const SweepSwitch& s : SweepSwitches())
    if (s.name == name) return &s;
  return nullptr;
}

// What a sweep drew: switch name -> value.
using DrawnSwitches = std::map<std::string, std::string, std::less<>>;

inline void SetKeyedVariable(InputDataSet& in, std::string_view name, std::string_view value) {
  const ReaderKey* key = FindReaderKey(std::string(name) + "=");
  if (key == nullptr) throw std::logic_error("no key " + std::string(name));
  const DataSetMember& member = key->Member;
  switch (member.Kind) {
    case ValueKind::Text:
      member.TextIn(in) = std::string(value);
      break;
    case ValueKind::Boolean:
      member.BooleanIn(in) = value == "True";
      break;
    case ValueKind::Integer:
      member.IntegerIn(in) = value == "On" ? 1 : value == "Off" ? 0 : std::stoi(std::string(value));
      break;
    case ValueKind::Double:
      member.DoubleIn(in) = std::stod(std::string(value));
      break;
  }
}

// Puts one value of a switch into the model, as the form read before a run would, and records it.
// `share`: the share to use for the value "between".
inline void SetSweepSwitch(Model& m, DrawnSwitches& drawn, std::string_view name, std::string_view value,
                           double share = 0.5) {
  const SweepSwitch* s = FindSweepSwitch(name);
  if (s == nullptr) throw std::logic_error("no sweep switch " + std::string(name));
  drawn[std::string(name)] = std::string(value);
  switch (s->home) {
    case SwitchHome::Key:
      // A critical-excess code comes whole: the digits of the measures in their order.
      if (value == kBetween)
        FindReaderKey(std::string(name) + "=")->Member.DoubleIn(m.input) = share;
      else
        SetKeyedVariable(m.input, name, value);
      break;
    case SwitchHome::Setting:
      if (name == "ElectrofuelRegulation")
        m.input.ElectrofuelRegulation = std::string(value);
      else if (name == "CaesStrategyNo")
        m.input.CaesStrategyNo = std::stoi(std::string(value));
      else
        throw std::logic_error("no setter for " + std::string(name));
      break;
    case SwitchHome::Caption:
      m.form.button(std::string(name)).Caption = std::string(value);
      if (!s->boundKey.empty()) SetKeyedVariable(m.input, s->boundKey, value);
      break;
  }
}

}  // namespace zv::test
