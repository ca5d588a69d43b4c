// The 57 report switches of the Output page's sheet "TabScreen": index, button, row label, click handler
// and the set "Change all" and "Swap" act on. The one table drives the switches (src/report) and the
// sheet's layout lines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace zv {

// What a report switch belongs to: a section of the report (the yearly, monthly and hourly sections
// and the annual-costs page, which "Change all" leaves alone) or a column group, which "Change all"
// switches; "Swap" switches the electricity, heat and market groups.
enum class FlagSet : std::uint8_t { Section, Electricity, Heat, Market, Other };

// One switch per row. Each text field views a string literal, which lives for the whole program,
// so a row owns nothing and can be copied or passed by value freely. Index, Button and Handler
// name the same switch three ways, and this table is what ties them together, so a switch is
// added, moved or regrouped by editing its one row.
struct ReportFlagRow {
  // Across the table, Index runs from 0 to 56 in row order, so row i holds Index i. That holds
  // only while rows stay sorted and without gaps; once it stops holding, a row must be found by
  // its Index rather than by its position.
  int Index;                 // into ReportColumnFlags
  std::string_view Button;   // the Yes/No button on the sheet "TabScreen"
  // Only shown beside the button: nothing in this header compares or looks up by it, so rewording
  // it leaves Index, Button and Handler untouched.
  std::string_view Label;    // the row's label beside it
  // The handler is held as its name, not as a function pointer, so nothing in this table checks
  // that a function of that name exists.
  std::string_view Handler;  // the button's click handler
  FlagSet Set;
};

// clang-format off
namespace report_flag_sets {
// Single-letter aliases of the five sets, so that the table's last column stays narrow. They live
// in their own namespace, and only kReportFlagRows is brought out into zv, so the aliases do not
// reach code that includes this header.
constexpr FlagSet S = FlagSet::Section;
constexpr FlagSet E = FlagSet::Electricity;
constexpr FlagSet H = FlagSet::Heat;
constexpr FlagSet M = FlagSet::Market;
constexpr FlagSet O = FlagSet::Other;

// Per set, the table holds 4 Section rows (indices 0, 1, 2 and 13), 25 Electricity, 20 Heat, 5
// Market (48 and 51 to 54) and 3 Other (14, 55 and 56), 57 in all. Being inline constexpr, this is
// one array shared by every file that includes the header, not a copy in each, and its length is
// fixed at compile time. Moving a row to another set changes what ReportFlagCount returns for both
// sets.
inline constexpr ReportFlagRow kReportFlagRows[] = {
  {0,  "Buttonyear",               "Show total yearly values:",                       "ButtonyearClick",               S},
  {1,  "Buttonmonth",              "Show monthly values:",                            "ButtonmonthClick",              S},
  {2,  "Buttonhour",               "Show hour values:",                               "ButtonhourClick",               S},
  {3,  "Button_Eldemand",          "Electrcity Demand",                               "Button_EldemandClick",          E},
  {4,  "Button_AddExport",         "Fixed Export/Import",                             "Button_AddExportClick",         E},
  {5,  "Button_dh",                "District Heating",                                "Button_dhClick",                H},
  {6,  "Button_wind",              "RES (electricity)",                               "Button_windClick",              E},
  {7,  "Button_pv",                "Hydro Power",                                     "Button_pvClick",                E},
  {8,  "Button_solar",             "Solar Thermal",                                   "Button_solarClick",             H},
  {9,  "Button_cshp_heat",         "CSHP Heat Prod.",                                 "Button_cshp_heatClick",         H},
  {10, "Button_dhp",               "DHP Heat Prod.",                                  "Button_dhpClick",               H},
  {11, "Button_individual_heat",   "Individual Heat",                                 "k",                             H},
  {12, "Button_individual_el",     "Individual electricity",                          "Button_individual_elClick",     E},
  {13, "Button_AnnualCosts",       "Show Annual Costs",                               "Button_AnnualCostsClick",       S},
  {14, "Button_GasGrid",           "Gas grid demand and balance",                     "Button_GasGridClick",           O},
  {15, "Button_chp2_heat",         "CHP2 Heatprod.",                                  "Button_chp2_heatClick",         H},
  {16, "Button_hp2_heat",          "HP2 Heatprod.",                                   "Button_hp2_heatClick",          H},
  {17, "Button_boiler2_heat",      "Boiler2",                                         "Button_boiler2_heatClick",      H},
  {18, "Button_storage2",          "Storage2",                                        "Button_storage2Click",          H},
  {19, "Button_balance2",          "Heatbalance gr. 2",                               "Button_balance2Click",          H},
  {20, "Button_chp3_heat",         "CHP3 Heatproduction",                             "Button_chp3_heatClick",         H},
  {21, "Button_hp3_heat",          "HP3 Heatproduction",                              "Button_hp3_heatClick",          H},
  {22, "Button_boiler3_heat",      "Boiler3",                                         "Button_boiler3_heatClick",      H},
  {23, "Button_storage3",          "Storage3",                                        "Button_storage3Click",          H},
  {24, "Button_balance3",          "Heatbalance gr. 3",                               "Button_balance3Click",          H},
  {25, "Button_flexible",          "Flexible Elec. demand",                           "Button_flexibleClick",          E},
  {26, "Button_hp_el",             "HP Elec. consumption",                            "Button_hp_elClick",             E},
  {27, "Button_cshp_el",           "CSHP Elec. production",                           "Button_cshp_elClick",           E},
  {28, "Button_chp_el",            "CHP Elec. production",                            "Button_chp_elClick",            E},
  {29, "Button_pp",                "PP Elec. production",                             "Button_ppClick",                E},
  {30, "Button_EP2_heat",          "EH2 Heatproduction",                              "Button_EP2_heatClick",          H},
  {31, "Button_EP3_heat",          "EH3 Heatproduction",                              "Button_EP3_heatClick",          H},
  {32, "Button_pump",              "Pump consumption",                                "Button_pumpClick",              E},
  {33, "Button_turbine",           "Turbine production",                              "Button_turbineClick",           E},
  {34, "Button_pumpstorage",       "Pump storage",                                    "Button_pumpstorageClick",       E},
  {35, "Button_elt2_heat",         "ELT2 Heatproduction",                             "Button_ELT2_heatClick",         H},
  {36, "Button_elt3_heat",         "ELT3 Heatproduction",                             "Button_ELT3_heatClick",         H},
  {37, "Button_elt2_el",           "Electrolyser gr2",                                "Button_elt2_elClick",           E},
  {38, "Button_elt3_el",           "Electrolyser gr3",                                "Button_elt3_elClick",           E},
  {39, "Button_V2G",               "EV and V2G (transport)",                          "Button_V2GClick",               E},
  {40, "Button_individual_H2",     "Individual H2",                                   "Button_individual_H2Click",     E},
  {41, "Button_transport_H2",      "Transport H2",                                    "Button_transport_H2Click",      E},
  {42, "Button_nuclear",           "Nuclear",                                         "Button_nuclearClick",           E},
  {43, "Button_stabilisation",     "Stabilisation Load %",                            "Button_stabilisationClick",     E},
  {44, "Button_import",            "Import",                                          "Button_importClick",            E},
  {45, "Button_export",            "Export",                                          "Button_exportClick",            E},
  {46, "Button_keol",              "CEEP (Critical Electricity Excess Production)",   "Button_keolClick",              E},
  {47, "Button_eeol",              "EEEP (Exportable Electricity Excess Production)", "Button_eeolClick",              E},
  {48, "Button_nordpool",          "Nordpool price",                                  "Button_nordpoolClick",          M},
  {49, "Button_eldemand_cooling",  "Eldemand for cooling",                            "Button_eldemand_coolingClick",  E},
  {50, "Button_geothermal",        "Geothermal Heat production",                      "Button_geothermalClick",        H},
  {51, "Button_market_price",      "Market prices",                                   "Button_market_priceClick",      M},
  {52, "Button_import_payment",    "Import paymant",                                  "Button_import_paymentClick",    M},
  {53, "Button_export_payment",    "Export payment",                                  "Button_export_paymentClick",    M},
  {54, "Button_Addexport_payment", "AddExport payment",                               "Button_Addexport_paymentClick", M},
  {55, "Button_Desalination",      "Desalination",                                    "Button_DesalinationClick",      O},
  {56, "Button_Cooling",           "District Cooling",                                "Button_CoolingClick",           O},
};
}  // namespace report_flag_sets
// clang-format on

using report_flag_sets::kReportFlagRows;

// The number of switches in a set.
constexpr std::size_t ReportFlagCount(FlagSet set) {
  // Counts by a linear pass over all 57 rows. count_if returns a signed difference type, hence the
  // cast to size_t. Being constexpr, the call can be evaluated at compile time, for instance as an
  // array bound. ReportFlagCount(FlagSet::Market) is 5, from rows 48 and 51 to 54, and
  // ReportFlagCount(FlagSet::Other) is 3. Called at run time, it makes all 57 comparisons on every
  // call.
  return static_cast<std::size_t>(std::count_if(std::begin(kReportFlagRows), std::end(kReportFlagRows),
                                                [set](const ReportFlagRow& row) { return row.Set == set; }));
}

}  // namespace zv
