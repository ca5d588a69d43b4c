// The layout tables of the Supply sheets (without the liquid and gas fuel sheets).
#include "pages/LayoutLines.h"
#include "pages/LayoutTables.h"

namespace zv {

namespace {

using namespace layout;

// clang-format off
constexpr LayoutLine kHeatAndElectricity[] = {
  Group("District heating group 1"),
  RowT("Boiler thermal efficiency",         "Eff_dhp_th",                             "share"),
  Sum("District heating production (all groups)", "sum_dh_ann2", "UnitDistrictHeatingProduction"),
  Group("CHP plants and boilers in groups 2 and 3"),
  GridL("Label153",                         "Group 2|Group 3"),
  Cells("CHP electric capacity",            "cap_chp2_el cap_chp3_el",                "Label45"),
  Cells("CHP electric efficiency",          "eff_chp2_el eff_chp3_el"),
  Cells("CHP thermal efficiency",           "eff_chp2_th eff_chp3_th"),
  Cells("Thermal Capacity",                 "StaticText2 StaticText4",                "Label46"),
  Cells("Thermal capacity as entered",      "cap_chp2_thermal cap_chp3_thermal",      "UnitChpThermalCapacityEntered"),
  Cells("Boiler thermal capacity",          "cap_boiler2_th cap_boiler3_th",          "Label37"),
  Cells("Boiler thermal efficiency",        "eff_boiler2_th eff_boiler3_th"),
  CellsT("Fixed boiler share",              "FixedBoiler2 FixedBoiler3",              "%"),
  Switch("CHP thermal capacity",            "chp_thermal_cap_button"),
  Group("Power plant PP1 (CHP3 condensing mode)"),
  RowL("Label246",                          "cap_pp_el",                              "Label1166"),
  RowT("Electric efficiency",               "eff_pp_el",                              "share"),
  Group("Industrial CHP"),
  Grid("",                                  "Group 1|Group 2|Group 3|Total"),
  Cells("CHP heat production",              "cshp_th_gr1 cshp_th_gr2 cshp_th_gr3 sum_cshp_th",             "Label93"),
  Cells("Heat used on site",                "cshp_th_own_gr1 cshp_th_own_gr2 cshp_th_own_gr3 sum_cshp_own_th", "Label235"),
  CellsL("Label229",                        "cshp_th_net_gr1 cshp_th_net_gr2 cshp_th_net_gr3 sum_cshp_net_th", "Label51"),
  Cells("CHP electricity production",       "cshp_el_gr1 cshp_el_gr2 cshp_el_gr3 sum_cshp_el",             "Label367", "Button11", "Hour_file_cshp"),
  Sum("Industrial excess heat (all groups)", "sum_ind_surplus_heat",                  "Label337"),
  Sum("Geothermal heat (all groups)",       "sum_geo_th",                             "UnitGeothermalHeat"),
};

// Central plants, dammed hydro, nuclear, geothermal power and import/export, read top to bottom as
// groups of rows. Sum lines that pass only a control, such as the annual productions, carry no
// unit at all, while SumL and RowL lines take their caption from a label control instead of text.
// The two rows after the storage-content switch hold two controls each, a named field and a static
// text. Pick lines hold only a picker button and a file label, with no field. In the import/export
// grid the unit UnitWishImportExport is given once on the header, so its two Cells rows pass none.
constexpr LayoutLine kCentralPower[] = {
  Group("Power plant PP2"),
  Row("Electric capacity",                  "cap_pp2_el",                             "Label90"),
  RowT("Electric efficiency",               "eff_pp2_el",                             "share"),
  Sum("Annual production",                  "Label357"),
  SumL("Label172",                          "Label84",                                "Label240"),
  Sum("PP1 annual production",              "Label295"),
  Group("Dammed Hydro Power"),
  Row("Capacity",                           "Hydro_cap",                              "UnitHydroCapacity"),
  RowT("Efficiency",                        "Hydro_eff",                              "share"),
  RowL("Label234",                          "Hydro_watersupply",                      "Label691", "Button13", "Hour_file_Hydro_water"),
  Row("Storage",                            "Hydro_storage",                          "Label233"),
  Row("Pump capacity",                      "Hydro_pump_cap",                         "UnitHydroPumpCapacity"),
  RowT("Pump efficiency",                   "Hydro_pump_eff",                         "share"),
  Switch("Storage content at year begin and end", "HydroPowerContentButton"),
  RowL("Label998",                          "HydroPowerStorageYearBegin StaticText35", "Label1008"),
  RowL("Label1000",                         "HydroPowerStorageYearEnd StaticText36",  "Label1030"),
  SumL("Label241",                          "StaticText8",                            "UnitHydroProduction"),
  Sum("Storage difference:",                "StaticText9",                            "UnitHydroStorageDifference"),
  Group("Nuclear"),
  Row("Capacity",                           "Nuclear_cap",                            "UnitNuclearCapacity"),
  RowT("Efficiency",                        "Nuclear_eff",                            "share"),
  RowT("Correction factor",                 "Nuclear_factor",                         "multiplier"),
  RowT("Minimum part load",                 "Nuclear_partload",                       "share"),
  Pick("Distribution",                      "Button14",                               "hour_file_nuclear"),
  Sum("Nuclear production",                 "StaticText11",                           "UnitNuclearProduction"),
  Group("Geothermal power"),
  Row("Capacity",                           "GeoPower_cap",                           "UnitGeothermalCapacity"),
  RowT("Efficiency",                        "GeoPower_eff",                           "share"),
  RowT("Correction factor",                 "GeoPower_factor",                        "multiplier"),
  Pick("Distribution",                      "Button38",                               "hour_file_GeoPower"),
  Sum("Geothermal production",              "StaticText29",                           "UnitGeothermalProduction"),
  Group("Import and export"),
  Row("Maximum import/export capacity",     "max_imp_exp",                            "Label65"),
  Pick("Import/export wish distribution",   "Button56",                               "Hour_file_WishImportExport"),
  Grid("",                                  "Export|Import",                          "UnitWishImportExport"),
  Cells("Annual External Wish",             "Sum_WishExport Sum_WishImport"),
  Cells("Potential given transmission line", "Sum_WishExportPotential Sum_WishImportPotential"),
};

// Variable renewable sources in a seven-column grid: every Cells line lists seven space-separated
// tokens, one per column caption split at '|', and '-' holds the place of a column with no
// control. The Unit row puts unit labels only under Capacity, Production and Corrected production.
// Each RES line passes {} as its unit so that its picker button and file label reach the picker
// and file parameters, which Cells takes after the unit; RES2, for example, pairs Button7 with
// Hour_file_wind. The CSP rows below are plain rows with one control each, using fixed unit text
// where the unit settings do not apply.
constexpr LayoutLine kVariableRenewable[] = {
  Group("Variable renewable electricity"),
  Grid("Source",                            "Type|Capacity|Stabilisation share|Correction factor|Production|Corrected production|Capacity factor"),
  Cells("Unit",                             "- Label4 - - Label32 Label1168 -"),
  Cells("RES1",                             "ComboBoxRES1 RES1_capacity RES1_stab_share RES1_factor Prod_RES1 Prod_RES1_cor CapFac1", {}, "Button9",  "Hour_file_wave"),
  Cells("RES2",                             "ComboBoxRES2 RES2_capacity RES2_stab_share RES2_factor Prod_RES2 Prod_RES2_cor CapFac2", {}, "Button7",  "Hour_file_wind"),
  Cells("RES3",                             "ComboBoxRES3 RES3_capacity RES3_stab_share RES3_factor Prod_RES3 Prod_RES3_cor CapFac3", {}, "Button12", "Hour_file_pv"),
  Cells("RES4",                             "ComboBoxRES4 RES4_capacity RES4_stab_share RES4_factor Prod_RES4 Prod_RES4_cor CapFac4", {}, "Button10", "Hour_file_RES4"),
  Cells("RES5",                             "ComboBoxRES5 RES5_capacity RES5_stab_share RES5_factor Prod_RES5 Prod_RES5_cor CapFac5", {}, "Button23", "Hour_file_RES5"),
  Cells("RES6",                             "ComboBoxRES6 RES6_capacity RES6_stab_share RES6_factor Prod_RES6 Prod_RES6_cor CapFac6", {}, "Button46", "Hour_file_RES6"),
  Cells("RES7",                             "ComboBoxRES7 RES7_capacity RES7_stab_share RES7_factor Prod_RES7 Prod_RES7_cor CapFac7", {}, "Button48", "Hour_file_RES7"),
  Group("Concentrated solar power (CSP)"),
  Row("Annual solar input",                 "CSP_solar_input",                        "Label1180", "Button49", "Hour_file_CSP"),
  Row("Storage capacity",                   "CSP_storage_cap",                        "Label1171"),
  // The loss of the store's content in each hour (0 to 100).
  RowT("Storage efficiency",                "CSP_storage_eff",                        "% loss per hour"),
  Row("Power capacity",                     "CSP_power_cap",                          "Label1176"),
  RowT("Power efficiency",                  "CSP_power_eff",                          "share"),
  RowT("Stabilisation share",               "CSP_stab_share",                         "share"),
  Sum("CSP production",                     "Prod_CSP",                               "Label1183"),
  Sum("Storage loss",                       "StorageLoss_CSP",                        "UnitCspStorageLoss"),
};

// The solar grid uses GridH: its third argument, '- - Label664 Label670 -', names one entry per
// column, so the Share and Loss columns are headed by label controls and the other three by their
// caption text. The Unit row places unit labels under input, storage and production, and the Total
// row fills only the Production column. The heat pump and excess heat grids have two and three
// group columns. The excess heat line, captioned by Label352, and the geothermal line each carry
// their own picker button and file label after the unit.
constexpr LayoutLine kHeatOnly[] = {
  Group("Solar thermal"),
  GridH("District heating",                 "Solar thermal input|Storage capacity|Share|Loss (% of storage content)|Production", "- - Label664 Label670 -"),
  Cells("Unit",                             "Label92 Label663 - - Label94"),
  Cells("Group 1",                          "Solar_ann_gr1 Solar_storage_gr1 Solar_share_gr1 Solar_loss_gr1 Solar_result_gr1"),
  Cells("Group 2",                          "Solar_ann_gr2 Solar_storage_gr2 Solar_share_gr2 Solar_loss_gr2 Solar_result_gr2"),
  Cells("Group 3",                          "Solar_ann_gr3 Solar_storage_gr3 Solar_share_gr3 Solar_loss_gr3 Solar_result_gr3"),
  Cells("Total",                            "- - - - sum_solar"),
  Pick("Solar thermal distribution",        "Button8",                                "Hour_file_solar"),
  Switch("Use the solar storage for excess heat", "ButtonExcessHeatToSolarStorage"),
  Sum("Solar heat through the group 1 storage", "Solarstorage_result_gr1",            "Label366"),
  Group("Compression heat pumps"),
  Grid("",                                  "Group 2|Group 3"),
  Cells("Electric capacity",                "cap_hp2_el cap_hp3_el",                  "Label354"),
  Cells("COP",                              "eff_hp2_cop eff_hp3_cop"),
  Cells("Thermal Capacity",                 "StaticText3 StaticText5",                "Label355"),
  Group("Industrial excess heat and geothermal heat"),
  Grid("",                                  "Group 1|Group 2|Group 3"),
  CellsL("Label352",                        "ind_surplus_heat1 ind_surplus_heat2 ind_surplus_heat3", "Label364", "Button_Hour_file_ind_surplus_heat", "Hour_file_ind_surplus_heat"),
  Cells("Geothermal heat",                  "geo_th_gr1 geo_th_gr2 geo_th_gr3",       "Label365", "Button_Hour_file_geo", "Hour_file_geo"),
};

// Fuel shares of each plant: one grid of five fuel columns whose single unit, Label138, is given
// on the header and covers every cell, so no Cells line passes a unit. Seven plant rows follow,
// each naming five controls in column order from Coal to Electrofuels. The last row holds the
// fixed-or-variable buttons of the first four fuels and '-' under Electrofuels, which keeps its
// token count at five to match the columns.
constexpr LayoutLine kFuelDistribution[] = {
  Group("Fuel distribution of the plants"),
  Grid("Plant",                             "Coal|Oil|Natural gas|Biomass|Electrofuels", "Label138"),
  Cells("Boilers group 1 (DHP)",            "DHP_Coal DHP_Oil DHP_Ngas DHP_Biomass DHP_Electrofuels"),
  Cells("CHP group 2",                      "CHP2_Coal CHP2_Oil CHP2_Ngas CHP2_Biomass CHP2_Electrofuels"),
  Cells("CHP group 3",                      "CHP3_Coal CHP3_Oil CHP3_Ngas CHP3_Biomass CHP3_Electrofuels"),
  Cells("Boilers group 2",                  "Boiler2_Coal Boiler2_Oil Boiler2_Ngas Boiler2_Biomass Boiler2_Electrofuels"),
  Cells("Boilers group 3",                  "Boiler3_Coal Boiler3_Oil Boiler3_Ngas Boiler3_Biomass Boiler3_Electrofuels"),
  Cells("Power plant PP1",                  "PP_Coal PP_Oil PP_Ngas PP_Biomass PP_Electrofuels"),
  Cells("Power plant PP2",                  "PP2_coal PP2_oil PP2_Ngas PP2_Biomass PP2_Electrofuels"),
  Cells("Fixed or variable",                "Button_Coal Button_Oil Button_Ngas Button_Biomass -"),
};

// Waste incineration in a four-column grid, groups 1 to 3 and Total. Amount rows name a total
// control in the fourth place and a unit label; the efficiency rows and the value-of-output row
// put '-' in Total and, except for the value row, pass no unit. Only the waste input row carries a
// picker, Button5, with the file label Hour_file_waste. The second grid covers groups 2 and 3
// only, so its lines list two controls each. Steam storage loss uses the fixed unit text '%'
// through CellsT instead of a unit label.
constexpr LayoutLine kWaste[] = {
  Group("Waste incineration"),
  Grid("",                                  "Group 1|Group 2|Group 3|Total"),
  Cells("Waste input",                      "Waste1_Waste Waste2_Waste Waste3_Waste Sum_Waste",                               "Label516", "Button5", "Hour_file_waste"),
  Cells("Thermal efficiency",               "Waste1_eff_th Waste2_eff_th Waste3_eff_th -"),
  Cells("District heating",                 "Waste1_DH_prod Waste2_DH_prod Waste3_DH_prod Sum_Waste_DH_prod",                   "Label538"),
  Cells("Electric efficiency",              "Waste1_eff_el Waste2_eff_el Waste3_eff_el -"),
  Cells("Electricity",                      "Waste1_el_prod Waste2_el_prod Waste3_el_prod Sum_Waste_el_prod",                   "Label601"),
  Cells("Biofuel for transport efficiency", "Waste1_eff_biofueltrans Waste2_eff_biofueltrans Waste3_eff_biofueltrans -"),
  Cells("Biofuel for transport",            "Waste1_biofueltrans_prod Waste2_biofueltrans_prod Waste3_biofueltrans_prod Sum_Waste_Biofueltrans_prod", "Label603"),
  Cells("Biofuel for CHP efficiency",       "Waste1_eff_biofuelCHP Waste2_eff_biofuelCHP Waste3_eff_biofuelCHP -"),
  Cells("Biofuel for CHP",                  "Waste1_biofuelCHP_prod Waste2_biofuelCHP_prod Waste3_biofuelCHP_prod Sum_Waste_biofuelCHP_prod", "Label605"),
  Cells("Various output efficiency",        "Waste1_eff_Various Waste2_eff_Various Waste3_eff_Various -"),
  Cells("Various output",                   "Waste1_Various_prod Waste2_Various_prod Waste3_Various_prod Sum_Waste_Various_prod", "Label541"),
  Cells("Value of various output",          "Waste1_price_Various Waste2_price_Various Waste3_price_Various -",                "Label552"),
  CellsL("Label1123",                       "Waste1_cost_Various Waste2_cost_Various Waste3_cost_Various Sum_Waste_Various_cost", "Label551"),
  Switch("Waste fuel",                      "ButtonWaste"),
  Group("Geothermal absorption heat pumps and steam storage"),
  Grid("",                                  "Group 2|Group 3"),
  Cells("Geothermal heat efficiency",       "Waste2_eff_th_geo Waste3_eff_th_geo"),
  Cells("Geothermal heat",                  "Waste2_DH_prod_geo Waste3_DH_prod_geo",                  "Label544"),
  Cells("Geothermal electricity efficiency", "Waste2_eff_el_geo Waste3_eff_el_geo"),
  Cells("Geothermal electricity",           "Waste2_el_prod_geo Waste3_el_prod_geo",                  "Label547"),
  Cells("Steam efficiency",                 "Waste2_eff_steam Waste3_eff_steam"),
  Cells("Steam",                            "Waste2_steam_prod Waste3_steam_prod",                    "Label550"),
  Cells("Heat pump COP on steam",           "Waste2_cop_GeoHP_steam Waste3_cop_GeoHP_steam"),
  Cells("Heat pump capacity",               "Waste2_cap_GeoHP Waste3_cap_GeoHP",                      "Label607"),
  Cells("Steam storage capacity",           "Waste2_cap_steamstorage Waste3_cap_steamstorage",        "Label610"),
  CellsT("Steam storage loss",              "Waste2_loss_steamstorage Waste3_loss_steamstorage",      "%"),
  Cells("Heat pump COP on stored steam",    "Waste2_cop_GeoHP_steamstorage Waste3_cop_GeoHP_steamstorage"),
};

// CO2 of fuels and carbon capture. GridT gives the one-column grid the fixed unit text kg/GJ,
// which no unit setting changes, so the five fuel rows pass a single control each and no unit. The
// regulation-strategy switch lists three controls, a button followed by a number and a caption
// control. The CCS Sum lines each pair one control with a unit label, and the last group holds a
// single summary line.
constexpr LayoutLine kCO2[] = {
  Group("CO2 content of fuels"),
  GridT("Fuel",                             "CO2 content",                            "kg/GJ"),
  Cells("Coal",                             "CO2_Coal"),
  Cells("Oil",                              "CO2_Oil"),
  Cells("Natural gas",                      "CO2_Ngas"),
  Cells("LPG",                              "CO2_LPG"),
  Cells("Waste",                            "CO2_Waste"),
  Group("Carbon capture and storage (CCS)"),
  Row("CO2 captured",                       "CO2_CCS",                                "Label989"),
  Row("Electricity per unit of CO2 captured", "CCS_El_PerUnit", "UnitCcsElectricityPerCo2"),
  Row("CCS capacity",                       "CCS_Capacity",                           "Label741"),
  Switch("Regulation strategy",             "Button4 CCS_regulation_number CCS_regulation_caption"),
  Sum("Electricity for CCS",                "CCS_Eldemand",                           "Label627"),
  Sum("Minimum capacity",                   "CCS_Capaity_Min",                        "Label803"),
  Sum("CO2 flow",                           "CCS_Capaity_CO2",                        "Label747"),
  Group("CO2 for electrofuels"),
  Sum("CO2 captured for electrofuels :",    "Label1260",                              "Label1259"),
};

// Maps each sheet's path, page and sheet name joined by '/', to its table; the entries come back
// in this order. The tables are constexpr arrays at namespace scope with static storage, so
// references to them stay valid for the whole run. Being in the unnamed namespace, kSheets and the
// tables have internal linkage, which lets LayoutResults.cpp define its own kSheets without a
// clash.
constexpr SheetLayout kSheets[] = {
  {"Supply/Heat and Electricity",           kHeatAndElectricity},
  {"Supply/Central Power Production",       kCentralPower},
  {"Supply/Variable Renewable Electricity", kVariableRenewable},
  {"Supply/Heat Only",                      kHeatOnly},
  {"Supply/Fuel Distribution",              kFuelDistribution},
  {"Supply/Waste",                          kWaste},
  {"Supply/CO2",                            kCO2},
};
// clang-format on

}  // namespace

// Returns a span over the seven entries of kSheets. The array converts to std::span directly, and
// the span views the static array rather than copying it, so callers may keep it and read it at
// any time.
std::span<const SheetLayout> SupplyLayouts() {
  return kSheets;
}

}  // namespace zv
