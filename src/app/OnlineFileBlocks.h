// The blocks of the online exchange file, in file order: 14 hourly series, then 13 fuel vectors.
#pragma once

#include <array>
#include <string_view>

#include "engine/core/EngineState.h"

namespace zv {

struct OnlineHourBlock {
  std::string_view Key;  // the key line is the key followed by "="
  THourlySeries EngineState::*Series;
};

struct OnlineVectorBlock {
  std::string_view Key;
  TFuelVector EngineState::*Vector;
};

// clang-format off
constexpr std::array<OnlineHourBlock, 14> kOnlineHourBlocks = {{
  {"hourarray_eldemand",      &EngineState::hourarray_eldemand},       // electricity demand
  {"hourarray_transport",     &EngineState::hourarray_transport},      // transport electricity demand
  {"hourarray_transport_v2g", &EngineState::hourarray_transport_v2g},  // vehicle-to-grid driving demand
  {"hourarray_hp_el",         &EngineState::hourarray_hp_el},          // heat pumps of groups 2 and 3 and individual
  {"hourarray_RES1",          &EngineState::hourarray_RES1},           // renewable source 1
  {"hourarray_cshp_el",       &EngineState::hourarray_cshp_el},        // industrial CHP and waste electricity
  {"hourarray_chp_el",        &EngineState::hourarray_chp_el},         // CHP electricity, groups 2 and 3
  {"hourarray_waste_el_gr1",  &EngineState::hourarray_waste_el_gr1},   // waste incineration, group 1
  {"hourarray_waste_el_gr2",  &EngineState::hourarray_waste_el_gr2},   // waste incineration, group 2
  {"hourarray_waste_el_gr3",  &EngineState::hourarray_waste_el_gr3},   // waste incineration, group 3
  {"hourarray_export",        &EngineState::hourarray_export},         // electricity export
  {"hourarray_import",        &EngineState::hourarray_import},         // electricity import
  {"hourarray_KEOL",          &EngineState::hourarray_KEOL},           // critical excess production
  {"hourarray_EEOL",          &EngineState::hourarray_EEOL},           // exportable excess production
}};

constexpr std::array<OnlineVectorBlock, 13> kOnlineVectorBlocks = {{
  {"Output_fuel_res1",      &EngineState::Output_fuel_res1},       // fuel equivalents of renewable sources 1..7
  {"Output_fuel_res2",      &EngineState::Output_fuel_res2},
  {"Output_fuel_res3",      &EngineState::Output_fuel_res3},
  {"Output_fuel_res4",      &EngineState::Output_fuel_res4},
  {"Output_fuel_res5",      &EngineState::Output_fuel_res5},
  {"Output_fuel_res6",      &EngineState::Output_fuel_res6},
  {"Output_fuel_res7",      &EngineState::Output_fuel_res7},
  {"output_CO2",            &EngineState::output_CO2},             // CO2 emissions by fuel
  {"output_CO2_korrigeret", &EngineState::output_CO2_korrigeret},  // corrected CO2 emissions
  {"output_fuel_sum",       &EngineState::output_fuel_sum},        // total fuel use
  {"output_fuel_hydro",     &EngineState::output_fuel_hydro},      // hydro
  {"output_fuel_nuclear",   &EngineState::output_fuel_nuclear},    // geothermal and nuclear
  {"output_fuel_solar",     &EngineState::output_fuel_solar},      // solar thermal
}};
// clang-format on

// Elements 1..9 of a fuel vector are written (coal .. nuclear and CCS, total); 10..12 are not.
constexpr int kOnlineVectorElements = 9;

constexpr std::size_t kOnlineFileLines =
    kOnlineHourBlocks.size() * (1 + kHoursPerYear) + kOnlineVectorBlocks.size() * (1 + kOnlineVectorElements);
static_assert(kOnlineFileLines == 123120);

}  // namespace zv
