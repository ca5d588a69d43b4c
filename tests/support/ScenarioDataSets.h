// Scenario-sized whole systems for the market's whole-system tests: each fills a data set that holds the
// start-up defaults (a fresh model's) with a country's worth of demand, several GW of wind and solar,
// hydro, nuclear, stores and a transmission line that binds, and runs in the market.
#pragma once

#include <memory>

#include "engine/core/Model.h"
#include "support/DefaultModel.h"

namespace zv::test {

namespace scenario_parts {

// Every fuel priced, so that the plants, boilers and CHP bid in an order the fuels give.
inline void PricedFuels(InputDataSet& in, double price) {  // money/GJ
  for (int fuel = 1; fuel <= 4; ++fuel) in.input_fuel_price[fuel] = price;
}

// The vehicles' batteries: a V2G demand with charging, a battery and an inverter that sells to the grid.
inline void VehicleToGrid(InputDataSet& in, double twh, double charge, double battery, double inverter) {
  in.input_transport_TWh_V2G = twh;  // TWh/year
  in.input_V2G_Cap_Charge = charge;  // MW
  in.input_V2G_Battery = battery;    // GWh
  in.input_V2G_Cap_Inv = inverter;   // MW
}

// A hydro plant with a dam, a reservoir and a pump.
inline void HydroWithDamAndPump(InputDataSet& in, double turbine, double inflow, double reservoir,
                                double pump) {
  in.input_hydro_cap = turbine;  // MW
  in.input_hydro_eff = 0.9;
  in.input_hydro_watersupply = inflow;  // TWh/year
  in.input_hydro_storage = reservoir;   // GWh
  in.input_hydro_pump_cap = pump;       // MW
  in.input_hydro_pump_eff = 0.8;
}

}  // namespace scenario_parts

// 40 TWh/year of demand, 10 GW of wind, 12 GW of solar and 8 GW of offshore wind, a hydro plant with a dam
// (2 GW, 8 TWh/year into a 3,000 GWh reservoir) and a 1 GW pump, 1.5 GW of nuclear power, heat pumps,
// electrolysers and heat stores in both groups, fuels at 60 a GJ, a 300 MW line, and vehicles of 4 TWh/year
// charging at up to 3,000 MW into a 30 GWh battery that sells through a 2,000 MW inverter. In calm hours
// the line binds and the power plants hold it beside the vehicles' charge.
inline void VehiclesOnANarrowLine(InputDataSet& in) {
  in.Input_Button_Price = "New";
  in.Input_el_demand_Twh = 40;     // TWh/year
  in.input_RES1_capacity = 10000;  // MW
  in.input_RES2_capacity = 12000;
  in.input_RES3_capacity = 8000;
  scenario_parts::HydroWithDamAndPump(in, 2000, 8, 3000, 1000);
  in.input_nuclear_cap = 1500;  // MW
  in.input_cap_hp2_el = 300;    // MW
  in.input_cap_hp3_el = 400;
  in.input_cap_elt2_el = 100;
  in.input_cap_elt3_el = 100;
  in.input_storage_gr2_cap = 20;  // GWh
  in.input_storage_gr3_cap = 30;
  scenario_parts::PricedFuels(in, 60);
  in.input_max_imp_exp = 300;  // MW
  scenario_parts::VehicleToGrid(in, 4, 3000, 30, 2000);
}

// 60 TWh/year of demand beside 25 GW of wind, 20 GW of solar and 15 GW of offshore wind, a hydro plant with
// a dam (3 GW, 2 TWh/year into a 1,000 GWh reservoir) and a 2 GW pump that lifts much of what it turbines,
// 2 GW of nuclear power, electricity stores 1 (2 GW, 40 GWh) and 2 (1 GW, 10 GWh), vehicles of 3 TWh/year,
// heat pumps, electric boilers and electrolysers with large heat stores in both groups, a price that
// responds to the need, fuels at 8 a GJ and CO2 at 30, on a 1,000 MW line that binds both ways.
inline void WindAndSolarHeavy(InputDataSet& in) {
  in.Input_Button_Price = "New";
  in.input_depend_fac = 0.02;
  in.Input_el_demand_Twh = 60;     // TWh/year
  in.input_RES1_capacity = 25000;  // MW
  in.input_RES2_capacity = 20000;
  in.input_RES3_capacity = 15000;
  scenario_parts::HydroWithDamAndPump(in, 3000, 2, 1000, 2000);
  in.input_nuclear_cap = 2000;  // MW
  in.input_cap_pp_el = 6000;
  in.input_cap_pump_el = 2000;  // MW
  in.input_cap_turbine_el = 2000;
  in.input_storage_pump_cap = 40;  // GWh
  in.input_cap_pump_el2 = 1000;    // MW
  in.input_cap_turbine_el2 = 1000;
  in.input_storage_pump_cap2 = 10;  // GWh
  in.input_cap_hp2_el = 800;        // MW
  in.input_cap_hp3_el = 1200;
  in.input_eh2 = 500;
  in.input_eh3 = 500;
  in.input_cap_elt2_el = 200;
  in.input_cap_elt3_el = 200;
  in.input_storage_gr2_cap = 50;  // GWh
  in.input_storage_gr3_cap = 80;
  scenario_parts::PricedFuels(in, 8);
  in.input_CO2_price = 30;      // money/t
  in.input_max_imp_exp = 1000;  // MW
  scenario_parts::VehicleToGrid(in, 3, 2500, 20, 1500);
}

// District heat first: 20 and 30 TWh/year in groups 2 and 3 from 3 GW and 4 GW of CHP with their boilers
// and stores, electric boilers and heat pumps, 35 TWh/year of electricity with 3 GW of condensing plants
// beside 5 GW of wind and 2 GW of solar, an electricity store (1 GW, 20 GWh) and vehicles of 2 TWh/year,
// coal for the condensing plants, natural gas for CHP and boilers, on a 500 MW line that the plants fall
// short of in some 400 hours.
inline void FossilChpHeat(InputDataSet& in) {
  in.Input_Button_Price = "New";
  in.Input_el_demand_Twh = 35;  // TWh/year
  in.input_dh_ann_gr2 = 20;
  in.input_dh_ann_gr3 = 30;
  in.input_RES1_capacity = 5000;  // MW
  in.input_RES2_capacity = 2000;
  in.input_cap_pp_el = 3000;
  in.input_cap_chp2_el = 3000;
  in.input_cap_chp3_el = 4000;
  in.input_cap_boiler2_th = 8000;
  in.input_cap_boiler3_th = 10000;
  in.input_storage_gr2_cap = 20;  // GWh
  in.input_storage_gr3_cap = 40;
  in.input_eh2 = 500;  // MW
  in.input_eh3 = 800;
  in.input_cap_hp2_el = 300;
  in.input_cap_hp3_el = 300;
  in.input_cap_pump_el = 1000;
  in.input_cap_turbine_el = 1000;
  in.input_storage_pump_cap = 20;  // GWh
  for (int fuel = 1; fuel <= 4; ++fuel) {
    in.input_fuel_PP[fuel] = fuel == 1 ? 1 : 0;
    for (auto* mix :
         {&in.input_fuel_chp2, &in.input_fuel_chp3, &in.input_fuel_Boiler2, &in.input_fuel_Boiler3})
      (*mix)[fuel] = fuel == 3 ? 1 : 0;
  }
  in.input_fuel_price[1] = 3;  // money/GJ
  in.input_fuel_price[2] = 10;
  in.input_fuel_price[3] = 7;
  in.input_fuel_price[4] = 6;
  in.input_CO2_price = 20;     // money/t
  in.input_max_imp_exp = 500;  // MW
  scenario_parts::VehicleToGrid(in, 2, 1500, 15, 1000);
}

struct ScenarioSystem {
  const char* name;
  void (*fill)(InputDataSet&);
};

inline constexpr ScenarioSystem kScenarioSystems[] = {
    {"VehiclesOnANarrowLine", VehiclesOnANarrowLine},
    {"WindAndSolarHeavy", WindAndSolarHeavy},
    {"FossilChpHeat", FossilChpHeat},
};

// A model holding the start-up data set filled with the system.
inline std::unique_ptr<Model> MakeScenario(void (*fill)(InputDataSet&)) {
  auto m = MakeDefaultModel();
  fill(m->input);
  return m;
}

}  // namespace zv::test
