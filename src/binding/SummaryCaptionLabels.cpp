// The captions of the input pages' derived summaries and cost pages, the storage market panel's own
// controls and the two cooling charts: controls that only the pages' refreshers and handlers write.
#include <iterator>
#include <string>

#include "binding/MainForm.h"
#include "forms/Chart.h"
#include "forms/TableText.h"

namespace zv {

namespace {

// One row of the summary or panel tables: the control's name, its page path, whether it starts
// visible, and its design-time caption. The arrays are constexpr, so each field is built at
// compile time from the string literals and page constants. AddSummaryCaptionLabels applies
// Visible and Caption only when it creates the control; a control another table already declared
// keeps the state that table gave it.
struct SummaryLabel {
  TableText<40> Name;
  TableText<56> Page;
  bool Visible;
  TableText<56> Caption;  // design-time caption
};

// Every row on this page is a visible label with an empty caption: the export and import wishes
// and potentials, four static texts and Label84. A constant of the same name in
// MainFormControls.cpp lies in that file's own anonymous namespace, so the two never clash, but
// their texts must match for both files' controls to share the page.
constexpr std::string_view kCentralPower = "Supply/Central Power Production";
// All twelve rows for this page are visible and uncaptioned. They are the CHP thermal sums for the
// three groups and the totals, and two static texts. These are distinct from the investment-cost
// page kInvHeatAndElectricity, whose path begins with "Cost/".
constexpr std::string_view kHeatAndElectricity = "Supply/Heat and Electricity";
// Seven visible, uncaptioned labels go here: two static texts, the solar sum and the solar results
// of the three groups, including the first group's storage result.
constexpr std::string_view kHeatOnly = "Supply/Heat Only";
// These labels show the production of the seven renewable sources, each also in a corrected form,
// and the seven capacity factors. They also include the CSP production and its storage loss. Every
// row is visible with an empty caption.
constexpr std::string_view kVariableRenewable = "Supply/Variable Renewable Electricity";
// The waste page's rows come after the hydrogen rows in the array, since the table's order follows
// neither page nor name. All are visible and uncaptioned. They cover the three waste inputs' heat,
// electricity, biofuel, various production and cost figures with their sums, and the geothermal,
// steam and heat-pump figures for the second and third inputs.
constexpr std::string_view kWaste = "Supply/Waste";
// The hydrogen page's labels are the electrolysers' fuel and group shares and the hydrogen demand
// by use with its sum. They also include the hydrogen drawn for ammonia (NH3H2_dem). All are
// visible with empty captions.
constexpr std::string_view kHydrogen = "Supply/Liquid and Gas Fuels/Hydrogen";
// Visible, uncaptioned labels for the two RSC variants' biofuel, electricity and heat figures,
// with a sum for each and an overall sum.
constexpr std::string_view kGasToLiquid = "Supply/Liquid and Gas Fuels/Gas to Liquid";
// Visible, uncaptioned labels for the bio-petrol, bio-jet-fuel and bio-diesel outputs, including
// their food amounts and food values.
constexpr std::string_view kBiofuels = "Supply/Liquid and Gas Fuels/Biofuels";
// Visible, uncaptioned labels for gasification's average capacity and heat output, the syngas
// outputs by use, the biogas grid output and one static text.
constexpr std::string_view kBiogases = "Supply/Liquid and Gas Fuels/Biogases";
// Every electrofuels row is visible with an empty caption except NH3AveCap, which starts hidden.
// The rows are the synthetic fuel outputs for transport, the heat produced by the hydrogenation
// and methanation steps, their inputs and average capacities, the CO2 and N2 hydrogenation figures
// and the ammonia electricity demand.
constexpr std::string_view kElectrofuels = "Supply/Liquid and Gas Fuels/Electrofuels";
// Four visible, uncaptioned labels go here: Label1260 and the CCS electricity demand and capacity
// figures.
constexpr std::string_view kCO2 = "Supply/CO2";
// Every row for this page in kSummaryLabels starts hidden. Four static texts are empty, and six
// captions name the turbine and pump capacity limits, the operating strategy, the profit margin,
// simultaneous operation and the prognostic strategy. In kPanelButtons, only "CAES" starts
// visible; the other panel buttons appear when the panel opens. Design-time rows for the panel's
// remaining controls sit in MainFormControls.cpp under a constant with the same text.
constexpr std::string_view kBalElectricity = "Balancing and Storage/Electricity";
// Only the two heat-pump storage limit captions use this page. Both start hidden and carry their
// captions from this table.
constexpr std::string_view kBalThermal = "Balancing and Storage/Thermal";
// The heating page's labels are the district heating sums by group and in total, and the
// individual boilers' and CHPs' heat, fuel, electricity and solar outputs with their totals. They
// also include the buildings sum. All start visible with empty captions.
constexpr std::string_view kDemandHeating = "Demand/Heating";
// Seven visible, uncaptioned labels for the electricity demand from heating, heat pumps and
// cooling, the sums with and without electric boilers, and two static texts.
constexpr std::string_view kDemandElectricity = "Demand/Electricity";
// The cooling page holds the net and heat demands of the three groups and the chillers, the
// natural cooling outputs, and the sums. All are visible and uncaptioned. AddSummaryCaptionLabels
// also places both stacked area charts on this page.
constexpr std::string_view kDemandCooling = "Demand/Cooling";
// These transport output summaries share a page string with the eleven transport labels of
// MainFormControls.cpp. They cover the biofuel, jet fuel, diesel, petrol, natural gas, LPG and
// ammonia outputs, all visible and uncaptioned.
constexpr std::string_view kDemandTransport = "Demand/Transport";
// Eight visible, uncaptioned labels go here: the desalination and fresh-water pump minimum
// capacities, the storage difference, the salt-water demand, the electricity production and
// demands, and the brine production.
constexpr std::string_view kDemandDesalination = "Demand/Desalination";
// A single row uses this page: the visible label average_price.
constexpr std::string_view kCostExternalMarket = "Cost/External Electricity Market";
// The variable O&M page's labels are production prices for plant pairs and single units. For some
// units there are two labels, one suffixed _add and one suffixed _mul. All are visible with empty
// captions.
constexpr std::string_view kCostVariableOM = "Cost/Variable OM";
// Two visible, uncaptioned labels go here: Label657 and Label659.
constexpr std::string_view kCostGeneral = "Cost/General";
// This page's rows are interleaved in the array with those of kInvHeatAndElectricity, for example
// Size1, then Size2 to Size6 on the other page, then Size7 back here. Moving a row changes only
// its adding order, not its page.
constexpr std::string_view kInvRenewableEnergy = "Cost/Investment and Fixed OM/Renewable Energy";
// Besides its Size labels, this page holds the pump, turbine and storage rows for the second
// electricity storage. Each has a size and its total, annual and fixed O&M labels. All are visible
// and uncaptioned.
constexpr std::string_view kInvHeatAndElectricity = "Cost/Investment and Fixed OM/Heat and Electricity";
// Five visible, uncaptioned labels go here: Size25 through Size29.
constexpr std::string_view kInvHeatInfrastructure = "Cost/Investment and Fixed OM/Heat Infrastructure";
// The rows for Size95 and Size96 and their Inv, Ann and FOM labels are the only hidden rows on
// this page. The rows for Size90 to Size94 and the N2-from-air and ammonia rows start visible.
constexpr std::string_view kInvLiquidAndGasFuels = "Cost/Investment and Fixed OM/Liquid and Gas Fuels";
// Two visible, uncaptioned labels go here: Size54 and Size55.
constexpr std::string_view kInvWater = "Cost/Investment and Fixed OM/Water";
// Two visible, uncaptioned labels for the annual and fixed O&M sums of the various additional
// costs.
constexpr std::string_view kInvAdditional = "Cost/Investment and Fixed OM/Additional";
// Five visible, uncaptioned labels go here: Label1101, Label1201, Label1129, Label1169 and
// Label1174.
constexpr std::string_view kInvRoadVehicles = "Cost/Investment and Fixed OM/Road Vehicles";
// A single row uses this page: the visible label Label1116.
constexpr std::string_view kInvOtherVehicles = "Cost/Investment and Fixed OM/Other Vehicles";

// clang-format off
constexpr SummaryLabel kSummaryLabels[] = {
  {"Sum_WishExport",                  kCentralPower,           true,  ""},
  {"Sum_WishImport",                  kCentralPower,           true,  ""},
  {"Sum_WishExportPotential",         kCentralPower,           true,  ""},
  {"Sum_WishImportPotential",         kCentralPower,           true,  ""},
  {"StaticText8",                     kCentralPower,           true,  ""},
  {"StaticText9",                     kCentralPower,           true,  ""},
  {"StaticText11",                    kCentralPower,           true,  ""},
  {"StaticText29",                    kCentralPower,           true,  ""},
  {"Label84",                         kCentralPower,           true,  ""},
  {"StaticText2",                     kHeatAndElectricity,     true,  ""},
  {"StaticText4",                     kHeatAndElectricity,     true,  ""},
  {"sum_dh_ann2",                     kHeatAndElectricity,     true,  ""},
  {"cshp_th_net_gr1",                 kHeatAndElectricity,     true,  ""},
  {"cshp_th_net_gr2",                 kHeatAndElectricity,     true,  ""},
  {"cshp_th_net_gr3",                 kHeatAndElectricity,     true,  ""},
  {"sum_cshp_th",                     kHeatAndElectricity,     true,  ""},
  {"sum_cshp_own_th",                 kHeatAndElectricity,     true,  ""},
  {"sum_cshp_net_th",                 kHeatAndElectricity,     true,  ""},
  {"sum_cshp_el",                     kHeatAndElectricity,     true,  ""},
  {"sum_ind_surplus_heat",            kHeatAndElectricity,     true,  ""},
  {"sum_geo_th",                      kHeatAndElectricity,     true,  ""},
  {"StaticText3",                     kHeatOnly,               true,  ""},
  {"StaticText5",                     kHeatOnly,               true,  ""},
  {"sum_solar",                       kHeatOnly,               true,  ""},
  {"Solar_result_gr1",                kHeatOnly,               true,  ""},
  {"Solarstorage_result_gr1",         kHeatOnly,               true,  ""},
  {"Solar_result_gr2",                kHeatOnly,               true,  ""},
  {"Solar_result_gr3",                kHeatOnly,               true,  ""},
  {"Prod_RES1",                       kVariableRenewable,      true,  ""},
  {"Prod_RES2",                       kVariableRenewable,      true,  ""},
  {"Prod_RES3",                       kVariableRenewable,      true,  ""},
  {"Prod_RES4",                       kVariableRenewable,      true,  ""},
  {"Prod_RES5",                       kVariableRenewable,      true,  ""},
  {"Prod_RES6",                       kVariableRenewable,      true,  ""},
  {"Prod_RES7",                       kVariableRenewable,      true,  ""},
  {"Prod_CSP",                        kVariableRenewable,      true,  ""},
  {"StorageLoss_CSP",                 kVariableRenewable,      true,  ""},
  {"Prod_RES1_cor",                   kVariableRenewable,      true,  ""},
  {"Prod_RES2_cor",                   kVariableRenewable,      true,  ""},
  {"Prod_RES3_cor",                   kVariableRenewable,      true,  ""},
  {"Prod_RES4_cor",                   kVariableRenewable,      true,  ""},
  {"Prod_RES5_cor",                   kVariableRenewable,      true,  ""},
  {"Prod_RES6_cor",                   kVariableRenewable,      true,  ""},
  {"Prod_RES7_cor",                   kVariableRenewable,      true,  ""},
  {"CapFac1",                         kVariableRenewable,      true,  ""},
  {"CapFac2",                         kVariableRenewable,      true,  ""},
  {"CapFac3",                         kVariableRenewable,      true,  ""},
  {"CapFac4",                         kVariableRenewable,      true,  ""},
  {"CapFac5",                         kVariableRenewable,      true,  ""},
  {"CapFac6",                         kVariableRenewable,      true,  ""},
  {"CapFac7",                         kVariableRenewable,      true,  ""},
  {"StaticText6",                     kHydrogen,               true,  ""},
  {"StaticText7",                     kHydrogen,               true,  ""},
  {"Eff_ELTsum_fuel",                 kHydrogen,               true,  ""},
  {"SumElt_DHgr2_Share",              kHydrogen,               true,  ""},
  {"SumElt_DHgr3_Share",              kHydrogen,               true,  ""},
  {"H2Demand_transport",              kHydrogen,               true,  ""},
  {"H2Demand_industry",               kHydrogen,               true,  ""},
  {"H2Demand_CO2",                    kHydrogen,               true,  ""},
  {"H2Demand_Biomass",                kHydrogen,               true,  ""},
  {"H2Demand_Biogas",                 kHydrogen,               true,  ""},
  {"NH3H2_dem",                       kHydrogen,               true,  ""},
  {"H2Demand_sum",                    kHydrogen,               true,  ""},
  {"Sum_Waste",                       kWaste,                  true,  ""},
  {"Waste1_DH_prod",                  kWaste,                  true,  ""},
  {"Waste2_DH_prod",                  kWaste,                  true,  ""},
  {"Waste3_DH_prod",                  kWaste,                  true,  ""},
  {"Sum_Waste_DH_prod",               kWaste,                  true,  ""},
  {"Waste1_el_prod",                  kWaste,                  true,  ""},
  {"Waste2_el_prod",                  kWaste,                  true,  ""},
  {"Waste3_el_prod",                  kWaste,                  true,  ""},
  {"Sum_Waste_el_prod",               kWaste,                  true,  ""},
  {"Waste1_biofueltrans_prod",        kWaste,                  true,  ""},
  {"Waste2_biofueltrans_prod",        kWaste,                  true,  ""},
  {"Waste3_biofueltrans_prod",        kWaste,                  true,  ""},
  {"Sum_Waste_Biofueltrans_prod",     kWaste,                  true,  ""},
  {"Waste1_biofuelCHP_prod",          kWaste,                  true,  ""},
  {"Waste2_biofuelCHP_prod",          kWaste,                  true,  ""},
  {"Waste3_biofuelCHP_prod",          kWaste,                  true,  ""},
  {"Sum_Waste_biofuelCHP_prod",       kWaste,                  true,  ""},
  {"Waste1_Various_prod",             kWaste,                  true,  ""},
  {"Waste2_Various_prod",             kWaste,                  true,  ""},
  {"Waste3_Various_prod",             kWaste,                  true,  ""},
  {"Sum_Waste_Various_prod",          kWaste,                  true,  ""},
  {"Waste1_cost_Various",             kWaste,                  true,  ""},
  {"Waste2_cost_Various",             kWaste,                  true,  ""},
  {"Waste3_cost_Various",             kWaste,                  true,  ""},
  {"Sum_Waste_Various_cost",          kWaste,                  true,  ""},
  {"Waste2_DH_prod_geo",              kWaste,                  true,  ""},
  {"Waste3_DH_prod_geo",              kWaste,                  true,  ""},
  {"Waste2_el_prod_geo",              kWaste,                  true,  ""},
  {"Waste3_el_prod_geo",              kWaste,                  true,  ""},
  {"Waste2_steam_prod",               kWaste,                  true,  ""},
  {"Waste3_steam_prod",               kWaste,                  true,  ""},
  {"Waste2_cap_GeoHP",                kWaste,                  true,  ""},
  {"Waste3_cap_GeoHP",                kWaste,                  true,  ""},
  {"Sum_RSC",                         kGasToLiquid,            true,  ""},
  {"RSC_Biofuel_M1",                  kGasToLiquid,            true,  ""},
  {"RSC_elec_M1",                     kGasToLiquid,            true,  ""},
  {"RSC_th_M1",                       kGasToLiquid,            true,  ""},
  {"Sum_RSC_M1",                      kGasToLiquid,            true,  ""},
  {"RSC_Biofuel_M2",                  kGasToLiquid,            true,  ""},
  {"RSC_elec_M2",                     kGasToLiquid,            true,  ""},
  {"RSC_th_M2",                       kGasToLiquid,            true,  ""},
  {"Sum_RSC_M2",                      kGasToLiquid,            true,  ""},
  {"BioPetrolDH3Output",              kBiofuels,               true,  ""},
  {"BioPetrolBiomassOutput",          kBiofuels,               true,  ""},
  {"BioPetrolFoodOutput",             kBiofuels,               true,  ""},
  {"BioPetrolFoodValueOutput",        kBiofuels,               true,  ""},
  {"BioJPDH3Output",                  kBiofuels,               true,  ""},
  {"BioJPBiomassOutput",              kBiofuels,               true,  ""},
  {"BioJPFoodOutput",                 kBiofuels,               true,  ""},
  {"BioJPFoodValueOutput",            kBiofuels,               true,  ""},
  {"BioDieselDryBiomass_output",      kBiofuels,               true,  ""},
  {"BioDiesel_Biomass_output",        kBiofuels,               true,  ""},
  {"GasiAveCap",                      kBiogases,               true,  ""},
  {"GasiDH3Output",                   kBiogases,               true,  ""},
  {"SyngasOutput",                    kBiogases,               true,  ""},
  {"SyngasSynHydroOutput",            kBiogases,               true,  ""},
  {"SyngasGridOutput",                kBiogases,               true,  ""},
  {"SyngasSynMethanOutput",           kBiogases,               true,  ""},
  {"BiogasGridOutput",                kBiogases,               true,  ""},
  {"StaticText31",                    kBiogases,               true,  ""},
  {"sum_dh_ann",                      kDemandHeating,          true,  ""},
  {"sum_dh_prod_gr1",                 kDemandHeating,          true,  ""},
  {"sum_dh_prod_gr2",                 kDemandHeating,          true,  ""},
  {"sum_dh_prod_gr3",                 kDemandHeating,          true,  ""},
  {"sum_dh_demand_gr1",               kDemandHeating,          true,  ""},
  {"sum_dh_demand_gr2",               kDemandHeating,          true,  ""},
  {"sum_dh_demand_gr3",               kDemandHeating,          true,  ""},
  {"sum_all_heat_demand",             kDemandHeating,          true,  ""},
  {"sum_dh_demand",                   kDemandHeating,          true,  ""},
  {"HH_coalboiler_heat",              kDemandHeating,          true,  ""},
  {"HH_oilboiler_heat",               kDemandHeating,          true,  ""},
  {"HH_Ngasboiler_heat",              kDemandHeating,          true,  ""},
  {"HH_Bioboiler_heat",               kDemandHeating,          true,  ""},
  {"HH_coalboiler_fuel",              kDemandHeating,          true,  ""},
  {"HH_oilboiler_fuel",               kDemandHeating,          true,  ""},
  {"HH_Ngasboiler_fuel",              kDemandHeating,          true,  ""},
  {"HH_Bioboiler_fuel",               kDemandHeating,          true,  ""},
  {"HH_H2CHP_fuel",                   kDemandHeating,          true,  ""},
  {"HH_NgasCHP_fuel",                 kDemandHeating,          true,  ""},
  {"HH_BioCHP_Fuel",                  kDemandHeating,          true,  ""},
  {"HH_H2CHP_el",                     kDemandHeating,          true,  ""},
  {"HH_NgasCHP_el",                   kDemandHeating,          true,  ""},
  {"HH_coalboiler_Solar_output",      kDemandHeating,          true,  ""},
  {"HH_oilboiler_Solar_output",       kDemandHeating,          true,  ""},
  {"HH_Ngasboiler_Solar_output",      kDemandHeating,          true,  ""},
  {"HH_Bioboiler_Solar_output",       kDemandHeating,          true,  ""},
  {"HH_H2CHP_solar_output",           kDemandHeating,          true,  ""},
  {"HH_NgasCHP_solar_output",         kDemandHeating,          true,  ""},
  {"HH_BioCHP_solar_output",          kDemandHeating,          true,  ""},
  {"HH_HP_solar_output",              kDemandHeating,          true,  ""},
  {"HH_EB_solar_output",              kDemandHeating,          true,  ""},
  {"HH_BioCHP_el",                    kDemandHeating,          true,  ""},
  {"HH_HP_el",                        kDemandHeating,          true,  ""},
  {"HH_EB_el",                        kDemandHeating,          true,  ""},
  {"HH_total_fuel",                   kDemandHeating,          true,  ""},
  {"HH_total_heat",                   kDemandHeating,          true,  ""},
  {"HH_total_el",                     kDemandHeating,          true,  ""},
  {"HH_Total_solar",                  kDemandHeating,          true,  ""},
  {"sumbuildings",                    kDemandHeating,          true,  ""},
  // The heat-pump storage limits' captions, shown with their fields while the switch reads "Active".
  {"Label766",                        kBalThermal,             false, "Maximum capacity limit"},
  {"Label768",                        kBalThermal,             false, "Minimum capacity limit"},
  {"Demand_elec_heating2",            kDemandElectricity,      true,  ""},
  {"Demand_el_hp",                    kDemandElectricity,      true,  ""},
  {"Demand_elec_cooling2",            kDemandElectricity,      true,  ""},
  {"Sum_eldemand_exclEB",             kDemandElectricity,      true,  ""},
  {"sum_eldemand",                    kDemandElectricity,      true,  ""},
  {"StaticText30",                    kDemandElectricity,      true,  ""},
  {"StaticText33",                    kDemandElectricity,      true,  ""},
  {"Cooling_sum_eldemand",            kDemandCooling,          true,  ""},
  {"Coolingdemand_el",                kDemandCooling,          true,  ""},
  {"NetCoolingdemand_el",             kDemandCooling,          true,  ""},
  {"Cooling_gr1_NetDemand",           kDemandCooling,          true,  ""},
  {"Cooling_gr2_NetDemand",           kDemandCooling,          true,  ""},
  {"Cooling_gr3_NetDemand",           kDemandCooling,          true,  ""},
  {"Cooling_Chiller_NetDemand",       kDemandCooling,          true,  ""},
  {"Cooling_DHgr1_HeatDemand",        kDemandCooling,          true,  ""},
  {"Cooling_DHgr2_HeatDemand",        kDemandCooling,          true,  ""},
  {"Cooling_DHgr3_HeatDemand",        kDemandCooling,          true,  ""},
  {"CoolingChillers_el_demand",       kDemandCooling,          true,  ""},
  {"NaturalCooling_DHgr1_Output",     kDemandCooling,          true,  ""},
  {"NaturalCooling_DHgr2_Output",     kDemandCooling,          true,  ""},
  {"NaturalCooling_DHgr3_Output",     kDemandCooling,          true,  ""},
  {"NaturalCooling_Chillers_Output",  kDemandCooling,          true,  ""},
  {"CoolingDemand_Sum",               kDemandCooling,          true,  ""},
  {"Cooling_Sum_Heatdemand",          kDemandCooling,          true,  ""},
  {"Cooling_sum_NetDemand",           kDemandCooling,          true,  ""},
  {"NaturalCooling_Sum_Input",        kDemandCooling,          true,  ""},
  {"NaturalCooling_Sum_Output",       kDemandCooling,          true,  ""},
  {"Output_BioDiesel_Transport",      kDemandTransport,        true,  ""},
  {"Output_BioPetrol_Transport",      kDemandTransport,        true,  ""},
  {"Output_BioJP_Transport",          kDemandTransport,        true,  ""},
  {"Output_Waste_Biofuel",            kDemandTransport,        true,  ""},
  {"Output_TotalJP_Transport",        kDemandTransport,        true,  ""},
  {"Output_TotalDiesel_Transport",    kDemandTransport,        true,  ""},
  {"Output_TotalPetrol_Transport",    kDemandTransport,        true,  ""},
  {"Output_TotalNgas_Transport",      kDemandTransport,        true,  ""},
  {"Output_TotalLPG_Transport",       kDemandTransport,        true,  ""},
  {"OutPut_ammonia_label",            kDemandTransport,        true,  ""},
  {"Output_SynJP_Transport",          kElectrofuels,           true,  ""},
  {"Output_SynDiesel_Transport",      kElectrofuels,           true,  ""},
  {"LiqFuelDemand",                   kElectrofuels,           true,  ""},
  {"Output_SynPetrol_Transport",      kElectrofuels,           true,  ""},
  {"CO2Hydro_DHProd",                 kElectrofuels,           true,  ""},
  {"SynMethane_DHProd",               kElectrofuels,           true,  ""},
  {"SynHydro_DHProd",                 kElectrofuels,           true,  ""},
  {"SynHydroGasiGasOutput",           kElectrofuels,           true,  ""},
  {"SynHydroHydrogenOutput",          kElectrofuels,           true,  ""},
  {"SynHydroAveCapOutput",            kElectrofuels,           true,  ""},
  {"LiqHydroAveCapOutput",            kElectrofuels,           true,  ""},
  {"SynMethanBiogasOutput",           kElectrofuels,           true,  ""},
  {"SynMethanHydrogenOutput",         kElectrofuels,           true,  ""},
  {"SynMethanAveCapOutput",           kElectrofuels,           true,  ""},
  {"LiqMethanAveCapOutput",           kElectrofuels,           true,  ""},
  {"CO2HydroAveCapacity",             kElectrofuels,           true,  ""},
  {"CO2HydroSequestrationElecDemand", kElectrofuels,           true,  ""},
  {"CO2HydroCO2",                     kElectrofuels,           true,  ""},
  {"CO2HydroHydrogen",                kElectrofuels,           true,  ""},
  {"SynFuelSynGridGasOutput",         kElectrofuels,           true,  ""},
  {"LiqFuelProduction",               kElectrofuels,           true,  ""},
  {"N2HydroN2",                       kElectrofuels,           true,  ""},
  {"N2HydroHydrogen",                 kElectrofuels,           true,  ""},
  {"NH3ElecDem",                      kElectrofuels,           true,  ""},
  {"NH3DHProd",                       kElectrofuels,           true,  ""},
  {"NH3AveCap",                       kElectrofuels,           false, ""},
  {"Label1260",                       kCO2,                    true,  ""},
  {"CCS_Eldemand",                    kCO2,                    true,  ""},
  {"CCS_Capaity_Min",                 kCO2,                    true,  ""},
  {"CCS_Capaity_CO2",                 kCO2,                    true,  ""},
  {"DesalinationMinCap",              kDemandDesalination,     true,  ""},
  {"FreshWaterPumpMinCap",            kDemandDesalination,     true,  ""},
  {"FreshWaterStorageDifference",     kDemandDesalination,     true,  ""},
  {"SaltWaterDemand",                 kDemandDesalination,     true,  ""},
  {"ElectricityProduction",           kDemandDesalination,     true,  ""},
  {"ElectricityDemandDesalination",   kDemandDesalination,     true,  ""},
  {"ElectricityDemandPump",           kDemandDesalination,     true,  ""},
  {"BrineProduction",                 kDemandDesalination,     true,  ""},
  {"average_price",                   kCostExternalMarket,     true,  ""},
  {"StaticText1",                     kBalElectricity,         false, ""},
  {"StaticText25",                    kBalElectricity,         false, ""},
  {"StaticText26",                    kBalElectricity,         false, ""},
  {"StaticText27",                    kBalElectricity,         false, ""},
  {"Label558",                        kBalElectricity,         false, "Turbine capacity limit"},
  {"Label559",                        kBalElectricity,         false, "Pump capacity limit"},
  {"Label561",                        kBalElectricity,         false, "Operating strategy"},
  {"Label689",                        kBalElectricity,         false, "Profit margin"},
  {"Label1318",                       kBalElectricity,         false, "Simultaneous operation of turbine and pump"},
  {"Label560",                        kBalElectricity,         false, "Practical Prognostic Strategy"},
  {"PP_production_price",             kCostVariableOM,         true,  ""},
  {"PP2_production_price",            kCostVariableOM,         true,  ""},
  {"CHP2HP2_price",                   kCostVariableOM,         true,  ""},
  {"CHP3HP3_price",                   kCostVariableOM,         true,  ""},
  {"CHP2B2_price",                    kCostVariableOM,         true,  ""},
  {"CHP3B3_price",                    kCostVariableOM,         true,  ""},
  {"B2HP2_price",                     kCostVariableOM,         true,  ""},
  {"B3HP3_price",                     kCostVariableOM,         true,  ""},
  {"B2EP2_price",                     kCostVariableOM,         true,  ""},
  {"B3EP3_price",                     kCostVariableOM,         true,  ""},
  {"CHP2ELT2_price",                  kCostVariableOM,         true,  ""},
  {"CHP3ELT3_price",                  kCostVariableOM,         true,  ""},
  {"B2ELT2_price",                    kCostVariableOM,         true,  ""},
  {"B3ELT3_price",                    kCostVariableOM,         true,  ""},
  {"RSCB3_price",                     kCostVariableOM,         true,  ""},
  {"RSCCHP3_price",                   kCostVariableOM,         true,  ""},
  {"HydroPower_price",                kCostVariableOM,         true,  ""},
  {"Geothermal_price",                kCostVariableOM,         true,  ""},
  {"HH_NgasCHP_price",                kCostVariableOM,         true,  ""},
  {"HH_H2CHP_price_add",              kCostVariableOM,         true,  ""},
  {"HH_H2CHP_price_mul",              kCostVariableOM,         true,  ""},
  {"V2G_price_add",                   kCostVariableOM,         true,  ""},
  {"V2G_price_mul",                   kCostVariableOM,         true,  ""},
  {"HydroPump_price_add",             kCostVariableOM,         true,  ""},
  {"HydroPump_price_mul",             kCostVariableOM,         true,  ""},
  {"SteamStorage_price_add",          kCostVariableOM,         true,  ""},
  {"SteamStorage_price_mul",          kCostVariableOM,         true,  ""},
  {"CAES_price_add",                  kCostVariableOM,         true,  ""},
  {"CAES_price_mul",                  kCostVariableOM,         true,  ""},
  {"Store2_price_add",                kCostVariableOM,         true,  ""},
  {"Store2_price_mul",                kCostVariableOM,         true,  ""},
  {"HH_BioCHP_price",                 kCostVariableOM,         true,  ""},
  {"HH_HP_price",                     kCostVariableOM,         true,  ""},
  {"Label657",                        kCostGeneral,            true,  ""},
  {"Label659",                        kCostGeneral,            true,  ""},
  {"Size1",                           kInvRenewableEnergy,     true,  ""},
  {"Size2",                           kInvHeatAndElectricity,  true,  ""},
  {"Size3",                           kInvHeatAndElectricity,  true,  ""},
  {"Size4",                           kInvHeatAndElectricity,  true,  ""},
  {"Size5",                           kInvHeatAndElectricity,  true,  ""},
  {"Size6",                           kInvHeatAndElectricity,  true,  ""},
  {"Size7",                           kInvRenewableEnergy,     true,  ""},
  {"Size8",                           kInvHeatAndElectricity,  true,  ""},
  {"Size9",                           kInvHeatAndElectricity,  true,  ""},
  {"Size10",                          kInvRenewableEnergy,     true,  ""},
  {"Size11",                          kInvRenewableEnergy,     true,  ""},
  {"Size12",                          kInvRenewableEnergy,     true,  ""},
  {"Size13",                          kInvRenewableEnergy,     true,  ""},
  {"Size14",                          kInvRenewableEnergy,     true,  ""},
  {"Size15",                          kInvRenewableEnergy,     true,  ""},
  {"Size16",                          kInvRenewableEnergy,     true,  ""},
  {"Size17",                          kInvRenewableEnergy,     true,  ""},
  {"Size18",                          kInvHeatAndElectricity,  true,  ""},
  {"Size19",                          kInvRenewableEnergy,     true,  ""},
  {"Size20",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size21",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size22",                          kInvHeatAndElectricity,  true,  ""},
  {"Size23",                          kInvHeatAndElectricity,  true,  ""},
  {"Size24",                          kInvHeatAndElectricity,  true,  ""},
  {"size_charge_elstore2",            kInvHeatAndElectricity,  true,  ""},
  {"total_Pump2",                     kInvHeatAndElectricity,  true,  ""},
  {"Ann_Pump2",                       kInvHeatAndElectricity,  true,  ""},
  {"FOM_Pump2_label",                 kInvHeatAndElectricity,  true,  ""},
  {"size_discharge_elstore2",         kInvHeatAndElectricity,  true,  ""},
  {"Total_Turbine2",                  kInvHeatAndElectricity,  true,  ""},
  {"Ann_Turbine2",                    kInvHeatAndElectricity,  true,  ""},
  {"FOM_Turbine2_Label",              kInvHeatAndElectricity,  true,  ""},
  {"Size_cap_elstore2",               kInvHeatAndElectricity,  true,  ""},
  {"Total_PumpStorage2",              kInvHeatAndElectricity,  true,  ""},
  {"Ann_PumpStorage2",                kInvHeatAndElectricity,  true,  ""},
  {"FOM_PumpStorage2_Label",          kInvHeatAndElectricity,  true,  ""},
  {"Size25",                          kInvHeatInfrastructure,  true,  ""},
  {"Size26",                          kInvHeatInfrastructure,  true,  ""},
  {"Size27",                          kInvHeatInfrastructure,  true,  ""},
  {"Size28",                          kInvHeatInfrastructure,  true,  ""},
  {"Size29",                          kInvHeatInfrastructure,  true,  ""},
  {"Size40",                          kInvHeatAndElectricity,  true,  ""},
  {"Size41",                          kInvHeatAndElectricity,  true,  ""},
  {"Size42",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size43",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size44",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size45",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size46",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size47",                          kInvRenewableEnergy,     true,  ""},
  {"Size48",                          kInvRenewableEnergy,     true,  ""},
  {"Size49",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size50",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size51",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size52",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size53",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size54",                          kInvWater,               true,  ""},
  {"Size55",                          kInvWater,               true,  ""},
  {"Size56",                          kInvHeatAndElectricity,  true,  ""},
  {"Size57",                          kInvHeatAndElectricity,  true,  ""},
  {"Size68",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size69",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size70",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Size71",                          kInvHeatAndElectricity,  true,  ""},
  {"Size72",                          kInvRenewableEnergy,     true,  ""},
  {"Size73",                          kInvRenewableEnergy,     true,  ""},
  {"Size87",                          kInvHeatAndElectricity,  true,  ""},
  {"Size88",                          kInvHeatAndElectricity,  true,  ""},
  {"Size89",                          kInvHeatAndElectricity,  true,  ""},
  {"Size90",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Inv90",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Ann90",                           kInvLiquidAndGasFuels,   true,  ""},
  {"FOM90",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Size91",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Inv91",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Ann91",                           kInvLiquidAndGasFuels,   true,  ""},
  {"FOM91",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Size92",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Inv92",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Ann92",                           kInvLiquidAndGasFuels,   true,  ""},
  {"FOM92",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Size93",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Inv93",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Ann93",                           kInvLiquidAndGasFuels,   true,  ""},
  {"FOM93",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Size94",                          kInvLiquidAndGasFuels,   true,  ""},
  {"Inv94",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Ann94",                           kInvLiquidAndGasFuels,   true,  ""},
  {"FOM94",                           kInvLiquidAndGasFuels,   true,  ""},
  {"Size95",                          kInvLiquidAndGasFuels,   false, ""},
  {"Inv95",                           kInvLiquidAndGasFuels,   false, ""},
  {"Ann95",                           kInvLiquidAndGasFuels,   false, ""},
  {"FOM95",                           kInvLiquidAndGasFuels,   false, ""},
  {"Size96",                          kInvLiquidAndGasFuels,   false, ""},
  {"Inv96",                           kInvLiquidAndGasFuels,   false, ""},
  {"Ann96",                           kInvLiquidAndGasFuels,   false, ""},
  {"FOM96",                           kInvLiquidAndGasFuels,   false, ""},
  {"Size_n2_air",                     kInvLiquidAndGasFuels,   true,  ""},
  {"Total_inv_n2_air",                kInvLiquidAndGasFuels,   true,  ""},
  {"ann_n2_air",                      kInvLiquidAndGasFuels,   true,  ""},
  {"Total_FOM_N2_air",                kInvLiquidAndGasFuels,   true,  ""},
  {"Size_ammonia",                    kInvLiquidAndGasFuels,   true,  ""},
  {"Total_NH3",                       kInvLiquidAndGasFuels,   true,  ""},
  {"Annual_NH3",                      kInvLiquidAndGasFuels,   true,  ""},
  {"Total_FOM_NH3",                   kInvLiquidAndGasFuels,   true,  ""},
  {"Label1101",                       kInvRoadVehicles,        true,  ""},
  {"Label1201",                       kInvRoadVehicles,        true,  ""},
  {"Label1129",                       kInvRoadVehicles,        true,  ""},
  {"Label1169",                       kInvRoadVehicles,        true,  ""},
  {"Label1174",                       kInvRoadVehicles,        true,  ""},
  {"Label1116",                       kInvOtherVehicles,       true,  ""},
  {"Ann_various_sum",                 kInvAdditional,          true,  ""},
  {"FOM_various_sum",                 kInvAdditional,          true,  ""},
};

// The storage market panel's buttons besides those with design-time rows of their own.
constexpr SummaryLabel kPanelButtons[] = {
  {"CAES",                               kBalElectricity,         true,  "Advanced CAES"},
  {"CAEScalculate",                      kBalElectricity,         false, "Calculate"},
  {"Button24",                           kBalElectricity,         false, "Change distribution"},
  {"Button25",                           kBalElectricity,         false, "Change distribution"},
};

// The two stacked area charts of Demand > Cooling, six series each, with their colours (0xRRGGBB).
struct ChartSeriesRow {
  // The chart's name. The first row naming a chart creates it when the form has no control of that
  // name.
  std::string_view Chart;
  // The series' name, passed to AddSeries on the named chart.
  std::string_view Series;
  // The colour, passed to AddSeries unchanged.
  unsigned Color;
};
// The rows are ordered by chart, and each chart's series are added in row order, which is their
// stacking order. In both charts, series two to five use the same four colour values in the same
// positions. The first series of Chart4 and the last of Chart5 share one value. The static_assert
// below stops the build if the row count moves from 12.
constexpr ChartSeriesRow kCoolingChartSeries[] = {
  {"Chart4", "AreaSeries1",  0x808080},
  {"Chart4", "AreaSeries2",  0xD62728},
  {"Chart4", "AreaSeries3",  0xFF7F0E},
  {"Chart4", "AreaSeries4",  0xBCBD22},
  {"Chart4", "AreaSeries5",  0x1F77B4},
  {"Chart4", "AreaSeries6",  0x17BECF},
  {"Chart5", "AreaSeries7",  0x2CA02C},
  {"Chart5", "AreaSeries8",  0xD62728},
  {"Chart5", "AreaSeries9",  0xFF7F0E},
  {"Chart5", "AreaSeries10", 0xBCBD22},
  {"Chart5", "AreaSeries11", 0x1F77B4},
  {"Chart5", "AreaSeries12", 0x808080},
};
// clang-format on

static_assert(std::size(kCoolingChartSeries) == 12);

// A control another table already declares must be of the kind the summaries write.
template <class T>
bool AlreadyDeclared(const forms::Form& form, std::string_view name) {
  // A name absent from the form reports false, and the caller then adds the control in this
  // table's state.
  const forms::Control* existing = form.Find(name);
  if (existing == nullptr) return false;
  // This check uses dynamic_cast, so a control of a class derived from T also passes.
  // BuildMainForm instead compares Kind() for equality.
  if (dynamic_cast<const T*>(existing) == nullptr)
    throw forms::MissingControl("Control " + std::string(name) + " is of another kind");
  // True tells the caller to leave the existing control as its own table built it, with no change
  // to its visibility or caption.
  return true;
}

}  // namespace

// The form's other tables must already be applied; BuildMainForm calls this after the design-time
// rows, the cost-page labels and the bound controls. A summary name one of them declared as a
// label is skipped, and one declared as another kind throws MissingControl. The labels go first,
// then the panel buttons, then the charts.
void AddSummaryCaptionLabels(forms::Form& form) {
  for (const SummaryLabel& row : kSummaryLabels) {
    if (AlreadyDeclared<forms::Label>(form, row.Name)) continue;
    auto& label = form.Add<forms::Label>(std::string(row.Name), std::string(row.Page));
    label.Visible = row.Visible;
    label.Caption = row.Caption;
  }
  // The panel buttons use the same row type as the labels but are checked and added as buttons.
  // "CAES" starts visible with the caption "Advanced CAES"; the other three start hidden.
  for (const SummaryLabel& row : kPanelButtons) {
    if (AlreadyDeclared<forms::Button>(form, row.Name)) continue;
    auto& button = form.Add<forms::Button>(std::string(row.Name), std::string(row.Page));
    button.Visible = row.Visible;
    button.Caption = row.Caption;
  }
  // Trace: row 1 finds no Chart4, creates it as a stacked area chart on the cooling page and adds
  // AreaSeries1. Rows 2 to 6 find Chart4 and only add their series. Row 7 creates Chart5 in the
  // same way.
  for (const ChartSeriesRow& row : kCoolingChartSeries) {
    // A chart of that name that already exists is used as it is, and its kind and stacking are not
    // set here.
    if (!form.Has(row.Chart)) {
      auto& chart = form.Add<forms::Chart>(std::string(row.Chart), std::string(kDemandCooling));
      chart.Kind = forms::SeriesKind::Area;
      chart.Stacked = true;
    }
    // Get is reached on every row, whether the chart was created just now or found already
    // present, so every row adds exactly one series.
    form.Get<forms::Chart>(row.Chart).AddSeries(std::string(row.Series), row.Color);
  }
}

}  // namespace zv
