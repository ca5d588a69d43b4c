// The investment cost rows: one row per kind of plant, storage, infrastructure or vehicle, in the slot
// order of the fixed operation and maintenance record, with the inputs of each row and the names under
// which the cost pages show its size and annual investment.
#pragma once

#include <array>
#include <cstdint>

#include "dataset/InputDataSet.h"

namespace zv {

// Describes one investment cost row as a constexpr aggregate. The three InputDataSet member
// pointers let one loop read any row's inputs from any data set, as data.*row.Investment,
// data.*row.Lifetime and data.*row.FixedShare. The other fields only label the row: its slot, its
// number and caption on the cost pages, and the names of its size and annual investment. Rows are
// reached either by slot, as kInvestmentCostRows[slot - 1], or by cost-page number through
// FindInvestmentCostRow.
struct InvestmentCostRow {
  // Always equals the row's index in kInvestmentCostRows plus one, which the static_assert below
  // enforces. So the row of slot s is kInvestmentCostRows[s - 1] for s in 1..101, with no search
  // needed.
  int Slot;                              // element of FixedOMCosts (1..101)
  // Usually equal to Slot, with these exceptions. Slots 29, 30 and 31 carry rows 30, 31 and 32,
  // and slot 32 carries row 29. Slots 97 to 101 carry 0. Every number from 1 to 96 appears exactly
  // once, so a lookup by row number finds at most one entry. Rows with 0 cannot be found by number
  // at all.
  int Row;                               // row number on the cost pages; 0 for the rows without one
  const char* Technology;                // caption on the cost pages
  // In each row this spells the name of the member that Lifetime points to, capitalisation
  // included, so a message can name the input the user must change.
  const char* LifetimeKey;               // the lifetime's variable, named in messages
  // Read as data.*Investment. Whether the value is a price per unit of size or a whole investment
  // depends on HasSize, so the two fields must be read together.
  double InputDataSet::*Investment;      // millions per unit of size (the whole investment without a size)
  // Whole years, stored as a 32-bit integer to match the InputDataSet member it points to.
  std::int32_t InputDataSet::*Lifetime;  // years
  // A yearly percentage of the total investment, not of the annual payment. For example, a total
  // of 100 million with a share of 2 gives 2 million a year.
  double InputDataSet::*FixedShare;      // % of the total investment per year
  // False only for the twenty additional investment rows: slots 29 to 31, 33 to 39 and 58 to 67.
  // For these rows Investment already holds the total, so no size multiplies it.
  bool HasSize;            // false for the additional investments, whose input is the investment
  // Empty for every row whose HasSize is false, and also for slots 71 to 88 and 91 to 94, where
  // HasSize is true. So a true HasSize does not guarantee a name here. For rows 1 to 96 a
  // non-empty name is "Size" followed by the row number, not the slot (slot 32 uses "Size29").
  // Slots 97 to 101 use names of their own.
  const char* SizeName;    // name of the size value ("Size43"); empty when the size is a value of its own
  // Never empty. For rows 1 to 96 this is "Ann" followed by the row number, not the slot (slot 29
  // uses "Ann30"). Slots 97 to 101, which carry no row number, use names of their own.
  const char* AnnualName;  // name of the annual investment ("Ann43")
};

namespace investment_rows_detail {
using D = InputDataSet;
}  // namespace investment_rows_detail

// clang-format off
inline constexpr std::array<InvestmentCostRow, 101> kInvestmentCostRows = [] {
  using investment_rows_detail::D;
  // The immediately invoked lambda keeps the using-declaration for D local to this initialiser.
  // The double braces are needed because std::array wraps a built-in array: the outer pair is for
  // the array, the inner pair for its elements. Entries must stay in slot order, which the check
  // below enforces. With fewer than 101 entries, the missing trailing ones would be
  // value-initialised with Slot 0 and fail that check. With more than 101, the code does not
  // compile.
  return std::array<InvestmentCostRow, 101>{{
    {1, 1, "Solar thermal", "input_Period_solar_dh", &D::input_Inv_solar_dh, &D::input_Period_solar_dh, &D::input_FOM_solar_dh, true, "Size1", "Ann1"},
    {2, 2, "Small CHP units", "input_Period_CHP2", &D::input_Inv_CHP2, &D::input_Period_CHP2, &D::input_FOM_CHP2, true, "Size2", "Ann2"},
    {3, 3, "Heat Pump gr. 2", "input_Period_HP2", &D::input_Inv_HP2, &D::input_Period_HP2, &D::input_FOM_HP2, true, "Size3", "Ann3"},
    {4, 4, "Heat Storage CHP", "input_Period_Heatstorage2", &D::input_Inv_Heatstorage2, &D::input_Period_Heatstorage2, &D::input_FOM_Heatstorage2, true, "Size4", "Ann4"},
    {5, 5, "Large CHP units", "input_Period_CHP3", &D::input_Inv_CHP3, &D::input_Period_CHP3, &D::input_FOM_CHP3, true, "Size5", "Ann5"},
    {6, 6, "Heat Pump gr. 3", "input_Period_HP3", &D::input_Inv_HP3, &D::input_Period_HP3, &D::input_FOM_HP3, true, "Size6", "Ann6"},
    {7, 7, "Heat Storage Solar", "input_Period_Heatstorage3", &D::input_Inv_Heatstorage3, &D::input_Period_Heatstorage3, &D::input_FOM_Heatstorage3, true, "Size7", "Ann7"},
    {8, 8, "Boilers gr. 2 and 3", "input_Period_Boilers_dh", &D::input_Inv_Boilers_dh, &D::input_Period_Boilers_dh, &D::input_FOM_Boilers_dh, true, "Size8", "Ann8"},
    {9, 9, "Large Power Plants", "input_Period_PP", &D::input_Inv_PP, &D::input_Period_PP, &D::input_FOM_PP, true, "Size9", "Ann9"},
    {10, 10, "Wind", "input_Period_Wind", &D::input_Inv_Wind, &D::input_Period_Wind, &D::input_FOM_Wind, true, "Size10", "Ann10"},
    {11, 11, "Wind offshore", "input_Period_WindOffshore", &D::input_Inv_WindOffshore, &D::input_Period_WindOffshore, &D::input_FOM_WindOffshore, true, "Size11", "Ann11"},
    {12, 12, "Photo Voltaic", "input_Period_PV", &D::input_Inv_PV, &D::input_Period_PV, &D::input_FOM_PV, true, "Size12", "Ann12"},
    {13, 13, "Wave power", "input_Period_Wave", &D::input_Inv_Wave, &D::input_Period_Wave, &D::input_FOM_Wave, true, "Size13", "Ann13"},
    {14, 14, "River of hydro", "input_Period_RiverOffHydro", &D::input_Inv_RiverOffHydro, &D::input_Period_RiverOffHydro, &D::input_FOM_RiverOffHydro, true, "Size14", "Ann14"},
    {15, 15, "Hydro Power", "input_Period_HydroPower", &D::input_Inv_HydroPower, &D::input_Period_HydroPower, &D::input_FOM_HydroPower, true, "Size15", "Ann15"},
    {16, 16, "Hydro Storage", "input_Period_HydroStorage", &D::input_Inv_HydroStorage, &D::input_Period_HydroStorage, &D::input_FOM_HydroStorage, true, "Size16", "Ann16"},
    {17, 17, "Hydro Pump", "input_Period_HydroPump", &D::input_Inv_HydroPump, &D::input_Period_HydroPump, &D::input_FOM_HydroPump, true, "Size17", "Ann17"},
    {18, 18, "Nuclear", "input_Period_Nuclear", &D::input_Inv_Nuclear, &D::input_Period_Nuclear, &D::input_FOM_Nuclear, true, "Size18", "Ann18"},
    {19, 19, "Geothermal Electr.", "input_Period_Geothermal", &D::input_Inv_Geothermal, &D::input_Period_Geothermal, &D::input_FOM_Geothermal, true, "Size19", "Ann19"},
    {20, 20, "Electrolyser", "input_Period_Electrolyser", &D::input_Inv_Electrolyser, &D::input_Period_Electrolyser, &D::input_FOM_Electrolyser, true, "Size20", "Ann20"},
    {21, 21, "Hydrogen Storage", "input_Period_HydrogenStorage", &D::input_Inv_HydrogenStorage, &D::input_Period_HydrogenStorage, &D::input_FOM_HydrogenStorage, true, "Size21", "Ann21"},
    {22, 22, "Charge el1 storage", "input_Period_Pump", &D::input_Inv_Pump, &D::input_Period_Pump, &D::input_FOM_Pump, true, "Size22", "Ann22"},
    {23, 23, "Discharge el1 storage", "input_Period_Turbine", &D::input_Inv_Turbine, &D::input_Period_Turbine, &D::input_FOM_Turbine, true, "Size23", "Ann23"},
    {24, 24, "El1 storage cap", "input_Period_PumpStorage", &D::input_Inv_PumpStorage, &D::input_Period_PumpStorage, &D::input_FOM_PumpStorage, true, "Size24", "Ann24"},
    {25, 25, "Indv. boilers", "input_Period_Boilers_indv", &D::input_Inv_Boilers_indv, &D::input_Period_Boilers_indv, &D::input_FOM_Boilers_indv, true, "Size25", "Ann25"},
    {26, 26, "Indv. CHP", "input_Period_CHP_indv", &D::input_Inv_CHP_indv, &D::input_Period_CHP_indv, &D::input_FOM_CHP_indv, true, "Size26", "Ann26"},
    {27, 27, "Indv. Heat Pump", "input_Period_HP_indv", &D::input_Inv_HP_indv, &D::input_Period_HP_indv, &D::input_FOM_HP_indv, true, "Size27", "Ann27"},
    {28, 28, "Indv. Electric heat", "input_Period_EB_indv", &D::input_Inv_EB_indv, &D::input_Period_EB_indv, &D::input_FOM_EB_indv, true, "Size28", "Ann28"},
    {29, 30, "Additional investment 1", "input_Period_Various1", &D::input_Inv_Various1, &D::input_Period_Various1, &D::input_FOM_Various1, false, "", "Ann30"},
    {30, 31, "Additional investment 2", "input_Period_Various2", &D::input_Inv_Various2, &D::input_Period_Various2, &D::input_FOM_Various2, false, "", "Ann31"},
    {31, 32, "Additional investment 3", "input_Period_Various3", &D::input_Inv_Various3, &D::input_Period_Various3, &D::input_FOM_Various3, false, "", "Ann32"},
    {32, 29, "Indv. Solar thermal", "input_Period_solar_indv", &D::input_Inv_solar_indv, &D::input_Period_solar_indv, &D::input_FOM_solar_indv, true, "Size29", "Ann29"},
    {33, 33, "Additional investment 4", "input_Period_Various4", &D::input_Inv_Various4, &D::input_Period_Various4, &D::input_FOM_Various4, false, "", "Ann33"},
    {34, 34, "Additional investment 5", "input_Period_Various5", &D::input_Inv_Various5, &D::input_Period_Various5, &D::input_FOM_Various5, false, "", "Ann34"},
    {35, 35, "Additional investment 6", "input_Period_Various6", &D::input_Inv_Various6, &D::input_Period_Various6, &D::input_FOM_Various6, false, "", "Ann35"},
    {36, 36, "Additional investment 7", "input_Period_Various7", &D::input_Inv_Various7, &D::input_Period_Various7, &D::input_FOM_Various7, false, "", "Ann36"},
    {37, 37, "Additional investment 8", "input_Period_Various8", &D::input_Inv_Various8, &D::input_Period_Various8, &D::input_FOM_Various8, false, "", "Ann37"},
    {38, 38, "Additional investment 9", "input_Period_Various9", &D::input_Inv_Various9, &D::input_Period_Various9, &D::input_FOM_Various9, false, "", "Ann38"},
    {39, 39, "Additional investment 10", "input_Period_Various10", &D::input_Inv_Various10, &D::input_Period_Various10, &D::input_FOM_Various10, false, "", "Ann39"},
    {40, 40, "Waste CHP", "input_Period_Waste_CHP", &D::input_Inv_Waste_CHP, &D::input_Period_Waste_CHP, &D::input_FOM_Waste_CHP, true, "Size40", "Ann40"},
    {41, 41, "Absorp. HP (Waste)", "input_Period_absorp_HP", &D::input_Inv_absorp_HP, &D::input_Period_absorp_HP, &D::input_FOM_absorp_HP, true, "Size41", "Ann41"},
    {42, 42, "Biogas Plant", "input_Period_Biogas", &D::input_Inv_Biogas, &D::input_Period_Biogas, &D::input_FOM_Biogas, true, "Size42", "Ann42"},
    {43, 43, "Gasification Plant", "input_Period_Gasi", &D::input_Inv_Gasi, &D::input_Period_Gasi, &D::input_FOM_Gasi, true, "Size43", "Ann43"},
    {44, 44, "BioDiesel Plant", "Input_Period_BioDiesel", &D::Input_inv_BioDiesel, &D::Input_Period_BioDiesel, &D::Input_FOM_BioDiesel, true, "Size44", "Ann44"},
    {45, 45, "BioPetrol Plant", "Input_Period_BioPetrol", &D::Input_inv_BioPetrol, &D::Input_Period_BioPetrol, &D::Input_FOM_BioPetrol, true, "Size45", "Ann45"},
    {46, 46, "BioJPPlant", "Input_Period_BioJP", &D::Input_inv_BioJP, &D::Input_Period_BioJP, &D::Input_FOM_BioJP, true, "Size46", "Ann46"},
    {47, 47, "Tidal Power", "Input_Period_Tidal", &D::Input_inv_Tidal, &D::Input_Period_Tidal, &D::Input_FOM_Tidal, true, "Size47", "Ann47"},
    {48, 48, "CSP Solar Power", "Input_Period_CSP", &D::Input_inv_CSP, &D::Input_Period_CSP, &D::Input_FOM_CSP, true, "Size48", "Ann48"},
    {49, 49, "Carbon Recycling", "Input_Period_CO2Hydro", &D::Input_inv_CO2Hydro, &D::Input_Period_CO2Hydro, &D::Input_FOM_CO2Hydro, true, "Size49", "Ann49"},
    {50, 50, "Methanation (CO2)", "Input_Period_SynHydro", &D::Input_inv_SynHydro, &D::Input_Period_SynHydro, &D::Input_FOM_SynHydro, true, "Size50", "Ann50"},
    {51, 51, "JP Synthesis", "Input_Period_SynFuel", &D::Input_inv_SynFuel, &D::Input_Period_SynFuel, &D::Input_FOM_SynFuel, true, "Size51", "Ann51"},
    {52, 52, "BioGas Upgrade", "Input_Period_BiogasUpgrade", &D::Input_inv_BiogasUpgrade, &D::Input_Period_BiogasUpgrade, &D::Input_FOM_BiogasUpgrade, true, "Size52", "Ann52"},
    {53, 53, "Gasification Upgrade", "Input_Period_GasificationUpgrade", &D::Input_inv_GasificationUpgrade, &D::Input_Period_GasificationUpgrade, &D::Input_FOM_GasificationUpgrade, true, "Size53", "Ann53"},
    {54, 54, "Desalination Plant", "Input_Period_Desalination", &D::Input_inv_Desalination, &D::Input_Period_Desalination, &D::Input_FOM_Desalination, true, "Size54", "Ann54"},
    {55, 55, "Water storage", "Input_Period_WaterStorage", &D::Input_inv_WaterStorage, &D::Input_Period_WaterStorage, &D::Input_FOM_WaterStorage, true, "Size55", "Ann55"},
    {56, 56, "DHP Boiler group 1", "input_Period_Boilers_dh_gr1", &D::input_Inv_Boilers_dh_gr1, &D::input_Period_Boilers_dh_gr1, &D::input_FOM_Boilers_dh_gr1, true, "Size56", "Ann56"},
    {57, 57, "Electr Boiler Gr 2+3", "input_Period_EHgr2gr3", &D::input_Inv_EHgr2gr3, &D::input_Period_EHgr2gr3, &D::input_FOM_EHgr2gr3, true, "Size57", "Ann57"},
    {58, 58, "Additional investment 11", "input_Period_Various11", &D::input_Inv_Various11, &D::input_Period_Various11, &D::input_FOM_Various11, false, "", "Ann58"},
    {59, 59, "Additional investment 12", "input_Period_Various12", &D::input_Inv_Various12, &D::input_Period_Various12, &D::input_FOM_Various12, false, "", "Ann59"},
    {60, 60, "Additional investment 13", "input_Period_Various13", &D::input_Inv_Various13, &D::input_Period_Various13, &D::input_FOM_Various13, false, "", "Ann60"},
    {61, 61, "Additional investment 14", "input_Period_Various14", &D::input_Inv_Various14, &D::input_Period_Various14, &D::input_FOM_Various14, false, "", "Ann61"},
    {62, 62, "Additional investment 15", "input_Period_Various15", &D::input_Inv_Various15, &D::input_Period_Various15, &D::input_FOM_Various15, false, "", "Ann62"},
    {63, 63, "Additional investment 16", "input_Period_Various16", &D::input_Inv_Various16, &D::input_Period_Various16, &D::input_FOM_Various16, false, "", "Ann63"},
    {64, 64, "Additional investment 17", "input_Period_Various17", &D::input_Inv_Various17, &D::input_Period_Various17, &D::input_FOM_Various17, false, "", "Ann64"},
    {65, 65, "Additional investment 18", "input_Period_Various18", &D::input_Inv_Various18, &D::input_Period_Various18, &D::input_FOM_Various18, false, "", "Ann65"},
    {66, 66, "Additional investment 19", "input_Period_Various19", &D::input_Inv_Various19, &D::input_Period_Various19, &D::input_FOM_Various19, false, "", "Ann66"},
    {67, 67, "Additional investment 20", "input_Period_Various20", &D::input_Inv_Various20, &D::input_Period_Various20, &D::input_FOM_Various20, false, "", "Ann67"},
    {68, 68, "Gas Storage", "Input_Period_GasNetStorage", &D::Input_inv_GasNetStorage, &D::Input_Period_GasNetStorage, &D::Input_FOM_GasNetStorage, true, "Size68", "Ann68"},
    {69, 69, "Oil Storage", "Input_Period_OilNetStorage", &D::Input_inv_OilNetStorage, &D::Input_Period_OilNetStorage, &D::Input_FOM_OilNetStorage, true, "Size69", "Ann69"},
    {70, 70, "Methanol Storage", "Input_Period_MethanolNetStorage", &D::Input_inv_MethanolNetStorage, &D::Input_Period_MethanolNetStorage, &D::Input_FOM_MethanolNetStorage, true, "Size70", "Ann70"},
    {71, 71, "Interconnection", "Input_Period_Interconnection", &D::Input_inv_Interconnection, &D::Input_Period_Interconnection, &D::Input_FOM_Interconnection, true, "", "Ann71"},
    {72, 72, "Geothermal Heat", "Input_Period_geo_th", &D::Input_Inv_geo_th, &D::Input_Period_geo_th, &D::Input_FOM_geo_th, true, "", "Ann72"},
    {73, 73, "Indust. Excess Heat", "Input_Period_ind_surplus_heat", &D::Input_Inv_ind_surplus_heat, &D::Input_Period_ind_surplus_heat, &D::Input_FOM_ind_surplus_heat, true, "", "Ann73"},
    {74, 74, "Bicycles", "Input_Period_transport_bicycles", &D::Input_Inv_transport_bicycles, &D::Input_Period_transport_bicycles, &D::Input_FOM_transport_bicycles, true, "", "Ann74"},
    {75, 75, "Motorbikes", "Input_Period_transport_motorbikes", &D::Input_Inv_transport_motorbikes, &D::Input_Period_transport_motorbikes, &D::Input_FOM_transport_motorbikes, true, "", "Ann75"},
    {76, 76, "Electric Cars", "Input_Period_transport_electric_cars", &D::Input_Inv_transport_electric_cars, &D::Input_Period_transport_electric_cars, &D::Input_FOM_transport_electric_cars, true, "", "Ann76"},
    {77, 77, "Conventional Cars", "Input_Period_transport_conventional_cars", &D::Input_Inv_transport_conventional_cars, &D::Input_Period_transport_conventional_cars, &D::Input_FOM_transport_conventional_cars, true, "", "Ann77"},
    {78, 78, "DME Buses", "Input_Period_transport_electric_busses", &D::Input_Inv_transport_electric_busses, &D::Input_Period_transport_electric_busses, &D::Input_FOM_transport_electric_busses, true, "", "Ann78"},
    {79, 79, "Diesel Buses", "Input_Period_transport_diesel_busses", &D::Input_Inv_transport_diesel_busses, &D::Input_Period_transport_diesel_busses, &D::Input_FOM_transport_diesel_busses, true, "", "Ann79"},
    {80, 80, "DME Trucks", "Input_Period_transport_electric_trucks", &D::Input_Inv_transport_electric_trucks, &D::Input_Period_transport_electric_trucks, &D::Input_FOM_transport_electric_trucks, true, "", "Ann80"},
    {81, 81, "Diesel Trucks", "Input_Period_transport_diesel_trucks", &D::Input_Inv_transport_diesel_trucks, &D::Input_Period_transport_diesel_trucks, &D::Input_FOM_transport_diesel_trucks, true, "", "Ann81"},
    {82, 82, "Other vehicles 1", "Input_Period_transport_other_vehicles1", &D::Input_Inv_transport_other_vehicles1, &D::Input_Period_transport_other_vehicles1, &D::Input_FOM_transport_other_vehicles1, true, "", "Ann82"},
    {83, 83, "Other vehicles 2", "Input_Period_transport_other_vehicles2", &D::Input_Inv_transport_other_vehicles2, &D::Input_Period_transport_other_vehicles2, &D::Input_FOM_transport_other_vehicles2, true, "", "Ann83"},
    {84, 84, "Other vehicles 3", "Input_Period_transport_other_vehicles3", &D::Input_Inv_transport_other_vehicles3, &D::Input_Period_transport_other_vehicles3, &D::Input_FOM_transport_other_vehicles3, true, "", "Ann84"},
    {85, 85, "Other vehicles 4", "Input_Period_transport_other_vehicles4", &D::Input_Inv_transport_other_vehicles4, &D::Input_Period_transport_other_vehicles4, &D::Input_FOM_transport_other_vehicles4, true, "", "Ann85"},
    {86, 86, "Other vehicles 5", "Input_Period_transport_other_vehicles5", &D::Input_Inv_transport_other_vehicles5, &D::Input_Period_transport_other_vehicles5, &D::Input_FOM_transport_other_vehicles5, true, "", "Ann86"},
    {87, 87, "Indust. CHP Electr.", "Input_Period_ind_CHP_elec", &D::Input_Inv_ind_CHP_elec, &D::Input_Period_ind_CHP_elec, &D::Input_FOM_ind_CHP_elec, true, "", "Ann87"},
    {88, 88, "Indust. CHP Heat", "Input_Period_ind_CHP_heat", &D::Input_Inv_ind_CHP_heat, &D::Input_Period_ind_CHP_heat, &D::Input_FOM_ind_CHP_heat, true, "", "Ann88"},
    {89, 89, "Rock Steam Storage", "input_Period_SteamStorage", &D::input_Inv_SteamStorage, &D::input_Period_SteamStorage, &D::input_FOM_SteamStorage, true, "Size89", "Ann89"},
    {90, 90, "LiquidFuel synth (CO2)", "Input_Period_LiqHydro", &D::Input_inv_LiqHydro, &D::Input_Period_LiqHydro, &D::Input_FOM_LiqHydro, true, "Size90", "Ann90"},
    {91, 91, "Methanation (biomass)", "Input_period_SynHydroBio", &D::Input_inv_SynHydroBio, &D::Input_period_SynHydroBio, &D::Input_FOM_SynHydroBio, true, "", "Ann91"},
    {92, 92, "LiquidFuel synth (biomass)", "Input_period_LiqHydroBio", &D::Input_inv_LiqHydroBio, &D::Input_period_LiqHydroBio, &D::Input_FOM_LiqHydroBio, true, "", "Ann92"},
    {93, 93, "Methanation (biogas)", "Input_period_SynMethan", &D::Input_inv_SynMethan, &D::Input_period_SynMethan, &D::Input_FOM_SynMethan, true, "", "Ann93"},
    {94, 94, "LiquidFuel synth (biogas)", "Input_period_LiqMethan", &D::Input_inv_LiqMethan, &D::Input_period_LiqMethan, &D::Input_FOM_LiqMethan, true, "", "Ann94"},
    {95, 95, "Petrol Synthesis", "Input_period_SynFuelPetrol", &D::Input_inv_SynFuelPetrol, &D::Input_period_SynFuelPetrol, &D::Input_FOM_SynFuelPetrol, true, "Size95", "Ann95"},
    {96, 96, "Diesel Synthesis", "Input_period_SynFuelDiesel", &D::Input_inv_SynFuelDiesel, &D::Input_period_SynFuelDiesel, &D::Input_FOM_SynFuelDiesel, true, "Size96", "Ann96"},
    {97, 0, "Charge el2 storage", "input_Period_pump2", &D::input_Inv_pump2, &D::input_Period_pump2, &D::input_FOM_pump2, true, "size_charge_elstore2", "Ann_Pump2"},
    {98, 0, "Discharge el2 storage", "input_Period_turbine2", &D::input_Inv_turbine2, &D::input_Period_turbine2, &D::input_FOM_turbine2, true, "size_discharge_elstore2", "Ann_Turbine2"},
    {99, 0, "El2 storage cap", "input_Period_PumpStorage2", &D::input_Inv_PumpStorage2, &D::input_Period_PumpStorage2, &D::input_FOM_PumpStorage2, true, "Size_cap_elstore2", "Ann_PumpStorage2"},
    {100, 0, "Air capture unit (N2)", "Input_Period_N2_air", &D::Input_inv_N2_air, &D::Input_Period_N2_air, &D::Input_FOM_N2_air, true, "Size_n2_air", "ann_n2_air"},
    {101, 0, "Ammonia production", "Input_Period_NH3", &D::Input_Inv_NH3, &D::Input_Period_NH3, &D::Input_FOM_NH3, true, "Size_ammonia", "Annual_NH3"},
  }};
}();
// clang-format on

static_assert(kInvestmentCostRows.size() == 101);
// Checked at compile time with a constexpr lambda. Because every Slot equals its index plus one,
// callers may index by slot directly. Inserting, dropping or reordering an entry without
// renumbering the slots breaks the build instead of silently shifting rows.
static_assert(
    [] {
      // The index is a std::size_t to match size(). It is cast to int only for the comparison,
      // which is exact because the index never exceeds 100.
      for (std::size_t i = 0; i < kInvestmentCostRows.size(); ++i)
        if (kInvestmentCostRows[i].Slot != static_cast<int>(i) + 1) return false;
      // Reached only when all 101 slots have matched their positions.
      return true;
    }(),
    "rows are listed in slot order");

// Slots whose annual investment is not counted in CostAnnualInvestment (petrol and diesel synthesis,
// whose rows the cost pages do not show).
inline constexpr bool CountsInAnnualInvestment(int slot) {
  // Only slots 95 and 96 are excluded. Every other value returns true, including numbers outside
  // 1..101 such as 0 or 200. For example, slot 94 gives true and slot 95 gives false.
  return slot != 95 && slot != 96;
}

// The row numbered `row` on the cost pages, or nullptr for a number no row carries.
constexpr const InvestmentCostRow* FindInvestmentCostRow(int row) {
  // A linear scan over all 101 entries, usable in constant expressions. The row != 0 guard matters
  // because slots 97 to 101 carry Row 0. Without the guard, a lookup of 0 would return the slot 97
  // entry. With it, 0 gives nullptr. Because the non-zero numbers are unique, the first match is
  // the only match. For example, row 29 returns the slot 32 entry (Indv. Solar thermal), and row
  // 30 returns the slot 29 entry.
  for (const InvestmentCostRow& r : kInvestmentCostRows)
    if (r.Row == row && row != 0) return &r;
  // Reached for 0, for negative numbers and for any number above 96. Every number from 1 to 96 is
  // carried by some row.
  return nullptr;
}

}  // namespace zv
