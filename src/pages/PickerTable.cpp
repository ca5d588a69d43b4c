// The distribution pickers as data: one row per picker with its button, the static text showing the file
// name, the file-name variable and the steps that follow a pick.
#include "pages/Pickers.h"

namespace zv {

namespace {

using S = PageStep;

// clang-format off
constexpr PageStep kMarketPrice[] = {S::RefreshMarketPriceSummary};
// Each array is one or more rows' Steps. PickDistributionFile runs them in the listed order, but
// only after the chosen file read without error. The arrays have static storage because PickerRow
// holds only a span into them. kCooling is shared by the three cooling-page rows, so a pick on any
// of them refreshes the same summary.
constexpr PageStep kCooling[] = {S::RefreshCoolingSummary};
// Used by the fresh-water row alone.
constexpr PageStep kDesalination[] = {S::RefreshDesalinationSummary};
// Shared by the two rows on Demand/Heating that write the individual solar and individual
// heat-demand file names (Button22 and Button21).
constexpr PageStep kIndividualHeating[] = {S::RefreshIndividualHeatingSummary};
// The most shared array: the industry fuel rows, the solar-heat and industrial CHP rows and every
// row on Variable Renewable Electricity use it. ShowRenewableHeatSummary itself reruns the RES1 to
// RES7, CSP, district-heating-demand and solar-thermal steps, so this one summary step covers all
// of those files.
constexpr PageStep kRenewableHeat[] = {S::RefreshRenewableHeatSummary};
// Two steps in this order: the hydro calculation runs before the central power summary. If the
// file cannot be used, neither runs, because the pick then goes through RefreshAllAfterPick
// instead.
constexpr PageStep kHydroPower[] = {S::CalcHydroPower, S::RefreshCentralPowerSummary};
// Shared by the nuclear and geothermal power rows. The calculation comes before the summary, as
// for hydro.
constexpr PageStep kNuclearAndGeoPower[] = {S::CalcNuclearAndGeoPower, S::RefreshCentralPowerSummary};
// Used by the wish import/export row, which has no calculation step of its own, only the summary.
constexpr PageStep kCentralPower[] = {S::RefreshCentralPowerSummary};
// Used by the waste row alone.
constexpr PageStep kWaste[] = {S::RefreshWasteSummary};

// Columns follow PickerRow; Page is a sheet path in the form SheetPath builds. CaptionClicks is
// true only for wind and wave. Rows are grouped by page and ordered by handler name within a page.
// A handler name need not match its button: TestClick belongs to Button8 and Button8Click to
// Button9. PickerOf and WirePickers go only by the Button and CaptionControl columns. PickerOf
// returns the first matching row, and WirePickers lets a later row overwrite an earlier OnClick,
// so each control belongs in one row.
constexpr PickerRow kPickers[] = {
  {"Button24Click",                          "Button24",                          "Change distribution", "Hour_file_CAESTurbineCapLimit", &InputDataSet::CaesTurbineCapLimitFile,       false, {},                  "Balancing and Storage/Electricity"},
  {"Button25Click",                          "Button25",                          "Change distribution", "Hour_file_CAESPumpCapLimit",    &InputDataSet::CaesPumpCapLimitFile,          false, {},                  "Balancing and Storage/Electricity"},
  {"Button6Click",                           "Button6",                           "Change",              "Hour_file_prices",              &InputDataSet::Filnavn_prices,                false, kMarketPrice,        "Cost/External Electricity Market"},
  {"ButtonCoolingDemandClick",               "ButtonCoolingDemand",               "Change",              "hour_file_cooling",             &InputDataSet::Filnavn_cooling_demand,        false, kCooling,            "Demand/Cooling"},
  {"ButtonCoolingNetLossClick",              "ButtonCoolingNetLoss",              "Change",              "hour_file_cooling_netloss",     &InputDataSet::Filnavn_cooling_netloss,       false, kCooling,            "Demand/Cooling"},
  {"ButtonNaturalCoolingClick",              "ButtonNaturalCooling",              "Change",              "hour_file_naturalcooling",      &InputDataSet::Filnavn_naturalcooling_demand, false, kCooling,            "Demand/Cooling"},
  {"Change_FreshWater_DistributionClick",    "Change_FreshWater_Distribution",    "Change distribution", "Hour_file_FreshWater",          &InputDataSet::Filnavn_Freshwater,            false, kDesalination,       "Demand/Desalination"},
  {"Button3Click",                           "Button3",                           "Change distribution", "Hour_file_AddExport",           &InputDataSet::Filnavn_AddExport,             false, {},                  "Demand/Electricity"},
  {"Hour_El_DemandClick",                    "Hour_El_Demand",                    "Change distribution", "Hour_file_el",                  &InputDataSet::Filnavn_elbehov,               false, {},                  "Demand/Electricity"},
  {"Hour_add_elClick",                       "Hour_add_el",                       "Change distribution", "Hour_file_add_el",              &InputDataSet::Filnavn_add_el,                false, {},                  "Demand/Electricity"},
  {"Button1Click",                           "Button1",                           "Change",              "Hour_file_dh",                  &InputDataSet::Filnavn_dh,                    false, {},                  "Demand/Heating"},
  {"Button22Click",                          "Button22",                          "Solar",               "Hour_file_individual_solar",    &InputDataSet::Filnavn_individual_solar,      false, kIndividualHeating,  "Demand/Heating"},
  {"Hour_Individual_HeatDemandClick",        "Button21",                          "Heat",                "Hour_file_individual",          &InputDataSet::Filnavn_individual_heatdemand, false, kIndividualHeating,  "Demand/Heating"},
  {"Button41Click",                          "Button41",                          "Change",              "Hour_file_Industry_Ngas",       &InputDataSet::Filnavn_Industry_Ngas,         false, kRenewableHeat,      "Demand/Industry and Fuel"},
  {"Button50Click",                          "Button50",                          "Change",              "Hour_file_Industry_Hydrogen",   &InputDataSet::Filnavn_Industry_Hydrogen,     false, kRenewableHeat,      "Demand/Industry and Fuel"},
  {"Button16Click",                          "Button16",                          "Smart",               "Hour_file_transport_V2G",       &InputDataSet::Filnavn_transport_V2G,         false, {},                  "Demand/Transport"},
  {"Button17Click",                          "Button17",                          "H2",                  "Hour_file_transport_h2",        &InputDataSet::Filnavn_transport_H2,          false, {},                  "Demand/Transport"},
  {"Button2Click",                           "Button2",                           "Dump",                "Hour_file_transport",           &InputDataSet::Filnavn_transport,             false, {},                  "Demand/Transport"},
  {"Button40Click",                          "Button40",                          "Gas",                 "Hour_file_transport_Ngas",      &InputDataSet::Filnavn_Transport_Ngas,        false, {},                  "Demand/Transport"},
  {"Button13Click",                          "Button13",                          "Change",              "Hour_file_Hydro_water",         &InputDataSet::filnavn_hydro_water,           false, kHydroPower,         "Supply/Central Power Production"},
  {"Button14Click",                          "Button14",                          "Change",              "hour_file_nuclear",             &InputDataSet::filnavn_nuclear,               false, kNuclearAndGeoPower, "Supply/Central Power Production"},
  {"Button38Click",                          "Button38",                          "Change",              "hour_file_GeoPower",            &InputDataSet::filnavn_GeoPower,              false, kNuclearAndGeoPower, "Supply/Central Power Production"},
  {"Button56Click",                          "Button56",                          "Change distribution", "Hour_file_WishImportExport",    &InputDataSet::Filnavn_WishImportExport,      false, kCentralPower,       "Supply/Central Power Production"},
  {"Button_Hour_file_geoClick",              "Button_Hour_file_geo",              "Distribution",        "Hour_file_geo",                 &InputDataSet::Filnavn_Hour_file_geo,         false, {},                  "Supply/Heat Only"},
  {"Button_Hour_file_ind_surplus_heatClick", "Button_Hour_file_ind_surplus_heat", "Distribution",        "Hour_file_ind_surplus_heat",    &InputDataSet::Filnavn_ind_surplus_heat,      false, {},                  "Supply/Heat Only"},
  {"TestClick",                              "Button8",                           "Change",              "Hour_file_solar",               &InputDataSet::Filnavn_solar,                 false, kRenewableHeat,      "Supply/Heat Only"},
  {"InformationClick",                       "Button11",                          "Distribution",        "Hour_file_cshp",                &InputDataSet::Filnavn_cshp,                  false, kRenewableHeat,      "Supply/Heat and Electricity"},
  {"Button43Click",                          "Button43",                          "Change distribution", "Hour_file_BioDiesel_elec",      &InputDataSet::Filnavn_BioDiesel_Elec,        false, {},                  "Supply/Liquid and Gas Fuels/Biofuels"},
  {"Button44Click",                          "Button44",                          "Change distribution", "Hour_file_BioPetrol_dh",        &InputDataSet::Filnavn_BioPetrol_dh,          false, {},                  "Supply/Liquid and Gas Fuels/Biofuels"},
  {"Button47Click",                          "Button47",                          "Change distribution", "Hour_file_BioJP_dh",            &InputDataSet::Filnavn_BioJP_dh,              false, {},                  "Supply/Liquid and Gas Fuels/Biofuels"},
  {"Button32Click",                          "Button32",                          "Change distribution", "Hour_file_biogas_elec",         &InputDataSet::Filnavn_Biogas_elec,           false, {},                  "Supply/Liquid and Gas Fuels/Biogases"},
  {"Button33Click",                          "Button33",                          "Change distribution", "Hour_file_biogas_dh",           &InputDataSet::Filnavn_Biogas_dh,             false, {},                  "Supply/Liquid and Gas Fuels/Biogases"},
  {"Button34Click",                          "Button34",                          "Change distribution", "Hour_file_biogas_prod",         &InputDataSet::Filnavn_Biogas_prod,           false, {},                  "Supply/Liquid and Gas Fuels/Biogases"},
  {"Button39Click",                          "Button39",                          "Change distribution", "Hour_file_Gasi_dh",             &InputDataSet::Filnavn_Gasi_dh,               false, {},                  "Supply/Liquid and Gas Fuels/Biogases"},
  {"Button10Click",                          "Button10",                          "Change",              "Hour_file_RES4",                &InputDataSet::Filnavn_RES4,                  false, kRenewableHeat,      "Supply/Variable Renewable Electricity"},
  {"Button12Click",                          "Button12",                          "Change",              "Hour_file_pv",                  &InputDataSet::Filnavn_pv,                    false, kRenewableHeat,      "Supply/Variable Renewable Electricity"},
  {"Button23Click",                          "Button23",                          "Change",              "Hour_file_RES5",                &InputDataSet::Filnavn_RES5,                  false, kRenewableHeat,      "Supply/Variable Renewable Electricity"},
  {"Button46Click",                          "Button46",                          "Change",              "Hour_file_RES6",                &InputDataSet::Filnavn_RES6,                  false, kRenewableHeat,      "Supply/Variable Renewable Electricity"},
  {"Button48Click",                          "Button48",                          "Change",              "Hour_file_RES7",                &InputDataSet::Filnavn_RES7,                  false, kRenewableHeat,      "Supply/Variable Renewable Electricity"},
  {"Button49Click",                          "Button49",                          "Change",              "Hour_file_CSP",                 &InputDataSet::Filnavn_CSP,                   false, kRenewableHeat,      "Supply/Variable Renewable Electricity"},
  {"Button7Click",                           "Button7",                           "Change",              "Hour_file_wind",                &InputDataSet::Filnavn_wind,                  true,  kRenewableHeat,      "Supply/Variable Renewable Electricity"},
  {"Button8Click",                           "Button9",                           "Change",              "Hour_file_wave",                &InputDataSet::Filnavn_wave,                  true,  kRenewableHeat,      "Supply/Variable Renewable Electricity"},
  {"Button5Click",                           "Button5",                           "Change",              "Hour_file_waste",               &InputDataSet::Filnavn_waste,                 false, kWaste,              "Supply/Waste"},
};
// clang-format on

static_assert(std::size(kPickers) == kPickerCount);

}  // namespace

// Returns the whole table. Its rows have static storage, so the row pointers that WirePickers
// captures in click handlers, and the one PickerOf returns, stay valid for the whole run. The
// static_assert above ties the row count to kPickerCount, so adding or removing a row means
// changing both.
std::span<const PickerRow> PickerRows() {
  return kPickers;
}

}  // namespace zv
