// Benchmarks of the check of a data set against its fields' limits, which every run applies (a batch data
// set some six times: before its runs, at the start of each and in its warnings): the check itself on the
// start-up data set, with no value and with two values beyond their limits, and the resolution of its
// table, which a program does once, when it makes its model.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "binding/InputLimitTable.h"
#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "results/InputLimits.h"

namespace {

std::unique_ptr<zv::Model> StartupModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  return m;
}

void BM_CheckInputLimits(benchmark::State& state) {
  auto m = StartupModel();
  for (auto _ : state) {
    std::vector<std::string> warnings = zv::CheckInputLimits(*m);
    benchmark::DoNotOptimize(warnings.data());
  }
}
BENCHMARK(BM_CheckInputLimits)->Unit(benchmark::kMicrosecond);

// Two values run with their warnings: the words are written for each.
void BM_CheckInputLimitsWithWarnings(benchmark::State& state) {
  auto m = StartupModel();
  m->input.input_nordpool_add_fac = -10;
  m->input.input_Interest = -1;
  for (auto _ : state) {
    std::vector<std::string> warnings = zv::CheckInputLimits(*m);
    benchmark::DoNotOptimize(warnings.data());
  }
}
BENCHMARK(BM_CheckInputLimitsWithWarnings)->Unit(benchmark::kMicrosecond);

void BM_BuildInputLimitTable(benchmark::State& state) {
  for (auto _ : state) {
    auto table = zv::BuildInputLimitTable();
    benchmark::DoNotOptimize(table.get());
  }
}
BENCHMARK(BM_BuildInputLimitTable)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
