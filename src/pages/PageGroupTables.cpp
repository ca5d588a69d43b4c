// The page groups as data: the change handlers with their steps, the controls they serve besides their
// validated fields, and the exit handlers with the controls and fields in which their groups differ.
#include "pages/PageGroups.h"

#include <algorithm>

namespace zv {

namespace {

using H = ChangeHandler;
using E = ExitHandler;
using R = ExitRule;
using S = PageStep;

// clang-format off
constexpr PageStep kFuelSteps[] = {S::RefreshCostPages, S::RefreshHydrogenSummary, S::RefreshTransportFuelSummary};
// Step lists are referenced by the rows below through spans that keep the listed order. This
// one-step list serves DemandChange; kDemandSummary further down holds the same single step for
// BiomassExit.
constexpr PageStep kDemandSteps[] = {S::RefreshElectricityDemandSummary};
// Serves IndividualChange: the individual heating summary comes before the electricity demand
// summary, then the cost pages. CoolingChange follows the same three-step shape with its own
// summary first.
constexpr PageStep kIndividualSteps[] = {S::RefreshIndividualHeatingSummary, S::RefreshElectricityDemandSummary, S::RefreshCostPages};
// Serves CoolingChange; it differs from kIndividualSteps only in its first step.
constexpr PageStep kCoolingSteps[] = {S::RefreshCoolingSummary, S::RefreshElectricityDemandSummary, S::RefreshCostPages};
// Serves Transport_TWh_V2GChange: transport fuel, then hydrogen, then cost pages. kFuelSteps
// starts with the cost pages and puts hydrogen before transport fuel.
constexpr PageStep kTransportSteps[] = {S::RefreshTransportFuelSummary, S::RefreshHydrogenSummary, S::RefreshCostPages};
// Serves Transport_BiomassChange. With six steps it is the longest list, and it is the only change
// list that reads the input data from the form before refreshing any summary.
constexpr PageStep kTransportBiomassSteps[] = {S::ReadInputDataFromForm, S::RefreshElectrofuelSummary, S::RefreshTransportFuelSummary, S::RefreshBiogasSummary, S::RefreshCostPages, S::RefreshHydrogenSummary};
// Serves RESChange. Like kCentralPowerSteps, kCcsSteps and kDesalinationSteps, it refreshes one
// summary and then the cost pages.
constexpr PageStep kResSteps[] = {S::RefreshRenewableHeatSummary, S::RefreshCostPages};
// Serves eff_hp3_copChange, whose exit row is eff_hp2_copExit.
constexpr PageStep kCentralPowerSteps[] = {S::RefreshCentralPowerSummary, S::RefreshCostPages};
// Serves BiomassChange: biogas summary, then transport fuel, then cost pages. kWasteSteps has the
// same shape with its own summary first.
constexpr PageStep kBiomassSteps[] = {S::RefreshBiogasSummary, S::RefreshTransportFuelSummary, S::RefreshCostPages};
// Serves WasteChange; its exit row has an empty step list.
constexpr PageStep kWasteSteps[] = {S::RefreshWasteSummary, S::RefreshTransportFuelSummary, S::RefreshCostPages};
// Serves CCSChange; its exit row only reads the form.
constexpr PageStep kCcsSteps[] = {S::RefreshCcsSummary, S::RefreshCostPages};
// Serves STORAGEChange with four steps: the hydrogen, individual heating and transport fuel
// summaries, then the cost pages.
constexpr PageStep kStorageSteps[] = {S::RefreshHydrogenSummary, S::RefreshIndividualHeatingSummary, S::RefreshTransportFuelSummary, S::RefreshCostPages};
// Serves RegulationChange. This list and kDemandSteps are the only change lists that never refresh
// the cost pages.
constexpr PageStep kRegulationSteps[] = {S::RefreshMarketPriceSummary};
// Serves DesalinationChange; its exit row only reads the form.
constexpr PageStep kDesalinationSteps[] = {S::RefreshDesalinationSummary, S::RefreshCostPages};

// One row per change handler, each pointing at its own step list; no two handlers share a list.
// The assertion below checks only that the row count equals kInputPageChangeHandlerCount, not that
// each handler appears once or in enum order, so a new handler needs both a row here and a
// matching count.
constexpr ChangeHandlerRow kChangeHandlers[] = {
  {H::FUELChange,              kFuelSteps},
  {H::DemandChange,            kDemandSteps},
  {H::IndividualChange,        kIndividualSteps},
  {H::CoolingChange,           kCoolingSteps},
  {H::Transport_TWh_V2GChange, kTransportSteps},
  {H::Transport_BiomassChange, kTransportBiomassSteps},
  {H::RESChange,               kResSteps},
  {H::eff_hp3_copChange,       kCentralPowerSteps},
  {H::BiomassChange,           kBiomassSteps},
  {H::WasteChange,             kWasteSteps},
  {H::CCSChange,               kCcsSteps},
  {H::STORAGEChange,           kStorageSteps},
  {H::RegulationChange,        kRegulationSteps},
  {H::DesalinationChange,      kDesalinationSteps},
};

// Controls a change handler serves besides the fields it validates.
constexpr ChangeBoundControl kChangeBoundControls[] = {
  {H::FUELChange,                "pageCtrlMain"},
  {H::FUELChange,                "pagectrlSubCost"},
  {H::FUELChange,                "Various1"},
  {H::FUELChange,                "Various2"},
  {H::FUELChange,                "Various3"},
  {H::FUELChange,                "Various4"},
  {H::FUELChange,                "Various5"},
  {H::FUELChange,                "Various6"},
  {H::FUELChange,                "Various7"},
  {H::FUELChange,                "Various8"},
  {H::FUELChange,                "Various9"},
  {H::FUELChange,                "Various10"},
  {H::FUELChange,                "Various11"},
  {H::FUELChange,                "Various12"},
  {H::FUELChange,                "Various13"},
  {H::FUELChange,                "Various14"},
  {H::FUELChange,                "Various15"},
  {H::FUELChange,                "Various16"},
  {H::FUELChange,                "Various17"},
  {H::FUELChange,                "Various18"},
  {H::FUELChange,                "Various19"},
  {H::FUELChange,                "Various20"},
  {H::FUELChange,                "other_vehicles1"},
  {H::FUELChange,                "other_vehicles2"},
  {H::FUELChange,                "other_vehicles3"},
  {H::FUELChange,                "other_vehicles4"},
  {H::FUELChange,                "other_vehicles5"},
  {H::FUELChange,                "Edit77"},
  {H::FUELChange,                "Edit78"},
  {H::FUELChange,                "Edit79"},
  {H::FUELChange,                "Edit80"},
  {H::FUELChange,                "Edit81"},
  {H::FUELChange,                "Edit82"},
  {H::FUELChange,                "Edit83"},
  {H::FUELChange,                "Edit84"},
  {H::FUELChange,                "Edit85"},
  {H::FUELChange,                "Edit86"},
  {H::FUELChange,                "Edit87"},
  {H::FUELChange,                "Edit88"},
  {H::FUELChange,                "Edit89"},
  {H::FUELChange,                "Edit90"},
  {H::FUELChange,                "Edit91"},
  {H::FUELChange,                "Edit92"},
  {H::FUELChange,                "Edit93"},
  {H::FUELChange,                "Edit94"},
  {H::FUELChange,                "Edit95"},
  {H::FUELChange,                "Edit96"},
  {H::FUELChange,                "Edit97"},
  {H::FUELChange,                "Edit98"},
  {H::FUELChange,                "Edit99"},
  {H::FUELChange,                "Edit100"},
  {H::FUELChange,                "Inv_NH3"},
  {H::FUELChange,                "FOM_NH3"},
  {H::FUELChange,                "Period_NH3"},
  {H::FUELChange,                "Inv_N2_air"},
  {H::FUELChange,                "FOM_n2_air"},
  {H::FUELChange,                "Period_N2_air"},
  {H::DemandChange,              "AddExport_TWh"},
  {H::DemandChange,              "flexible_day_max"},
  {H::DemandChange,              "Flexible_week_max"},
  {H::DemandChange,              "flexible_4weeks_max"},
  {H::Transport_TWh_V2GChange,   "KM_NH3"},
  {H::Transport_TWh_V2GChange,   "Km_LPG"},
  {H::Transport_BiomassChange,   "NH3_input"},
  {H::RESChange,                 "ComboBoxRES1"},
  {H::RESChange,                 "ComboBoxRES2"},
  {H::RESChange,                 "ComboBoxRES3"},
  {H::RESChange,                 "ComboBoxRES4"},
  {H::RESChange,                 "ComboBoxRES5"},
  {H::RESChange,                 "ComboBoxRES6"},
  {H::RESChange,                 "ComboBoxRES7"},
  {H::STORAGEChange,             "CAES_hour_period"},
  {H::STORAGEChange,             "Max_price"},
};

// Fields validated by a handler whose change event another handler serves.
constexpr ValidatedElsewhere kValidatedElsewhere[] = {
  {H::FUELChange,        "Transport_h2",      H::Transport_TWh_V2GChange},
  {H::FUELChange,        "Transport_JP",      H::Transport_TWh_V2GChange},
  {H::FUELChange,        "Transport_Diesel",  H::Transport_TWh_V2GChange},
  {H::FUELChange,        "Transport_Petrol",  H::Transport_TWh_V2GChange},
  {H::FUELChange,        "Transport_Ngas",    H::Transport_TWh_V2GChange},
  {H::FUELChange,        "Transport_LPG",     H::Transport_TWh_V2GChange},
  {H::eff_hp3_copChange, "CSP_solar_input",   H::RESChange},
  {H::eff_hp3_copChange, "CSP_storage_cap",   H::RESChange},
  {H::eff_hp3_copChange, "CSP_storage_eff",   H::RESChange},
  {H::eff_hp3_copChange, "CSP_power_cap",     H::RESChange},
  {H::eff_hp3_copChange, "CSP_power_eff",     H::RESChange},
};

// Exit step lists, each shared by every exit row that names it. kReadForm is used by ten rows;
// kReadFormThenDemandSummary only by TransportExit, kDemandSummary only by BiomassExit and
// kCostPagesThenReadForm only by RegulationExit.
constexpr PageStep kReadForm[] = {S::ReadInputDataFromForm};
// Reads the form before refreshing the demand summary; kCostPagesThenReadForm takes the opposite
// order, refreshing first and reading the form last.
constexpr PageStep kReadFormThenDemandSummary[] = {S::ReadInputDataFromForm, S::RefreshElectricityDemandSummary};
constexpr PageStep kDemandSummary[] = {S::RefreshElectricityDemandSummary};
constexpr PageStep kCostPagesThenReadForm[] = {S::RefreshCostPages, S::ReadInputDataFromForm};

// Each row gives the exit handler, its name as text, the change handler whose group it is adjusted
// from by kExitAdjustments, a flag and its steps. The flag is false only for CoolingExit,
// BiomassExit and WasteExit. WasteExit's {} is an empty span, so that exit has no step. Rows
// follow the order of kChangeHandlers, and the row count must equal kExitHandlerCount.
constexpr ExitHandlerRow kExitHandlers[] = {
  {E::FUELexit,              "FUELexit",              H::FUELChange,              true,  kReadForm},
  {E::DemandExit,            "DemandExit",            H::DemandChange,            true,  kReadForm},
  {E::IndividualExit,        "IndividualExit",        H::IndividualChange,        true,  kReadForm},
  {E::CoolingExit,           "CoolingExit",           H::CoolingChange,           false, kReadForm},
  {E::TransportExit,         "TransportExit",         H::Transport_TWh_V2GChange, true,  kReadFormThenDemandSummary},
  {E::Transport_BiomassExit, "Transport_BiomassExit", H::Transport_BiomassChange, true,  kReadForm},
  {E::RESExit,               "RESExit",               H::RESChange,               true,  kReadForm},
  {E::eff_hp2_copExit,       "eff_hp2_copExit",       H::eff_hp3_copChange,       true,  kReadForm},
  {E::BiomassExit,           "BiomassExit",           H::BiomassChange,           false, kDemandSummary},
  {E::WasteExit,             "WasteExit",             H::WasteChange,             false, {}},
  {E::CCSexit,               "CCSexit",               H::CCSChange,               true,  kReadForm},
  {E::STORAGEExit,           "STORAGEExit",           H::STORAGEChange,           true,  kReadForm},
  {E::RegulationExit,        "RegulationExit",        H::RegulationChange,        true,  kCostPagesThenReadForm},
  {E::DesalinationExit,      "DesalinationExit",      H::DesalinationChange,      true,  kReadForm},
};

// How each exit group differs from its change group.
constexpr ExitAdjustment kExitAdjustments[] = {
  {E::FUELexit,               R::NotBound,      "pageCtrlMain"},
  {E::FUELexit,               R::NotBound,      "pagectrlSubCost"},
  {E::FUELexit,               R::NotBound,      "coal_ann_losses"},
  {E::FUELexit,               R::NotBound,      "oil_ann_losses"},
  {E::FUELexit,               R::NotBound,      "Ngas_ann_losses"},
  {E::FUELexit,               R::NotBound,      "bio_ann_losses"},
  {E::FUELexit,               R::AlsoBound,     "Button_Coal"},
  {E::FUELexit,               R::AlsoBound,     "Button_Oil"},
  {E::FUELexit,               R::AlsoBound,     "Button_Ngas"},
  {E::FUELexit,               R::AlsoBound,     "Button_Biomass"},
  {E::FUELexit,               R::NotDefaulted,  "Various1"},
  {E::FUELexit,               R::NotDefaulted,  "Various2"},
  {E::FUELexit,               R::NotDefaulted,  "Various3"},
  {E::FUELexit,               R::NotDefaulted,  "Various4"},
  {E::FUELexit,               R::NotDefaulted,  "Various5"},
  {E::FUELexit,               R::NotDefaulted,  "Various6"},
  {E::FUELexit,               R::NotDefaulted,  "Various7"},
  {E::FUELexit,               R::NotDefaulted,  "Various8"},
  {E::FUELexit,               R::NotDefaulted,  "Various9"},
  {E::FUELexit,               R::NotDefaulted,  "Various10"},
  {E::FUELexit,               R::NotDefaulted,  "Various11"},
  {E::FUELexit,               R::NotDefaulted,  "Various12"},
  {E::FUELexit,               R::NotDefaulted,  "Various13"},
  {E::FUELexit,               R::NotDefaulted,  "Various14"},
  {E::FUELexit,               R::NotDefaulted,  "Various15"},
  {E::FUELexit,               R::NotDefaulted,  "Various16"},
  {E::FUELexit,               R::NotDefaulted,  "Various17"},
  {E::FUELexit,               R::NotDefaulted,  "Various18"},
  {E::FUELexit,               R::NotDefaulted,  "Various19"},
  {E::FUELexit,               R::NotDefaulted,  "Various20"},
  {E::FUELexit,               R::NotDefaulted,  "other_vehicles1"},
  {E::FUELexit,               R::NotDefaulted,  "other_vehicles2"},
  {E::FUELexit,               R::NotDefaulted,  "other_vehicles3"},
  {E::FUELexit,               R::NotDefaulted,  "other_vehicles4"},
  {E::FUELexit,               R::NotDefaulted,  "other_vehicles5"},
  {E::FUELexit,               R::NotDefaulted,  "Edit77"},
  {E::FUELexit,               R::NotDefaulted,  "Edit78"},
  {E::FUELexit,               R::NotDefaulted,  "Edit79"},
  {E::FUELexit,               R::NotDefaulted,  "Edit80"},
  {E::FUELexit,               R::NotDefaulted,  "Edit81"},
  {E::FUELexit,               R::NotDefaulted,  "Edit82"},
  {E::FUELexit,               R::NotDefaulted,  "Edit83"},
  {E::FUELexit,               R::NotDefaulted,  "Edit84"},
  {E::FUELexit,               R::NotDefaulted,  "Edit85"},
  {E::FUELexit,               R::NotDefaulted,  "Edit86"},
  {E::FUELexit,               R::NotDefaulted,  "Edit87"},
  {E::FUELexit,               R::NotDefaulted,  "Edit88"},
  {E::FUELexit,               R::NotDefaulted,  "Edit89"},
  {E::FUELexit,               R::NotDefaulted,  "Edit90"},
  {E::FUELexit,               R::NotDefaulted,  "Edit91"},
  {E::FUELexit,               R::NotDefaulted,  "Edit92"},
  {E::FUELexit,               R::NotDefaulted,  "Edit93"},
  {E::FUELexit,               R::NotDefaulted,  "Edit94"},
  {E::FUELexit,               R::NotDefaulted,  "Edit95"},
  {E::FUELexit,               R::NotDefaulted,  "Edit96"},
  {E::FUELexit,               R::NotDefaulted,  "Edit97"},
  {E::FUELexit,               R::NotDefaulted,  "Edit98"},
  {E::FUELexit,               R::NotDefaulted,  "Edit99"},
  {E::FUELexit,               R::NotDefaulted,  "Edit100"},
  {E::FUELexit,               R::NotDefaulted,  "Inv_NH3"},
  {E::FUELexit,               R::NotDefaulted,  "FOM_NH3"},
  {E::FUELexit,               R::NotDefaulted,  "Period_NH3"},
  {E::FUELexit,               R::NotDefaulted,  "Inv_N2_air"},
  {E::FUELexit,               R::NotDefaulted,  "FOM_n2_air"},
  {E::FUELexit,               R::NotDefaulted,  "Period_N2_air"},
  {E::FUELexit,               R::AlsoDefaulted, "coal_ann_losses"},
  {E::FUELexit,               R::AlsoDefaulted, "oil_ann_losses"},
  {E::FUELexit,               R::AlsoDefaulted, "Ngas_ann_losses"},
  {E::FUELexit,               R::AlsoDefaulted, "bio_ann_losses"},
  {E::DemandExit,             R::AlsoBound,     "dh_ann_gr1"},
  {E::DemandExit,             R::AlsoBound,     "dh_ann_gr2"},
  {E::DemandExit,             R::AlsoBound,     "dh_ann_gr3"},
  {E::DemandExit,             R::AlsoBound,     "dh_ann_loss_gr1"},
  {E::DemandExit,             R::AlsoBound,     "dh_ann_loss_gr2"},
  {E::DemandExit,             R::AlsoBound,     "dh_ann_loss_gr3"},
  {E::DemandExit,             R::NotDefaulted,  "dh_ann_loss_gr1"},
  {E::DemandExit,             R::NotDefaulted,  "dh_ann_loss_gr2"},
  {E::DemandExit,             R::NotDefaulted,  "dh_ann_loss_gr3"},
  {E::TransportExit,          R::NotDefaulted,  "KM_NH3"},
  {E::TransportExit,          R::NotDefaulted,  "Km_LPG"},
  {E::Transport_BiomassExit,  R::NotDefaulted,  "SynHydro_DHgr3_share"},
  {E::Transport_BiomassExit,  R::NotDefaulted,  "SynMethane_DHgr3_share"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "Inv_NH3"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "FOM_NH3"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "Period_NH3"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "Inv_N2_air"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "FOM_n2_air"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "Period_N2_air"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "KM_NH3"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "NH3ELTEff_fuel"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "NH3Elt_dh2_share"},
  {E::Transport_BiomassExit,  R::AlsoDefaulted, "NH3elt_DH3_share"},
  {E::RESExit,                R::NotBound,      "CSP_solar_input"},
  {E::RESExit,                R::NotBound,      "CSP_storage_cap"},
  {E::RESExit,                R::NotBound,      "CSP_storage_eff"},
  {E::RESExit,                R::NotBound,      "CSP_power_cap"},
  {E::RESExit,                R::NotBound,      "CSP_power_eff"},
  {E::RESExit,                R::NotBound,      "dh_ann_gr1"},
  {E::RESExit,                R::NotBound,      "dh_ann_gr2"},
  {E::RESExit,                R::NotBound,      "dh_ann_gr3"},
  {E::RESExit,                R::NotBound,      "dh_ann_loss_gr1"},
  {E::RESExit,                R::NotBound,      "dh_ann_loss_gr2"},
  {E::RESExit,                R::NotBound,      "dh_ann_loss_gr3"},
  {E::RESExit,                R::NotBound,      "ComboBoxRES1"},
  {E::RESExit,                R::NotBound,      "ComboBoxRES2"},
  {E::RESExit,                R::NotBound,      "ComboBoxRES3"},
  {E::RESExit,                R::NotBound,      "ComboBoxRES4"},
  {E::RESExit,                R::NotBound,      "ComboBoxRES5"},
  {E::RESExit,                R::NotBound,      "ComboBoxRES6"},
  {E::RESExit,                R::NotBound,      "ComboBoxRES7"},
  {E::RESExit,                R::AlsoBound,     "Button5"},
  {E::RESExit,                R::AlsoBound,     "Button7"},
  {E::RESExit,                R::AlsoBound,     "Button8"},
  {E::RESExit,                R::AlsoBound,     "Button9"},
  {E::RESExit,                R::AlsoBound,     "Button10"},
  {E::RESExit,                R::AlsoBound,     "Button11"},
  {E::RESExit,                R::AlsoBound,     "Button12"},
  {E::RESExit,                R::AlsoBound,     "Button23"},
  {E::RESExit,                R::AlsoBound,     "Button41"},
  {E::RESExit,                R::AlsoBound,     "Button46"},
  {E::RESExit,                R::AlsoBound,     "Button48"},
  {E::RESExit,                R::AlsoBound,     "Button50"},
  {E::RESExit,                R::AlsoBound,     "Button_Hour_file_geo"},
  {E::RESExit,                R::AlsoBound,     "Button_Hour_file_ind_surplus_heat"},
  {E::RESExit,                R::AlsoBound,     "ButtonExcessHeatToSolarStorage"},
  {E::RESExit,                R::AlsoDefaulted, "CSP_solar_input"},
  {E::RESExit,                R::AlsoDefaulted, "CSP_storage_cap"},
  {E::RESExit,                R::AlsoDefaulted, "CSP_storage_eff"},
  {E::RESExit,                R::AlsoDefaulted, "CSP_power_cap"},
  {E::RESExit,                R::AlsoDefaulted, "CSP_power_eff"},
  {E::eff_hp2_copExit,        R::NotBound,      "max_imp_exp"},
  {E::eff_hp2_copExit,        R::NotDefaulted,  "GeoPower_factor"},
  {E::eff_hp2_copExit,        R::NotDefaulted,  "Nuclear_factor"},
  {E::eff_hp2_copExit,        R::NotDefaulted,  "Nuclear_partload"},
  {E::eff_hp2_copExit,        R::AlsoDefaulted, "CSP_solar_input"},
  {E::eff_hp2_copExit,        R::AlsoDefaulted, "CSP_storage_cap"},
  {E::eff_hp2_copExit,        R::AlsoDefaulted, "CSP_storage_eff"},
  {E::eff_hp2_copExit,        R::AlsoDefaulted, "CSP_power_cap"},
  {E::eff_hp2_copExit,        R::AlsoDefaulted, "CSP_power_eff"},
  {E::STORAGEExit,            R::NotDefaulted,  "CAES_hour_time"},
  {E::STORAGEExit,            R::NotDefaulted,  "CAES_hour_period"},
  {E::STORAGEExit,            R::NotDefaulted,  "Max_price"},
  {E::STORAGEExit,            R::NotDefaulted,  "Ngas_price"},
  {E::STORAGEExit,            R::NotDefaulted,  "ElecStorProfitMargin"},
  {E::STORAGEExit,            R::NotDefaulted,  "cap_rock_el"},
  {E::STORAGEExit,            R::NotDefaulted,  "cap_rock_steam"},
  {E::STORAGEExit,            R::NotDefaulted,  "rock_store_cap"},
  {E::STORAGEExit,            R::NotDefaulted,  "rock_store_loss"},
  {E::STORAGEExit,            R::NotDefaulted,  "share_rock_store"},
  {E::STORAGEExit,            R::NotDefaulted,  "rock_steam_output_eff"},
  {E::STORAGEExit,            R::NotDefaulted,  "NH3ELTEff_fuel"},
  {E::STORAGEExit,            R::NotDefaulted,  "NH3Elt_dh2_share"},
  {E::STORAGEExit,            R::NotDefaulted,  "NH3elt_DH3_share"},
  {E::RegulationExit,         R::AlsoBound,     "max_imp_exp"},
  {E::RegulationExit,         R::NotDefaulted,  "stabilisation_share_waste"},
  {E::RegulationExit,         R::NotDefaulted,  "stabilisation_share_V2G"},
  {E::RegulationExit,         R::NotDefaulted,  "stabilisation_share_TransmissionLine"},
};

// Only fields whose default text is not "0" are listed; DefaultTextOf returns "0" for every other
// field. Example: "ThermalStorageDays" gives "7", while "Max_price" gives "0".
constexpr DefaultText kDefaultTexts[] = {
  {"Heatdemand_PerHouse",      "1"},
  {"CO2HydroHydrogenRatio",    "1"},
  {"LiqCO2HydroHydrogenRatio", "1"},
  {"ThermalStorageDays",       "7"},
};
// clang-format on

static_assert(std::size(kChangeHandlers) == kInputPageChangeHandlerCount);
// Both checks stop the build when a handler row is added or removed without the matching count
// constant changing.
static_assert(std::size(kExitHandlers) == kExitHandlerCount);

}  // namespace

// Each accessor returns a span over a static constexpr table, so the view stays valid for the
// whole program and keeps the rows in the order written here.
std::span<const ChangeHandlerRow> ChangeHandlerRows() {
  return kChangeHandlers;
}

// A handler may own many rows, one per control, and FUELChange owns most of them. Handlers such as
// IndividualChange own none, so finding a handler's controls means taking every matching row, not
// just the first.
std::span<const ChangeBoundControl> ChangeBoundControls() {
  return kChangeBoundControls;
}

// Each row gives the validating handler, the field and the handler that serves the field's change
// event. For example, "CSP_power_eff" is validated by eff_hp3_copChange, while RESChange serves
// its change.
std::span<const ValidatedElsewhere> FieldsValidatedElsewhere() {
  return kValidatedElsewhere;
}

// Each row names its change handler explicitly, so pairing an exit with its change group does not
// depend on the rows sharing the order of kChangeHandlers.
std::span<const ExitHandlerRow> ExitHandlerRows() {
  return kExitHandlers;
}

// One field may carry several rules for one exit, so each rule is a separate row rather than one
// row per field. For FUELexit, "coal_ann_losses" is both NotBound and AlsoDefaulted; for
// DemandExit, "dh_ann_loss_gr1" is both AlsoBound and NotDefaulted.
std::span<const ExitAdjustment> ExitAdjustments() {
  return kExitAdjustments;
}

// Lists only the fields with a default other than "0"; DefaultTextOf gives the text for a single
// field, including the "0" fallback.
std::span<const DefaultText> DefaultTexts() {
  return kDefaultTexts;
}

// Gives the default text of one field by a linear search over the four rows of kDefaultTexts.
std::string_view DefaultTextOf(std::string_view field) {
  // The lambda compares two string_views, so names match by content and must match exactly,
  // including case.
  const auto row = std::find_if(std::begin(kDefaultTexts), std::end(kDefaultTexts),
                                [&](const DefaultText& d) { return d.Field == field; });
  // The first matching row wins, and an unlisted field gets "0". Both results view string
  // literals, so the returned view stays valid after the call.
  return row == std::end(kDefaultTexts) ? std::string_view("0") : row->Text;
}

}  // namespace zv
