// The binding tables: one row per bound control of the main form, naming the control, its kind, the
// variable it carries, the encoding that moves the value and the page the control sits on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/Model.h"

namespace zv {

// The control class a row expects (labels and static texts are both Label).
enum class BoundKind : std::uint8_t { Edit, RichEdit, Label, Button, ComboBox, RadioGroup, RadioButton };

enum class VarType : std::uint8_t { None, Double, Int32, Text, Bool };

// How a row moves its value. The direction is part of the encoding: "Shown" rows are only shown,
// "Read" rows only read.
enum class Encoding : std::uint8_t {
  Number,             // a number both ways (double or 32-bit lifetime); text of an edit or caption of a label
  NumberShown,        // a number shown only
  NumberRead,         // a number read only (an edit's text or a label's caption)
  Text,               // a text copied unchanged both ways (edit text or caption)
  TextShown,          // a text shown only (also the text of a combo box)
  Notes,              // the multi-line notes: line breaks stored as "qQzZxX"
  RegulationCode,     // the critical-excess measures code: read back padded with "0" to nine characters
  BalancingPriority,  // 1..6 shown as "123", "213", "132", "231", "312", "321"
  WasteSign,          // the sign button of the waste price: "+" or "-"
  WasteMagnitude,     // the waste price without its sign; the read gives the price its sign right after
  FuelPriceSet,       // the chooser of the stored price set: the read's last step copies the working prices
  DependFactor,       // the market dependency factor, shown with seven fixed decimals
  CurrencyCaption,    // a caption around the monetary unit ("{}" in Text marks its place), shown only
  FixedCaption,       // a fixed caption (Text), shown only
  HydroSwitch,        // "On"/"Off" caption of an integer 1/0, with the visibility of the storage-content rows
  HydroContentVisibility,  // a control whose visibility only the hydro switch sets
  YesNoSwitch,             // "Yes"/"No" caption of a Boolean
  ChpThermalSwitch,    // "Auto"/"Manual" caption with the visibility of the two thermal-capacity edits, shown
                       // only
  CcsCaption,          // the text of the CCS regulation strategy number, shown only
  StrategyGroup,       // a radio group of strategy k = item k - 1, both ways
  StrategyGroupShown,  // a radio group shown only: its click handler stores the choice
  OptimisationStart,   // market radio button: first step of the optimisation choice on a show
  OptimisationEnd,     // technical radio button: last step on a show, and the read of the choice
};

// The variable a row carries: its name (the data-set key without "=", or the name of a setting) and
// the address of the variable in a model.
struct BoundVariable {
  VarType Type = VarType::None;
  std::string_view Name;
  void* (*Address)(Model&) = nullptr;

  double& AsDouble(Model& m) const { return *static_cast<double*>(Checked(m, VarType::Double)); }
  std::int32_t& AsInt32(Model& m) const { return *static_cast<std::int32_t*>(Checked(m, VarType::Int32)); }
  std::string& AsText(Model& m) const { return *static_cast<std::string*>(Checked(m, VarType::Text)); }
  bool& AsBool(Model& m) const { return *static_cast<bool*>(Checked(m, VarType::Bool)); }

 private:
  void* Checked(Model& m, VarType wanted) const;
};

template <class T>
constexpr VarType VarTypeOf() {
  if constexpr (std::is_same_v<T, double>) {
    return VarType::Double;
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return VarType::Int32;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return VarType::Text;
  } else {
    static_assert(std::is_same_v<T, bool>,
                  "a bound variable is a double, a 32-bit integer, a text or a Boolean");
    return VarType::Bool;
  }
}

struct BindingRow {
  std::string_view Control;
  BoundKind Kind;
  BoundVariable Variable;
  Encoding Enc;
  std::string_view Page;
  std::string_view Text = {};  // CurrencyCaption: the caption with "{}"; FixedCaption: the caption
};

// The tables by page group, in the order the transfers visit them.
std::span<const BindingRow> DemandBindingRows();
std::span<const BindingRow> SupplyBindingRows();
std::span<const BindingRow> LiquidGasFuelBindingRows();
std::span<const BindingRow> BalancingSimulationBindingRows();
std::span<const BindingRow> CostBindingRows();
std::span<const BindingRow> InvestmentBindingRows();

// Every table, in transfer order.
inline constexpr size_t kBindingTableCount = 6;
std::array<std::span<const BindingRow>, kBindingTableCount> AllBindingTables();

}  // namespace zv

// Row helpers of the table files: a variable of the data set, an element of one of its arrays (the key's
// index and the element it addresses, which differ for one key), a run option, a derived value.
#define ZV_BOUND(name, expr)                                                                   \
  ::zv::BoundVariable {                                                                        \
    ::zv::VarTypeOf<std::remove_cvref_t<decltype(std::declval<::zv::Model&>().expr)>>(), name, \
        [](::zv::Model& m) -> void* { return &(m.expr); }                                      \
  }
#define ZV_IN(x) ZV_BOUND(#x, input.x)
#define ZV_INA(x, i) ZV_BOUND(#x "[" #i "]", input.x[i])
#define ZV_INK(x, key, element) ZV_BOUND(#x "[" #key "]", input.x[element])
#define ZV_RUN(x) ZV_BOUND(#x, run.x)
#define ZV_DERIVED(x) ZV_BOUND(#x, derived.x)
#define ZV_NONE \
  ::zv::BoundVariable {}
