// Benchmarks of whole engine runs on the default data set: a technical run ("Reg1", one pass) and an
// electrofuel iteration run ("Reg2").
#include <benchmark/benchmark.h>

#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/RunDriver.h"
#include "engine/core/CoreSteps.h"

namespace {

// The program as it starts: main form built, start-up defaults set.
std::unique_ptr<zv::Model> MakeDefaultModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  return m;
}

void BM_TechnicalRun(benchmark::State& state) {
  auto m = MakeDefaultModel();
  zv::RunSimulation(*m);  // fills the distribution cache, as a window session would have
  for (auto _ : state) {
    zv::RunSimulation(*m);
    benchmark::DoNotOptimize(m->engine.stat_pp_el[16]);
  }
}
BENCHMARK(BM_TechnicalRun)->Unit(benchmark::kMillisecond);

// The engine state's reset after a technical run, as each data set of a list has it before its run.
void BM_EngineResetAfterRun(benchmark::State& state) {
  auto m = MakeDefaultModel();
  for (auto _ : state) {
    state.PauseTiming();
    zv::RunSimulation(*m);
    state.ResumeTiming();
    zv::ResetEngine(*m);
  }
}
BENCHMARK(BM_EngineResetAfterRun)->Unit(benchmark::kMicrosecond);

// Flexible demands at about half their hourly maximum: the step-by-step placement at its busiest.
void BM_TechnicalRunWithFlexibleDemand(benchmark::State& state) {
  auto m = MakeDefaultModel();
  for (auto* demand : {&m->input.input_flexible_day_TWh, &m->input.input_flexible_week_TWh,
                       &m->input.input_flexible_4weeks_TWh})
    *demand = 2.2;  // TWh/year, 250 MW on average under the default maximum of 1000 MW
  zv::RunSimulation(*m);
  for (auto _ : state) {
    zv::RunSimulation(*m);
    benchmark::DoNotOptimize(m->engine.stat_flexible_el[16]);
  }
}
BENCHMARK(BM_TechnicalRunWithFlexibleDemand)->Unit(benchmark::kMillisecond);

void BM_Reg2Run(benchmark::State& state) {
  auto m = MakeDefaultModel();
  m->input.ElectrofuelRegulation = "Reg2";
  m->input.Input_CO2HydroLiqFuel = 1;       // TWh/year
  m->input.Input_CO2HydroSynGridGas = 1;    // TWh/year
  m->input.Input_CO2HydroMaxCapacity = 60;  // MW
  zv::RunSimulation(*m);
  for (auto _ : state) {
    zv::RunSimulation(*m);
    benchmark::DoNotOptimize(m->engine.stat_pp_el[16]);
  }
  state.counters["passes"] = m->engine.ElectrofuelPasses;
}
BENCHMARK(BM_Reg2Run)->Unit(benchmark::kMillisecond);

void BM_Reg2RunWithoutTargets(benchmark::State& state) {
  auto m = MakeDefaultModel();
  m->input.ElectrofuelRegulation = "Reg2";
  zv::RunSimulation(*m);
  for (auto _ : state) {
    zv::RunSimulation(*m);
    benchmark::DoNotOptimize(m->engine.stat_pp_el[16]);
  }
  state.counters["passes"] = m->engine.ElectrofuelPasses;
}
BENCHMARK(BM_Reg2RunWithoutTargets)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
