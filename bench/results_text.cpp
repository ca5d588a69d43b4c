// Benchmark: one full results report of the start-up data set with every column group and every hour
// (about 1.3 million cells), including the form read and the run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "binding/FormTransfer.h"
#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/RunDriver.h"
#include "results/ReportBlocks.h"
#include "results/ReportColumns.h"
#include "results/ResultsText.h"

namespace {

std::unique_ptr<zv::Model> FullReportModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  m->input.Input_Button_IndvHPStorage = "Active";  // the two columns that need it too
  zv::ShowInputDataOnForm(*m);
  m->run.ReportColumnFlags.fill(true);
  m->form.edit("EditStartHour").SetText("1");
  m->form.edit("EditEndHour").SetText("8784");
  m->delim = '\t';
  return m;
}

void BM_FullReportWithRun(benchmark::State& state) {
  auto m = FullReportModel();
  std::vector<std::string> lines;
  for (auto _ : state) {
    lines.clear();
    zv::FindLines(*m, lines);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_FullReportWithRun)->Unit(benchmark::kMillisecond);

// The run alone, to tell the engine's share from the report's.
void BM_RunOnly(benchmark::State& state) {
  auto m = FullReportModel();
  for (auto _ : state) zv::RunSimulation(*m);
}
BENCHMARK(BM_RunOnly)->Unit(benchmark::kMillisecond);

// The hourly section alone on the results of one run.
void BM_HourlySectionOnly(benchmark::State& state) {
  auto m = FullReportModel();
  zv::RunSimulation(*m);
  const auto columns = zv::ActiveReportColumns(m->run, m->input);
  std::vector<std::string> lines;
  for (auto _ : state) {
    lines.clear();
    zv::AppendHourlySection(*m, columns, 1, zv::kHoursPerYear, lines);
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_HourlySectionOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
