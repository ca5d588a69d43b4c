// Marginal production prices: fuel mixes, fuel cost per MWh, hand-computed slots and the conditions
// under which a slot has no price.
#include <gtest/gtest.h>

#include "binding/MainForm.h"
#include "engine/core/CoreSteps.h"

namespace zv {
namespace {

// Builds a model whose only nonzero fuel data are coal (index 1) for the power plant and gas
// (index 3) for the group-2 CHP and boiler, so every expected price can be worked out by hand from
// the numbers below.
std::unique_ptr<Model> PricedModel() {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  auto& in = m->input;
  // With every fuel variable, each plant's mix follows its own fuel amounts, so the power plant
  // burns pure coal and group 2 pure gas.
  for (auto* button :
       {&in.Input_Button_Coal, &in.Input_Button_oil, &in.Input_Button_Ngas, &in.Input_Button_Biomass})
    *button = "Variable";
  in.input_fuel_price[1] = 10;
  in.input_fuel_price[3] = 30;
  in.input_fuel_CO2[1] = 95;
  in.input_fuel_CO2[3] = 56.7;
  in.input_CO2_price = 20;
  in.input_Handling_Cen[1] = 1;
  in.input_Handling_Dec[3] = 2;
  in.input_Tax_CHP[3] = 3;
  in.input_Tax_Boiler[3] = 4;
  in.input_fuel_PP[1] = 10;
  // An efficiency of 0.5 means 2 MWh of fuel per MWh of electricity.
  in.input_eff_pp_el = 0.5;
  in.input_VC_pp = 5;
  in.input_fuel_chp2[3] = 7;
  in.input_fuel_Boiler2[3] = 3;
  in.input_eff_chp2_el = 0.4;
  in.input_eff_chp2_th = 0.5;
  in.input_eff_boiler2_th = 0.9;
  in.input_eff_hp2_cop = 3;
  in.input_VC_chp_dh = 2;
  in.input_VC_boiler_dh = 1;
  in.input_VC_hp_dh = 1;
  in.Input_Tax_hp_dh = 0.5;
  return m;
}

// Only variable fuels share a mix in proportion to their amounts; with none, or with amounts
// summing to 0, the four fuels get a quarter each.
TEST(MarginalPrices, FuelMixes) {
  struct Case {
    const char* what;
    const char* coal;
    const char* oil;
    const char* gas;
    const char* biomass;
    double fuel[4];
    double shares[4];
  } cases[] = {
      {"all fixed: the whole mix",
       "Fixed",
       "Fixed",
       "Fixed",
       "Fixed",
       {10, 20, 30, 40},
       {0.1, 0.2, 0.3, 0.4}},
      {"no fuel", "Variable", "Variable", "Variable", "Variable", {0, 0, 0, 0}, {0.25, 0.25, 0.25, 0.25}},
      {"only biomass variable", "Fixed", "Fixed", "Fixed", "Variable", {10, 0, 0, 30}, {0, 0, 0, 1}},
      {"coal and gas variable",
       "Variable",
       "Fixed",
       "Variable",
       "Fixed",
       {10, 20, 30, 40},
       {0.25, 0, 0.75, 0}},
      {"amounts summing to 0",
       "Variable",
       "Variable",
       "Variable",
       "Variable",
       {5, -5, 0, 0},
       {0.25, 0.25, 0.25, 0.25}},
  };
  for (const auto& c : cases) {
    auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
    m->input.Input_Button_Coal = c.coal;
    m->input.Input_Button_oil = c.oil;
    m->input.Input_Button_Ngas = c.gas;
    m->input.Input_Button_Biomass = c.biomass;
    TFuelInputArray fuel;
    // Fuel arrays are indexed from 1, so case entry i - 1 fills slot i.
    for (long i = 1; i <= 4; ++i) fuel[i] = c.fuel[i - 1];
    TFuelVector mix;
    BuildFuelMix(*m, fuel, mix);
    for (long i = 1; i <= 4; ++i) EXPECT_DOUBLE_EQ(mix[i], c.shares[i - 1]) << c.what << " fuel " << i;
    // Slot 7 of the mix is 1 in every case, whatever the buttons and amounts.
    EXPECT_EQ(mix[7], 1) << c.what;
  }
}

TEST(MarginalPrices, HandComputedSlots) {
  auto m = PricedModel();
  CalcMarginalProductionPrices(*m);
  const auto& e = m->engine;
  // 2 MWh of coal per MWh: 3.6 x 2 x (10 + 95 x 20 / 1000 + 1), no fuel tax, plus 5.
  EXPECT_NEAR(e.PP_production_price, 97.88, 1e-9);
  // Gas at 30 + 1.134 CO2 + 2 handling: 36.134 with the CHP tax, 37.134 with the boiler tax (per GJ).
  EXPECT_NEAR(e.CHP2B2_price, (7.2 * 36.134 - 4 * 37.134) / 0.8 + 2 - 1.25, 1e-9);
  // The boiler side uses 3.6 / 0.9 = 4 GJ of gas per MWh of heat at the boiler-taxed 37.134.
  EXPECT_NEAR(e.B2HP2_price, 1.0 / 3 + 3.6 * 3 / 0.9 * 37.134 - 1.5, 1e-9);
  // 4 GJ x 37.134 per MWh of heat plus the boiler's variable cost of 1.
  EXPECT_NEAR(e.B2EP2_price, 4 * 37.134 + 1, 1e-9);
}

// Zeroed efficiencies and missing plants leave a slot at the 9999 marker rather than dividing by
// 0.
TEST(MarginalPrices, SlotsWithoutPrice) {
  auto m = PricedModel();
  auto& in = m->input;
  in.input_eff_pp_el = 0;
  in.input_rock_steam_output_eff = 1;
  in.input_VC_SteamStorage = 7;
  in.input_eff_chp2_th = 0;
  in.input_eff_elt2_th = 0;
  in.input_eff_elt2_fuel = 0.7;
  in.input_VC_electrolyser = 2;
  in.Input_Tax_elt_dh = 1;
  in.input_HH_HP_COP = 1;
  // A value set in advance shows whether the run overwrites this slot.
  m->engine.SteamStorage_price_mul = 123;
  CalcMarginalProductionPrices(*m);
  const auto& e = m->engine;
  EXPECT_EQ(e.PP_production_price, 9999);
  EXPECT_DOUBLE_EQ(e.SteamStorage_price_add, 7);  // the PP term is multiplied by an efficiency of 0
  EXPECT_EQ(e.SteamStorage_price_mul, 123);       // no step computes it
  EXPECT_EQ(e.CHP2HP2_price, 9999);
  EXPECT_EQ(e.CHP2B2_price, 9999);
  // Without electrolyser heat the second rule applies, even without CHP heat.
  EXPECT_NEAR(e.CHP2ELT2_price, 7.2 / 2 * 36.134 * 0.7 - 3, 1e-9);
  EXPECT_EQ(e.HH_HP_price, 9999);
  // Plants and storages that PricedModel gives no data keep the 9999 marker.
  for (double slot : {e.PP2_production_price, e.CHP3HP3_price, e.CHP3B3_price, e.B3HP3_price, e.B3EP3_price,
                      e.HH_NgasCHP_price, e.HH_BioCHP_price, e.HH_H2CHP_price_add, e.HH_H2CHP_price_mul,
                      e.V2G_price_mul, e.HydroPump_price_mul, e.CAES_price_add, e.CAES_price_mul,
                      e.Store2_price_add, e.Store2_price_mul, e.RSCCHP3_price, e.RSCB3_price})
    EXPECT_EQ(slot, 9999);
  // Always computed, even from inputs of 0.
  for (double slot : {e.HydroPower_price, e.Geothermal_price, e.V2G_price_add, e.HydroPump_price_add})
    EXPECT_EQ(slot, 0);
}

// Storage prices divide by the round-trip efficiency, so a loss makes stored energy dearer.
TEST(MarginalPrices, StorageMultipliers) {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  auto& in = m->input;
  in.input_V2G_Eff_Charge = 0.9;
  in.input_V2G_Eff_Inv = 0.8;
  in.input_eff_pump_el = 0.8;
  in.input_eff_turbine_el = 0.5;
  in.input_VC_pump = 1;
  in.input_VC_turbine = 2;
  in.input_HH_HP_COP = 4;
  in.input_VC_hp_indv = 8;
  in.input_VC_eh_indv = 1;
  CalcMarginalProductionPrices(*m);
  const auto& e = m->engine;
  // Charging at 0.9 and inverting at 0.8 give 1 / 0.72, about 1.389 per MWh delivered.
  EXPECT_DOUBLE_EQ(e.V2G_price_mul, 1 / (0.9 * 0.8));
  EXPECT_DOUBLE_EQ(e.CAES_price_mul, 1 / 0.4);
  // Round trip 0.8 x 0.5 = 0.4: pumping cost 1 x 2.5 plus turbine cost 2 gives 4.5.
  EXPECT_DOUBLE_EQ(e.CAES_price_add, 1 / 0.4 + 2);
  // Heat-pump cost per MWh of heat (8 / 4 = 2) less the electric heater's 1, over 1 - 1/4, gives
  // about 1.333.
  EXPECT_DOUBLE_EQ(e.HH_HP_price, (8.0 / 4 - 1) / (1 - 1.0 / 4));
}

}  // namespace
}  // namespace zv
