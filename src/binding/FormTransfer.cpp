// ShowInputDataOnForm and ReadInputDataFromForm: one pass over the binding tables each, with the few
// encodings that the form and the data set do not share.
#include "binding/FormTransfer.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "binding/BindingTable.h"
#include "binding/FormTexts.h"
#include "dataset/FormEncodings.h"
#include "dataset/FuelPriceSets.h"
#include "dataset/UnitFamily.h"

namespace zv {

namespace {

// Read back when the waste price magnitude is read, to give the stored price its sign.
constexpr std::string_view kWasteSignButton = "PlusMinus";
constexpr std::string_view kFuelPriceChooser = "FuelPriceChoice";
// Its caption, not the variable, drives ApplyHydroContentSwitch.
constexpr std::string_view kHydroSwitch = "HydroPowerContentButton";
// Unchecked together with the market button when the optimisation start row is shown.
constexpr std::string_view kTechnicalOptimisation = "radio_tech_optimisation";

// The storage-content rows that the hydro switch shows or hides: two edits, their labels and units,
// and the two summary texts.
constexpr std::array<std::string_view, 8> kHydroContentControls = {"HydroPowerStorageYearBegin",
                                                                   "HydroPowerStorageYearEnd",
                                                                   "Label998",
                                                                   "Label1000",
                                                                   "Label1008",
                                                                   "Label1030",
                                                                   "StaticText35",
                                                                   "StaticText36"};

// Visible only while the CHP thermal switch shows "Manual".
constexpr std::array<std::string_view, 2> kChpThermalCapacityEdits = {"cap_chp2_thermal", "cap_chp3_thermal"};

// The row's control of kind T, found by name once per model (MissingControl as Form::Get when there is
// none or it is of another kind).
template <class T>
T& Bound(Model& m, const BindingRow& row) {
  // These are function-local statics, so the table list and the total row count are worked out
  // once for the whole program. A row's flat index is the sizes of the tables before its own plus
  // its offset within its table.
  static const auto tables = AllBindingTables();
  static const std::size_t rows = [] {
    std::size_t count = 0;
    for (std::span<const BindingRow> table : tables) count += table.size();
    return count;
  }();
  // std::less gives a total order even on pointers into different arrays, where the built-in <
  // does not, so the range test below can find the table that holds the row.
  const std::less<const BindingRow*> before;
  std::size_t index = 0;
  for (std::span<const BindingRow> table : tables) {
    if (!before(&row, table.data()) && before(&row, table.data() + table.size())) {
      index += static_cast<std::size_t>(&row - table.data());
      // The cache is sized on first use for each model, with every entry null; a cache of any
      // other size is reset the same way.
      if (m.boundControls.size() != rows) m.boundControls.assign(rows, nullptr);
      forms::Control*& control = m.boundControls[index];
      // A row's control is looked up by name once and then kept; a null result stays null and is
      // looked up again on the next call.
      if (control == nullptr) control = m.form.Find(row.Control);
      if (T* typed = dynamic_cast<T*>(control)) return *typed;
      break;
    }
    index += table.size();
  }
  // A row outside every table, or a control of another kind, goes to Form::Get by name.
  return m.form.Get<T>(row.Control);
}

// The text a row's control shows or holds: an edit's text, a caption, a combo box's text.
const std::string& ControlText(Model& m, const BindingRow& row) {
  // Any kind not listed throws MissingControl, since it holds no text.
  switch (row.Kind) {
    case BoundKind::Edit:
      return Bound<forms::Edit>(m, row).Text();
    case BoundKind::Label:
      return Bound<forms::Label>(m, row).Caption;
    case BoundKind::Button:
      return Bound<forms::Button>(m, row).Caption;
    case BoundKind::ComboBox:
      return Bound<forms::ComboBox>(m, row).Text;
    default:
      throw forms::MissingControl("Control " + std::string(row.Control) + " holds no text");
  }
}

void SetControlText(Model& m, const BindingRow& row, std::string text) {
  switch (row.Kind) {
    case BoundKind::Edit:
      Bound<forms::Edit>(m, row).SetText(std::move(text));
      return;
    case BoundKind::Label:
      Bound<forms::Label>(m, row).Caption = std::move(text);
      return;
    case BoundKind::Button:
      Bound<forms::Button>(m, row).Caption = std::move(text);
      return;
    case BoundKind::ComboBox:
      Bound<forms::ComboBox>(m, row).Text = std::move(text);
      return;
    default:
      throw forms::MissingControl("Control " + std::string(row.Control) + " holds no text");
  }
}

std::string ShownNumber(Model& m, const BindingRow& row) {
  // Int32 variables are shown as plain integers, and doubles through FormNumberText, so the field
  // never shows an exponent.
  if (row.Variable.Type == VarType::Int32) return IntToStr(row.Variable.AsInt32(m));
  return FormNumberText(row.Variable.AsDouble(m), m.fmt);
}

// The ordinary rule of a read: an empty text, a number only begun ("-", "1e"), a negative number only
// begun ("-0"), or a number being typed that holds no value yet (its field says so) keeps the variable.
void ReadNumber(Model& m, const BindingRow& row) {
  // This is checked first, before the text is looked at, so a field mid-entry keeps its variable
  // whatever its text is.
  if (row.Kind == BoundKind::Edit && Bound<forms::Edit>(m, row).HoldsNoValue) return;
  const std::string& text = ControlText(m, row);
  if (ReadEnteredNumber(text).Kind == EntryKind::Begun || IsNegativeEntryBegun(text)) return;
  if (row.Variable.Type == VarType::Int32) {
    // Int32 rows round through FormTextToInt32, halves going to the even neighbour: "2.5" stores 2
    // and "3.5" stores 4.
    row.Variable.AsInt32(m) = FormTextToInt32(text);
  } else {
    row.Variable.AsDouble(m) = FormTextToDouble(text);
  }
}

void ShowStrategyGroup(Model& m, const BindingRow& row) {
  forms::RadioGroup& group = Bound<forms::RadioGroup>(m, row);
  const double strategy = row.Variable.AsDouble(m);
  // The value k selects item k-1; a value outside 1 to the item count, or not whole (such as 0 or
  // 2.5), leaves the selection as it was.
  for (size_t k = 1; k <= group.Items.size(); ++k) {
    if (strategy == static_cast<double>(k)) {
      group.SetItemIndex(static_cast<int>(k) - 1);
      return;
    }
  }
}

void ShowRow(Model& m, const BindingRow& row) {
  switch (row.Enc) {
    case Encoding::Number:
    case Encoding::NumberShown:
    case Encoding::WasteMagnitude:
      SetControlText(m, row, ShownNumber(m, row));
      return;
    case Encoding::Text:
    case Encoding::TextShown:
    case Encoding::RegulationCode:
      SetControlText(m, row, row.Variable.AsText(m));
      return;
    case Encoding::Notes:
      Bound<forms::RichEdit>(m, row).SetText(DecodeNotes(row.Variable.AsText(m)));
      return;
    case Encoding::BalancingPriority: {
      const std::string_view text = BalancingPriorityText(row.Variable.AsDouble(m));
      // A priority outside 1 to 6 leaves the control's text unchanged.
      if (!text.empty()) SetControlText(m, row, std::string(text));
      return;
    }
    case Encoding::WasteSign: {
      // The sign goes into the button and the magnitude into WastePriceMagnitude before the magnitude's
      // edit is shown.
      const double price = row.Variable.AsDouble(m);
      const bool negative = price < 0;
      Bound<forms::Button>(m, row).Caption = std::string(negative ? "-" : "+");
      // A price of -12 shows "-" and keeps 12 as the magnitude; 0 shows "+".
      m.input.WastePriceMagnitude = negative ? -price : price;
      return;
    }
    case Encoding::DependFactor:
      SetControlText(m, row, DependFactorText(row.Variable.AsDouble(m), m.fmt));
      return;
    case Encoding::CurrencyCaption:
      SetControlText(m, row, CurrencyCaption(row.Text, row.Variable.AsText(m)));
      return;
    case Encoding::FixedCaption:
      SetControlText(m, row, std::string(row.Text));
      return;
    case Encoding::HydroSwitch:
      Bound<forms::Button>(m, row).Caption = row.Variable.AsInt32(m) == 1 ? "On" : "Off";
      // This is called after the caption is set, because ApplyHydroContentSwitch reads the state
      // back from the caption.
      ApplyHydroContentSwitch(m);
      return;
    case Encoding::YesNoSwitch:
      Bound<forms::Button>(m, row).Caption = row.Variable.AsBool(m) ? "Yes" : "No";
      return;
    case Encoding::ChpThermalSwitch: {
      const std::string& state = row.Variable.AsText(m);
      // Any other text leaves both the button and the capacity edits as they were.
      if (state != "Auto" && state != "Manual") return;
      Bound<forms::Button>(m, row).Caption = state;
      for (std::string_view edit : kChpThermalCapacityEdits) m.form.edit(edit).Visible = state == "Manual";
      return;
    }
    case Encoding::CcsCaption: {
      const double strategy = row.Variable.AsDouble(m);
      // Strategies other than 1 and 2 leave the caption as it was.
      if (strategy == 1.0) SetControlText(m, row, "Electricity demand for CCS is constant");
      if (strategy == 2.0)
        SetControlText(m, row, "CCS Seek to use overcapacity to avoid CEEP (Not implemented yet)");
      return;
    }
    case Encoding::StrategyGroup:
    case Encoding::StrategyGroupShown:
      ShowStrategyGroup(m, row);
      return;
    case Encoding::OptimisationStart: {
      // Uncheck both so that checking the market button runs its click handler whatever was checked
      // before; the handler sets "New", so the data set's choice is kept aside and put back.
      const std::string choice = row.Variable.AsText(m);
      forms::RadioButton& market = Bound<forms::RadioButton>(m, row);
      market.SetChecked(false);
      m.form.radioButton(kTechnicalOptimisation).SetChecked(false);
      market.SetChecked(true);
      row.Variable.AsText(m) = choice;
      return;
    }
    case Encoding::OptimisationEnd:
      // Checked only for "No"; every other text unchecks it.
      Bound<forms::RadioButton>(m, row).SetChecked(row.Variable.AsText(m) == "No");
      return;
    // These encodings have no show step, so their controls are left as the form holds them.
    case Encoding::NumberRead:
    case Encoding::FuelPriceSet:
    case Encoding::HydroContentVisibility:
      return;
  }
}

void ReadRow(Model& m, const BindingRow& row) {
  switch (row.Enc) {
    case Encoding::Number:
    case Encoding::NumberRead:
      ReadNumber(m, row);
      return;
    case Encoding::Text:
      row.Variable.AsText(m) = ControlText(m, row);
      return;
    case Encoding::Notes:
      row.Variable.AsText(m) = EncodeNotes(Bound<forms::RichEdit>(m, row).Text());
      return;
    case Encoding::RegulationCode:
      row.Variable.AsText(m) = NormaliseKeolReg(ControlText(m, row));
      return;
    case Encoding::BalancingPriority:
      // BalPriToCode gives no value for a text it does not recognise, and the variable then keeps
      // its priority.
      if (auto priority = BalPriToCode(ControlText(m, row))) row.Variable.AsDouble(m) = *priority;
      return;
    case Encoding::WasteMagnitude: {
      ReadNumber(m, row);
      // The sign step follows the magnitude at once, also when the edit was empty.
      const double magnitude = m.input.WastePriceMagnitude;
      // A caption of "-" with a magnitude of 12 stores -12, and any other caption stores +12. When
      // the edit was empty, the magnitude is whatever WastePriceMagnitude already held.
      m.input.input_fuel_price[9] = m.form.button(kWasteSignButton).Caption == "-" ? -magnitude : magnitude;
      return;
    }
    case Encoding::DependFactor:
      ReadNumber(m, row);
      return;
    case Encoding::HydroSwitch:
      row.Variable.AsInt32(m) = ControlText(m, row) == "On" ? 1 : 0;
      return;
    case Encoding::YesNoSwitch:
      row.Variable.AsBool(m) = ControlText(m, row) == "Yes";
      return;
    case Encoding::StrategyGroup:
      // Item indexes start at 0 and strategies at 1, so item 2 stores 3.
      row.Variable.AsDouble(m) = Bound<forms::RadioGroup>(m, row).ItemIndex() + 1;
      return;
    case Encoding::OptimisationEnd: {
      const bool technical = Bound<forms::RadioButton>(m, row).Checked();
      // The strategy groups' enabling follows the read at once, so the form matches the stored
      // choice.
      row.Variable.AsText(m) = technical ? "No" : "New";
      ApplySimulationTypeEnabling(m.form, technical);
      return;
    }
    // These rows are only shown and are never read back.
    case Encoding::NumberShown:
    case Encoding::TextShown:
    case Encoding::WasteSign:
    case Encoding::FuelPriceSet:
    case Encoding::CurrencyCaption:
    case Encoding::FixedCaption:
    case Encoding::HydroContentVisibility:
    case Encoding::ChpThermalSwitch:
    case Encoding::CcsCaption:
    case Encoding::StrategyGroupShown:
    case Encoding::OptimisationStart:
      return;
  }
}

}  // namespace

void ShowInputDataOnForm(Model& m) {
  FormLoadingFrame loading(m);
  // The capacity prefix follows the capacity unit before any row is shown. A unit that
  // CapacityUnitItem does not know gives a negative item and keeps the old prefix.
  if (const int unit = CapacityUnitItem(m.input.CapacityUnit); unit >= 0)
    m.input.CapacityPrefix = kCapacityUnitFamilies[static_cast<size_t>(unit)].CapacityPrefix;
  // Rows are shown table by table in table order. Setting a row may run its control's handlers,
  // with FormLoading true.
  for (std::span<const BindingRow> table : AllBindingTables())
    for (const BindingRow& row : table) {
      // The fields show the data set anew: a number begun later gives back what they show now.
      if (row.Kind == BoundKind::Edit) Bound<forms::Edit>(m, row).EndEntry();
      ShowRow(m, row);
    }
}

void ShowCurrencyOnForm(Model& m) {
  // Only label rows bound to the text variable MonetaryUnit are shown again; edits and other kinds
  // bound to it are skipped.
  for (std::span<const BindingRow> table : AllBindingTables())
    for (const BindingRow& row : table)
      if (row.Kind == BoundKind::Label && row.Variable.Type == VarType::Text &&
          row.Variable.Name == "MonetaryUnit")
        ShowRow(m, row);
}

void ReadInputDataFromForm(Model& m) {
  // The fuel-price set row is set aside during the pass and handled last, so the working prices it
  // copies hold every value read in this pass. With several such rows, the last one wins.
  const BindingRow* priceSet = nullptr;
  for (std::span<const BindingRow> table : AllBindingTables()) {
    for (const BindingRow& row : table) {
      if (row.Enc == Encoding::FuelPriceSet) {
        priceSet = &row;
        continue;
      }
      ReadRow(m, row);
    }
  }
  // The copy into the chosen price set is the read's last step.
  if (priceSet != nullptr) StoreWorkingFuelPrices(m.input, m.form.button(priceSet->Control).Caption);
}

void ApplyHydroContentSwitch(Model& m) {
  // The caption is the state here: the variable is written from it, not read.
  const std::string& caption = m.form.button(kHydroSwitch).Caption;
  if (caption != "Off" && caption != "On") return;
  const bool on = caption == "On";
  m.input.input_HydroPowerContentButton = on ? 1 : 0;
  for (std::string_view name : kHydroContentControls) {
    forms::Control* control = m.form.Find(name);
    // A missing control throws, and the controls before it in the list keep their new visibility.
    if (control == nullptr) throw forms::MissingControl("No control named " + std::string(name));
    control->Visible = on;
  }
}

void ApplySimulationTypeEnabling(forms::Form& form, bool technical) {
  // The three groups of the technical simulation follow technical; the three market-economic
  // groups below take the opposite.
  for (std::string_view name : {"radio_tech_regulation", "radio_heatpump_regulation", "Radio_rockbed"})
    form.radioGroup(name).Enabled = technical;
  for (std::string_view name : {"radio_V2G_regulation", "Radio_transys", "Radio_RESZeroOrNegativePrices"})
    form.radioGroup(name).Enabled = !technical;
}

}  // namespace zv
