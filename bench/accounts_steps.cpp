// Benchmark: the whole-year account steps at the end of a pass (exchange payments, heat balances, fuel
// balance, gas grid with syngas placement and storage, CO2, costs, shares) and the investment costs.
#include <benchmark/benchmark.h>

#include <memory>

#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/RunDriver.h"
#include "engine/accounts/AccountsSteps.h"

namespace {

// The start-up data set after a technical run, with spare gasification capacity, syngas to place at
// the peak gas import and a gas store, so that every branch of the account steps works.
std::unique_ptr<zv::Model> MakeYear() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  zv::RunSimulation(*m);
  auto& in = m->input;
  auto& e = m->engine;
  in.input_H2storage_gr2_cap = 1;
  in.input_H2storage_gr3_cap = 2;
  in.Input_GasNetStorage = 500;
  in.Input_GasiCapInput = 600;
  e.GasiAveCap = 300;
  e.SyngasGridOutput = 2.2;
  zv::CalcFuelBalance(*m);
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
