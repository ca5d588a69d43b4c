// Bound controls of the balancing and storage, simulation, output, notes and settings pages
// and of the hidden sheet of leftover controls.
#include <iterator>

#include "binding/BindingTable.h"

namespace zv {

namespace {

using C = BoundKind;
using E = Encoding;

// Each row below gives a control name, its kind, the field it is bound to, an encoding and the
// page path, optionally followed by a caption. Rows of one page sit together and all share that
// page's constant, so renaming a page means editing only its constant. The Electricity rows are
// mostly Edit controls with Number encoding. The exceptions are keol_reg, which uses
// RegulationCode, and Max_price, CAES_hour_period and Ngas_price, which use NumberRead. Every
// CurrencyCaption label binds MonetaryUnit and carries a caption with one {} placeholder, such as
// "Net income (M{})". Label376 and Label385 use FixedCaption, bind ZV_NONE and have no
// placeholder.
constexpr std::string_view kBalElectricity = "Balancing and Storage/Electricity";
// The Thermal rows are seven Number edits and five buttons. Button36 uses Text encoding, as
// Button28 does on the Electricity page, while Button51, Button53, Button54 and Button55 use
// TextShown. ThermalStorageDays binds a field of the same name with no input_ prefix. The macro
// argument is the field name exactly as spelled, whatever the control is called.
constexpr std::string_view kBalThermal = "Balancing and Storage/Thermal";
// This is a sub-page of Balancing and Storage, distinct from the Supply/Liquid and Gas Fuels paths
// of the liquid and gas fuel table. It holds only three Number edits, bound to the gas, oil and
// methanol net storage fields.
constexpr std::string_view kBalLiquidAndGasFuel = "Balancing and Storage/Liquid and Gas Fuel";
// Two RadioButton rows bracket this page's rows, and both bind Input_Button_Price:
// radio_market_optimisation with OptimisationStart comes first and radio_tech_optimisation with
// OptimisationEnd comes last. Between them are seven radio groups and the Bal_pri edit, whose
// encoding is BalancingPriority. Only radio_tech_regulation uses StrategyGroup; the other six
// groups use StrategyGroupShown. Input_V2GRegulation and Input_HeatPumpRegulation are bound again
// by labels on the Delete page, so one field can sit behind controls on more than one page.
constexpr std::string_view kSimulation = "Simulation";
// Eleven Edit rows bind elements 1 through 11 of the TS_input array through ZV_INA, and each
// control's numeric suffix equals the index it binds. For example, TS_input_7 reads and writes
// element 7. No row in this table binds element 0.
constexpr std::string_view kOutputOverview = "Output/Overview";
// These two rows are the only ones in the binding tables shown here that use ZV_RUN rather than
// ZV_IN. They bind ReportStartHour and ReportEndHour, both with NumberRead.
constexpr std::string_view kOutputTabScreen = "Output/TabScreen";
// Notes holds three single-line Edit controls with Text encoding for area, model year and
// developed year. It also holds general_notes, which is the only RichEdit control and the only
// Notes encoding in these tables.
constexpr std::string_view kNotes = "Notes";
// Each of the four unit labels shows its unit field with TextShown. LabelMonetaryUnit binds the
// same MonetaryUnit field that every CurrencyCaption label on the Electricity page binds, so a
// field may appear in several rows.
constexpr std::string_view kSettings = "Settings";
// The hidden sheet's rows are labels. StaticText15 and StaticText32 show Input_V2GRegulation and
// Input_HeatPumpRegulation with NumberShown, the same fields the Simulation radio groups bind.
// MarketModel binds input_marketmodel with NumberRead. These rows count toward the static_assert
// of 98 after the table.
constexpr std::string_view kDelete = "Delete";

// clang-format off
constexpr BindingRow kRows[] = {
  // Balancing and Storage / Electricity
  {"CAES_hour_time",                        C::Edit,         ZV_IN(Input_CAES_hour_time),                        E::Number,              kBalElectricity},
  {"ElecStorProfitMargin",                  C::Edit,         ZV_IN(input_ElecStorProfitMargin),                  E::Number,              kBalElectricity},
  {"Hour_file_CAESTurbineCapLimit",         C::Label,        ZV_IN(CaesTurbineCapLimitFile),                     E::TextShown,           kBalElectricity},
  {"Hour_file_CAESPumpCapLimit",            C::Label,        ZV_IN(CaesPumpCapLimitFile),                        E::TextShown,           kBalElectricity},
  {"chp3_cap_minimum",                      C::Edit,         ZV_IN(input_chpgr3_cap_minimum),                    E::Number,              kBalElectricity},
  {"pp_cap_minimum",                        C::Edit,         ZV_IN(input_pp_cap_minimum),                        E::Number,              kBalElectricity},
  {"EH2",                                   C::Edit,         ZV_IN(input_eh2),                                   E::Number,              kBalElectricity},
  {"EH3",                                   C::Edit,         ZV_IN(input_eh3),                                   E::Number,              kBalElectricity},
  {"stabilisation_share_min",               C::Edit,         ZV_IN(input_stabilisation_share_min),               E::Number,              kBalElectricity},
  {"stabilisation_share_chp2",              C::Edit,         ZV_IN(input_stabilisation_share_chp2),              E::Number,              kBalElectricity},
  {"stabilisation_share_waste",             C::Edit,         ZV_IN(input_stabilisation_share_waste),             E::Number,              kBalElectricity},
  {"stabilisation_share_V2G",               C::Edit,         ZV_IN(input_stabilisation_share_V2G),               E::Number,              kBalElectricity},
  {"stabilisation_share_TransmissionLine",  C::Edit,         ZV_IN(input_stabilisation_share_TransmissionLine),  E::Number,              kBalElectricity},
  {"cap_pump_el",                           C::Edit,         ZV_IN(input_cap_pump_el),                           E::Number,              kBalElectricity},
  {"eff_pump_el",                           C::Edit,         ZV_IN(input_eff_pump_el),                           E::Number,              kBalElectricity},
  {"cap_turbine_el",                        C::Edit,         ZV_IN(input_cap_turbine_el),                        E::Number,              kBalElectricity},
  {"eff_turbine_el",                        C::Edit,         ZV_IN(input_eff_turbine_el),                        E::Number,              kBalElectricity},
  {"cap_pump_el2",                          C::Edit,         ZV_IN(input_cap_pump_el2),                          E::Number,              kBalElectricity},
  {"eff_pump_el2",                          C::Edit,         ZV_IN(input_eff_pump_el2),                          E::Number,              kBalElectricity},
  {"cap_turbine_el2",                       C::Edit,         ZV_IN(input_cap_turbine_el2),                       E::Number,              kBalElectricity},
  {"eff_turbine_el2",                       C::Edit,         ZV_IN(input_eff_turbine_el2),                       E::Number,              kBalElectricity},
  {"storage_pump_cap2",                     C::Edit,         ZV_IN(input_storage_pump_cap2),                     E::Number,              kBalElectricity},
  {"cap_rock_el",                           C::Edit,         ZV_IN(input_cap_rock_el),                           E::Number,              kBalElectricity},
  {"share_rock_store",                      C::Edit,         ZV_IN(share_rock_store),                            E::Number,              kBalElectricity},
  {"rock_steam_output_eff",                 C::Edit,         ZV_IN(input_rock_steam_output_eff),                 E::Number,              kBalElectricity},
  {"cap_rock_steam",                        C::Edit,         ZV_IN(input_cap_rock_steam),                        E::Number,              kBalElectricity},
  {"rock_store_cap",                        C::Edit,         ZV_IN(input_rock_store_cap),                        E::Number,              kBalElectricity},
  {"rock_store_loss",                       C::Edit,         ZV_IN(input_rock_store_loss),                       E::Number,              kBalElectricity},
  {"storage_pump_cap",                      C::Edit,         ZV_IN(input_storage_pump_cap),                      E::Number,              kBalElectricity},
  {"CAES_fuel_ratio",                       C::Edit,         ZV_IN(input_CAES_fuel_ratio),                       E::Number,              kBalElectricity},
  {"keol_reg",                              C::Edit,         ZV_IN(input_keol_reg),                              E::RegulationCode,      kBalElectricity},
  {"Button28",                              C::Button,       ZV_IN(Input_Button_PumpHydro),                      E::Text,                kBalElectricity},
  {"Max_price",                             C::Edit,         ZV_IN(CaesMaxPrice),                                E::NumberRead,          kBalElectricity},
  {"CAES_hour_period",                      C::Edit,         ZV_IN(CaesHourPeriod),                              E::NumberRead,          kBalElectricity},
  {"Ngas_price",                            C::Edit,         ZV_IN(CaesNgasPrice),                               E::NumberRead,          kBalElectricity},
  {"Label227",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Compressor variable operation costs ({}/MWh)"},
  {"Label373",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Natural Gas price ({}/MWh):"},
  {"Label374",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Turbine variable operation cost ({}/MWh)"},
  {"Label375",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Market average price ({}/MWh):"},
  {"Label376",                              C::Label,        ZV_NONE,                                            E::FixedCaption,        kBalElectricity, "Average period (hours)"},
  {"Label378",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Income electricity (M{})"},
  {"Label379",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Cost electricity (M{})"},
  {"Label380",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Cost compressor operation (M{})"},
  {"Label381",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Cost natural gas (M{})"},
  {"Label382",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Cost turbine operation (M{})"},
  {"Label383",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Net income (M{})"},
  {"Label384",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Value of storage diff (M{})"},
  {"Label385",                              C::Label,        ZV_NONE,                                            E::FixedCaption,        kBalElectricity, "Max storage (GWh)"},
  {"Label688",                              C::Label,        ZV_IN(MonetaryUnit),                                E::CurrencyCaption,     kBalElectricity, "Compressor taxes  ({}/MWh)"},
  // Balancing and Storage / Thermal
  {"storage_gr2_cap",                       C::Edit,         ZV_IN(input_storage_gr2_cap),                       E::Number,              kBalThermal},
  {"storage_gr3_cap",                       C::Edit,         ZV_IN(input_storage_gr3_cap),                       E::Number,              kBalThermal},
  {"hp_maxload",                            C::Edit,         ZV_IN(input_hp_maxload),                            E::Number,              kBalThermal},
  {"hp_maxload2",                           C::Edit,         ZV_IN(input_hp_maxload2),                           E::Number,              kBalThermal},
  {"ThermalStorageDays",                    C::Edit,         ZV_IN(ThermalStorageDays),                          E::Number,              kBalThermal},
  {"HH_HP_StorageMaxCapLimit",              C::Edit,         ZV_IN(input_HH_HP_StorageMaxCapLimit),              E::Number,              kBalThermal},
  {"HH_HP_StorageMinCapLimit",              C::Edit,         ZV_IN(input_HH_HP_StorageMinCapLimit),              E::Number,              kBalThermal},
  {"Button36",                              C::Button,       ZV_IN(Input_Button_IndvHPStorage),                  E::Text,                kBalThermal},
  {"Button51",                              C::Button,       ZV_IN(Input_ThermalStorageRegulationGr3),           E::TextShown,           kBalThermal},
  {"Button53",                              C::Button,       ZV_IN(Input_ThermalStorageRegulationGr2),           E::TextShown,           kBalThermal},
  {"Button54",                              C::Button,       ZV_IN(Input_IncludeEB2),                            E::TextShown,           kBalThermal},
  {"Button55",                              C::Button,       ZV_IN(Input_IncludeEB3),                            E::TextShown,           kBalThermal},
  // Balancing and Storage / Liquid and Gas Fuel
  {"GasNetStorage",                         C::Edit,         ZV_IN(Input_GasNetStorage),                         E::Number,              kBalLiquidAndGasFuel},
  {"OilNetStorage",                         C::Edit,         ZV_IN(Input_OilNetStorage),                         E::Number,              kBalLiquidAndGasFuel},
  {"MethanolNetStorage",                    C::Edit,         ZV_IN(Input_MethanolNetStorage),                    E::Number,              kBalLiquidAndGasFuel},
  // Simulation
  {"radio_market_optimisation",             C::RadioButton,  ZV_IN(Input_Button_Price),                          E::OptimisationStart,   kSimulation},
  {"radio_tech_regulation",                 C::RadioGroup,   ZV_IN(input_regulation),                            E::StrategyGroup,       kSimulation},
  {"radio_V2G_regulation",                  C::RadioGroup,   ZV_IN(Input_V2GRegulation),                         E::StrategyGroupShown,  kSimulation},
  {"radio_heatpump_regulation",             C::RadioGroup,   ZV_IN(Input_HeatPumpRegulation),                    E::StrategyGroupShown,  kSimulation},
  {"Radio_V2G_TechnicalRegulation",         C::RadioGroup,   ZV_IN(Input_V2G_TechnicalRegulation),               E::StrategyGroupShown,  kSimulation},
  {"Bal_pri",                               C::Edit,         ZV_IN(Input_V2G_Hydro_Priotization),                E::BalancingPriority,   kSimulation},
  {"Radio_transys",                         C::RadioGroup,   ZV_IN(Input_transys),                               E::StrategyGroupShown,  kSimulation},
  {"Radio_RESZeroOrNegativePrices",         C::RadioGroup,   ZV_IN(Input_RESZeroOrNegativePrices),               E::StrategyGroupShown,  kSimulation},
  {"Radio_rockbed",                         C::RadioGroup,   ZV_IN(input_rockbed_reg),                           E::StrategyGroupShown,  kSimulation},
  {"radio_tech_optimisation",               C::RadioButton,  ZV_IN(Input_Button_Price),                          E::OptimisationEnd,     kSimulation},
  // Output / Overview
  {"TS_input_1",                            C::Edit,         ZV_INA(TS_input, 1),                                E::Number,              kOutputOverview},
  {"TS_input_2",                            C::Edit,         ZV_INA(TS_input, 2),                                E::Number,              kOutputOverview},
  {"TS_input_3",                            C::Edit,         ZV_INA(TS_input, 3),                                E::Number,              kOutputOverview},
  {"TS_input_4",                            C::Edit,         ZV_INA(TS_input, 4),                                E::Number,              kOutputOverview},
  {"TS_input_5",                            C::Edit,         ZV_INA(TS_input, 5),                                E::Number,              kOutputOverview},
  {"TS_input_6",                            C::Edit,         ZV_INA(TS_input, 6),                                E::Number,              kOutputOverview},
  {"TS_input_7",                            C::Edit,         ZV_INA(TS_input, 7),                                E::Number,              kOutputOverview},
  {"TS_input_8",                            C::Edit,         ZV_INA(TS_input, 8),                                E::Number,              kOutputOverview},
  {"TS_input_9",                            C::Edit,         ZV_INA(TS_input, 9),                                E::Number,              kOutputOverview},
  {"TS_input_10",                           C::Edit,         ZV_INA(TS_input, 10),                               E::Number,              kOutputOverview},
  {"TS_input_11",                           C::Edit,         ZV_INA(TS_input, 11),                               E::Number,              kOutputOverview},
  // Output / TabScreen
  {"EditStartHour",                         C::Edit,         ZV_RUN(ReportStartHour),                            E::NumberRead,          kOutputTabScreen},
  {"EditEndHour",                           C::Edit,         ZV_RUN(ReportEndHour),                              E::NumberRead,          kOutputTabScreen},
  // Notes
  {"notes_model_area",                      C::Edit,         ZV_IN(notes_model_areaText),                        E::Text,                kNotes},
  {"notes_model_year",                      C::Edit,         ZV_IN(notes_model_yearText),                        E::Text,                kNotes},
  {"notes_developed_year",                  C::Edit,         ZV_IN(notes_developed_yearText),                    E::Text,                kNotes},
  {"general_notes",                         C::RichEdit,     ZV_IN(general_notesText),                           E::Notes,               kNotes},
  // Settings
  {"LabelEnergyUnit",                       C::Label,        ZV_IN(EnergyUnit),                                  E::TextShown,           kSettings},
  {"LabelDesalinationUnit",                 C::Label,        ZV_IN(WaterFlowUnit),                               E::TextShown,           kSettings},
  {"LabelWaterStorageUnit",                 C::Label,        ZV_IN(WaterVolumeUnit),                             E::TextShown,           kSettings},
  {"LabelMonetaryUnit",                     C::Label,        ZV_IN(MonetaryUnit),                                E::TextShown,           kSettings},
  // Delete
  {"StaticText15",                          C::Label,        ZV_IN(Input_V2GRegulation),                         E::NumberShown,         kDelete},
  {"StaticText32",                          C::Label,        ZV_IN(Input_HeatPumpRegulation),                    E::NumberShown,         kDelete},
  // Not shown: the caption keeps its "1", so every read gives a data set the market model 1.
  {"MarketModel",                           C::Label,        ZV_IN(input_marketmodel),                           E::NumberRead,          kDelete},
};
// clang-format on

static_assert(std::size(kRows) == 98);

}  // namespace

// This returns the whole table as a span in the order listed, page by page. kRows is a constexpr
// array with static storage in an unnamed namespace, so the span stays valid for the whole program
// run and this function is the only route to these rows from other files. Adding or removing a row
// means updating the static_assert of 98, or the build stops.
std::span<const BindingRow> BalancingSimulationBindingRows() {
  return kRows;
}

}  // namespace zv
