// A realistic technical data set for whole runs: the start-up defaults with the shipped profiles, plus
// much wind, heat pumps, CHP, thermal storages, an electricity storage and vehicle-to-grid, so that the
// system meets critical excess that the regulation has to remove.
#pragma once

#include <memory>

#include "engine/core/Model.h"
#include "support/DefaultModel.h"

namespace zv::test {

// `measures`: the user's critical-excess code; `withStorages`: the electricity storage, V2G, rock bed
// and pumped hydro on or off.
inline std::unique_ptr<Model> MakeRealisticModel(const char* measures = "000000000",
                                                 bool withStorages = true) {
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "No";
  in.input_RES1_capacity = 9000;  // MW of wind (default profile) in a system of the default demand
  in.input_RES3_capacity = 1500;
  in.input_cap_hp2_el = 200;
  in.input_cap_hp3_el = 300;
  in.input_regulation = 2;
  in.input_keol_reg = measures;
  in.input_stabilisation_share_min = 0.3;
  in.input_eh2 = 100;
  in.input_eh3 = 200;
  if (withStorages) {
    in.input_cap_pump_el = 1000;
    in.input_cap_turbine_el = 1000;
    in.input_storage_pump_cap = 20;
    in.input_eff_turbine_el = 0.9;
    in.input_transport_TWh_V2G = 2;
    in.input_V2G_Cap_Charge = 2000;
    in.input_V2G_Cap_Inv = 1500;
    in.input_V2G_Battery = 10;
    in.input_rock_store_cap = 5;
    in.input_cap_rock_el = 300;
    in.input_cap_rock_steam = 300;
    in.input_rock_steam_output_eff = 0.9;
    in.share_rock_store = 0.5;
    in.input_rock_store_loss = 0.5;
    in.input_rockbed_reg = 1;
  }
  return m;
}

}  // namespace zv::test
