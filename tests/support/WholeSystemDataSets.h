// Generated whole systems for the hourly balance sweep: the start-up data set with electricity, district
// heating in three groups, households, transport, storages, fuel conversion and electrofuels drawn from
// none to ample, every switch and choice a run reads drawn from its values, and efficiencies set to 0 or
// 1 one at a time. A case follows from its seed alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Model.h"
#include "engine_market/GeneratedMarketDataSets.h"
#include "support/SweepSwitches.h"

namespace zv::test {

// The regulations the sweep runs: the technical strategies, the technical regulation with price
// thresholds, and the market. A strategy of 0 is drawn (the market and the thresholds read it too).
struct SweepRegulation {
  const char* name;
  const char* price;  // Input_Button_Price
  int strategy;       // input_regulation, 0: drawn
};

inline constexpr SweepRegulation kSweepRegulations[] = {
    {"strategy 1", "No", 1}, {"strategy 2", "No", 2},        {"strategy 3", "No", 3},
    {"strategy 4", "No", 4}, {"price thresholds", "Yes", 0}, {"market", "New", 0},
};

// A size from none to ample (MW, GWh or TWh/year as the key has it): none, within the usual range, or
// far beyond any need.
inline double Size(Draw& draw, double low, double high, double ample) {
  const double u = draw.Unit();
  if (u < 0.15) return 0;
  if (u < 0.3) return ample;
  return draw.Between(low, high);
}

inline double Sometimes(Draw& draw, double chance, double low, double high) {
  return draw.Chance(chance) ? draw.Between(low, high) : 0;
}

// Draws one value of a switch from its values and puts it into the model.
inline void DrawSweepSwitch(Model& m, Draw& draw, DrawnSwitches& drawn, std::string_view name) {
  const SweepSwitch* s = FindSweepSwitch(name);
  const auto n = s->values.size();
  const auto i = static_cast<std::size_t>(draw.Unit() * static_cast<double>(n));
  SetSweepSwitch(m, drawn, name, s->values[i < n ? i : n - 1], draw.Between(0.05, 0.95));
}

// A critical-excess code: no measure, or one to five distinct measures in a drawn order, padded with "0"
// to the nine places a form read gives it.
inline std::string CriticalExcessCode(Draw& draw) {
  std::string code;
  if (draw.Chance(0.7)) {
    std::string measures = "123456789";
    const int count = 1 + static_cast<int>(draw.Unit() * 5);
    for (int k = 0; k < count; ++k) {
      const auto i = static_cast<std::size_t>(draw.Unit() * static_cast<double>(measures.size()));
      code += measures[i];
      measures.erase(i, 1);
    }
  }
  code.resize(9, '0');
  return code;
}

// Every switch of the table, the regulation's own as it says.
inline void DrawSwitches(Model& m, Draw& draw, DrawnSwitches& drawn, const SweepRegulation& regulation) {
  for (const SweepSwitch& s : SweepSwitches()) {
    if (s.name == "Input_Button_Price") {
      SetSweepSwitch(m, drawn, s.name, regulation.price);
    } else if (s.name == "input_regulation" && regulation.strategy != 0) {
      SetSweepSwitch(m, drawn, s.name, std::to_string(regulation.strategy));
    } else if (s.name == "input_keol_reg") {
      SetSweepSwitch(m, drawn, s.name, CriticalExcessCode(draw));
    } else if (s.name == "ElectrofuelRegulation") {
      // "Reg2" runs the year up to 49 times: drawn now and then.
      SetSweepSwitch(m, drawn, s.name, draw.Chance(0.04) ? "Reg2" : "Reg1");
    } else {
      DrawSweepSwitch(m, draw, drawn, s.name);
    }
  }
}

// Electricity: demand, flexible demand, renewables, CSP, hydro, nuclear and geothermal, the plants and
// the line, and the market's prices.
inline void DrawElectricity(InputDataSet& in, Draw& draw) {
  in.Input_el_demand_Twh = draw.Between(10, 50);
  in.input_flexible_day_TWh = Sometimes(draw, 0.3, 0, 3);
  in.input_flexible_week_TWh = Sometimes(draw, 0.3, 0, 3);
  in.input_flexible_4weeks_TWh = Sometimes(draw, 0.2, 0, 3);
  in.input_AddExport_TWh = Sometimes(draw, 0.2, 0, 3);
  in.input_RES1_capacity = Size(draw, 1000, 10000, 30000);
  in.input_RES2_capacity = Size(draw, 0, 3000, 10000);
  in.input_RES3_capacity = Size(draw, 0, 3000, 10000);
  for (double* res :
       {&in.input_RES4_capacity, &in.input_RES5_capacity, &in.input_RES6_capacity, &in.input_RES7_capacity})
    *res = Sometimes(draw, 0.2, 0, 500);
  for (double* share : {&in.input_RES1_stab_share, &in.input_RES2_stab_share, &in.input_RES3_stab_share})
    *share = draw.Chance(0.2) ? draw.Between(0, 1) : 0;
  in.input_stabilisation_share_chp2 = draw.Chance(0.3) ? draw.Between(0, 1) : 0;
  in.input_stabilisation_share_waste = draw.Chance(0.2) ? draw.Between(0, 1) : 0;
  in.input_stabilisation_share_V2G = draw.Chance(0.2) ? draw.Between(0, 1) : 0;
  in.input_stabilisation_share_TransmissionLine = draw.Chance(0.2) ? draw.Between(0, 1) : 0;
  in.input_pp_cap_minimum = Sometimes(draw, 0.2, 0, 500);
  if (draw.Chance(0.4)) {
    in.Input_CSP_Solar = draw.Between(0.5, 3);
    in.Input_CSP_Storage_cap = Size(draw, 0.5, 10, 200);
    in.Input_CSP_Power_cap = Size(draw, 50, 300, 3000);
    in.Input_CSP_Power_eff = draw.Between(0.3, 0.4);
    in.Input_CSP_Storage_eff = draw.Between(0.1, 1);
  }
  if (draw.Chance(0.5)) {
    in.input_hydro_cap = Size(draw, 200, 1000, 10000);
    in.input_hydro_eff = draw.Between(0.8, 0.9);
    in.input_hydro_watersupply = draw.Between(0.5, 4);
    in.input_hydro_storage = draw.Chance(0.5) ? draw.Between(2, 50) : Size(draw, 200, 8000, 100000);
    // A pump beside a turbine of capacity 0 too, which never runs.
    if (draw.Chance(0.6)) {
      in.input_hydro_pump_cap = Size(draw, 100, 1500, 10000);
      in.input_hydro_pump_eff = draw.Between(0.7, 0.9);
    }
    in.input_HydroPowerStorageYearBegin = draw.Between(0.02, 0.8);
    in.input_HydroPowerStorageYearEnd = draw.Between(0.2, 0.99);
  }
  in.input_nuclear_cap = Sometimes(draw, 0.3, 100, 2000);
  in.input_Nuclear_partload = draw.Between(0.3, 1);
  in.input_GeoPower_cap = Sometimes(draw, 0.2, 10, 300);
  in.input_GeoPower_eff = draw.Between(0.1, 0.2);
  in.input_cap_pp_el = Size(draw, 1000, 6000, 30000);
  in.input_cap_pp2_el = Sometimes(draw, 0.4, 0, 2000);
  in.input_eff_pp_el = draw.Between(0.35, 0.55);
  in.input_eff_pp2_el = draw.Between(0.35, 0.55);
  in.input_max_imp_exp = Size(draw, 100, 3000, 30000);

  // Prices, so that the market's merit order and the thresholds' marginal prices have an order.
  in.Filnavn_prices = draw.Chance(0.5) ? "Hour_nordpool.txt" : "Price_DKV_2003.txt";
  in.input_nordpool_mult_fac = draw.Between(0.5, 2);
  in.input_nordpool_add_fac = draw.Between(-10, 10);
  in.input_depend_fac = draw.Chance(0.6) ? draw.Between(0.001, 0.05) : 0;
  in.input_import_bottleneck_addprice_factor = Sometimes(draw, 0.3, 0, 20);
  for (int fuel = 1; fuel <= 4; ++fuel) in.input_fuel_price[fuel] = draw.Between(1, 10);
  in.input_fuel_price[9] = draw.Between(-2, 2);
  in.input_fuel_price[12] = draw.Between(0.5, 3);
  in.input_CO2_price = draw.Between(0, 30);
  in.input_VC_pp = draw.Between(0, 5);
  in.input_VC_chp_dh = draw.Between(0, 5);
  in.input_VC_boiler_dh = draw.Between(0, 3);
  in.input_VC_hp_dh = draw.Between(0, 3);
  for (int fuel = 1; fuel <= 4; ++fuel) {
    in.input_fuel_PP[fuel] = draw.Between(0, 10);
    in.input_fuel_chp2[fuel] = draw.Between(0, 5);
    in.input_fuel_chp3[fuel] = draw.Between(0, 5);
    in.input_fuel_Boiler2[fuel] = draw.Between(0, 2);
    in.input_fuel_Boiler3[fuel] = draw.Between(0, 2);
    in.input_fuel_dhp[fuel] = draw.Between(0, 1);
  }
}

// District heating in all three groups and everything that heats it or takes its heat.
inline void DrawDistrictHeating(InputDataSet& in, Draw& draw) {
  in.input_dh_ann_gr1 = Sometimes(draw, 0.8, 0.5, 3);
  in.input_dh_ann_gr2 = draw.Chance(0.9) ? draw.Between(3, 15) : 0;
  in.input_dh_ann_gr3 = draw.Chance(0.9) ? draw.Between(3, 15) : 0;
  in.input_storage_gr2_cap = draw.Store();
  in.input_storage_gr3_cap = draw.Store();
  in.ThermalStorageDays = draw.Chance(0.3) ? draw.Between(1, 30) : 14;
  in.input_cap_chp2_el = Size(draw, 100, 2000, 10000);
  in.input_cap_chp3_el = Size(draw, 100, 2500, 10000);
  in.input_eff_chp2_el = draw.Between(0.25, 0.45);
  in.input_eff_chp2_th = draw.Between(0.4, 0.55);
  in.input_eff_chp3_el = draw.Between(0.25, 0.45);
  in.input_eff_chp3_th = draw.Between(0.4, 0.55);
  in.input_cap_chp2_thermal = in.input_cap_chp2_el * draw.Between(0.8, 1.6);  // with "Manual"
  in.input_cap_chp3_thermal = in.input_cap_chp3_el * draw.Between(0.8, 1.6);
  in.input_chpgr3_cap_minimum = draw.Chance(0.4) ? draw.Between(0, 0.3 * in.input_cap_chp3_el) : 0;
  // Ample boilers leave no hour short of heat; smaller ones leave the winter's peak hours short, where
  // every later unit must cover the shortfall before it takes boiler heat.
  in.input_cap_boiler2_th = Size(draw, 100, 3000, 20000);
  in.input_cap_boiler3_th = Size(draw, 100, 3000, 20000);
  in.input_eff_boiler2_th = draw.Between(0.8, 1);
  in.input_eff_boiler3_th = draw.Between(0.8, 1);
  in.input_eff_dhp_th = draw.Between(0.8, 1);
  in.input_FixedBoiler2 = draw.Chance(0.2) ? draw.Between(0, 0.3) : 0;
  in.input_FixedBoiler3 = draw.Chance(0.2) ? draw.Between(0, 0.3) : 0;
  in.input_cap_hp2_el = Size(draw, 0, 800, 5000);
  in.input_cap_hp3_el = Size(draw, 0, 800, 5000);
  in.input_eff_hp2_cop = draw.Chance(0.15) ? 1 : draw.Between(2.5, 4);
  in.input_eff_hp3_cop = draw.Chance(0.15) ? 1 : draw.Between(2.5, 4);
  in.input_hp_maxload = draw.Between(0.2, 1);
  in.input_hp_maxload2 = draw.Between(0.2, 1);
  in.input_eh2 = Size(draw, 0, 400, 5000);
  in.input_eh3 = Size(draw, 0, 400, 5000);
  in.input_cap_elt2_el = Sometimes(draw, 0.2, 0, 300);
  in.input_cap_elt3_el = Sometimes(draw, 0.2, 0, 300);
  in.input_H2storage_gr2_cap = Sometimes(draw, 0.3, 0, 20);
  in.input_H2storage_gr3_cap = Sometimes(draw, 0.3, 0, 20);

  // Solar heat with its stores, industrial CHP and excess heat, geothermal heat.
  in.input_solar_ann_gr1 = Sometimes(draw, 0.3, 0, 0.5);
  in.input_solar_ann_gr2 = Sometimes(draw, 0.4, 0, 3);
  in.input_solar_ann_gr3 = Sometimes(draw, 0.4, 0, 3);
  in.input_solar_storage_gr1 = Sometimes(draw, 0.3, 0, 5);
  in.input_solar_storage_gr2 = Sometimes(draw, 0.4, 0, 20);
  in.input_solar_storage_gr3 = Sometimes(draw, 0.4, 0, 20);
  in.input_solar_loss_gr2 = draw.Between(0, 0.2);
  in.input_solar_loss_gr3 = draw.Between(0, 0.2);
  in.input_solar_share_gr2 = draw.Between(0.5, 1);
  in.input_solar_share_gr3 = draw.Between(0.5, 1);
  in.input_cshp_th_gr1 = Sometimes(draw, 0.3, 0, 1);
  in.input_cshp_th_gr2 = Sometimes(draw, 0.4, 0, 5);
  in.input_cshp_th_gr3 = Sometimes(draw, 0.4, 0, 5);
  in.input_cshp_el_gr2 = Sometimes(draw, 0.4, 0, 2);
  in.input_cshp_el_gr3 = Sometimes(draw, 0.3, 0, 2);
  in.Filnavn_cshp = draw.Chance(0.5) ? "const.txt" : "Hour_cshpel.txt";
  in.input_ind_surplus_heat2 = Sometimes(draw, 0.2, 0, 1);
  in.input_ind_surplus_heat3 = Sometimes(draw, 0.2, 0, 1);
  in.input_geo_th_gr2 = Sometimes(draw, 0.2, 0, 1);
  in.input_geo_th_gr3 = Sometimes(draw, 0.2, 0, 1);

  // Gas-to-liquid plants giving heat to group 3, on a flat or a varying fuel input; module 2 may make
  // less electricity or heat than module 1.
  if (draw.Chance(0.4)) {
    (draw.Chance(0.5) ? in.input_RSC_Waste : in.input_RSC_Biomass) = draw.Between(1, 5);
    in.input_RSC_Coal = Sometimes(draw, 0.2, 0, 1);
    in.Filnavn_waste = draw.Chance(0.5) ? "const.txt" : "Hour_distr-heat.txt";
    in.input_RSC_eff_fuel_M1 = draw.Between(0.2, 0.6);
    in.input_RSC_eff_elec_M1 = draw.Between(0.05, 0.25);
    in.input_RSC_eff_th_M1 = draw.Between(0.1, 0.3);
    in.input_RSC_eff_fuel_M2 = draw.Between(0.1, 0.5);
    in.input_RSC_eff_elec_M2 = draw.Between(0, 0.3);
    in.input_RSC_eff_th_M2 = draw.Between(0.05, 0.5);
  }

  // Waste plants in all groups, with steam mode and a steam store in groups 2 and 3. The steam heat
  // pump has one COP for fresh and stored steam, so the steam it uses can be read from its heat.
  in.input_Waste1_Waste = Sometimes(draw, 0.3, 0, 1);
  for (int group = 2; group <= 3; ++group) {
    if (!draw.Chance(0.5)) continue;
    const bool two = group == 2;
    const double cop = draw.Between(3, 5);
    (two ? in.input_Waste2_Waste : in.input_Waste3_Waste) = draw.Between(1, 4);
    (two ? in.input_Waste2_Eff_th : in.input_Waste3_Eff_th) = draw.Between(0.6, 0.85);
    (two ? in.input_Waste2_Eff_el : in.input_Waste3_Eff_el) = draw.Between(0.15, 0.25);
    (two ? in.input_Waste2_Eff_biofuelCHP : in.input_Waste3_Eff_biofuelCHP) = Sometimes(draw, 0.2, 0, 0.1);
    (two ? in.input_Waste2_eff_th_geo : in.input_Waste3_eff_th_geo) = draw.Between(0.4, 0.6);
    (two ? in.input_Waste2_eff_el_geo : in.input_Waste3_eff_el_geo) = draw.Between(0, 0.1);
    (two ? in.input_Waste2_eff_steam : in.input_Waste3_eff_steam) = Sometimes(draw, 0.7, 0.2, 0.3);
    (two ? in.input_Waste2_cop_GeoHP_steam : in.input_Waste3_cop_GeoHP_steam) = cop;
    (two ? in.input_Waste2_cop_GeoHP_steamstorage : in.input_Waste3_cop_GeoHP_steamstorage) = cop;
    (two ? in.input_Waste2_cap_steamstorage : in.input_Waste3_cap_steamstorage) = Size(draw, 0, 0.1, 10);
    (two ? in.input_Waste2_loss_steamstorage : in.input_Waste3_loss_steamstorage) = draw.Between(0, 1);
  }
}

// Households: boilers by fuel, micro-CHP of three fuels with their electrolyser, heat pumps and electric
// heating, solar heat and heat stores.
inline void DrawHouseholds(InputDataSet& in, Draw& draw) {
  for (int fuel = 1; fuel <= 4; ++fuel) in.input_fuel_Households[fuel] = Sometimes(draw, 0.4, 0, 3);
  in.input_HH_H2CHP_heat = Sometimes(draw, 0.2, 0, 1);
  in.input_HH_NgasCHP_heat = Sometimes(draw, 0.3, 0, 1.5);
  in.input_HH_BioCHP_heat = Sometimes(draw, 0.3, 0, 1.5);
  in.input_HH_HP_heat = Sometimes(draw, 0.5, 0, 4);
  in.input_HH_EB_heat = Sometimes(draw, 0.4, 0, 1);
  for (double* store : {&in.input_HH_H2CHP_storage, &in.input_HH_NgasCHP_storage, &in.input_HH_BioCHP_storage,
                        &in.input_HH_HP_storage, &in.input_HH_EB_storage})
    *store = Sometimes(draw, 0.5, 0, 3);
  for (double* solar : {&in.input_HH_NgasCHP_solar, &in.input_HH_BioCHP_solar, &in.input_HH_HP_solar,
                        &in.input_HH_EB_solar, &in.input_HH_ngasboiler_Solar})
    *solar = Sometimes(draw, 0.3, 0, 0.3);
  for (double* limit : {&in.input_HH_H2CHP_CapLimit, &in.input_HH_NgasCHP_CapLimit,
                        &in.input_HH_BioCHP_CapLimit, &in.input_HH_HP_CapLimit})
    *limit = draw.Chance(0.3) ? draw.Between(0.5, 1) : 1;
  in.input_HH_HP_StorageMaxCapLimit = draw.Between(0.6, 1);
  in.input_HH_HP_StorageMinCapLimit = draw.Between(0, 0.5);
  in.input_cap_eltCHPindv_el = in.input_HH_H2CHP_heat > 0 ? Size(draw, 100, 600, 3000) : 0;
  in.input_H2storage_CHPindv_cap = in.input_HH_H2CHP_heat > 0 ? Size(draw, 1, 30, 500) : 0;
}

// Transport: smart charge, vehicle-to-grid and hydrogen from its electrolyser and store.
inline void DrawTransport(InputDataSet& in, Draw& draw) {
  in.input_transport_TWh = Sometimes(draw, 0.4, 0, 3);
  if (draw.Chance(0.4)) {
    in.input_transport_TWh_V2G = draw.Between(0.5, 3);
    in.input_V2G_Cap_Charge = Size(draw, 500, 3000, 20000);
    in.input_V2G_Cap_Inv = Size(draw, 300, 2000, 20000);
    in.input_V2G_Battery = Size(draw, 2, 20, 200);
    in.input_V2G_MaxShare = draw.Between(0.1, 0.5);
    in.input_V2G_ConnectionShare = draw.Between(0.3, 1);
  }
  if (draw.Chance(0.3)) {
    in.input_fuel_Transport[6] = draw.Between(0.2, 2);
    in.input_cap_ELTtrans_el = Size(draw, 200, 1000, 5000);
    in.input_H2storage_trans_cap = Size(draw, 1, 50, 500);
  }
}

// Electricity stores, the rock bed, desalination, fuel conversion and electrofuels.
inline void DrawStoresAndConversion(InputDataSet& in, Draw& draw) {
  if (draw.Chance(0.4)) {
    in.input_cap_pump_el = Size(draw, 100, 1000, 10000);
    in.input_cap_turbine_el = Size(draw, 100, 1000, 10000);
    in.input_storage_pump_cap = Size(draw, 1, 20, 500);
    in.input_eff_pump_el = draw.Between(0.7, 0.95);
    in.input_eff_turbine_el = draw.Between(0.7, 0.95);
  }
  if (draw.Chance(0.25)) {
    in.input_cap_pump_el2 = Size(draw, 100, 1000, 10000);
    in.input_cap_turbine_el2 = Size(draw, 100, 1000, 10000);
    in.input_storage_pump_cap2 = Size(draw, 1, 20, 500);
    in.input_eff_pump_el2 = draw.Between(0.6, 0.95);
    in.input_eff_turbine_el2 = draw.Between(0.6, 0.95);
    in.input_ElecStorProfitMargin = Sometimes(draw, 0.3, 0, 20);
  }
  in.Input_CAES_hour_time = draw.Chance(0.3) ? draw.Between(6, 168) : 24;
  if (draw.Chance(0.25)) {
    in.input_rock_store_cap = Size(draw, 1, 10, 200);
    in.input_cap_rock_el = Size(draw, 50, 500, 5000);
    in.input_cap_rock_steam = Size(draw, 50, 500, 5000);
    in.input_rock_steam_output_eff = draw.Between(0.5, 1);
    in.share_rock_store = draw.Between(0.2, 1);
    in.input_rock_store_loss = draw.Between(0, 1);
  }
  if (draw.Chance(0.15)) {
    in.FreshWaterDemand = draw.Between(0.05, 0.5);
    in.input_FreshWaterStorageCapacity = Size(draw, 1, 20, 200);
    in.input_BrineStorageCapacity = Size(draw, 1, 10, 100);
    in.input_DesalinationTurbineCapacity = draw.Between(5, 50);
    in.input_DesalinationPumpCapacity = draw.Between(5, 50);
  }
  if (draw.Chance(0.25)) {
    in.input_Biogas_prod = draw.Between(0.5, 3);
    in.input_Biogas_elec = draw.Between(0, 0.5);
    in.input_Biogas_dh2 = draw.Between(0, 0.3);
    in.input_Biogas_dh3 = draw.Between(0, 0.3);
    in.Input_GasiBiomassInput = Sometimes(draw, 0.5, 0, 3);
    in.Input_GasiCapInput = draw.Between(200, 1000);
    in.Input_BioDieselInput = Sometimes(draw, 0.4, 0, 1);
    in.Input_BioPetrolInput = Sometimes(draw, 0.4, 0, 1);
    in.Input_BioJPInput = Sometimes(draw, 0.4, 0, 1);
    in.Input_GasNetStorage = Sometimes(draw, 0.5, 0, 5);
  }
  if (draw.Chance(0.2)) {
    in.Input_CO2HydroLiqFuel = Sometimes(draw, 0.7, 0.1, 1.5);
    in.Input_CO2HydroSynGridGas = Sometimes(draw, 0.7, 0.1, 1.5);
    in.Input_CO2HydroMaxCapacity = draw.Between(30, 200);
    in.Input_NH3Output = Sometimes(draw, 0.4, 0, 0.5);
    if (in.input_cap_ELTtrans_el == 0) in.input_cap_ELTtrans_el = draw.Between(300, 1500);
  }
}

// The electrofuel lines beside CO2 hydrogenation and ammonia (syngas hydrogenation, biogas methanation,
// liquid fuel synthesis), district and chiller cooling, and CO2 capture.
inline void DrawElectrofuelsCoolingAndCapture(InputDataSet& in, Draw& draw) {
  if (draw.Chance(0.2)) {
    in.Input_GasiBiomassInput = std::max(in.Input_GasiBiomassInput, draw.Between(1, 3));
    in.input_Biogas_prod = std::max(in.input_Biogas_prod, draw.Between(1, 3));
    in.Input_SynHydroSynGridGas = Sometimes(draw, 0.7, 0.1, 0.5);
    in.Input_LiqHydroLiqFuel = Sometimes(draw, 0.5, 0.1, 0.5);
    in.Input_SynMethanSynGridGas = Sometimes(draw, 0.7, 0.1, 0.5);
    in.Input_LiqMethanLiqFuel = Sometimes(draw, 0.5, 0.1, 0.5);
    in.Input_LiqMethan_eff = draw.Between(0.6, 0.9);  // 0 in the start-up data set
    in.Input_SynJP = Sometimes(draw, 0.4, 0, 0.5);
    in.Input_SynDiesel = Sometimes(draw, 0.4, 0, 0.5);
    in.Input_SynPetrol = Sometimes(draw, 0.4, 0, 0.5);
    if (in.input_cap_ELTtrans_el == 0) in.input_cap_ELTtrans_el = draw.Between(300, 1500);
  }
  if (draw.Chance(0.25)) {
    in.Input_Cooling_el_demand = Sometimes(draw, 0.6, 0.1, 1);
    in.Input_Cooling_DHgr1_Heatdemand = in.input_dh_ann_gr1 > 0 ? Sometimes(draw, 0.5, 0.1, 0.5) : 0;
    in.Input_Cooling_DHgr2_Heatdemand = Sometimes(draw, 0.6, 0.1, 1);
    in.Input_Cooling_DHgr3_Heatdemand = Sometimes(draw, 0.6, 0.1, 1);
    in.input_Cooling_Chillers_demand = Sometimes(draw, 0.6, 0.1, 1);
    for (double* natural : {&in.Input_NaturalCooling_DHgr1, &in.Input_NaturalCooling_DHgr2,
                            &in.Input_NaturalCooling_DHgr3, &in.input_NaturalCooling_Chillers})
      *natural = Sometimes(draw, 0.3, 0, 0.2);
  }
  in.input_CO2_CCS = Sometimes(draw, 0.2, 0.5, 5);
}

// Desalination, carbon capture, compressed-air gas, the rock bed and "Reg2" beyond the draws above: a
// desalination plant with its pumps and a turbine smaller than the brine could drive, a capture from
// none to far beyond what the fuels give off (and a CCS capacity below it now and then), gas burnt by the
// electricity store's turbine, and the electrofuel iteration beside CO2 hydrogenation.
inline void DrawFuelAndDesalination(Model& m, Draw& draw, DrawnSwitches& drawn) {
  auto& in = m.input;
  if (in.FreshWaterDemand > 0 && draw.Chance(0.6)) {
    in.input_DesalinationPlantCapacity = draw.Chance(0.5) ? draw.Between(10, 200) : 0;  // 1000 m3/hour
    in.input_FreshWaterPumpCapacity = draw.Between(0, 50);                                // MW
    in.input_DesalinationTurbineCapacity = draw.Between(1, 10);
  }
  if (draw.Chance(0.1)) {
    in.input_CO2_CCS = draw.Chance(0.5) ? draw.Between(1, 10) : draw.Between(20, 100);  // Mt/year
    in.Input_CCS_Capacity = draw.Chance(0.3) ? draw.Between(50, 2000) : 0;             // MW
  }
  if (in.input_cap_turbine_el > 0 && draw.Chance(0.5)) in.input_CAES_fuel_ratio = draw.Between(0.3, 1.5);
  const bool co2Hydrogenation = in.Input_CO2HydroLiqFuel > 0 || in.Input_CO2HydroSynGridGas > 0;
  if (co2Hydrogenation && draw.Chance(0.1)) SetSweepSwitch(m, drawn, "ElectrofuelRegulation", "Reg2");
}

// Groups 2 and 3 short of boilers in the winter's peaks: much demand, small boilers and small CHP, heat
// pumps and electric boilers, so that heat goes missing and every later unit must cover it before it
// takes boiler heat.
inline void ShortOfBoilers(InputDataSet& in, Draw& draw) {
  in.input_dh_ann_gr2 = draw.Between(8, 15);  // TWh/year
  in.input_dh_ann_gr3 = draw.Between(8, 15);
  in.input_cap_boiler2_th = draw.Between(50, 300);  // MW heat
  in.input_cap_boiler3_th = draw.Between(50, 300);
  for (double* cap : {&in.input_cap_chp2_el, &in.input_cap_chp3_el})
    *cap = std::min(*cap, draw.Between(100, 600));
  for (double* cap : {&in.input_cap_hp2_el, &in.input_cap_hp3_el, &in.input_eh2, &in.input_eh3})
    *cap = std::min(*cap, draw.Between(0, 200));
}

// The market's district heat within the limits a planner enters: now and then small boilers, CHP
// thermal capacities entered by hand below what the efficiencies give, and small heat-pump shares of the
// demand, so that each limit binds somewhere.
inline void DrawMarketHeatLimits(Model& m, Draw& draw, DrawnSwitches& drawn) {
  auto& in = m.input;
  if (draw.Chance(0.3)) {
    in.input_cap_boiler2_th = draw.Between(50, 500);  // MW heat
    in.input_cap_boiler3_th = draw.Between(50, 500);
  }
  if (draw.Chance(0.4)) {
    SetSweepSwitch(m, drawn, "Input_chp_thermal_cap_button", "Manual");
    const auto below = [&](double capEl, double effEl, double effTh) {  // MW heat
      return effEl != 0 ? capEl * effTh / effEl * draw.Between(0.2, 1) : 0.0;
    };
    in.input_cap_chp2_thermal = below(in.input_cap_chp2_el, in.input_eff_chp2_el, in.input_eff_chp2_th);
    in.input_cap_chp3_thermal = below(in.input_cap_chp3_el, in.input_eff_chp3_el, in.input_eff_chp3_th);
  }
  if (draw.Chance(0.4)) {
    in.input_hp_maxload = draw.Between(0.05, 0.3);
    in.input_hp_maxload2 = draw.Between(0.05, 0.3);
  }
}

// A whole system of the regulation: the start-up data set with everything above drawn from none to
// ample and every switch of the table drawn from its values; `shortOfBoilers` with groups 2 and 3 short
// of boilers.
inline void GenerateWholeSystem(Model& m, Draw& draw, const SweepRegulation& regulation, DrawnSwitches& drawn,
                                bool shortOfBoilers = false) {
  DrawSwitches(m, draw, drawn, regulation);
  DrawElectricity(m.input, draw);
  DrawDistrictHeating(m.input, draw);
  DrawHouseholds(m.input, draw);
  DrawTransport(m.input, draw);
  DrawStoresAndConversion(m.input, draw);
  if (shortOfBoilers) ShortOfBoilers(m.input, draw);
  DrawElectrofuelsCoolingAndCapture(m.input, draw);
  // A year-end level 1 % below full, which a year that ends full reaches within the warning's tolerance
  // as the warning shows it ("ends at 100.0 %, target 99.0 %").
  if (m.input.input_hydro_cap > 0 && draw.Chance(0.3)) m.input.input_HydroPowerStorageYearEnd = 0.99;
  DrawFuelAndDesalination(m, draw, drawn);
  if (std::string_view(regulation.price) == "New") DrawMarketHeatLimits(m, draw, drawn);
}

// Now and then a heat store of a few MWh in group 2 or 3, smaller than a step of the weekly strategy's
// fitting (a 2000th of the content curve's range), which the drawn sizes above never reach. Draws after
// everything else, so that the other values of a seed stay.
inline void SometimesSmallHeatStores(InputDataSet& in, Draw& draw) {
  for (double* store : {&in.input_storage_gr2_cap, &in.input_storage_gr3_cap})
    if (draw.Chance(0.1)) *store = draw.Between(0.0005, 0.01);  // GWh
}

// An efficiency the sweep sets to 0 and to 1, and what makes its unit run in the drawn system (sizes in
// MW, GWh and TWh/year), so that the end reaches the unit's hours.
struct EfficiencyEnd {
  std::string_view key;
  void (*unitRuns)(InputDataSet&);
};

namespace sweep_units {
inline void DistrictHeatGr2(InputDataSet& in) {
  in.input_dh_ann_gr2 = std::max(in.input_dh_ann_gr2, 8.0);
}
inline void DistrictHeatGr3(InputDataSet& in) {
  in.input_dh_ann_gr3 = std::max(in.input_dh_ann_gr3, 8.0);
}
inline void Chp2(InputDataSet& in) {
  DistrictHeatGr2(in);
  in.input_cap_chp2_el = std::max(in.input_cap_chp2_el, 800.0);
}
// With a CHP3 minimum, which the market makes even where CHP3 makes no heat (thermal efficiency 0).
inline void Chp3(InputDataSet& in) {
  DistrictHeatGr3(in);
  in.input_cap_chp3_el = std::max(in.input_cap_chp3_el, 800.0);
  in.input_chpgr3_cap_minimum = std::max(in.input_chpgr3_cap_minimum, 200.0);  // MW
}
// The thermal capacity entered by hand, which lets a CHP make heat whatever its thermal efficiency (the
// market converts by the efficiencies all the same).
inline void Chp2Entered(InputDataSet& in) {
  Chp2(in);
  in.Input_chp_thermal_cap_button = "Manual";
}
inline void Chp3Entered(InputDataSet& in) {
  Chp3(in);
  in.Input_chp_thermal_cap_button = "Manual";
}
inline void Hydro(InputDataSet& in) {
  in.input_hydro_cap = 600;
  in.input_hydro_watersupply = 2;
  in.input_hydro_storage = 800;
}
// A smaller reservoir without inflow, so that the market's search lets the pump fill it for the turbine,
// and critical excess for the pump to take.
inline void HydroWithPump(InputDataSet& in) {
  Hydro(in);
  in.input_hydro_storage = 100;  // GWh
  in.input_hydro_watersupply = 0;
  in.input_hydro_pump_cap = 400;  // MW
  in.input_RES1_capacity = std::max(in.input_RES1_capacity, 15000.0);
}
inline void ElectricityStore1(InputDataSet& in) {
  in.input_RES1_capacity = std::max(in.input_RES1_capacity, 8000.0);
  in.input_cap_pump_el = in.input_cap_turbine_el = 800;
  in.input_storage_pump_cap = 20;
}
inline void ElectricityStore2(InputDataSet& in) {
  in.input_RES1_capacity = std::max(in.input_RES1_capacity, 8000.0);
  in.input_cap_pump_el2 = in.input_cap_turbine_el2 = 800;
  in.input_storage_pump_cap2 = 20;
}
inline void VehicleToGrid(InputDataSet& in) {
  in.input_transport_TWh_V2G = 2;
  in.input_V2G_Cap_Charge = 2000;
  in.input_V2G_Cap_Inv = 1500;
  in.input_V2G_Battery = 10;
}
inline void Csp(InputDataSet& in) {
  in.Input_CSP_Solar = 2;
  in.Input_CSP_Storage_cap = 5;
  in.Input_CSP_Power_cap = 200;
}
inline void WasteGr1(InputDataSet& in) {
  in.input_dh_ann_gr1 = std::max(in.input_dh_ann_gr1, 1.0);  // TWh/year
  in.input_Waste1_Waste = 1;
}
inline void WasteGr2(InputDataSet& in) {
  DistrictHeatGr2(in);
  in.input_Waste2_Waste = 3;
  in.input_Waste2_eff_steam = std::max(in.input_Waste2_eff_steam, 0.2);
  in.input_Waste2_eff_th_geo = std::max(in.input_Waste2_eff_th_geo, 0.4);
  in.input_Waste2_cap_steamstorage = std::max(in.input_Waste2_cap_steamstorage, 0.05);
  in.input_Waste2_cop_GeoHP_steam = in.input_Waste2_cop_GeoHP_steamstorage = 4;
}
inline void WasteGr3(InputDataSet& in) {
  DistrictHeatGr3(in);
  in.input_Waste3_Waste = 3;
  in.input_Waste3_eff_steam = std::max(in.input_Waste3_eff_steam, 0.2);
  in.input_Waste3_eff_th_geo = std::max(in.input_Waste3_eff_th_geo, 0.4);
  in.input_Waste3_cap_steamstorage = std::max(in.input_Waste3_cap_steamstorage, 0.05);
  in.input_Waste3_cop_GeoHP_steam = in.input_Waste3_cop_GeoHP_steamstorage = 4;
}
inline void GasToLiquid(InputDataSet& in) {
  DistrictHeatGr3(in);
  in.input_RSC_Biomass = 3;
}
inline void Desalination(InputDataSet& in) {
  in.FreshWaterDemand = 0.3;
  in.input_FreshWaterStorageCapacity = 10;
  in.input_BrineStorageCapacity = 5;
  in.input_DesalinationTurbineCapacity = 20;
  in.input_DesalinationPumpCapacity = 20;
}
inline void BiogasPlant(InputDataSet& in) {
  in.input_Biogas_prod = 2;  // TWh/year
  in.input_Biogas_elec = 0.1;
}
inline void Gasification(InputDataSet& in) {
  in.Input_GasiBiomassInput = 3;  // TWh/year
  in.Input_GasiCapInput = 600;    // MW
}
inline void BioPetrol(InputDataSet& in) {
  in.Input_BioPetrolInput = 1;  // TWh/year
}
inline void BioJetFuel(InputDataSet& in) {
  in.Input_BioJPInput = 1;
}
inline void TransportElectrolyser(InputDataSet& in) {
  in.input_cap_ELTtrans_el = std::max(in.input_cap_ELTtrans_el, 1000.0);        // MW
  in.input_H2storage_trans_cap = std::max(in.input_H2storage_trans_cap, 20.0);  // GWh
}
inline void SyngasHydrogenation(InputDataSet& in) {
  Gasification(in);
  TransportElectrolyser(in);
  in.Input_SynHydroSynGridGas = 0.5;  // TWh/year
  in.Input_LiqHydroLiqFuel = 0.5;
}
inline void BiogasMethanation(InputDataSet& in) {
  BiogasPlant(in);
  TransportElectrolyser(in);
  in.Input_SynMethanSynGridGas = 0.5;
  in.Input_LiqMethanLiqFuel = 0.5;
  in.Input_LiqMethan_eff = 0.8;  // 0 in the start-up data set
}
inline void LiquidFuelSynthesis(InputDataSet& in) {
  in.Input_SynJP = 0.3;  // TWh/year
  in.Input_SynDiesel = 0.3;
  in.Input_SynPetrol = 0.3;
}
inline void CO2Hydrogenation(InputDataSet& in) {
  TransportElectrolyser(in);
  in.Input_CO2HydroSynGridGas = 0.5;  // TWh/year
  in.Input_CO2HydroLiqFuel = 0.5;
  in.Input_CO2HydroMaxCapacity = 150;  // MW of CO2
}
inline void Ammonia(InputDataSet& in) {
  TransportElectrolyser(in);
  in.Input_NH3Output = 0.3;  // TWh/year
}
inline void IndustryHydrogen(InputDataSet& in) {
  TransportElectrolyser(in);
  in.input_fuel_CSHP[6] = 0.5;  // TWh/year
}
inline void Cooling(InputDataSet& in) {
  in.input_dh_ann_gr1 = std::max(in.input_dh_ann_gr1, 1.0);
  DistrictHeatGr2(in);
  DistrictHeatGr3(in);
  in.Input_Cooling_el_demand = 0.5;  // TWh/year
  in.Input_Cooling_DHgr1_Heatdemand = 0.3;
  in.Input_Cooling_DHgr2_Heatdemand = 0.5;
  in.Input_Cooling_DHgr3_Heatdemand = 0.5;
  in.input_Cooling_Chillers_demand = 0.5;
}
}  // namespace sweep_units

inline constexpr EfficiencyEnd kEfficiencyEnds[] = {
    {"input_eff_pp_el", [](InputDataSet& in) { in.input_cap_pp_el = std::max(in.input_cap_pp_el, 3000.0); }},
    {"input_eff_pp2_el",
     [](InputDataSet& in) {
       in.input_cap_pp_el = 500;
       in.input_cap_pp2_el = 3000;
     }},
    {"input_eff_dhp_th", [](InputDataSet& in) { in.input_dh_ann_gr1 = 2; }},
    {"input_eff_boiler2_th",
     [](InputDataSet& in) {
       sweep_units::DistrictHeatGr2(in);
       in.input_cap_boiler2_th = 3000;
     }},
    {"input_eff_boiler3_th",
     [](InputDataSet& in) {
       sweep_units::DistrictHeatGr3(in);
       in.input_cap_boiler3_th = 3000;
     }},
    {"input_eff_chp2_el", sweep_units::Chp2},
    {"input_eff_chp2_th", sweep_units::Chp2Entered},
    {"input_eff_chp3_el", sweep_units::Chp3},
    {"input_eff_chp3_th", sweep_units::Chp3Entered},
    {"input_nuclear_eff", [](InputDataSet& in) { in.input_nuclear_cap = 500; }},
    {"input_GeoPower_eff", [](InputDataSet& in) { in.input_GeoPower_cap = 100; }},
    // The turbine's efficiency beside a pump too, which never runs beside a turbine of efficiency 0.
    {"input_hydro_eff", sweep_units::HydroWithPump},
    {"input_hydro_pump_eff", sweep_units::HydroWithPump},
    {"input_eff_hp2_cop",
     [](InputDataSet& in) {
       sweep_units::DistrictHeatGr2(in);
       in.input_cap_hp2_el = 300;
     }},
    {"input_eff_hp3_cop",
     [](InputDataSet& in) {
       sweep_units::DistrictHeatGr3(in);
       in.input_cap_hp3_el = 300;
     }},
    {"input_HH_HP_COP", [](InputDataSet& in) { in.input_HH_HP_heat = 2; }},
    {"input_HH_coalboiler_eff", [](InputDataSet& in) { in.input_fuel_Households[1] = 1; }},
    {"input_HH_oilboiler_eff", [](InputDataSet& in) { in.input_fuel_Households[2] = 1; }},
    {"input_HH_ngasboiler_eff",
     [](InputDataSet& in) {
       in.input_fuel_Households[3] = 1;
       in.input_HH_NgasCHP_heat = 1;
     }},
    {"input_HH_bioboiler_eff",
     [](InputDataSet& in) {
       in.input_fuel_Households[4] = 1;
       in.input_HH_BioCHP_heat = 1;
     }},
    {"input_HH_H2CHP_eff_th", [](InputDataSet& in) { in.input_HH_H2CHP_heat = 1; }},
    {"input_HH_H2CHP_eff_el", [](InputDataSet& in) { in.input_HH_H2CHP_heat = 1; }},
    {"input_HH_NgasCHP_eff_th", [](InputDataSet& in) { in.input_HH_NgasCHP_heat = 1; }},
    {"input_HH_NgasCHP_eff_el", [](InputDataSet& in) { in.input_HH_NgasCHP_heat = 1; }},
    {"input_HH_BioCHP_eff_th", [](InputDataSet& in) { in.input_HH_BioCHP_heat = 1; }},
    {"input_HH_BioCHP_eff_el", [](InputDataSet& in) { in.input_HH_BioCHP_heat = 1; }},
    {"input_eff_elt2_fuel",
     [](InputDataSet& in) {
       sweep_units::DistrictHeatGr2(in);
       in.input_cap_elt2_el = 200;
     }},
    {"input_eff_elt2_th",
     [](InputDataSet& in) {
       sweep_units::DistrictHeatGr2(in);
       in.input_cap_elt2_el = 200;
     }},
    {"input_eff_elt3_fuel",
     [](InputDataSet& in) {
       sweep_units::DistrictHeatGr3(in);
       in.input_cap_elt3_el = 200;
     }},
    {"input_eff_elt3_th",
     [](InputDataSet& in) {
       sweep_units::DistrictHeatGr3(in);
       in.input_cap_elt3_el = 200;
     }},
    {"input_eff_ELTtrans_fuel",
     [](InputDataSet& in) {
       in.input_fuel_Transport[6] = 1;
       in.input_cap_ELTtrans_el = 800;
       in.input_H2storage_trans_cap = 50;
     }},
    {"input_eff_eltCHPindv_fuel",
     [](InputDataSet& in) {
       in.input_HH_H2CHP_heat = 1;
       in.input_cap_eltCHPindv_el = 400;
       in.input_H2storage_CHPindv_cap = 20;
     }},
    {"input_eff_pump_el", sweep_units::ElectricityStore1},
    {"input_eff_turbine_el", sweep_units::ElectricityStore1},
    {"input_eff_pump_el2", sweep_units::ElectricityStore2},
    {"input_eff_turbine_el2", sweep_units::ElectricityStore2},
    {"input_V2G_Eff_Charge", sweep_units::VehicleToGrid},
    {"input_V2G_Eff_Inv", sweep_units::VehicleToGrid},
    {"input_rock_steam_output_eff",
     [](InputDataSet& in) {
       in.input_rock_store_cap = 5;
       in.input_cap_rock_el = 300;
       in.input_cap_rock_steam = 300;
     }},
    {"Input_CSP_Storage_eff", sweep_units::Csp},
    {"Input_CSP_Power_eff", sweep_units::Csp},
    {"input_Waste1_Eff_th", [](InputDataSet& in) { in.input_Waste1_Waste = 1; }},
    {"input_Waste2_Eff_th", sweep_units::WasteGr2},
    {"input_Waste2_Eff_el", sweep_units::WasteGr2},
    {"input_Waste2_eff_th_geo", sweep_units::WasteGr2},
    {"input_Waste2_eff_steam", sweep_units::WasteGr2},
    {"input_Waste2_cop_GeoHP_steam", sweep_units::WasteGr2},
    {"input_Waste3_Eff_th", sweep_units::WasteGr3},
    {"input_Waste3_Eff_el", sweep_units::WasteGr3},
    {"input_Waste3_eff_th_geo", sweep_units::WasteGr3},
    {"input_Waste3_eff_steam", sweep_units::WasteGr3},
    {"input_Waste3_cop_GeoHP_steamstorage", sweep_units::WasteGr3},
    {"input_RSC_eff_fuel_M1", sweep_units::GasToLiquid},
    {"input_RSC_eff_elec_M1", sweep_units::GasToLiquid},
    {"input_RSC_eff_th_M1", sweep_units::GasToLiquid},
    {"input_RSC_eff_fuel_M2", sweep_units::GasToLiquid},
    {"input_RSC_eff_elec_M2", sweep_units::GasToLiquid},
    {"input_RSC_eff_th_M2", sweep_units::GasToLiquid},
    {"input_FreshWaterPumpEfficiency", sweep_units::Desalination},
    {"input_DesalinationPlantEfficiency", sweep_units::Desalination},
    {"input_DesalinationTurbineEfficiency", sweep_units::Desalination},
    {"input_DesalinationPumpEfficiency", sweep_units::Desalination},
    // Conversion plants.
    {"Input_BiogasUpgradeEff", sweep_units::BiogasPlant},
    {"Input_GasiColdgasEff", sweep_units::Gasification},
    {"Input_GasiUpgradeEff", sweep_units::Gasification},
    {"Input_GasiSteamEff", sweep_units::Gasification},
    {"Input_BioPetrolEff", sweep_units::BioPetrol},
    {"Input_BioPetrolSteamEff", sweep_units::BioPetrol},
    {"Input_BioJPEff", sweep_units::BioJetFuel},
    {"Input_BioJPSteamEff", sweep_units::BioJetFuel},
    {"Input_BioDieselShare", [](InputDataSet& in) { in.Input_BioDieselInput = 1; }},
    // Electrofuels and the electrolysers that feed them.
    {"Input_SynHydro_eff", sweep_units::SyngasHydrogenation},
    {"Input_LiqHydro_eff", sweep_units::SyngasHydrogenation},
    {"Input_SynMethan_eff", sweep_units::BiogasMethanation},
    {"Input_LiqMethan_eff", sweep_units::BiogasMethanation},
    {"Input_SynJP_eff", sweep_units::LiquidFuelSynthesis},
    {"Input_SynDiesel_eff", sweep_units::LiquidFuelSynthesis},
    {"Input_SynPetrol_eff", sweep_units::LiquidFuelSynthesis},
    {"Input_CO2HydroHydrogenRatio", sweep_units::CO2Hydrogenation},
    {"Input_LiqCO2HydroHydrogenRatio", sweep_units::CO2Hydrogenation},
    {"Input_CO2HydroSequestrationCO2Eff", sweep_units::CO2Hydrogenation},
    {"Input_LiqCO2HydroSequestrationCO2Eff", sweep_units::CO2Hydrogenation},
    {"Input_CO2HydroSequestrationElecEff", sweep_units::CO2Hydrogenation},
    {"Input_H2NH3Eff", sweep_units::Ammonia},
    {"Input_N2NH3Eff", sweep_units::Ammonia},
    {"Input_ElecN2Eff", sweep_units::Ammonia},
    {"input_eff_ELTIndustry_fuel", sweep_units::IndustryHydrogen},
    {"input_eff_ELTCO2_fuel", sweep_units::CO2Hydrogenation},
    {"input_eff_ELTBiomass_fuel", sweep_units::SyngasHydrogenation},
    {"input_eff_ELTBiogas_fuel", sweep_units::BiogasMethanation},
    {"Input_NH3EltEff_fuel", sweep_units::Ammonia},
    // Cooling and CO2 capture (electricity per unit of CO2 captured).
    {"Input_Cooling_el_eff", sweep_units::Cooling},
    {"Input_Cooling_DHgr1_eff", sweep_units::Cooling},
    {"Input_Cooling_DHgr2_eff", sweep_units::Cooling},
    {"Input_Cooling_DHgr3_eff", sweep_units::Cooling},
    {"input_CoolingChillers_eff", sweep_units::Cooling},
    {"input_CCS_El_PerUnit", [](InputDataSet& in) { in.input_CO2_CCS = 3; }},
    // The waste plants' electricity, their biofuel for CHP and transport and their various output, their
    // electricity in steam mode, and the steam heat pump's COPs on fresh and stored steam.
    {"input_Waste1_Eff_el", sweep_units::WasteGr1},
    {"input_Waste1_Eff_biofuelCHP", sweep_units::WasteGr1},
    {"input_Waste1_Eff_biofueltrans", sweep_units::WasteGr1},
    {"input_Waste1_Eff_various", sweep_units::WasteGr1},
    {"input_Waste2_Eff_biofuelCHP", sweep_units::WasteGr2},
    {"input_Waste2_Eff_biofueltrans", sweep_units::WasteGr2},
    {"input_Waste2_Eff_various", sweep_units::WasteGr2},
    {"input_Waste2_eff_el_geo", sweep_units::WasteGr2},
    {"input_Waste2_cop_GeoHP_steamstorage", sweep_units::WasteGr2},
    {"input_Waste3_Eff_biofuelCHP", sweep_units::WasteGr3},
    {"input_Waste3_Eff_biofueltrans", sweep_units::WasteGr3},
    {"input_Waste3_Eff_various", sweep_units::WasteGr3},
    {"input_Waste3_eff_el_geo", sweep_units::WasteGr3},
    {"input_Waste3_cop_GeoHP_steam", sweep_units::WasteGr3},
};

}  // namespace zv::test
