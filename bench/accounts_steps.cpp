// Benchmark: the whole-year account steps at the end of a pass (exchange payments, heat balances, fuel
// balance, gas grid with syngas placement and storage, CO2, costs, shares) and the investment costs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/AccountsSteps.h"

namespace {

template <class Fn>
void Fill(zv::THourlySeries& series, Fn f) {
  for (long h = 1; h <= zv::kHoursPerYear; ++h) series[h] = f(h);
}

// The default data set with a year of production as the other engine steps would leave it, the gas
// grid with spare gasification capacity and a gas store.
std::unique_ptr<zv::Model> MakeYear() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  auto& in = m->input;
  auto& e = m->engine;
  Fill(e.hourarray_system_price, [](long h) { return 30 + 20 * std::sin(h * 0.26); });
  Fill(e.hourarray_exmarket_price, [](long h) { return 30 + 20 * std::sin(h * 0.26); });
  Fill(e.hourarray_import, [](long h) { return h % 3 == 0 ? 400.0 : 0.0; });
  Fill(e.hourarray_export, [](long h) { return h % 3 == 1 ? 300.0 : 0.0; });
  Fill(e.hourarray_dh_demand_gr2, [](long h) { return 2000 + 800 * std::cos(h * 0.0007); });
  Fill(e.hourarray_chp2_heat, [](long h) { return 1500 + 500 * std::cos(h * 0.0007); });
  Fill(e.hourarray_chp3_heat, [](long h) { return 1800 + 600 * std::cos(h * 0.0007); });
  Fill(e.hourarray_boiler2_heat, [](long h) { return h % 24 < 6 ? 200.0 : 0.0; });
  Fill(e.hourarray_boiler3_heat, [](long h) { return h % 24 < 4 ? 300.0 : 0.0; });
  Fill(e.hourarray_pp_el, [](long h) { return 1000 + 900 * std::sin(h * 0.01); });
  Fill(e.hourarray_elt2_fuel, [](long h) { return h % 12 < 3 ? 2500.0 : 0.0; });
  Fill(e.hourarray_elt3_fuel, [](long h) { return h % 48 < 2 ? 5000.0 : 0.0; });
  Fill(e.hourarray_gasgrid_biogas, [](long) { return 300.0; });
  in.input_H2storage_gr2_cap = 1;
  in.input_H2storage_gr3_cap = 2;
  in.Input_GasNetStorage = 500;
  in.Input_GasiCapInput = 600;
  e.GasiAveCap = 300;
  e.SyngasGridOutput = 2.2;
  return m;
}

void BM_AccountsPostSteps(benchmark::State& state) {
  auto m = MakeYear();
  for (auto _ : state) {
    zv::CalcExchangePricesAndPayments(*m);
    zv::CalcHeatBalanceGr2(*m);
    zv::CalcHeatBalanceGr3(*m);
    zv::CalcFuelBalance(*m);
    zv::CalcGasGridBalance(*m);
    zv::CalcCO2Emissions(*m);
    zv::CalcFuelCosts(*m);
    zv::CalcResShares(*m);
    benchmark::DoNotOptimize(m->engine.CostVariableTotal);
  }
}
BENCHMARK(BM_AccountsPostSteps)->Unit(benchmark::kMicrosecond);

void BM_CalcGasGridBalance(benchmark::State& state) {
  auto m = MakeYear();
  zv::CalcFuelBalance(*m);
  for (auto _ : state) {
    zv::CalcGasGridBalance(*m);
    benchmark::DoNotOptimize(m->engine.NgasExchangeNet);
  }
}
BENCHMARK(BM_CalcGasGridBalance)->Unit(benchmark::kMicrosecond);

void BM_ComputeInvestmentCosts(benchmark::State& state) {
  auto m = MakeYear();
  for (auto _ : state) {
    zv::ComputeInvestmentCosts(*m);
    benchmark::DoNotOptimize(m->engine.CostAnnualInvestment);
  }
}
BENCHMARK(BM_ComputeInvestmentCosts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
