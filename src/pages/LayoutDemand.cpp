// The layout tables of the Home page and the Demand sheets.
#include "pages/LayoutLines.h"
#include "pages/LayoutTables.h"

namespace zv {

namespace {

using namespace layout;

// clang-format off
constexpr LayoutLine kHome[] = {
  Group("Energy system analysis"),
  Wide("HomeBanner"),
  Row("Data set", "HomeDataSetName"),
};

// Row lines with five arguments add, after the Label name, a fourth name (Hour_El_Demand,
// Hour_add_el or Button3) and an Hour_file name; the three-argument rows have neither. SumL takes
// a name such as "Label38" where Sum takes caption text. The flexible grid header "Annual
// demand||Maximum effect|" splits into four columns, the second and fourth empty, and each Cells
// line fills all four. For example, One day gives Flexible_day_Twh, Label100, flexible_day_max and
// Label73, with a Label name under each empty header.
constexpr LayoutLine kElectricity[] = {
  Group("Electricity demand"),
  Row("Annual electricity demand",          "El_demand_TWh",                "Label20", "Hour_El_Demand", "Hour_file_el"),
  Row("Electric heating (included above)",  "El_demand_elec_heating_share", "Label95"),
  Row("Electric cooling (included above)",  "El_demand_cooling_share",      "Label96"),
  Row("Additional electricity demand",      "Add_el_TWh",                   "Label98", "Hour_add_el",    "Hour_file_add_el"),
  Row("Fixed import/export",                "AddExport_TWh",                "Label99", "Button3",        "Hour_file_AddExport"),
  Sum("Electric heating",                   "Demand_elec_heating2",         "Label406"),
  Sum("Individual heat pumps",              "Demand_el_hp",                 "Label407"),
  Sum("Electric cooling",                   "Demand_elec_cooling2",         "Label1005"),
  Sum("Elec. for Biomass Conversion",       "StaticText30",                 "Label372"),
  Sum("Elec. for Transportation",           "StaticText33",                 "Label1267"),
  Sum("Demand excl. electric heating and cooling", "Sum_eldemand_exclEB",   "Label933"),
  SumL("Label38",                           "sum_eldemand",                 "Label313"),
  Group("Flexible demand"),
  Grid("Flexible within",                   "Annual demand||Maximum effect|"),
  Cells("One day",                          "Flexible_day_Twh Label100 flexible_day_max Label73"),
  Cells("One week",                         "Flexible_week_twh Label144 Flexible_week_max Label74"),
  Cells("Four weeks",                       "Flexible_4weeks_twh Label740 flexible_4weeks_max Label75"),
};

// The district heating grid has four columns, and its Total line puts '-' in the first two, so it
// fills only production and demand. In the six-column individual heating grid, boilers leave
// Electric efficiency and Electricity empty, the micro CHP lines leave Fuel input empty, and the
// heat pump puts its COP field in the Thermal efficiency column. In the solar grid, GridH gives
// one name per column, and the Unit line fills exactly the columns where that list has '-':
// columns one and three, against two, four and five. Boilers leave the capacity limit column as
// '-'.
constexpr LayoutLine kHeating[] = {
  Group("District heating"),
  Grid("District heating",                  "Annual production|Network losses (share)|Production|Demand after losses", "Label401"),
  Cells("Group 1",                          "dh_ann_gr1 dh_ann_loss_gr1 sum_dh_prod_gr1 sum_dh_demand_gr1"),
  Cells("Group 2",                          "dh_ann_gr2 dh_ann_loss_gr2 sum_dh_prod_gr2 sum_dh_demand_gr2"),
  Cells("Group 3",                          "dh_ann_gr3 dh_ann_loss_gr3 sum_dh_prod_gr3 sum_dh_demand_gr3"),
  Cells("Total",                            "- - sum_dh_ann sum_dh_demand"),
  Pick("District heating distribution",     "Button1",  "Hour_file_dh"),
  Sum("Total heat demand (individual and district heating)", "sum_all_heat_demand", "UnitTotalHeatDemand"),
  Group("Individual heating"),
  Grid("Technology",                        "Fuel input|Thermal efficiency|Electric efficiency|Heat demand|Fuel consumption|Electricity", "UnitIndividualHeating"),
  Cells("Coal boiler",                      "households_coal HH_coalboiler_eff - HH_coalboiler_heat HH_coalboiler_fuel -"),
  Cells("Oil boiler",                       "Households_Oil HH_oilboiler_eff - HH_oilboiler_heat HH_oilboiler_fuel -"),
  Cells("Natural gas boiler",               "Households_Ngas HH_Ngasboiler_eff - HH_Ngasboiler_heat HH_Ngasboiler_fuel -"),
  Cells("Biomass boiler",                   "Households_Biomass HH_Bioboiler_eff - HH_Bioboiler_heat HH_Bioboiler_fuel -"),
  Cells("Hydrogen micro CHP",               "- HH_H2CHP_eff_th HH_H2CHP_eff_el HH_H2CHP_heat HH_H2CHP_fuel HH_H2CHP_el"),
  Cells("Natural gas micro CHP",            "- HH_NgasCHP_eff_th HH_NgasCHP_eff_el HH_NgasCHP_heat HH_NgasCHP_fuel HH_NgasCHP_el"),
  Cells("Biomass micro CHP",                "- HH_bioCHP_eff_th HH_BioCHP_eff_el HH_BioCHP_heat HH_BioCHP_Fuel HH_BioCHP_el"),
  Cells("Heat pump (COP)",                  "- HH_HP_COP - HH_HP_heat - HH_HP_el"),
  Cells("Electric heating",                 "- - - HH_EB_heat - HH_EB_el"),
  Cells("Total",                            "- - - HH_total_heat HH_total_fuel HH_total_el"),
  Pick("Heat demand distribution",          "Button21", "Hour_file_individual"),
  RowT("Heat demand per household",         "Heatdemand_PerHouse",                  "kWh/year"),
  Sum("Indv. heated households:",           "sumbuildings"),
  Group("Individual solar thermal, heat storage and capacity limits"),
  GridH("Technology",                       "Solar thermal input|Solar share|Solar production|Heat storage (days)|Capacity limit (share of peak)", "- Label71 - Label308 Label310"),
  Cells("Unit",                             "UnitIndividualSolarInput - UnitIndividualSolarProduction - -"),
  Cells("Coal boiler",                      "HH_coalboiler_Solar HH_coalboiler_SolarShare HH_coalboiler_Solar_output HH_coalboiler_Storage -"),
  Cells("Oil boiler",                       "HH_oilboiler_Solar HH_oilboiler_SolarShare HH_oilboiler_Solar_output HH_oilboiler_Storage -"),
  Cells("Natural gas boiler",               "HH_Ngasboiler_Solar HH_Ngasboiler_SolarShare HH_Ngasboiler_Solar_output HH_Ngasboiler_Storage -"),
  Cells("Biomass boiler",                   "HH_Bioboiler_Solar HH_Bioboiler_SolarShare HH_Bioboiler_Solar_output HH_Bioboiler_Storage -"),
  Cells("Hydrogen micro CHP",               "HH_H2CHP_Solar HH_H2CHP_SolarShare HH_H2CHP_solar_output HH_H2CHP_Storage HH_H2CHP_CapLimit"),
  Cells("Natural gas micro CHP",            "HH_NgasCHP_Solar HH_NgasCHP_SolarShare HH_NgasCHP_solar_output HH_NgasCHP_storage HH_NgasCHP_CapLimit"),
  Cells("Biomass micro CHP",                "HH_BioCHP_Solar HH_BioCHP_SolarShare HH_BioCHP_solar_output HH_BioCHP_storage HH_BioCHP_CapLimit"),
  Cells("Heat pump",                        "HH_HP_Solar HH_HP_SolarShare HH_HP_solar_output HH_HP_Storage HH_HP_CapLimit"),
  Cells("Electric heating",                 "HH_EB_Solar HH_EB_SolarShare HH_EB_solar_output HH_EB_Storage HH_EB_CapLimit"),
  Cells("Total",                            "- - HH_Total_solar - -"),
  Pick("Solar thermal distribution",        "Button22", "Hour_file_individual_solar"),
};

// The two grids here keep five and two tokens per line. The Electricity line has no network loss,
// so its third token is '-', and the Total line fills only Cooling demand, Net demand and Energy
// for cooling. Two Pick lines follow the cooling grid, each with its own second name and Hour_file
// name. Chart4 and Chart5 are Wide lines, each holding a single name and no caption.
constexpr LayoutLine kCooling[] = {
  Group("Cooling demand"),
  Grid("Cooling by",                        "Cooling demand|Efficiency|Network loss (share)|Net demand|Energy for cooling", "Label400"),
  Cells("Electricity",                      "Cooling_el_demand Cooling_el_eff - NetCoolingdemand_el Coolingdemand_el"),
  Cells("District heating group 1",         "Cooling_DHgr1_demand Cooling_DHgr1_eff Cooling_gr1_network_loss Cooling_gr1_NetDemand Cooling_DHgr1_HeatDemand"),
  Cells("District heating group 2",         "Cooling_DHgr2_demand Cooling_DHgr2_eff Cooling_gr2_network_loss Cooling_gr2_NetDemand Cooling_DHgr2_HeatDemand"),
  Cells("District heating group 3",         "Cooling_DHgr3_demand Cooling_DHgr3_eff Cooling_gr3_network_loss Cooling_gr3_NetDemand Cooling_DHgr3_HeatDemand"),
  Cells("Heat pumps/chillers",              "Cooling_Chillers_demand CoolingChillers_eff Cooling_chiller_network_loss Cooling_Chiller_NetDemand CoolingChillers_el_demand"),
  Cells("Total",                            "CoolingDemand_Sum - - Cooling_sum_NetDemand Cooling_Sum_Heatdemand"),
  Pick("Cooling demand distribution",       "ButtonCoolingDemand",  "hour_file_cooling"),
  Pick("Network loss distribution",         "ButtonCoolingNetLoss", "hour_file_cooling_netloss"),
  Sum("Electricity demand for cooling",     "Cooling_sum_eldemand",                 "UnitCoolingElectricity"),
  Group("Natural cooling"),
  Grid("Natural cooling to",                "Input|Output",                         "UnitNaturalCooling"),
  Cells("District heating group 1",         "NaturalCooling_DHgr1_Input NaturalCooling_DHgr1_Output"),
  Cells("District heating group 2",         "NaturalCooling_DHgr2_Input NaturalCooling_DHgr2_Output"),
  Cells("District heating group 3",         "NaturalCooling_DHgr3_Input NaturalCooling_DHgr3_Output"),
  Cells("Heat pumps/chillers",              "NaturalCooling_Chillers_Input NaturalCooling_Chillers_Output"),
  Cells("Total",                            "NaturalCooling_Sum_Input NaturalCooling_Sum_Output"),
  Pick("Natural cooling distribution",      "ButtonNaturalCooling", "hour_file_naturalcooling"),
  Group("Cooling over the year"),
  Wide("Chart4"),
  Wide("Chart5"),
};

// A Cells line may carry, after its token string, {} for the third argument and then a button name
// and an Hour_file name, as the Natural gas and Hydrogen lines do. The {} value-initialises the
// third argument so the two names land in fourth and fifth place. GridH's "- Various Label86"
// names no unit for Industry, and the Unit line then gives a token for all three columns, the last
// written "=share" with a leading '='. Hydrogen fills only Industry, so its other two tokens are
// '-'.
constexpr LayoutLine kIndustryAndFuel[] = {
  Group("Industry and various fuel use"),
  // The fuel losses are shares of the fuel, not amounts: each column has its unit.
  GridH("Fuel",                             "Industry|Various|Fuel losses (share)", "- Various Label86"),
  Cells("Unit",                             "Label643 UnitVariousFuel =share"),
  Cells("Coal",                             "CSHP_Coal Various_Coal coal_ann_losses"),
  Cells("Oil",                              "CSHP_Oil Various_Oil oil_ann_losses"),
  Cells("Natural gas",                      "CSHP_Ngas Various_Ngas Ngas_ann_losses",   {}, "Button41", "Hour_file_Industry_Ngas"),
  Cells("Biomass",                          "CSHP_Biomass Various_Biomass bio_ann_losses"),
  Cells("Hydrogen",                         "CSHP_Hydrogen - -",                        {}, "Button50", "Hour_file_Industry_Hydrogen"),
};

// The fuel grid has five columns. Natural gas is a CellsL line, whose first argument "Label256" is
// a name rather than caption text. Natural gas, LPG and Ammonia fill only the first and last
// columns, while Hydrogen and the two electricity lines fill only the first. The lines with a
// button and an Hour_file name pass {} as their third argument. The kilometre grid has no third
// Grid argument; its Unit Cells line gives one name per column instead, and the Total line leaves
// the per-fuel column as '-'.
constexpr LayoutLine kTransport[] = {
  Group("Transport fuels and electricity"),
  Grid("Fuel",                              "Fossil demand|Electrofuel|Biofuel plant input|Biofuel|Total", "Label261"),
  Cells("Jet fuel",                         "Transport_JP SynJPInput BioJPInput Output_BioJP_Transport Output_TotalJP_Transport"),
  Cells("Diesel",                           "Transport_Diesel SynDieselInput BioDieselInput Output_BioDiesel_Transport Output_TotalDiesel_Transport"),
  Cells("Petrol",                           "Transport_Petrol SynPetrolInput BioPetrolInput Output_BioPetrol_Transport Output_TotalPetrol_Transport"),
  CellsL("Label256",                        "Transport_Ngas - - - Output_TotalNgas_Transport", {}, "Button40", "Hour_file_transport_Ngas"),
  Cells("LPG",                              "Transport_LPG - - - Output_TotalLPG_Transport"),
  Cells("Hydrogen",                         "Transport_h2 - - - -",                            {}, "Button17", "Hour_file_transport_h2"),
  Cells("Ammonia",                          "NH3_input - - - OutPut_ammonia_label"),
  Cells("Electricity, dump charge",         "Transport_TWh - - - -",                           {}, "Button2",  "Hour_file_transport"),
  Cells("Electricity, smart charge",        "Transport_TWh_V2G - - - -",                       {}, "Button16", "Hour_file_transport_V2G"),
  SumL("Label807",                          "Output_Waste_Biofuel",                 "UnitTransportWaste"),
  Group("Smart charge and vehicle-to-grid"),
  RowT("Maximum share of cars driving in peak hour", "V2G_MaxShare",        "share"),
  Row("Capacity of grid to battery connection",      "V2G_Cap_Charge",      "Label268"),
  RowT("Share of parked cars connected to the grid", "V2G_ConnectionShare", "share"),
  RowT("Efficiency grid to battery",                 "V2G_Eff_Charge",      "share"),
  Row("Battery storage capacity",                    "V2G_Battery",         "Label270"),
  Row("Capacity of battery to grid connection",      "V2G_Cap_Inv",         "Label269"),
  RowT("Efficiency battery to grid",                 "V2G_Eff_Inv",         "share"),
  Group("Kilometres driven"),
  Wide("Help"),
  Grid("Fuel",                              "Kilometres per unit of fuel|Distance driven"),
  Cells("Unit",                             "Label260 Label259"),
  Cells("Diesel",                           "Km_Diesel Diesel_Km_output"),
  Cells("Petrol",                           "km_Petrol Petrol_Km_output"),
  Cells("Natural gas",                      "Km_Ngas Ngas_Km_output"),
  Cells("LPG",                              "Km_LPG LPG_Km_output"),
  Cells("Hydrogen",                         "Km_H2 H2_Km_output"),
  Cells("Electricity, dump charge",         "Km_EV EV_km_output"),
  Cells("Electricity, smart charge",        "Km_V2G V2G_km_output"),
  Cells("Ammonia",                          "KM_NH3 Km_NH3_Output"),
  Cells("Total",                            "- Total_km_output"),
};

// Only the demand Row has five arguments, pairing Change_FreshWater_Distribution with
// Hour_file_FreshWater. RowT lines pass literal text such as "kWh/m3" or "share" as their third
// argument, while Row and Sum lines pass a Label or Unit name. Each of the three Groups ends with
// its Sum lines.
constexpr LayoutLine kDesalination[] = {
  Group("Fresh water"),
  Row("Fresh water demand",                 "FreshWaterDemand",              "Label939", "Change_FreshWater_Distribution", "Hour_file_FreshWater"),
  Row("Fresh water storage",                "FreshWaterStorageCapacity",     "Label941"),
  Row("Fresh water pump capacity",          "FreshWaterPumpCapacity",        "Label945"),
  RowT("Fresh water pump electricity use",  "FreshWaterPumpEfficiency",      "kWh/m3"),
  Sum("Minimum pump capacity",              "FreshWaterPumpMinCap",          "Label962"),
  Sum("Electricity for pumping",            "ElectricityDemandPump",         "Label979"),
  Sum("Storage content difference over the year", "FreshWaterStorageDifference", "UnitFreshWaterStorageDifference"),
  Group("Desalination plant"),
  Row("Plant capacity",                     "DesalinationPlantCapacity",     "Label952"),
  RowT("Plant electricity use",             "DesalinationPlantEfficiency",   "kWh/m3"),
  RowT("Fresh water share of salt water",   "FreshWaterShare",               "share"),
  Sum("Minimum plant capacity",             "DesalinationMinCap",            "Label972"),
  Sum("Salt water demand",                  "SaltWaterDemand",               "Label978"),
  Sum("Electricity for desalination",       "ElectricityDemandDesalination", "Label983"),
  Group("Brine storage and energy recovery"),
  RowT("Brine share of salt water",         "BrineShare",                    "share"),
  Row("Brine storage",                      "BrineStorageCapacity",          "Label967"),
  RowT("Brine energy equivalent",           "BrineEnergyEquivalent",         "kWh/m3"),
  Row("Turbine capacity",                   "DesalinationTurbineCapacity",   "Label964"),
  RowT("Turbine efficiency",                "DesalinationTurbineEfficiency", "share"),
  Row("Pump capacity",                      "DesalinationPumpCapacity",      "Label970"),
  RowT("Pump efficiency",                   "DesalinationPumpEfficiency",    "share"),
  Sum("Brine production",                   "BrineProduction",               "Label982"),
  Sum("Electricity production",             "ElectricityProduction",         "Label984"),
};

// Each entry pairs a sheet path with one table. "Home" has no '/', while every Demand sheet starts
// with "Demand/". kSheets shares its name with the arrays in the other layout files, which the
// anonymous namespace allows because each has internal linkage.
constexpr SheetLayout kSheets[] = {
  {"Home",                     kHome},
  {"Demand/Electricity",       kElectricity},
  {"Demand/Heating",           kHeating},
  {"Demand/Cooling",           kCooling},
  {"Demand/Industry and Fuel", kIndustryAndFuel},
  {"Demand/Transport",         kTransport},
  {"Demand/Desalination",      kDesalination},
};
// clang-format on

}  // namespace

// Returns a non-owning span over kSheets. The array and its tables are constexpr namespace-scope
// objects with static storage duration, so the span never dangles. It always holds seven entries,
// with Home first.
std::span<const SheetLayout> HomeAndDemandLayouts() {
  // The array converts implicitly, so a sheet added to kSheets needs no change here, and the
  // span's order is the order in which the entries are written.
  return kSheets;
}

}  // namespace zv
