// The storage market tool as the storage page and the results text run it (on its own, and after a run),
// and whole market runs with storages, CSP, hydro, the transport store and vehicle batteries.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MarketStorageFixture.h"
#include "engine/CoreSteps.h"
#include "engine/MarketStorageSteps.h"
#include "engine/RunDriver.h"

namespace zv {
namespace {

// The example compressed-air storage of the storage page, on its price file.
void ExampleStorage(Model& m) {
  auto& in = m.input;
  in.input_cap_pump_el = 214;
  in.input_cap_turbine_el = 361;
  in.input_eff_pump_el = 0.691;
  in.input_eff_turbine_el = 2.441;
  in.input_CAES_fuel_ratio = 1.202;
  in.input_storage_pump_cap = 1.48;
  in.input_nordpool_mult_fac = 1;
  in.Filnavn_prices = "Price_DKV_2003.txt";
  in.input_VC_pump = 17;
  in.input_Tax_PumpCAES = 0;
  in.input_VC_turbine = 20;
  in.CaesNgasPrice = 40;
  in.CaesMaxPrice = 150;
  in.CaesHourPeriod = 24;
}

void ExpectToolResults(const Model& m) {
  const auto& e = m.engine;
  for (double v :
       {e.CaesIncomeElectricity, e.CaesCostElectricity, e.CaesCostCompressor, e.CaesCostTurbine,
        e.CaesCostNaturalGas, e.CaesNetIncome, e.CaesExtraResult1, e.CaesExtraResult2, e.CaesExtraResult3})
    EXPECT_TRUE(std::isfinite(v));
  EXPECT_NEAR(MinOfHours(e.hourarray_pumped_storage), 0, 1e-6);  // up to the rounding of the rebuild
  EXPECT_DOUBLE_EQ(e.stat_pump_el[16], AnnualSumTWh(e.hourarray_pump_el));
  EXPECT_DOUBLE_EQ(e.stat_turbine_el[16], AnnualSumTWh(e.hourarray_turbine_el));
}

TEST(StorageTool, RunsOnItsOwnAfterTheMarketPricesArePrepared) {
  auto m = MakeDefaultModel();
  ExampleStorage(*m);
  RunCheckedStep("PrepareMarketPrices", [&] { PrepareMarketPrices(*m); });
  for (int s = 1; s <= 8; ++s) {
    SCOPED_TRACE(s);
    m->form.button("Strategy").Caption = "Strategy " + std::to_string(s);
    RunCheckedStep("CalculateCaesTool", [&] { CalculateCaesTool(*m); });
    ExpectToolResults(*m);
    EXPECT_GT(MaxOfHours(m->engine.hourarray_turbine_el), 0);
  }
}

TEST(StorageTool, RunsAfterATechnicalRunOnItsPrices) {
  auto m = MakeDefaultModel();
  ExampleStorage(*m);
  RunSimulation(*m);
  m->form.button("Strategy").Caption = "Strategy 4";
  RunCheckedStep("CalculateCaesTool", [&] { CalculateCaesTool(*m); });
  ExpectToolResults(*m);
  EXPECT_GT(m->engine.CaesExtraResult3, 0);
}

// Whether the market-economic simulation is built: a market run then sets the market's transmission room.
bool MarketSimulationBuilt() {
  auto m = MakeDefaultModel();
  m->input.Input_Button_Price = "New";
  RunSimulation(*m);
  return m->engine.MarketExportCapacity == m->input.input_max_imp_exp && m->input.input_max_imp_exp != 0;
}

TEST(StorageMarketRun, EveryStorageStaysWithinItsBoundsInAMarketRun) {
  if (!MarketSimulationBuilt()) GTEST_SKIP() << "the market-economic simulation is not built yet";
  auto m = MakeDefaultModel();
  auto& in = m->input;
  in.Input_Button_Price = "New";
  in.input_depend_fac = 0.01;
  in.input_cap_pp_el = 3000;
  // Electricity storages 1 and 2.
  in.input_cap_pump_el = in.input_cap_turbine_el = 300;
  in.input_storage_pump_cap = 3;
  in.input_cap_pump_el2 = in.input_cap_turbine_el2 = 200;
  in.input_storage_pump_cap2 = 2;
  // CSP with a heat store.
  in.Input_CSP_Solar = 1;
  in.Input_CSP_Power_cap = 150;
  in.Input_CSP_Storage_cap = 1;
  // Hydro with a reservoir and pumping.
  in.input_hydro_cap = 500;
  in.input_hydro_eff = 0.9;
  in.input_hydro_watersupply = 2;
  in.input_hydro_storage = 500;
  in.input_hydro_pump_cap = 200;
  // Transport hydrogen with a store, and vehicle batteries.
  in.input_fuel_Transport[6] = 1;
  in.input_H2storage_trans_cap = 5;
  in.input_transport_TWh_V2G = 2;
  in.input_V2G_Cap_Charge = 2000;
  in.input_V2G_Cap_Inv = 1000;
  in.input_V2G_Battery = 10;

  RunSimulation(*m);
  const auto& e = m->engine;
  EXPECT_TRUE(test::WithinBounds(e.hourarray_pumped_storage, 0, 3000));
  EXPECT_TRUE(test::WithinBounds(e.hourarray_pumped2_storage, 0, 2000));
  EXPECT_TRUE(test::WithinBounds(e.hourarray_hydro_storage, 0, 500000));
  EXPECT_TRUE(test::WithinBounds(e.hourarray_transport_h2_storage, 0, 5000));
  EXPECT_TRUE(test::WithinBounds(e.hourarray_v2g_storage, 0, 10000));
  EXPECT_TRUE(test::WithinBounds(e.hourarray_csp_el, 0, 150));
  EXPECT_EQ(e.HydroMarketMessages[1], "Result of Hydro market simulation:");
  // The run restores the inputs it changed.
  EXPECT_EQ(in.Input_CAES_hour_time, 24);
}

}  // namespace
}  // namespace zv
