// The storage market panel as data: its controls, the strategy cycle and the example storage.
#pragma once

#include <array>
#include <string_view>

#include "dataset/InputDataSet.h"

namespace zv {

// Every control of the panel, hidden and shown together by the CAES button.
// clang-format off
inline constexpr std::array<std::string_view, 50> kStoragePanelControls = {
  "Hour_file_CAESTurbineCapLimit", "Hour_file_CAESPumpCapLimit", "Button24", "Button25",
  "Button26", "Button27",
  "Ngas_price", "Max_price", "ElecStorProfitMargin", "CAES_hour_time", "CAES_hour_period",
  "CAEScalculate", "Strategy", "Show_CAES", "wait",
  "StaticText16", "StaticText17", "StaticText18", "StaticText19", "StaticText20", "StaticText21",
  "StaticText22", "StaticText23", "StaticText24", "StaticText28",
  "StaticText1", "StaticText25", "StaticText26", "StaticText27",
  "Label558", "Label559", "Label560", "Label561", "Label227",
  "Label373", "Label374", "Label375", "Label376",
  "Label378", "Label379", "Label380", "Label381", "Label382", "Label383", "Label384", "Label385",
  "Label688", "Label689", "Label1318", "LabelCompressorTaxes",
};
// clang-format on

// The controls whose visibility the strategy decides when the panel opens.
inline constexpr std::array<std::string_view, 3> kStrategyDecidesVisibility = {"StaticText23", "Max_price",
                                                                               "CAES_hour_period"};

// What a step of the strategy button does to a control: leave it, hide it or show it.
enum class Visibility : unsigned char { Keep, Hide, Show };

struct StrategyStep {
  std::string_view Before;  // empty: any other caption
  std::string_view After;
  Visibility MaxPrice, HourTime, HourPeriod, Wait;
  std::string_view Label376;
  std::string_view Label560;     // empty: unchanged
  std::string_view WaitCaption;  // empty: unchanged
};

// clang-format off
inline constexpr std::array<StrategyStep, 8> kStrategySteps = {{
  {"Strategy 1", "Strategy 2", Visibility::Hide, Visibility::Hide, Visibility::Keep, Visibility::Show, "Average period (hours)",              "",                              "Press calculate"},
  {"Strategy 2", "Strategy 3", Visibility::Show, Visibility::Hide, Visibility::Keep, Visibility::Hide, "Average period (hours)",              "",                              ""},
  {"Strategy 3", "Strategy 4", Visibility::Hide, Visibility::Show, Visibility::Keep, Visibility::Show, "Average period (hours)",              "Practical Prognostic Strategy", ""},
  {"Strategy 4", "Strategy 5", Visibility::Hide, Visibility::Show, Visibility::Keep, Visibility::Show, "Average period (hours)",              "Practical Historical Strategy", ""},
  {"Strategy 5", "Strategy 6", Visibility::Hide, Visibility::Show, Visibility::Keep, Visibility::Show, "Max Number of Iterations",            "Optimal Strategy",              ""},
  {"Strategy 6", "Strategy 7", Visibility::Hide, Visibility::Show, Visibility::Keep, Visibility::Show, "Max Number of Iterations",            "Optimal Strategy 24 hours",     ""},
  {"Strategy 7", "Strategy 8", Visibility::Hide, Visibility::Show, Visibility::Show, Visibility::Show, "Starthour(prior to x)& no. of hours", "Define your own hours",         ""},
  {"",           "Strategy 4", Visibility::Hide, Visibility::Show, Visibility::Hide, Visibility::Show, "Average period (hours)",              "Practical Prognostic Strategy", ""},
}};
// clang-format on

// The example compressed-air storage that the Show_CAES button loads.
struct ExampleStorageValue {
  double InputDataSet::*Variable;
  double Value;
};

// clang-format off
inline constexpr std::array<ExampleStorageValue, 10> kExampleStorage = {{
  {&InputDataSet::input_cap_pump_el,       214},
  {&InputDataSet::input_cap_turbine_el,    361},
  {&InputDataSet::input_eff_pump_el,       0.691},
  {&InputDataSet::input_eff_turbine_el,    2.441},
  {&InputDataSet::input_CAES_fuel_ratio,   1.202},
  {&InputDataSet::input_storage_pump_cap,  1.48},
  {&InputDataSet::input_nordpool_mult_fac, 1},
  {&InputDataSet::input_VC_pump,           17},
  {&InputDataSet::input_Tax_PumpCAES,      0},
  {&InputDataSet::input_VC_turbine,        20},
}};
// clang-format on

inline constexpr std::string_view kExampleStoragePrices = "Price_DKV_2003.txt";

}  // namespace zv
