// Benchmarks of the electricity balance and of the thermal-storage regulation of the technical run,
// each on the engine state a default technical run leaves.
#include <benchmark/benchmark.h>

#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/RunDriver.h"
#include "engine/core/CoreSteps.h"
#include "engine/technical/TechnicalSteps.h"

namespace {

// The default data set after one technical run.
std::unique_ptr<zv::Model> MakeRunModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  zv::RunSimulation(*m);
  return m;
}

void BM_DispatchPowerPlantsAndBalance(benchmark::State& state) {
  auto m = MakeRunModel();
  for (auto _ : state) {
    zv::DispatchPowerPlantsAndBalance(*m);
    benchmark::DoNotOptimize(m->engine.stat_EEOL[16]);
  }
}
BENCHMARK(BM_DispatchPowerPlantsAndBalance)->Unit(benchmark::kMicrosecond);

void BM_CalcExchangeAndExcess(benchmark::State& state) {
  auto m = MakeRunModel();
  for (auto _ : state) {
    zv::CalcExchangeAndExcess(*m);
    benchmark::DoNotOptimize(m->engine.stat_EEOL[16]);
  }
}
BENCHMARK(BM_CalcExchangeAndExcess)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
