// The option toggles as data: the button, the two states of its caption, what the new caption sets and
// the steps that follow.
#include "pages/Toggles.h"

namespace zv {

namespace {

using S = PageStep;
using T = ToggleEffect;

// Companions of chp_thermal_cap_button: they are shown while its caption reads "Manual" and hidden
// otherwise. That row sets CompanionsAfterSteps, so their visibility changes only after the
// central power summary has been refreshed.
constexpr std::string_view kChpThermalCapacities[] = {"cap_chp2_thermal", "cap_chp3_thermal"};
// Companions of Button36: they are shown while its caption reads "Active". Their visibility is set
// before the individual heating steps run.
constexpr std::string_view kHeatPumpStorageLimits[] = {"HH_HP_StorageMaxCapLimit", "HH_HP_StorageMinCapLimit",
                                                       "Label766", "Label768"};

// Every toggle that changes what a run computes marks the graphs stale; the storage market tool's own two
// switches (Button26, Button27) change only that tool's figures.
// clang-format off
constexpr PageStep kSolarStorageSteps[] = {S::CalcFixedDHSupply, S::RefreshRenewableHeatSummary, S::RefreshCostPages, S::ResetResultGraph};
// Used by the four fuel price buttons and PlusMinus. The cost pages are refreshed first, then the
// graphs are marked stale.
constexpr PageStep kCostSteps[] = {S::RefreshCostPages, S::ResetResultGraph};
// Used by the hydro content button: its effect (ApplyHydroContentSwitch) runs before these three
// steps.
constexpr PageStep kHydroSteps[] = {S::RefreshCentralPowerSummary, S::RefreshCostPages, S::ResetResultGraph};
// Used by chp_thermal_cap_button only. Unlike the hydro steps, this list does not refresh the cost
// pages.
constexpr PageStep kCentralPowerSteps[] = {S::RefreshCentralPowerSummary, S::ResetResultGraph};
// Used by Button51 to Button55. Each step list begins with a form read, so the summary sees the
// form as it stands, not only the variable the toggle just set.
constexpr PageStep kIndividualHeatingSteps[] = {S::ReadInputDataFromForm, S::RefreshIndividualHeatingSummary, S::ResetResultGraph};
// Used by Button42 only. That row has no effect of its own, so after the caption flips only these
// steps act.
constexpr PageStep kBiogasSteps[] = {S::ReadInputDataFromForm, S::RefreshBiogasSummary, S::ResetResultGraph};
// Used by ButtonWaste, Button28 and Button29: their clicks change no summary, they only mark the
// graphs stale.
constexpr PageStep kGraphSteps[] = {S::ResetResultGraph};

// Columns follow ToggleRow: handler name for the trace, button, Compared and Other captions,
// effect, text variable (nullptr unless the effect is Text), companions, ShownIn,
// CompanionsAfterSteps, steps. Example: Button_Coal reading "Fixed" becomes "Variable",
// Input_Button_Coal is set to "Variable", then the cost pages refresh and the graphs go stale. Any
// other caption, including an empty one, becomes "Fixed". Button26 and Button27 have no steps, so
// a click changes only their caption. Adding a row needs kToggleCount raised, or the static_assert
// fails.
constexpr ToggleRow kToggles[] = {
  {"ButtonExcessHeatToSolarStorageClick", "ButtonExcessHeatToSolarStorage", "Yes",              "No",       T::ExcessHeatToSolarStorage, nullptr,                                          {},                     {},         false, kSolarStorageSteps},
  {"Button_CoalClick",                    "Button_Coal",                    "Fixed",            "Variable", T::Text,                     &InputDataSet::Input_Button_Coal,                 {},                     {},         false, kCostSteps},
  {"Button_OilClick",                     "Button_Oil",                     "Fixed",            "Variable", T::Text,                     &InputDataSet::Input_Button_oil,                  {},                     {},         false, kCostSteps},
  {"Button_NgasClick",                    "Button_Ngas",                    "Fixed",            "Variable", T::Text,                     &InputDataSet::Input_Button_Ngas,                 {},                     {},         false, kCostSteps},
  {"Button_BiomassClick",                 "Button_Biomass",                 "Fixed",            "Variable", T::Text,                     &InputDataSet::Input_Button_Biomass,              {},                     {},         false, kCostSteps},
  {"HydroPowerContentButtonClick",        "HydroPowerContentButton",        "Off",              "On",       T::HydroPowerContent,        nullptr,                                          {},                     {},         false, kHydroSteps},
  {"chp_thermal_cap_buttonClick",         "chp_thermal_cap_button",         "Auto",             "Manual",   T::Text,                     &InputDataSet::Input_chp_thermal_cap_button,      kChpThermalCapacities,  "Manual",   true,  kCentralPowerSteps},
  {"Button51Click",                       "Button51",                       "Weekly",           "Seasonal", T::Text,                     &InputDataSet::Input_ThermalStorageRegulationGr3, {},                     {},         false, kIndividualHeatingSteps},
  {"Button53Click",                       "Button53",                       "Weekly",           "Seasonal", T::Text,                     &InputDataSet::Input_ThermalStorageRegulationGr2, {},                     {},         false, kIndividualHeatingSteps},
  {"Button54Click",                       "Button54",                       "Yes",              "No",       T::Text,                     &InputDataSet::Input_IncludeEB2,                  {},                     {},         false, kIndividualHeatingSteps},
  {"Button55Click",                       "Button55",                       "Yes",              "No",       T::Text,                     &InputDataSet::Input_IncludeEB3,                  {},                     {},         false, kIndividualHeatingSteps},
  {"Button52Click",                       "Button52",                       "Reg1",             "Reg2",     T::Text,                     &InputDataSet::ElectrofuelRegulation,             {},                     {},         false, kIndividualHeatingSteps},
  {"Button36Click",                       "Button36",                       "Not active",       "Active",   T::None,                     nullptr,                                          kHeatPumpStorageLimits, "Active",   false, kIndividualHeatingSteps},
  {"Button42Click",                       "Button42",                       "Biogas",           "Biomass",  T::None,                     nullptr,                                          {},                     {},         false, kBiogasSteps},
  {"ButtonWasteClick",                    "ButtonWaste",                    "1.Coal/2.Biomass", "Average",  T::Text,                     &InputDataSet::Button_WasteVar,                   {},                     {},         false, kGraphSteps},
  {"PlusMinusClick",                      "PlusMinus",                      "+",                "-",        T::None,                     nullptr,                                          {},                     {},         false, kCostSteps},
  {"Button26Click",                       "Button26",                       "NonActive",        "Active",   T::None,                     nullptr,                                          {},                     {},         false, {}},
  {"Button27Click",                       "Button27",                       "Yes",              "No",       T::None,                     nullptr,                                          {},                     {},         false, {}},
  {"Button28Click",                       "Button28",                       "Yes",              "No",       T::None,                     nullptr,                                          {},                     {},         false, kGraphSteps},
  {"Button29Click",                       "Button29",                       "Yes",              "No",       T::None,                     nullptr,                                          {},                     {},         false, kGraphSteps},
};
// clang-format on

static_assert(std::size(kToggles) == kToggleCount);

}  // namespace

// The span views the static table, so it lasts for the whole program. WireToggles keeps pointers
// to its rows inside click handlers, which depends on this.
std::span<const ToggleRow> ToggleRows() {
  return kToggles;
}

}  // namespace zv
