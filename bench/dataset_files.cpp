// Benchmark: writing a data set as the lines of a data-set file and reading them back (goal: well under
// 1 ms each), and the whole load of a file with its all-or-nothing copy.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "binding/MainForm.h"
#include "dataset/DataSetReader.h"
#include "dataset/DataSetStorage.h"
#include "dataset/DataSetWriter.h"
#include "dataset/StartupDefaults.h"

namespace {

std::unique_ptr<zv::Model> MakeStartupModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  for (int i = 1; i <= 12; ++i) m->input.FuelPriceBasic[i] = 1.0 / (i + 2);  // 15-digit prices
  return m;
}

void BM_WriteInputDataLines(benchmark::State& state) {
  auto m = MakeStartupModel();
  for (auto _ : state) {
    zv::InputLines image = zv::WriteInputDataLines(m->input, m->fmt);
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(BM_WriteInputDataLines)->Unit(benchmark::kMicrosecond);

void BM_ReadInputDataLines(benchmark::State& state) {
  auto m = MakeStartupModel();
  const zv::DataSetFileText file = zv::DataSetFileTextOf(zv::WriteInputDataLines(m->input, m->fmt).Lines());
  for (auto _ : state) {
    zv::ReadOutcome outcome = zv::ReadInputDataLines(m->input, file, m->fmt, {zv::KeyScope::AllKeys, 1});
    benchmark::DoNotOptimize(outcome);
  }
}
BENCHMARK(BM_ReadInputDataLines)->Unit(benchmark::kMicrosecond);

void BM_SaveAndLoadDataSetFile(benchmark::State& state) {
  auto m = MakeStartupModel();
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "zorvanelle-bench-dataset.txt";
  for (auto _ : state) {
    zv::SaveDataSetFile(m->input, m->form, file, m->fmt);
    zv::ReadOutcome outcome = zv::LoadDataSetFile(m->input, m->form, file, m->fmt);
    benchmark::DoNotOptimize(outcome);
  }
  std::filesystem::remove(file);
}
BENCHMARK(BM_SaveAndLoadDataSetFile)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
