// Benchmark: the graphs page without its painter: the first graph command (run, snapshot, drawing), the
// snapshot alone, a redraw of the three charts for a week and a year, and the per-pixel-column spans the
// painter fills for a year; the cooling charts of one keystroke with their spans.
#include <benchmark/benchmark.h>

#include "forms/ChartColumns.h"
#include "pages/Refreshers.h"
#include "report/GraphContents.h"
#include "report/GraphPage.h"
#include "report/ReportFixture.h"

namespace {

constexpr int kChartWidth = 1000;  // px

void ShowYear(zv::RunOptions& run) {
  run.GraphPeriodName = "Year";
  run.GraphHour = 1;
  run.GraphPeriodHours = zv::kHoursPerYear;
}

void BM_FirstGraphCommand(benchmark::State& state) {
  zv::test::ReportProgram p;
  for (auto _ : state) zv::GraphicsEnter(p.m(), p.Hooks());
}
BENCHMARK(BM_FirstGraphCommand)->Unit(benchmark::kMillisecond);

void BM_Snapshot(benchmark::State& state) {
  zv::test::ReportProgram p;
  zv::GraphicsEnter(p.m(), p.Hooks());
  for (auto _ : state) zv::TakeGraphSnapshot(p.m());
}
BENCHMARK(BM_Snapshot)->Unit(benchmark::kMillisecond);

// A redraw from the snapshot (Arg 0: a week, 1: the year), with the column spans of all three charts.
void BM_Redraw(benchmark::State& state) {
  zv::test::ReportProgram p;
  zv::GraphicsEnter(p.m(), p.Hooks());
  if (state.range(0) != 0) ShowYear(p.m().run);
  for (auto _ : state) {
    zv::DrawSelectedGraphs(p.m());
    for (std::string_view name : zv::kGraphCharts)
      benchmark::DoNotOptimize(zv::forms::StackedColumns(p.m().form.Get<zv::forms::Chart>(name), kChartWidth));
  }
}
BENCHMARK(BM_Redraw)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The column spans alone for the three year charts.
void BM_YearColumns(benchmark::State& state) {
  zv::test::ReportProgram p;
  ShowYear(p.m().run);
  zv::GraphicsEnter(p.m(), p.Hooks());
  for (auto _ : state)
    for (std::string_view name : zv::kGraphCharts)
      benchmark::DoNotOptimize(zv::forms::StackedColumns(p.m().form.Get<zv::forms::Chart>(name), kChartWidth));
}
BENCHMARK(BM_YearColumns)->Unit(benchmark::kMillisecond);

// One keystroke on the cooling page: its refresher, which draws both charts, and their column spans.
void BM_CoolingKeystroke(benchmark::State& state) {
  zv::test::ReportProgram p;
  for (auto _ : state) {
    zv::RefreshCoolingSummary(p.m());
    for (const char* name : {"Chart4", "Chart5"})
      benchmark::DoNotOptimize(zv::forms::StackedColumns(p.m().form.Get<zv::forms::Chart>(name), kChartWidth));
  }
}
BENCHMARK(BM_CoolingKeystroke)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
