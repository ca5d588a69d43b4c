// The rows of the cost overview: the annual cost rows with their empty lines, and investment rows 1 to
// 46, each the name label of a cost-page row and the number of its value labels (rows 47 to 66, the
// additional cost items, follow a rule).
#pragma once

#include <array>
#include <string_view>

#include "engine/core/EngineState.h"

namespace zv {

enum class CostRowKind {
  Total,  // label, three separators, the value, a separator, the money unit
  Part,   // label, a separator, the value, a separator, the money unit
  Empty,  // an empty line
};

struct CostOverviewRow {
  CostRowKind Kind;
  std::string_view Label;
  double EngineState::*Value;  // nullptr on a total row: variable costs + annual investment + fixed operation
};

struct CostOverviewInvestmentRow {
  std::string_view NameLabel;
  int ValueNumber;  // Inv<n>, Ann<n>, FOM<n>
};

// clang-format off
inline constexpr std::array<CostOverviewRow, 31> kCostOverviewAnnualRows = {{
    {CostRowKind::Total, "Total Fuel ex. Ngas exchange              ", &EngineState::CostFuelExNgasExchange},
    {CostRowKind::Part, "Coal          ", &EngineState::CostCoal},
    {CostRowKind::Part, "FuelOil       ", &EngineState::CostFuelOil},
    {CostRowKind::Part, "Gasoil/Diesel ", &EngineState::CostGasoilDiesel},
    {CostRowKind::Part, "Petrol/JP     ", &EngineState::CostPetrolJP},
    {CostRowKind::Part, "Gas handling  ", &EngineState::CostGasHandling},
    {CostRowKind::Part, "Biomass       ", &EngineState::CostBiomass},
    {CostRowKind::Part, "Food income   ", &EngineState::CostFoodIncome},
    {CostRowKind::Part, "Waste         ", &EngineState::CostWaste},
    {CostRowKind::Empty, "", nullptr},
    {CostRowKind::Total, "Total Ngas Exchange costs                 ", &EngineState::CostNgasExchange},
    {CostRowKind::Empty, "", nullptr},
    {CostRowKind::Total, "Maginal operation costs                   ", &EngineState::CostMarginalOperation},
    {CostRowKind::Empty, "", nullptr},
    {CostRowKind::Total, "Total Electricity exchange                ", &EngineState::CostElectricityExchange},
    {CostRowKind::Part, "Import        ", &EngineState::CostImport},
    {CostRowKind::Part, "Export        ", &EngineState::CostExport},
    {CostRowKind::Part, "Bottleneck    ", &EngineState::CostBottleneck},
    {CostRowKind::Part, "Fixed imp/ex  ", &EngineState::CostFixedImpExp},
    {CostRowKind::Empty, "", nullptr},
    {CostRowKind::Total, "Total CO2 emission costs                  ", &EngineState::CostCO2Emission},
    {CostRowKind::Empty, "", nullptr},
    {CostRowKind::Total, "Total variable costs                      ", &EngineState::CostVariableTotal},
    {CostRowKind::Empty, "", nullptr},
    {CostRowKind::Total, "Fixed operation costs                      ", &EngineState::CostFixedOperation},
    {CostRowKind::Empty, "", nullptr},
    {CostRowKind::Total, "Annual Investment costs                   ", &EngineState::CostAnnualInvestment},
    {CostRowKind::Empty, "", nullptr},
    {CostRowKind::Total, "TOTAL ANNUAL COSTS                         ", nullptr},
    {CostRowKind::Empty, "", nullptr},
    {CostRowKind::Empty, "", nullptr},
}};

// The captions are those the name labels have in the form; rows 43 and 44 name their labels in the
// order of the value labels, not of the label numbers.
inline constexpr std::array<CostOverviewInvestmentRow, 46> kCostOverviewInvestmentRows = {{
    {"Navn1",   1},  // "Solar thermal "
    {"Navn2",   2},  // "Small CHP units"
    {"Navn3",   3},  // "Heat Pump gr. 2"
    {"Navn4",   4},  // "Heat Storage CHP"
    {"Navn5",   5},  // "Large CHP units"
    {"Navn6",   6},  // "Heat Pump gr. 3"
    {"Navn7",   7},  // "Heat Storage Solar"
    {"Navn8",   8},  // "Boilers gr. 2 and 3"
    {"Navn9",   9},  // "Large Power Plants"
    {"Navn10",  10}, // "Wind"
    {"Navn11",  11}, // "Wind offshore"
    {"Navn12",  12}, // "Photo Voltaic"
    {"Navn13",  13}, // "Wave power"
    {"Navn14",  14}, // "River of hydro"
    {"Navn15",  15}, // "Hydro Power"
    {"Navn16",  16}, // "Hydro Storage"
    {"Navn17",  17}, // "Hydro Pump"
    {"Navn18",  18}, // "Nuclear"
    {"Navn19",  19}, // "Geothermal Electr."
    {"Navn20",  20}, // "Electrolyser"
    {"Navn21",  21}, // "Hydrogen Storage"
    {"Navn22",  22}, // "Charge el1 storage"
    {"Navn23",  23}, // "Discharge el1 storage"
    {"Navn24",  24}, // "El1 storage cap"
    {"Navn25",  25}, // "Indv. boilers"
    {"Navn26",  26}, // "Indv. CHP"
    {"Navn27",  27}, // "Indv. Heat Pump"
    {"Navn28",  28}, // "Indv. Electric heat"
    {"Navn29",  29}, // "Indv. Solar thermal"
    {"Navn30",  52}, // "BioGas Upgrade"
    {"Name31",  53}, // "Gasification Upgrade"
    {"Navn32",  56}, // "DHP Boiler group 1"
    {"Navn33",  40}, // "Waste CHP"
    {"Navn34",  41}, // "Absorp. HP (Waste) "
    {"Navn35",  42}, // "Biogas Plant"
    {"Navn36",  43}, // "Gasification Plant "
    {"Navn37",  44}, // "BioDiesel Plant "
    {"Navn38",  45}, // "BioPetrol Plant "
    {"Navn39",  46}, // "BioJPPlant"
    {"Navn40",  47}, // "Tidal Power "
    {"Navn41",  48}, // "CSP Solar Power"
    {"Navn42",  49}, // "Carbon Recycling"
    {"Navn44",  50}, // "Methanation (CO2)"
    {"Navn43",  51}, // "JP Synthesis"
    {"Navn45",  54}, // "Desalination Plant"
    {"Name46",  55}, // "Water storage"
}};
// clang-format on

}  // namespace zv
