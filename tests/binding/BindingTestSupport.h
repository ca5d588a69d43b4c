// Helpers of the binding tests: a data set with a non-default value in every bound variable, a snapshot
// of the bound variables, and event counters on the form's controls.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "binding/BindingTable.h"
#include "binding/FormTransfer.h"
#include "binding/MainForm.h"

namespace zv::test {

inline std::unique_ptr<Model> NewModel(char decimalSeparator = '.') {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  m->fmt.DecimalSeparator = decimalSeparator;
  return m;
}

// A number of at most 15 significant digits (what the form shows of a number) that differs from variable to
// variable and covers small, large, negative and whole values.
inline double TrickyDouble(int i) {
  const std::string n = std::to_string(i);
  const std::string patterns[] = {
      n + ".25", "-" + n + ".5",         n + "e-9",         n + ".125e18", "-0.000" + n,
      n,         "1" + n + "34567890.5", "-" + n + "e-300", n + "e300"};
  return StrToFloat(patterns[static_cast<size_t>(i) % std::size(patterns)], NumberFormat{'.'});
}

// Fills every bound variable with a value that differs from the start-up state and from the other
// variables, within what each encoding can carry (a strategy number within its group, a nine-character
// regulation code, the balancing priority 1..6, seven decimals of the dependency factor).
inline void FillEveryBoundVariable(Model& m) {
  int i = 0;
  std::set<const void*> filled;  // a variable shown twice takes the value of its first row
  for (std::span<const BindingRow> table : AllBindingTables()) {
    for (const BindingRow& row : table) {
      const BoundVariable& v = row.Variable;
      if (v.Type == VarType::None || !filled.insert(v.Address(m)).second) continue;
      ++i;
      switch (row.Enc) {
        case Encoding::StrategyGroup:
        case Encoding::StrategyGroupShown:
          v.AsDouble(m) = static_cast<double>(m.form.radioGroup(row.Control).Items.size());
          break;
        case Encoding::BalancingPriority:
          v.AsDouble(m) = 5;
          break;
        case Encoding::DependFactor:
          v.AsDouble(m) = 1234.5678901;
          break;
        case Encoding::RegulationCode:
          v.AsText(m) = "012345678";
          break;
        case Encoding::Notes:
          v.AsText(m) = "First line qQzZxX  second line qQzZxXqQzZxXlast";
          break;
        case Encoding::HydroSwitch:
          v.AsInt32(m) = 1;
          break;
        case Encoding::YesNoSwitch:
          v.AsBool(m) = true;
          break;
        case Encoding::ChpThermalSwitch:
          v.AsText(m) = "Manual";
          break;
        case Encoding::OptimisationStart:
        case Encoding::OptimisationEnd:
          v.AsText(m) = "No";
          break;
        case Encoding::WasteSign:
          v.AsDouble(m) = -3.25;
          m.input.WastePriceMagnitude = 3.25;
          break;
        case Encoding::WasteMagnitude:
          break;  // follows from the waste price on a show
        case Encoding::CurrencyCaption:
          v.AsText(m) = "EUR";
          break;
        case Encoding::Text:
        case Encoding::TextShown:
          v.AsText(m) = " text " + std::to_string(i) + " ";
          break;
        case Encoding::NumberRead: {
          // Only read: the variable takes what its control holds (the form's layout gives the texts).
          const std::string& text = row.Kind == BoundKind::Label ? m.form.label(row.Control).Caption
                                                                 : m.form.edit(row.Control).Text();
          v.AsDouble(m) = text.empty() ? TrickyDouble(i) : StrToFloat(text, m.fmt);
          break;
        }
        default:
          if (v.Type == VarType::Int32) {
            v.AsInt32(m) = i * 3 - 1000;
          } else {
            v.AsDouble(m) = TrickyDouble(i);
          }
      }
    }
  }
  m.input.input_fuel_price[7] = 7.75;  // no control shows it, every read copies it
  m.input.CapacityUnit = "GW";
  m.input.CapacityPrefix = "G";
  // The state after a load: the working prices mirror the chosen (Basic) set; distinct alternatives.
  m.input.FuelPriceBasic = m.input.input_fuel_price;
  for (int e = 1; e <= 12; ++e) {
    m.input.input_fuel_price_alt1[e] = 100 + e;
    m.input.input_fuel_price_alt2[e] = 200 + e;
  }
}

using BoundValue = std::variant<std::monostate, double, std::int32_t, std::string, bool>;

struct Snapshot {
  std::vector<std::pair<std::string, BoundValue>> Bound;  // variable name, value
  TFuelInputArray Working, Basic, Alt1, Alt2;
  std::string CapacityPrefix;
};

inline Snapshot TakeSnapshot(Model& m) {
  Snapshot s;
  for (std::span<const BindingRow> table : AllBindingTables()) {
    for (const BindingRow& row : table) {
      const BoundVariable& v = row.Variable;
      BoundValue value;
      switch (v.Type) {
        case VarType::None:
          continue;
        case VarType::Double:
          value = v.AsDouble(m);
          break;
        case VarType::Int32:
          value = v.AsInt32(m);
          break;
        case VarType::Text:
          value = v.AsText(m);
          break;
        case VarType::Bool:
          value = v.AsBool(m);
          break;
      }
      s.Bound.emplace_back(std::string(v.Name), value);
    }
  }
  s.Working = m.input.input_fuel_price;
  s.Basic = m.input.FuelPriceBasic;
  s.Alt1 = m.input.input_fuel_price_alt1;
  s.Alt2 = m.input.input_fuel_price_alt2;
  s.CapacityPrefix = m.input.CapacityPrefix;
  return s;
}

inline void ExpectSameSnapshot(const Snapshot& before, const Snapshot& after) {
  ASSERT_EQ(before.Bound.size(), after.Bound.size());
  for (size_t i = 0; i < before.Bound.size(); ++i)
    EXPECT_TRUE(before.Bound[i].second == after.Bound[i].second) << "variable " << before.Bound[i].first;
  EXPECT_TRUE(before.Working == after.Working);
  EXPECT_TRUE(before.Basic == after.Basic);
  EXPECT_TRUE(before.Alt1 == after.Alt1);
  EXPECT_TRUE(before.Alt2 == after.Alt2);
  EXPECT_EQ(before.CapacityPrefix, after.CapacityPrefix);
}

// Counts the events the form's controls fire: change handlers of edits and rich edits, clicks of radio
// groups and radio buttons, by control name.
struct EventCounter {
  std::map<std::string, int> Changes;
  std::map<std::string, int> Clicks;
  int TotalChanges() const {
    int n = 0;
    for (const auto& [name, count] : Changes) n += count;
    return n;
  }
  void Clear() {
    Changes.clear();
    Clicks.clear();
  }
};

// Installs counters and stand-ins for the input pages' click handlers where the transfers rely on
// them: a strategy group stores its item number plus 1, the simulation-type buttons store "No"/"New".
inline void InstallCounters(Model& m, EventCounter& counter) {
  for (const auto& control : m.form.Controls()) {
    const std::string name = control->Name();
    if (auto* edit = dynamic_cast<forms::Edit*>(control.get())) {
      edit->OnChange = [&counter, name](forms::Edit&) { ++counter.Changes[name]; };
    } else if (auto* rich = dynamic_cast<forms::RichEdit*>(control.get())) {
      rich->OnChange = [&counter, name](forms::RichEdit&) { ++counter.Changes[name]; };
    } else if (auto* group = dynamic_cast<forms::RadioGroup*>(control.get())) {
      group->OnClick = [&counter, name](forms::RadioGroup&) { ++counter.Clicks[name]; };
    } else if (auto* radio = dynamic_cast<forms::RadioButton*>(control.get())) {
      radio->OnClick = [&counter, &m, name](forms::RadioButton&) {
        ++counter.Clicks[name];
        const bool technical = m.form.radioButton("radio_tech_optimisation").Checked();
        m.input.Input_Button_Price = technical ? "No" : "New";
        ApplySimulationTypeEnabling(m.form, technical);
      };
    }
  }
  for (std::span<const BindingRow> table : AllBindingTables()) {
    for (const BindingRow& row : table) {
      if (row.Enc != Encoding::StrategyGroup && row.Enc != Encoding::StrategyGroupShown) continue;
      const std::string name(row.Control);
      const BoundVariable variable = row.Variable;
      m.form.radioGroup(name).OnClick = [&counter, &m, name, variable](forms::RadioGroup& group) {
        ++counter.Clicks[name];
        variable.AsDouble(m) = group.ItemIndex() + 1;
      };
    }
  }
}

}  // namespace zv::test
