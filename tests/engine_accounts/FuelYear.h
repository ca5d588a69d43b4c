// A year in which every unit, sector and conversion plant of the fuel balance is at work, set directly
// on the series and values the other engine steps would have left.
#pragma once

#include "engine/core/Model.h"
#include "engine_accounts/AccountsFixture.h"

namespace zv::test {

// Builds a fuel vector with coal, oil, gas and biomass in elements 1 to 4; callers set any other
// element themselves, such as element 7 for the waste-biofuel share or element 6 in the CSHP mix.
inline TFuelVector Mix(double coal, double oil, double gas, double biomass) {
  TFuelVector v;
  v[1] = coal;
  v[2] = oil;
  v[3] = gas;
  v[4] = biomass;
  return v;
}

// Overwrites inputs, hourly series and annual engine values so that one CalcFuelBalance run
// exercises every unit; tests call it on a fresh model and may override single values before
// running the step.
inline void SetFuelYear(Model& m) {
  auto& in = m.input;
  auto& e = m.engine;
  auto& d = m.derived;
  // With coal and oil fixed and gas and biomass variable, SplitFuelMix keeps the coal and oil
  // amounts and spreads the rest of each unit's total over gas and biomass by their shares.
  in.Input_Button_Coal = "Fixed";
  in.Input_Button_oil = "Fixed";
  in.Input_Button_Ngas = "Variable";
  in.Input_Button_Biomass = "Variable";
  // A unit's annual fuel is its annual output over this efficiency: boiler-1 heat of 100 + h % 24
  // MW gives 2676 MWh a day, 979416 MWh over 366 days, so 0.979416 / 0.9 ≈ 1.0882 TWh of DHP fuel.
  in.input_eff_dhp_th = 0.9;
  in.input_eff_chp2_th = 0.5;
  in.input_eff_chp2_el = 0.4;
  in.input_eff_chp3_th = 0.45;
  in.input_eff_chp3_el = 0.4;
  in.input_eff_boiler2_th = 0.95;
  in.input_eff_boiler3_th = 0.9;
  in.input_eff_pp_el = 0.42;
  in.input_eff_pp2_el = 0.38;
  in.input_nuclear_eff = 0.33;
  in.input_GeoPower_eff = 0.1;
  in.input_rock_steam_output_eff = 0.5;
  in.input_fuel_dhp = Mix(0.1, 0.1, 0.3, 0.5);
  in.input_fuel_chp2 = Mix(0.2, 0.5, 1, 1);
  // Element 7 is the waste-biofuel part of the CHP2 mix, which the average waste mode uses to
  // replace fuel in proportion.
  in.input_fuel_chp2[7] = 0.05;
  in.input_fuel_Boiler2 = Mix(0, 0.3, 0.5, 0.2);
  in.input_fuel_chp3 = Mix(3, 0.2, 2, 1);
  in.input_fuel_chp3[7] = 0.1;
  in.input_fuel_Boiler3 = Mix(0.2, 0.2, 0.5, 0.3);
  in.input_fuel_PP = Mix(5, 1, 3, 1);
  in.input_fuel_PP[7] = 0.2;
  in.input_fuel_PP2 = Mix(0, 1, 2, 0);
  in.input_fuel_CSHP = Mix(1, 2, 3, 4);
  in.input_fuel_CSHP[6] = 0.5;
  in.input_fuel_Various = Mix(0.5, 1, 1.5, 2);
  in.input_fuel_Transport[1] = 3;
  in.input_fuel_Transport[2] = 5;
  in.input_fuel_Transport[3] = 0.4;
  in.input_fuel_Transport[5] = 4;
  in.input_fuel_Transport[6] = 0.3;
  in.input_fuel_Transport[12] = 0.2;
  // The group hydrogen store capacities; the balance test reads them as 500 and 1000 MWh and
  // checks that each store reaches that capacity in some hour.
  in.input_H2storage_gr2_cap = 0.5;
  in.input_H2storage_gr3_cap = 1;
  in.input_Waste1_Waste = 1;
  in.input_Waste2_Waste = 1.5;
  in.input_Waste3_Waste = 2;
  in.input_Waste1_Eff_biofuelCHP = 0.1;
  in.input_Waste2_Eff_biofuelCHP = 0.1;
  in.input_Waste3_Eff_biofuelCHP = 0.2;
  in.input_Waste2_Eff_biofueltrans = 0.05;
  in.input_RSC_Waste = 0.3;
  in.input_RSC_Biomass = 0.2;
  in.input_RSC_Coal = 0.1;
  // "Average" mode spreads waste biofuel in proportion; the tests switch to "1.Coal/2.Biomass" to
  // check the ordered replacement.
  in.Button_WasteVar = "Average";
  in.input_button_BiogasBiomassOutput = "Biogas";
  in.input_Biogas_prod = 2;
  in.Input_GasiBiomassInput = 1.5;
  in.Input_SynDiesel = 0.2;
  in.Input_SynJP = 0.1;
  in.Input_SynPetrol = 0.05;
  in.Input_SynHydroSynGridGas = 0.3;
  in.Input_CO2HydroLiqFuel = 0.2;
  // CAES gas is turbine electricity times this ratio, which the balance test checks for element 3
  // of the CAES vector.
  in.input_CAES_fuel_ratio = 1.2;
  // The annual losses are booked on the various vector in proportion to each fuel's total before
  // them, e.g. 1 % of the coal.
  in.input_coal_ann_losses = 0.01;
  in.input_oil_ann_losses = 0.02;
  in.input_gas_ann_losses = 0.03;
  in.input_bio_ann_losses = 0.04;

  Fill(e.hourarray_boiler1_heat, [](long h) { return 100.0 + h % 24; });
  Fill(e.hourarray_chp2_heat, [](long h) { return 200.0 + 50 * (h % 3); });
  Fill(e.hourarray_chp2_el, [](long h) { return 150.0 + 40 * (h % 3); });
  Fill(e.hourarray_chp3_heat, [](long h) { return 400.0 + 10 * (h % 5); });
  Fill(e.hourarray_chp3_el, [](long h) { return 350.0 + 10 * (h % 5); });
  Fill(e.hourarray_boiler2_heat, [](long h) { return h % 4 == 0 ? 30.0 : 0.0; });
  Fill(e.hourarray_boiler3_heat, [](long h) { return h % 6 == 0 ? 60.0 : 5.0; });
  Fill(e.hourarray_pp_el, [](long h) { return 500.0 + h % 100; });
  Fill(e.hourarray_pp2_el, [](long h) { return h % 10 == 0 ? 80.0 : 0.0; });
  // Rock-bed steam every 50th and 70th hour; at the 0.5 steam efficiency it replaces half its
  // amount of CHP3 and power-plant-1 fuel.
  Fill(e.hourarray_rock_out_steam1, [](long h) { return h % 50 == 0 ? 20.0 : 0.0; });
  Fill(e.hourarray_rock_out_steam2, [](long h) { return h % 70 == 0 ? 30.0 : 0.0; });
  // Electrolyser hydrogen now and then above what CHP and boilers burn, so that the stores fill.
  Fill(e.hourarray_elt2_fuel, [](long h) { return h % 12 < 3 ? 1500.0 : 20.0; });
  // 4000 MW in two hours of every 48 is far above what group 3 burns, so the group-3 store fills
  // and overflows.
  Fill(e.hourarray_elt3_fuel, [](long h) { return h % 48 < 2 ? 4000.0 : 50.0; });
  Fill(e.hourarray_transport_h2_demand, [](long) { return 15.0; });
  Fill(e.hourarray_hh_ngaschp_fuel_a, [](long) { return 3.0; });
  Fill(e.hourarray_hh_ngaschp_fuel_b, [](long) { return 1.0; });
  Fill(e.hourarray_hh_biochp_fuel_a, [](long) { return 2.0; });
  Fill(e.hourarray_hh_h2chp_fuel_a, [](long) { return 1.5; });
  Fill(e.hourarray_hh_h2chp_fuel_b, [](long) { return 0.5; });
  Fill(e.hourarray_co2hydro_gridgas, [](long) { return 10.0; });
  Fill(e.hourarray_co2hydro_gridgas_shift, [](long h) { return h % 100 == 0 ? 40.0 : 0.0; });
  Fill(e.hourarray_co2hydro_liqfuel_extra, [](long h) { return h % 200 == 0 ? 30.0 : 0.0; });
  Fill(e.hourarray_turbine_el, [](long h) { return h % 8 == 0 ? 70.0 : 0.0; });
  // This form of Fill also sets the matching stat array, from which the balance takes annual
  // figures such as nuclear electricity.
  Fill(e.hourarray_RES1, e.stat_RES1, [](long h) { return 300.0 + h % 13; });
  Fill(e.hourarray_RES3, e.stat_RES3, [](long) { return 50.0; });
  Fill(e.hourarray_RES7, e.stat_RES7, [](long) { return 5.0; });
  Fill(e.hourarray_csp_el, e.stat_csp_el, [](long) { return 7.0; });
  Fill(e.hourarray_hydro_el_net, e.stat_hydro_el_net, [](long) { return 40.0; });
  Fill(e.hourarray_solar_heat, e.stat_solar_heat, [](long h) { return h % 24 < 12 ? 30.0 : 0.0; });
  Fill(e.hourarray_nuclear_el, e.stat_nuclear_el, [](long) { return 600.0; });
  Fill(e.hourarray_geothermal_el, e.stat_geothermal_el, [](long) { return 10.0; });
  Fill(e.hourarray_geoth_heat_gr2, e.stat_geoth_heat_gr2, [](long) { return 4.0; });
  Fill(e.hourarray_geoth_heat_gr3, e.stat_geoth_heat_gr3, [](long) { return 6.0; });
  Fill(e.hourarray_rsc_fuel, e.stat_rsc_fuel, [](long) { return 12.0; });
  // Export and import never fall in the same hour; their annual difference is the net exchange
  // booked on misc1 by the power-plant-1 mix.
  Fill(e.hourarray_export, e.stat_export, [](long h) { return h % 3 == 0 ? 300.0 : 0.0; });
  Fill(e.hourarray_import, e.stat_import, [](long h) { return h % 3 == 1 ? 100.0 : 0.0; });

  // Annual conversion outputs in TWh that earlier engine steps would have left, set here directly.
  e.BiogasGridOutput = 1.2;
  e.SyngasGridOutput = 1.1;
  e.SynHydroGasiGasOutput = 0.2;
  e.SynMethanBiogasOutput = 0.3;
  e.SynMethanHydrogenOutput = 0.25;
  e.SynHydroHydrogenOutput = 0.15;
  e.CO2HydroHydrogen = 0.4;
  e.CO2HydroShiftTotal = 0.05;
  e.NH3H2_dem = 0.07;
  e.BioDieselTransportOutput = 0.6;
  e.BioDieselDryBiomass_output = 0.9;
  e.Output_BioPetrol_Transport = 0.5;
  e.BioPetrolBiomassOutput = 1;
  e.BioPetrolFoodOutput = 0.1;
  e.Output_BioJP_Transport = 0.4;
  e.BioJPBiomassOutput = 0.8;
  e.BioJPFoodOutput = 0.05;
  e.LiqFuelDemand = 1.5;
  // Household boiler fuels and solar on the derived state, which the balance adds to the household
  // vector.
  d.HH_coalboiler_fuel = 0.3;
  d.HH_oilboiler_fuel = 1.2;
  d.HH_Ngasboiler_fuel = 2.5;
  d.HH_Bioboiler_fuel = 1.7;
  d.HH_Total_solar = 0.2;
}

}  // namespace zv::test
