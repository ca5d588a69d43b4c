// Speed of the storage market tool: each strategy and all eight on a real price year with the example
// storage of the storage page, and the worst cases of its searches.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "binding/MainForm.h"
#include "engine/storage/MarketStorageSteps.h"

namespace zv {
namespace {

std::unique_ptr<Model> ExampleStorage() {
  auto m = MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
  auto& in = m->input;
  // The example compressed-air storage the storage page loads.
  in.input_cap_pump_el = 214;
  in.input_cap_turbine_el = 361;
  in.input_eff_pump_el = 0.691;
  in.input_eff_turbine_el = 2.441;
  in.input_CAES_fuel_ratio = 1.202;
  in.input_storage_pump_cap = 1.48;
  in.input_VC_pump = 17;
  in.input_VC_turbine = 20;
  in.CaesNgasPrice = 40;
  in.CaesMaxPrice = 150;
  in.CaesHourPeriod = 24;
  LoadDistributionFile(m->distributions, m->fmt, "Price_DKV_2003.txt", m->engine.hourarray_exmarket_price);
  return m;
}

void RunStrategy(Model& m, int strategy, double hourTime) {
  m.input.Input_CAES_hour_time = hourTime;
  m.input.CaesMaxPrice = 150;
  m.form.button("Strategy").Caption = "Strategy " + std::to_string(strategy);
  CalculateCaesTool(m);
}

void BM_CaesStrategy(benchmark::State& state) {
  auto m = ExampleStorage();
  const int strategy = static_cast<int>(state.range(0));
  for (auto _ : state) {
    RunStrategy(*m, strategy, 24);
    benchmark::DoNotOptimize(m->engine.CaesNetIncome);
  }
}
BENCHMARK(BM_CaesStrategy)->DenseRange(1, 8)->Unit(benchmark::kMillisecond);

// Goal: all eight strategies together within 200 ms.
void BM_CaesAllEightStrategies(benchmark::State& state) {
  auto m = ExampleStorage();
  for (auto _ : state)
    for (int strategy = 1; strategy <= 8; ++strategy) RunStrategy(*m, strategy, 24);
}
BENCHMARK(BM_CaesAllEightStrategies)->Unit(benchmark::kMillisecond);

// Worst cases: the greedy strategy with a year of iterations; the threshold search climbing over the
// whole price range (a discharge that no charging threshold below the largest price covers); strategy 2
// on a price series with a very narrow band.
void BM_CaesStrategy6YearOfIterations(benchmark::State& state) {
  auto m = ExampleStorage();
  for (auto _ : state) RunStrategy(*m, 6, kHoursPerYear);
}
BENCHMARK(BM_CaesStrategy6YearOfIterations)->Unit(benchmark::kMillisecond);

void BM_CaesThresholdClimbOverWholeRange(benchmark::State& state) {
  auto m = ExampleStorage();
  m->input.input_cap_pump_el = 1;  // charging can never cover the discharge
  for (auto _ : state) {
    RunStrategy(*m, 1, 24);
    m->input.CaesMaxPrice = 0;
    RunStrategy(*m, 2, 24);
  }
}
BENCHMARK(BM_CaesThresholdClimbOverWholeRange)->Unit(benchmark::kMillisecond);

void BM_CaesStrategy2NarrowBand(benchmark::State& state) {
  auto m = ExampleStorage();
  for (int h = 1; h <= kHoursPerYear; ++h) m->engine.hourarray_exmarket_price[h] = 1000 + (h % 7) * 1e-9;
  for (auto _ : state) RunStrategy(*m, 2, 24);
}
BENCHMARK(BM_CaesStrategy2NarrowBand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zv

BENCHMARK_MAIN();
