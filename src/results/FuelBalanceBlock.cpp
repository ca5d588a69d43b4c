// The right block of the annual-costs page: the primary-energy balance of the run, nine fuel rows by
// eighteen plant-group columns of the engine's fuel vectors, beside page lines 1 and 3 to 13.
#include <array>
#include <string_view>

#include "results/AnnualCostsBlocks.h"

namespace zv {

namespace {

using FuelVectorOf = TFuelVector EngineState::*;

struct FuelBalanceColumn {
  std::string_view Heading;  // not padded to the 8 characters of the values
  FuelVectorOf Fuel;         // nullptr: the renewable electricity column
  FuelVectorOf Added;        // a second vector added to the first, or nullptr
};

// clang-format off
constexpr std::array<FuelBalanceColumn, 18> kColumns = {{
  {"DHP    ",    &EngineState::output_fuel_dhp,       nullptr},
  {"CHP2   ",    &EngineState::output_fuel_chp2,      nullptr},
  {"CHP3  ",     &EngineState::output_fuel_chp3,      nullptr},
  {"Boiler2 ",   &EngineState::output_fuel_boiler2,   nullptr},
  {"Boiler3   ", &EngineState::output_fuel_boiler3,   nullptr},
  {"PP    ",     &EngineState::output_fuel_pp,        nullptr},
  {"Geo/Nu.   ", &EngineState::output_fuel_nuclear,   nullptr},
  {"Hydro  ",    &EngineState::output_fuel_hydro,     nullptr},
  {"Waste  ",    &EngineState::output_fuel_waste,     nullptr},
  {"CAES/ELT ",  &EngineState::output_fuel_caes_elt,  &EngineState::output_fuel_caes},
  {"BioCon  ",   &EngineState::output_fuel_biocon,    nullptr},
  {"EFuel   ",   &EngineState::output_fuel_efuel,     nullptr},
  {"VRES    ",   nullptr,                             nullptr},
  {"SolarTh  ",  &EngineState::output_fuel_solar,     nullptr},
  {"Transp. ",   &EngineState::output_fuel_transport, nullptr},
  {"Househ ",    &EngineState::output_fuel_household, nullptr},
  {"Ind/Var  ",  &EngineState::output_fuel_industry,  &EngineState::output_fuel_various},
  {"Total",      &EngineState::output_fuel_sum,       nullptr},
}};

// Row labels of fuel elements 1..9 (lines 5..13).
constexpr std::array<std::string_view, 9> kRowLabels = {
  "Coal     ", "Oil      ", "N.Gas    ", "Biomass  ", "Renewable", "H2 etc.  ", "Biofuel  ", "Nucl/CCS ", "Total    ",
};
// clang-format on

constexpr int kRenewableElement = 5;
constexpr int kTotalElement = 9;
constexpr int kFirstFuelLine = 5;

// The renewable electricity stands only in the Renewable and Total rows.
double ColumnValue(const EngineState& e, const FuelBalanceColumn& column, int element) {
  if (column.Fuel == nullptr)
    return element == kRenewableElement || element == kTotalElement ? e.stat_res_total[16] : 0;
  double value = (e.*column.Fuel)[element];
  if (column.Added != nullptr) value += (e.*column.Added)[element];
  return value;
}

}  // namespace

std::vector<double> FuelBalanceRow(const EngineState& e, int element) {
  std::vector<double> row;
  row.reserve(kColumns.size());
  for (const FuelBalanceColumn& column : kColumns) row.push_back(ColumnValue(e, column, element));
  return row;
}

void AddFuelBalanceCells(const CostsPageContext& page, int line, std::vector<std::string>& cells) {
  if (line == 1) {
    cells.emplace_back("FUEL BALANCE");
  } else if (line == 3) {
    cells.emplace_back("Primary Energy");
  } else if (line == 4) {
    // The unit is fixed text, whatever the data set's energy unit.
    cells.emplace_back("TWh           ");
    for (const FuelBalanceColumn& column : kColumns) cells.emplace_back(column.Heading);
  } else if (line >= kFirstFuelLine && line < kFirstFuelLine + kTotalElement) {
    const int element = line - kFirstFuelLine + 1;
    cells.emplace_back(kRowLabels[static_cast<std::size_t>(element - 1)]);
    for (const FuelBalanceColumn& column : kColumns)
      cells.push_back(FormatFixedWidth(2, ColumnValue(page.m.engine, column, element), page.m.fmt));
  }
}

}  // namespace zv
