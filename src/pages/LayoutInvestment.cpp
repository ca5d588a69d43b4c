// The layout tables of the sheets of Cost / Investment and Fixed OM: one grid per sheet, a row per
// technology with its inputs (investment, lifetime, fixed share) beside what they cost the data set.
#include "pages/LayoutLines.h"
#include "pages/LayoutTables.h"

namespace zv {

namespace {

using namespace layout;

// clang-format off
constexpr LayoutLine kHeatAndElectricity[] = {
  Group("Heat and electricity: investment and fixed operation costs"),
  Grid("Technology",                 "Investment|Lifetime (years)|Fixed OM (% of investment)|Size|Total investment|Annual investment|Annual fixed OM"),
  Cells("Unit",                      "Label497 - - - Label518 Label512 UnitFixedOmHeatElectricity"),
  CellsL("Navn2",                      "Cost2 Period_CHP2 FOM_CHP2 Size2 Inv2 Ann2 FOM2"),
  CellsL("Navn3",                      "Inv_HP2 Period_HP2 FOM_HP2 Size3 Inv3 Ann3 FOM3"),
  CellsL("Navn4",                      "Inv_HeatStorage2 Period_HeatStorage2 FOM_HeatStorage2 Size4 Inv4 Ann4 FOM4"),
  CellsL("Navn5",                      "Inv_CHP3 Period_CHP3 FOM_CHP3 Size5 Inv5 Ann5 FOM5"),
  CellsL("Navn6",                      "Inv_HP3 Period_HP3 FOM_HP3 Size6 Inv6 Ann6 FOM6"),
  CellsL("Navn8",                      "Inv_Boilers_dh Period_Boilers_dh FOM_Boilers_dh Size8 Inv8 Ann8 FOM8"),
  CellsL("Navn9",                      "Inv_PP Period_PP FOM_PP Size9 Inv9 Ann9 FOM9"),
  CellsL("Navn18",                     "Inv_Nuclear Period_Nuclear FOM_Nuclear Size18 Inv18 Ann18 FOM18"),
  CellsL("Navn22",                     "Inv_Pump Period_Pump FOM_Pump Size22 Inv22 Ann22 FOM22"),
  CellsL("Navn23",                     "Inv_Turbine Period_Turbine FOM_Turbine Size23 Inv23 Ann23 FOM23"),
  CellsL("Navn24",                     "Inv_PumpStorage Period_PumpStorage FOM_PumpStorage Size24 Inv24 Ann24 FOM24"),
  Cells("Charge el2 storage",          "inv_pump2 Period_pump2 FOM_Pump2 size_charge_elstore2 total_Pump2 Ann_Pump2 FOM_Pump2_label"),
  Cells("Discharge el2 storage",       "Inv_turbine2 Period_Turbine2 FOM_Turbine2 size_discharge_elstore2 Total_Turbine2 Ann_Turbine2 FOM_Turbine2_Label"),
  Cells("El2 storage cap",             "Inv_pumpstorage2 Period_Pumpstorage2 FOM_PumpStorage2 Size_cap_elstore2 Total_PumpStorage2 Ann_PumpStorage2 FOM_PumpStorage2_Label"),
  CellsL("Navn33",                     "Inv_Waste_CHP Period_Waste_CHP FOM_Waste_CHP Size40 Inv40 Ann40 FOM40"),
  CellsL("Navn34",                     "Inv_Absorp_HP Period_Absorp_HP FOM_Absorp_HP Size41 Inv41 Ann41 FOM41"),
  CellsL("Navn32",                     "Inv_Boilers_dh_gr1 period_Boilers_dh_gr1 FOM_Boilers_dh_gr1 Size56 Inv56 Ann56 FOM56"),
  CellsL("Label895",                   "Inv_EHgr2gr3 Period_EHgr2gr3 FOM_EHgr2gr3 Size57 Inv57 Ann57 FOM57"),
  CellsL("Name50",                     "Inv_Interconnection Period_Interconnection FOM_Interconnection Size71 Inv71 Ann71 FOM71"),
  CellsL("name_cost_ind_CHP_elec",     "Inv_ind_CHP_elec Period_ind_CHP_elec FOM_ind_CHP_elec Size87 Inv87 Ann87 FOM87"),
  CellsL("name_cost_ind_CHP_heat",     "Inv_ind_CHP_heat Period_ind_CHP_heat FOM_ind_CHP_heat Size88 Inv88 Ann88 FOM88"),
  CellsL("Label1091",                  "Inv_SteamStorage Period_SteamStorage FOM_SteamStorage Size89 Inv89 Ann89 FOM89"),
};

// The investment grids of Heat and Electricity, Renewable, Liquid and Gas Fuels, Heat
// Infrastructure and Water share one shape. Each has seven columns: Investment, Lifetime, Fixed OM
// share, Size, then Total investment, Annual investment and Annual fixed OM. Each has a Unit line
// that names units for Investment and the last three columns only, with '-' under Lifetime, Fixed
// OM and Size. Each technology line uses one index in its last four tokens, such as Size10 Inv10
// Ann10 FOM10 for Navn10, but the index need not match the label: Navn40 uses Size47. Navn1 names
// its investment field Cost1, not Inv_.
constexpr LayoutLine kRenewable[] = {
  Group("Renewable energy: investment and fixed operation costs"),
  Grid("Technology",                 "Investment|Lifetime (years)|Fixed OM (% of investment)|Size|Total investment|Annual investment|Annual fixed OM"),
  Cells("Unit",                      "Label1052 - - - Label1058 Label1057 UnitFixedOmRenewable"),
  CellsL("Navn1",                      "Cost1 Period_solar_dh FOM_solar_dh Size1 Inv1 Ann1 FOM1"),
  CellsL("Navn7",                      "Inv_HeatStorage3 Period_HeatStorage3 FOM_HeatStorage3 Size7 Inv7 Ann7 FOM7"),
  CellsL("Navn10",                     "Inv_Wind Period_Wind FOM_Wind Size10 Inv10 Ann10 FOM10"),
  CellsL("Navn11",                     "Inv_WindOffshore Period_WindOffshore FOM_WindOffshore Size11 Inv11 Ann11 FOM11"),
  CellsL("Navn12",                     "Inv_PV Period_PV FOM_PV Size12 Inv12 Ann12 FOM12"),
  CellsL("Navn13",                     "Inv_Wave Period_Wave FOM_Wave Size13 Inv13 Ann13 FOM13"),
  CellsL("Navn14",                     "Inv_RiverOffHydro Period_RiverOffHydro FOM_RiverOffHydro Size14 Inv14 Ann14 FOM14"),
  CellsL("Navn15",                     "Inv_HydroPower Period_HydroPower FOM_HydroPower Size15 Inv15 Ann15 FOM15"),
  CellsL("Navn16",                     "Inv_HydroStorage Period_HydroStorage FOM_HydroStorage Size16 Inv16 Ann16 FOM16"),
  CellsL("Navn17",                     "Inv_HydroPump Period_HydroPump FOM_HydroPump Size17 Inv17 Ann17 FOM17"),
  CellsL("Navn19",                     "Inv_Geothermal Period_Geothermal FOM_Geothermal Size19 Inv19 Ann19 FOM19"),
  CellsL("Navn40",                     "Inv_Tidal Period_Tidal FOM_Tidal Size47 Inv47 Ann47 FOM47"),
  CellsL("Navn41",                     "Inv_CSP Period_CSP FOM_CSP Size48 Inv48 Ann48 FOM48"),
  CellsL("Name51",                     "Inv_geo_th Period_geo_th FOM_geo_th Size72 Inv72 Ann72 FOM72"),
  CellsL("Name52",                     "Inv_ind_surplus_heat Period_ind_surplus_heat FOM_ind_surplus_heat Size73 Inv73 Ann73 FOM73"),
};

// The lines up to Name49 are CellsL, taking a name such as "Navn20" as their label, and those
// after are Cells with caption text. The numbered index has gaps and does not follow label order:
// Navn44 uses Size50 and Navn43 uses Size51. The N2 air capture and ammonia lines drop the shared
// index and name every field on its own, such as Size_n2_air and Total_inv_n2_air, so a search by
// index number misses them.
constexpr LayoutLine kLiquidGasFuels[] = {
  Group("Liquid and gas fuels: investment and fixed operation costs"),
  Grid("Technology",                 "Investment|Lifetime (years)|Fixed OM (% of investment)|Size|Total investment|Annual investment|Annual fixed OM"),
  Cells("Unit",                      "Label1065 - - - Label1071 Label1070 UnitFixedOmLiquidGasFuels"),
  CellsL("Navn20",                     "Inv_Electrolyser Period_Electrolyser FOM_Electrolyser Size20 Inv20 Ann20 FOM20"),
  CellsL("Navn21",                     "Inv_HydrogenStorage Period_HydrogenStorage FOM_HydrogenStorage Size21 Inv21 Ann21 FOM21"),
  CellsL("Navn35",                     "Inv_Biogas Period_Biogas FOM_Biogas Size42 Inv42 Ann42 FOM42"),
  CellsL("Navn36",                     "Inv_Gasi Period_Gasi FOM_Gasi Size43 Inv43 Ann43 FOM43"),
  CellsL("Navn37",                     "Inv_BioDiesel Period_BioDiesel FOM_BioDiesel Size44 Inv44 Ann44 FOM44"),
  CellsL("Navn38",                     "Inv_BioPetrol Period_BioPetrol FOM_BioPetrol Size45 Inv45 Ann45 FOM45"),
  CellsL("Navn39",                     "Inv_BioJP Period_BioJP FOM_BioJP Size46 Inv46 Ann46 FOM46"),
  CellsL("Navn42",                     "Inv_CO2Hydro Period_CO2Hydro FOM_CO2Hydro Size49 Inv49 Ann49 FOM49"),
  CellsL("Navn44",                     "Inv_SynHydro Period_SynHydro FOM_SynHydro Size50 Inv50 Ann50 FOM50"),
  CellsL("Navn43",                     "Inv_SynFuel Period_SynFuel FOM_SynFuel Size51 Inv51 Ann51 FOM51"),
  CellsL("Navn30",                     "Inv_BiogasUpgrade Period_BiogasUpgrade FOM_BiogasUpgrade Size52 Inv52 Ann52 FOM52"),
  CellsL("Name31",                     "Inv_GasificationUpgrade Period_GasificationUpgrade FOM_GasificationUpgrade Size53 Inv53 Ann53 FOM53"),
  CellsL("Name47",                     "Inv_GasNetStorage Period_GasNetStorage FOM_GasNetStorage Size68 Inv68 Ann68 FOM68"),
  CellsL("Name48",                     "Inv_OilNetStorage Period_OilNetStorage FOM_OilNetStorage Size69 Inv69 Ann69 FOM69"),
  CellsL("Name49",                     "Inv_MethanolNetStorage Period_MethanolNetStorage FOM_MethanolNetStorage Size70 Inv70 Ann70 FOM70"),
  Cells("LiquidFuel synth (CO2)",      "Inv_LiqHydro Period_LiqHydro FOM_LiqHydro Size90 Inv90 Ann90 FOM90"),
  Cells("Methanation (biomass)",       "Inv_SynHydroBio Period_SynHydroBio FOM_SynHydroBio Size91 Inv91 Ann91 FOM91"),
  Cells("LiquidFuel synth (biomass)",  "Inv_LiqHydroBio Period_LiqHydroBio FOM_LiqHydroBio Size92 Inv92 Ann92 FOM92"),
  Cells("Methanation (biogas)",        "Inv_SynMethane Period_SynMethane FOM_SynMethane Size93 Inv93 Ann93 FOM93"),
  Cells("LiquidFuel synth (biogas)",   "Inv_LiqMethane Period_LiqMethane FOM_LiqMethane Size94 Inv94 Ann94 FOM94"),
  Cells("Petrol Synthesis",            "Inv_SynFuelPetrol Period_SynFuelPetrol FOM_SynFuelPetrol Size95 Inv95 Ann95 FOM95"),
  Cells("Diesel Synthesis",            "Inv_SynFuelDiesel Period_SynFuelDiesel FOM_SynFuelDiesel Size96 Inv96 Ann96 FOM96"),
  Cells("Air capture unit (N2)",       "Inv_N2_air Period_N2_air FOM_n2_air Size_n2_air Total_inv_n2_air ann_n2_air Total_FOM_N2_air"),
  Cells("Ammonia production",          "Inv_NH3 Period_NH3 FOM_NH3 Size_ammonia Total_NH3 Annual_NH3 Total_FOM_NH3"),
};

// The five CellsL lines, Navn25 to Navn29, use the matching indices 25 to 29 in their Size, Inv,
// Ann and FOM fields. Navn29 spells its fields Inv_Solar_indv but Period_solar_indv and
// FOM_solar_indv, so the names here do not follow one casing and each has to be kept as written.
constexpr LayoutLine kHeatInfrastructure[] = {
  Group("Individual heating: investment and fixed operation costs"),
  Grid("Technology",                 "Investment|Lifetime (years)|Fixed OM (% of investment)|Size|Total investment|Annual investment|Annual fixed OM"),
  Cells("Unit",                      "Label1078 - - - Label1084 Label1083 UnitFixedOmHeatInfrastructure"),
  CellsL("Navn25",                     "Inv_Boilers_indv Period_Boilers_indv FOM_Boilers_indv Size25 Inv25 Ann25 FOM25"),
  CellsL("Navn26",                     "Inv_CHP_indv Period_CHP_indv FOM_CHP_indv Size26 Inv26 Ann26 FOM26"),
  CellsL("Navn27",                     "Inv_HP_indv Period_HP_indv FOM_HP_indv Size27 Inv27 Ann27 FOM27"),
  CellsL("Navn28",                     "Inv_EB_indv Period_EB_indv FOM_EB_indv Size28 Inv28 Ann28 FOM28"),
  CellsL("Navn29",                     "Inv_Solar_indv Period_solar_indv FOM_solar_indv Size29 Inv29 Ann29 FOM29"),
};

// The fourth column counts vehicles rather than a size, so the Unit line gives it a name,
// Label1101, where the other investment sheets put '-'. Each vehicle line takes a lower-case name
// such as "electric_cars" as its label. Its first four fields are spelled out per vehicle, while
// its last three use indices 74 to 81 in line order. The four Sum lines after the grid each carry
// only a caption and one Label name.
constexpr LayoutLine kRoadVehicles[] = {
  Group("Road vehicles: investment and fixed operation costs"),
  Grid("Vehicle",                    "Investment per vehicle|Lifetime (years)|Fixed OM (% of investment)|Number of vehicles|Total investment|Annual investment|Annual fixed OM"),
  Cells("Unit",                      "Label635 - - Label1101 Label1097 Label1096 UnitFixedOmRoadVehicles"),
  CellsL("bicycles",                   "Inv_transport_bicycles Period_transport_bicycles FOM_transport_bicycles Size_transport_bicycles Inv74 Ann74 FOM74"),
  CellsL("motorbikes",                 "Inv_transport_motorbikes Period_transport_motorbikes FOM_transport_motorbikes Size_transport_motorbikes Inv75 Ann75 FOM75"),
  CellsL("electric_cars",              "Inv_transport_electric_cars period_transport_electric_cars FOM_transport_electric_cars Size_transport_electric_cars Inv76 Ann76 FOM76"),
  CellsL("conventional_cars",          "Inv_transport_conventional_cars period_transport_conventional_cars FOM_transport_conventional_cars Size_transport_conventional_cars Inv77 Ann77 FOM77"),
  CellsL("electric_busses",            "Inv_transport_electric_busses period_transport_electric_busses FOM_transport_electric_busses Size_transport_electric_busses Inv78 Ann78 FOM78"),
  CellsL("diesel_busses",              "Inv_transport_diesel_busses Period_transport_diesel_busses FOM_transport_diesel_busses Size_transport_diesel_busses Inv79 Ann79 FOM79"),
  CellsL("electric_trucks",            "Inv_transport_electric_trucks period_transport_electric_trucks FOM_transport_electric_trucks Size_transport_electric_trucks Inv80 Ann80 FOM80"),
  CellsL("diesel_trucks",              "Inv_transport_diesel_trucks period_transport_diesel_trucks FOM_transport_diesel_trucks Size_transport_diesel_trucks Inv81 Ann81 FOM81"),
  Sum("Bikes:",                      "Label1201"),
  Sum("Cars:",                       "Label1129"),
  Sum("Buses",                       "Label1169"),
  Sum("Trucks:",                     "Label1174"),
};

// This grid has no title and opens with a Name column, so every line has eight tokens. These are a
// name field such as other_vehicles1, four spelled-out input fields, then Inv, Ann and FOM with
// indices 82 to 86. The five lines carry only the captions "1." to "5.". The Unit line puts '-'
// under Name as well as under Lifetime, Fixed OM and the vehicle count.
constexpr LayoutLine kOtherVehicles[] = {
  Group("Other vehicles: investment and fixed operation costs"),
  Grid("",                           "Name|Investment per vehicle|Lifetime (years)|Fixed OM (% of investment)|Number of vehicles|Total investment|Annual investment|Annual fixed OM"),
  Cells("Unit",                      "- Label1231 - - - Label1237 Label1236 UnitFixedOmOtherVehicles"),
  Cells("1.",                          "other_vehicles1 Inv_transport_other_vehicles1 period_transport_other_vehicles1 FOM_transport_other_vehicles1 Size_transport_other_vehicles1 Inv82 Ann82 FOM82"),
  Cells("2.",                          "other_vehicles2 Inv_transport_other_vehicles2 period_transport_other_vehicles2 FOM_transport_other_vehicles2 Size_transport_other_vehicles2 Inv83 Ann83 FOM83"),
  Cells("3.",                          "other_vehicles3 Inv_transport_other_vehicles3 period_transport_other_vehicles3 FOM_transport_other_vehicles3 Size_transport_other_vehicles3 Inv84 Ann84 FOM84"),
  Cells("4.",                          "other_vehicles4 Inv_transport_other_vehicles4 period_transport_other_vehicles4 FOM_transport_other_vehicles4 Size_transport_other_vehicles4 Inv85 Ann85 FOM85"),
  Cells("5.",                          "other_vehicles5 Inv_transport_other_vehicles5 period_transport_other_vehicles5 FOM_transport_other_vehicles5 Size_transport_other_vehicles5 Inv86 Ann86 FOM86"),
  Sum("Other Vehicles:",             "Label1116"),
};

// The two CellsL lines, Navn45 and Name46, use indices 54 and 55 in their last four tokens. Their
// labels mix the Navn and Name prefixes as they stand, and the Unit line keeps the shared
// seven-column shape.
constexpr LayoutLine kWater[] = {
  Group("Water: investment and fixed operation costs"),
  Grid("Technology",                 "Investment|Lifetime (years)|Fixed OM (% of investment)|Size|Total investment|Annual investment|Annual fixed OM"),
  Cells("Unit",                      "Label1104 - - - Label1110 Label1109 UnitFixedOmWater"),
  CellsL("Navn45",                     "Inv_Desalination Period_Desalination FOM_Desalination Size54 Inv54 Ann54 FOM54"),
  CellsL("Name46",                     "Inv_WaterStorage Period_WaterStorage FOM_WaterStorage Size55 Inv55 Ann55 FOM55"),
};

// This grid has six columns and no Size or Total investment, so each line gives six tokens. These
// are a name field VariousN, then Inv_, Period_ and FOM_ fields for that N, then Ann and FOM with
// an index running 30 to 39 for items 1 to 10 and 58 to 67 for items 11 to 20. For example, item
// 12 uses Ann59 and FOM59. The Total Various line puts '-' in the first four columns and fills
// only the two annual sums.
constexpr LayoutLine kAdditional[] = {
  Group("Additional investments"),
  Grid("",                           "Name|Investment|Lifetime (years)|Fixed OM (% of investment)|Annual investment|Annual fixed OM"),
  Cells("Unit",                      "- Label495 - - Label438 UnitFixedOmAdditional"),
  Cells("1.",                          "Various1 Inv_Various1 Period_Various1 FOM_Various1 Ann30 FOM30"),
  Cells("2.",                          "Various2 Inv_Various2 Period_Various2 FOM_Various2 Ann31 FOM31"),
  Cells("3.",                          "Various3 Inv_Various3 Period_Various3 FOM_Various3 Ann32 FOM32"),
  Cells("4.",                          "Various4 Inv_Various4 Period_Various4 FOM_Various4 Ann33 FOM33"),
  Cells("5.",                          "Various5 Inv_Various5 Period_Various5 FOM_Various5 Ann34 FOM34"),
  Cells("6.",                          "Various6 Inv_Various6 Period_Various6 FOM_Various6 Ann35 FOM35"),
  Cells("7.",                          "Various7 Inv_Various7 Period_Various7 FOM_Various7 Ann36 FOM36"),
  Cells("8.",                          "Various8 Inv_Various8 Period_Various8 FOM_Various8 Ann37 FOM37"),
  Cells("9.",                          "Various9 Inv_Various9 Period_Various9 FOM_Various9 Ann38 FOM38"),
  Cells("10.",                         "Various10 Inv_Various10 Period_Various10 FOM_Various10 Ann39 FOM39"),
  Cells("11.",                         "Various11 Inv_Various11 Period_Various11 FOM_Various11 Ann58 FOM58"),
  Cells("12.",                         "Various12 Inv_Various12 Period_Various12 FOM_Various12 Ann59 FOM59"),
  Cells("13.",                         "Various13 Inv_Various13 Period_Various13 FOM_Various13 Ann60 FOM60"),
  Cells("14.",                         "Various14 Inv_Various14 Period_Various14 FOM_Various14 Ann61 FOM61"),
  Cells("15.",                         "Various15 Inv_Various15 Period_Various15 FOM_Various15 Ann62 FOM62"),
  Cells("16.",                         "Various16 Inv_Various16 Period_Various16 FOM_Various16 Ann63 FOM63"),
  Cells("17.",                         "Various17 Inv_Various17 Period_Various17 FOM_Various17 Ann64 FOM64"),
  Cells("18.",                         "Various18 Inv_Various18 Period_Various18 FOM_Various18 Ann65 FOM65"),
  Cells("19.",                         "Various19 Inv_Various19 Period_Various19 FOM_Various19 Ann66 FOM66"),
  Cells("20.",                         "Various20 Inv_Various20 Period_Various20 FOM_Various20 Ann67 FOM67"),
  Cells("Total Various:",            "- - - - Ann_various_sum FOM_various_sum"),
};

// Every path starts with "Cost/Investment and Fixed OM/" and pairs with one table above, eight in
// all, while CostLayouts lists the other Cost sheets. The anonymous namespace gives this kSheets
// internal linkage, so it does not clash with the arrays of the same name in the other layout
// files.
constexpr SheetLayout kSheets[] = {
  {"Cost/Investment and Fixed OM/Heat and Electricity", kHeatAndElectricity},
  {"Cost/Investment and Fixed OM/Renewable Energy",     kRenewable},
  {"Cost/Investment and Fixed OM/Liquid and Gas Fuels", kLiquidGasFuels},
  {"Cost/Investment and Fixed OM/Heat Infrastructure",  kHeatInfrastructure},
  {"Cost/Investment and Fixed OM/Road Vehicles",        kRoadVehicles},
  {"Cost/Investment and Fixed OM/Other Vehicles",       kOtherVehicles},
  {"Cost/Investment and Fixed OM/Water",                kWater},
  {"Cost/Investment and Fixed OM/Additional",           kAdditional},
};
// clang-format on

}  // namespace

// Returns a non-owning span over kSheets. The array and the tables it refers to are constexpr
// objects with static storage duration, so the span stays valid for the whole run. It always holds
// eight entries and is never empty.
std::span<const SheetLayout> InvestmentLayouts() {
  // The array converts implicitly to a span of all its elements in written order, so adding a
  // sheet takes a line in kSheets and none here.
  return kSheets;
}

}  // namespace zv
