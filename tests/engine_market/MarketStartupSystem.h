// The start-up data set in the market-economic regulation with the shipped profiles, as it stands or with
// a price response and every market unit of district heating and households: heat pumps, electrolysers,
// electric boilers and thermal storages in groups 2 and 3, the rock-bed store, PP2, nuclear, and household
// heat pumps and micro-CHP with heat storages.
#pragma once

#include <memory>

#include "support/DefaultModel.h"

namespace zv::test {

inline std::unique_ptr<Model> MakeMarketStartup(bool everyUnit) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "New";
  if (everyUnit) {
    in.input_depend_fac = 0.02;
    in.Input_RESZeroOrNegativePrices = 1;
    in.input_fuel_price[1] = 2;
    in.input_fuel_price[3] = 6;
    in.input_fuel_price[4] = 4;
    in.input_VC_pp = 3;
    in.input_VC_boiler_dh = 1;
    in.input_cap_pp2_el = 500;
    in.input_nuclear_cap = 300;
    in.input_cap_hp2_el = 100;
    in.input_cap_elt2_el = 50;
    in.input_cap_elt3_el = 50;
    in.input_rock_store_cap = 2;
    in.input_cap_rock_el = 100;
    in.input_cap_rock_steam = 100;
    in.input_HH_HP_heat = 2;
    in.input_HH_HP_storage = 1;
    in.input_HH_NgasCHP_heat = 1;
    in.input_HH_NgasCHP_storage = 1;
    in.input_HH_BioCHP_heat = 1;
    in.input_HH_BioCHP_storage = 1;
    in.input_HH_HP_solar = 0.2;
  }
  return m;
}

}  // namespace zv::test
