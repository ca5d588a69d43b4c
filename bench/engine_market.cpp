// Benchmark: a market-economic run of the start-up data set (goal: <= 50 ms on one core), the market
// simulation alone on a system with every market unit, the hourly price of a whole year with every need
// term summed and with the terms that can be non-zero only (the incremental form the market simulation
// uses), and the worst case of the heat pumps' backward search.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/MarketPrice.h"
#include "engine/MarketSteps.h"
#include "engine/RunDriver.h"
#include "engine_market/MarketStartupSystem.h"

namespace {

std::unique_ptr<zv::Model> MakeMarketDefaultModel() {
  return zv::test::MakeMarketStartup(false);
}

std::unique_ptr<zv::Model> MakeMarketFullModel() {
  return zv::test::MakeMarketStartup(true);
}

void BM_MarketRunStartupDataSet(benchmark::State& state) {
  auto m = MakeMarketDefaultModel();
  for (auto _ : state) zv::RunSimulation(*m);
}
BENCHMARK(BM_MarketRunStartupDataSet)->Unit(benchmark::kMillisecond);

void BM_MarketRunEveryUnit(benchmark::State& state) {
  auto m = MakeMarketFullModel();
  for (auto _ : state) zv::RunSimulation(*m);
}
BENCHMARK(BM_MarketRunEveryUnit)->Unit(benchmark::kMillisecond);

// The market simulation alone, on the series a run's common steps leave.
void BM_SimulateMarketEconomic(benchmark::State& state) {
  auto m = state.range(0) == 0 ? MakeMarketDefaultModel() : MakeMarketFullModel();
  zv::RunSimulation(*m);
  for (auto _ : state) zv::SimulateMarketEconomic(*m);
}
BENCHMARK(BM_SimulateMarketEconomic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Pricing every hour of the year once, after a run: every need term summed, or only the live ones.
void BM_PriceEveryHour(benchmark::State& state) {
  auto m = MakeMarketDefaultModel();
  zv::RunSimulation(*m);
  const bool incremental = state.range(0) != 0;
  if (incremental) zv::StartMarketNeedTerms(*m);
  for (auto _ : state) {
    for (int h = 1; h <= zv::kHoursPerYear; ++h) zv::CalcHourPrice(*m, h);
    benchmark::DoNotOptimize(m->engine.MarketHourPrice);
  }
  state.counters["terms"] = incremental ? m->engine.NeedTerms.Count : 40;
  zv::StopMarketNeedTerms(*m);
}
BENCHMARK(BM_PriceEveryHour)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The worst case of the backward search: a group-2 heat storage kept full all year by a fixed supply
// above the demand, so that every hour's search walks back towards hour 1.
void BM_HeatPumpSearchWorstCase(benchmark::State& state) {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  auto& in = m->input;
  auto& e = m->engine;
  in.Input_transys = 1;
  in.input_max_imp_exp = 1000;
  in.input_cap_hp2_el = 100;
  in.input_eff_hp2_cop = 3;
  in.input_storage_gr2_cap = 1;
  e.B2HP2_price = 1000;  // the pumps always run
  for (int h = 1; h <= zv::kHoursPerYear; ++h) e.hourarray_exmarket_price[h] = 20 + (h * 37 % 23);
  e.hourarray_dh_demand_gr2.Fill(100);
  e.hourarray_fixed_dh_supply_gr2.Fill(150);
  for (auto _ : state) {
    e.hourarray_storage2_heat.Fill(0);
    e.hourarray_boiler2_heat.Fill(0);
    zv::DispatchHeatPumpGr2(*m);
  }
}
BENCHMARK(BM_HeatPumpSearchWorstCase)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
