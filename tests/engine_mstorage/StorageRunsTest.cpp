// The storage market tool as the storage page and the results text run it (on its own, and after a run),
// and whole market runs with storages, CSP, hydro, the transport store and vehicle batteries.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "MarketStorageFixture.h"
#include "engine/RunDriver.h"
#include "engine/core/CoreSteps.h"
#include "engine/storage/MarketStorageSteps.h"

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

// The storage tool's strategies 4, 5 and 8 choose how electricity storages cover a shortage of their store
// (Button27): by pumping, or by cutting the turbine. A market run afterwards must see that choice; the
// run's reset of its results must not take it back.
TEST(StorageMarketRun, TheToolsShortageChoiceReachesTheNextRun) {
  if (!MarketSimulationBuilt()) GTEST_SKIP() << "the market-economic simulation is not built yet";
  double pumped[2] = {0, 0};  // TWh of electricity pumped by storage 1 in the run
  for (int covers = 0; covers <= 1; ++covers) {
    SCOPED_TRACE(covers);
    auto m = MakeDefaultModel();
    auto& in = m->input;
    ExampleStorage(*m);
    m->form.button("Strategy").Caption = "Strategy 4";
    m->form.button("Button27").Caption = covers == 1 ? "Yes" : "No";
    RunCheckedStep("PrepareMarketPrices", [&] { PrepareMarketPrices(*m); });
    RunCheckedStep("CalculateCaesTool", [&] { CalculateCaesTool(*m); });
    ASSERT_EQ(in.CaesStrategyNo, covers);

    // A market run with a store too small for the turbine's hours: they run short of stored energy.
    in.Input_Button_Price = "New";
    in.input_depend_fac = 0;
    in.input_eff_turbine_el = 0.9;
    in.input_storage_pump_cap = 0.2;
    in.Input_CAES_hour_time = 24;
    RunSimulation(*m);
    EXPECT_EQ(in.CaesStrategyNo, covers);
    EXPECT_TRUE(test::WithinBounds(m->engine.hourarray_pump_el, 0, in.input_cap_pump_el));
    pumped[covers] = AnnualSumTWh(m->engine.hourarray_pump_el);
  }
  // Covering the shortages by pumping pumps more than cutting the turbine.
  EXPECT_GT(pumped[1], pumped[0] * 1.05);
}

// The start-up data set in a market run with 1,000 MW pump and turbine and a 20 GWh store in storage 1
// (and in storage 2): at the year's lowest prices the band turns over and asks for both. Every hour of the
// year pumps or generates, never both, unless the electricity storage page allows it (Button28 "Yes"); the
// stores stay within their sizes.
TEST(StorageMarketRun, PumpAndTurbineRunTogetherInNoHourUnlessAllowed) {
  if (!MarketSimulationBuilt()) GTEST_SKIP() << "the market-economic simulation is not built yet";
  struct Case {
    const char* allowed;  // caption of Button28
    double elasticity;
    int shortageRule;  // CaesStrategyNo
    bool secondStorage;
  };
  for (const Case& c : {Case{"No", 0, 0, false}, Case{"No", 0.05, 0, false}, Case{"No", 0, 1, true},
                        Case{"No", 0.05, 1, true}, Case{"Yes", 0, 0, false}}) {
    SCOPED_TRACE(std::string(c.allowed) + ", elasticity " + std::to_string(c.elasticity) +
                 ", shortage rule " + std::to_string(c.shortageRule));
    auto m = MakeDefaultModel();
    auto& in = m->input;
    in.Input_Button_Price = "New";
    in.input_depend_fac = c.elasticity;
    in.input_cap_pump_el = in.input_cap_turbine_el = 1000;
    in.input_storage_pump_cap = 20;
    if (c.secondStorage) {
      in.input_cap_pump_el2 = in.input_cap_turbine_el2 = 1000;
      in.input_storage_pump_cap2 = 20;
      in.input_eff_pump_el2 = 0.8;
      in.input_eff_turbine_el2 = 0.9;
    }
    in.CaesStrategyNo = c.shortageRule;
    m->form.button("Button28").Caption = c.allowed;
    RunSimulation(*m);
    const auto& e = m->engine;
    struct Storage {
      const THourlySeries& pump;
      const THourlySeries& turbine;
      const THourlySeries& content;
      double sizeMWh;
    };
    for (const Storage& s : {Storage{e.hourarray_pump_el, e.hourarray_turbine_el, e.hourarray_pumped_storage,
                                     in.input_storage_pump_cap * 1000},
                             Storage{e.hourarray_pump2_el, e.hourarray_turbine2_el,
                                     e.hourarray_pumped2_storage, in.input_storage_pump_cap2 * 1000}}) {
      EXPECT_TRUE(test::WithinBounds(s.content, 0, s.sizeMWh));
      if (std::string(c.allowed) == "No") {
        EXPECT_EQ(test::HoursPumpingAndGenerating(s.pump, s.turbine), 0);
      }
    }
    // Allowed, the storage still does both where its bids ask for it.
    if (std::string(c.allowed) == "Yes") {
      EXPECT_GT(test::HoursPumpingAndGenerating(e.hourarray_pump_el, e.hourarray_turbine_el), 0);
    }
    EXPECT_GT(AnnualSumTWh(e.hourarray_turbine_el), 0.1);
  }
}

// A market data set with every kind of store: electricity storages 1 and 2, CSP with a heat store, hydro
// with reservoir and pumping, transport hydrogen with a store and vehicle batteries.
void EveryStore(Model& m) {
  auto& in = m.input;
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
}

// The store's content in every hour is the content before it plus what the hour put in minus what it
// took out (MWh), `start` being the content before hour 1.
::testing::AssertionResult Balances(const THourlySeries& content, double start,
                                    const std::function<double(int)>& change) {
  double before = start;
  for (int h = 1; h <= kHoursPerYear; ++h) {
    const double expected = before + change(h);
    if (std::fabs(content[h] - expected) > 1e-6 * (1 + std::fabs(expected)))
      return ::testing::AssertionFailure()
             << "hour " << h << ": " << content[h] << " instead of " << expected;
    before = content[h];
  }
  return ::testing::AssertionSuccess();
}

TEST(StorageMarketRun, EveryStorageStaysWithinItsBoundsInAMarketRun) {
  if (!MarketSimulationBuilt()) GTEST_SKIP() << "the market-economic simulation is not built yet";
  auto m = MakeDefaultModel();
  auto& in = m->input;
  EveryStore(*m);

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

// The vehicles' connection warning of a market run: given where some hour charges more than the
// connection carries (the battery charges what driving needs, even beyond it), as in the technical run,
// and not where the connection carries every hour's charge.
TEST(StorageMarketRun, WarnsWhereTheVehiclesChargeBeyondTheirConnection) {
  struct Case {
    double chargeCapacity;  // MW
    bool warned;
  };
  for (const Case c : {Case{400, true}, Case{4000, false}}) {
    SCOPED_TRACE(c.chargeCapacity);
    auto m = MakeDefaultModel();
    auto& in = m->input;
    in.Input_Button_Price = "New";
    in.input_transport_TWh_V2G = 1;  // TWh/year
    in.input_V2G_Cap_Charge = c.chargeCapacity;
    in.input_V2G_Cap_Inv = 100;  // MW
    in.input_V2G_Battery = 2;    // GWh
    RunSimulation(*m);
    const auto& e = m->engine;
    int beyond = 0;
    for (int h = 1; h <= kHoursPerYear; ++h)
      if (e.hourarray_v2g_charge[h] > e.hourarray_v2g_charge_cap[h]) ++beyond;
    EXPECT_EQ(beyond > 0, c.warned) << beyond << " hours beyond the connection";
    EXPECT_EQ(e.WarnV2GConnection, c.warned);
  }
}

// The variants of the market run: each V2G strategy, the hydro year-end target, storage 1 switched off.
TEST(StorageMarketRun, StoresBalanceHourByHourAndTheSummaryAddsUp) {
  if (!MarketSimulationBuilt()) GTEST_SKIP() << "the market-economic simulation is not built yet";
  struct Variant {
    const char* name;
    double v2gStrategy;
    const char* hydroTarget;  // caption of HydroPowerContentButton
    bool storage1;
  };
  for (const Variant& v : {Variant{"V2G 1", 1, "Off", true}, Variant{"V2G 2, year-end target", 2, "On", true},
                           Variant{"V2G 3, storage 1 off", 3, "Off", false}}) {
    SCOPED_TRACE(v.name);
    auto m = MakeDefaultModel();
    auto& in = m->input;
    EveryStore(*m);
    in.Input_V2GRegulation = v.v2gStrategy;
    in.input_HydroPowerStorageYearEnd = 0.5;
    m->form.button("HydroPowerContentButton").Caption = v.hydroTarget;
    if (!v.storage1) in.input_cap_turbine_el = 0;
    RunSimulation(*m);
    const auto& e = m->engine;

    // Hydro: the reservoir starts where the market year started it and spills only when full.
    EXPECT_TRUE(Balances(e.hourarray_hydro_storage, e.HydroStorageStart, [&](int h) {
      return e.hourarray_hydro_water_supply[h] - e.hourarray_hydro_el[h] / in.input_hydro_eff +
             e.hourarray_hydro_pump[h] * in.input_hydro_pump_eff - e.hourarray_hydro_water_loss[h];
    }));
    if (std::string(v.hydroTarget) == "On") {
      EXPECT_LE(e.hourarray_hydro_storage[kHoursPerYear], in.input_hydro_storage * 0.5 * 1000 + 1e-6);
    }
    EXPECT_EQ(e.HydroMarketMessages[1], "Result of Hydro market simulation:");
    EXPECT_EQ(e.HydroMarketMessages[3].rfind("Optimal Hydro Power bidding price identified to ", 0), 0u);
    EXPECT_EQ(e.HydroMarketMessages[4].rfind("Optimal Pump Hydro bidding price identified to ", 0), 0u);

    // Electricity storages: content rebuilt from pump and turbine, smallest content 0.
    if (v.storage1) {
      EXPECT_TRUE(Balances(e.hourarray_pumped_storage,
                           e.hourarray_pumped_storage[1] - e.hourarray_pump_el[1] * in.input_eff_pump_el +
                               e.hourarray_turbine_el[1] / in.input_eff_turbine_el,
                           [&](int h) {
                             return e.hourarray_pump_el[h] * in.input_eff_pump_el -
                                    e.hourarray_turbine_el[h] / in.input_eff_turbine_el;
                           }));
      EXPECT_NEAR(MinOfHours(e.hourarray_pumped_storage), 0, 1e-6);
      EXPECT_NEAR(e.CaesExtraResult3,
                  (MaxOfHours(e.hourarray_pumped_storage) - MinOfHours(e.hourarray_pumped_storage)) / 1000,
                  1e-9);
    } else {
      // A storage that is switched off earns nothing, also not from the value of its store.
      EXPECT_EQ(MaxOfHours(e.hourarray_pumped_storage), 0);
      EXPECT_EQ(e.CaesExtraResult1, 0);
      EXPECT_EQ(e.CaesExtraResult3, 0);
      EXPECT_EQ(e.CaesNetIncome, 0);
    }
    EXPECT_NEAR(MinOfHours(e.hourarray_pumped2_storage), 0, 1e-6);
    EXPECT_DOUBLE_EQ(e.CaesNetIncome, e.CaesIncomeElectricity + e.CaesExtraResult1 - e.CaesCostElectricity -
                                          e.CaesCostCompressor - e.CaesCostTurbine - e.CaesCostNaturalGas -
                                          e.CaesExtraResult2);
    EXPECT_EQ(m->form.label("StaticText24").Caption, FormatFixedWidth(2, e.CaesExtraResult3, m->fmt));

    // Transport hydrogen: the store balances the electrolyser's hydrogen against the demand.
    const double h2Eff = m->derived.Eff_ELTsum_fuel;
    EXPECT_FALSE(e.TransportH2StoreGaveUp);
    EXPECT_TRUE(Balances(e.hourarray_transport_h2_storage, e.TransportH2StorageStart, [&](int h) {
      return e.hourarray_transport_h2_el[h] * h2Eff - e.hourarray_transport_h2_demand[h];
    }));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_transport_h2_storage, 0, 5000));

    // Vehicle batteries: within the battery, charged and discharged as the driving demand needs.
    EXPECT_TRUE(test::WithinBounds(e.hourarray_v2g_storage, 0, 10000));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_v2g_charge, 0, 1e9));
    EXPECT_TRUE(test::WithinBounds(e.hourarray_v2g_discharge, 0, 1e9));
    EXPECT_TRUE(Balances(e.hourarray_v2g_storage, e.V2GStorageStart, [&](int h) {
      return -e.hourarray_transport_v2g[h] + e.hourarray_v2g_charge[h] * in.input_V2G_Eff_Charge -
             e.hourarray_v2g_discharge[h] / in.input_V2G_Eff_Inv;
    }));
    if (v.v2gStrategy == 3) {
      EXPECT_TRUE(test::WithinBounds(e.hourarray_pp_el, 0, in.input_cap_pp_el));
      EXPECT_TRUE(test::WithinBounds(e.hourarray_pp2_el, 0, in.input_cap_pp2_el));
    }
  }
}

// A CSP plant of 100 MW with a 10 GWh heat store losing 0.78 % an hour: its store series (the content
// before the hour's loss) stays within the store in every hour of a market run, as in a technical run,
// and its heat balances: solar heat = electricity / efficiency + the change of the content + the hour's
// loss beyond that of the content it keeps (the spill).
TEST(StorageMarketRun, CspStoreKeepsItsSizeAndItsHeatBalances) {
  if (!MarketSimulationBuilt()) GTEST_SKIP() << "the market-economic simulation is not built yet";
  for (const char* regulation : {"New", "No"}) {
    SCOPED_TRACE(regulation);
    auto m = MakeDefaultModel();
    auto& in = m->input;
    in.Input_Button_Price = regulation;
    in.Input_CSP_Solar = 3;
    in.Input_CSP_Storage_cap = 10;
    in.Input_CSP_Power_cap = 100;
    in.Input_CSP_Power_eff = 0.35;
    in.Input_CSP_Storage_eff = 0.78;
    RunSimulation(*m);
    const auto& e = m->engine;
    const double size = 10000;
    const double lossShare = 0.0078;
    EXPECT_TRUE(test::WithinBounds(e.hourarray_csp_storage, 0, size));
    EXPECT_NEAR(MaxOfHours(e.hourarray_csp_storage), size, 1e-6);  // the store fills
    double kept = e.CspStorageStart;                               // MWh after the hour before's loss
    for (int h = 1; h <= kHoursPerYear; ++h) {
      const double content = e.hourarray_csp_storage[h];
      const double spill = e.hourarray_csp_loss[h] - lossShare * content;
      ASSERT_GE(spill, -1e-6) << h;
      ASSERT_NEAR(e.hourarray_csp_solar[h], e.hourarray_csp_el[h] / 0.35 + content - kept + spill, 1e-6) << h;
      kept = content - lossShare * content;
    }
  }
}

}  // namespace
}  // namespace zv
