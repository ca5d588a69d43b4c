// Benchmark: the run commands' work up to the hand-over to the window (run, report lines, clipboard text,
// results file), on the start-up data set without and with the hourly section for all hours.
#include <benchmark/benchmark.h>

#include <string>

#include "report/ReportFixture.h"
#include "support/TempFolder.h"

namespace {

// The program after start-up; with `allHours` the hourly section on for hours 1..8784.
struct Program {
  explicit Program(bool allHours) {
    if (!allHours) return;
    p.m().form.button("Buttonhour").Click();
    p.m().form.edit("EditStartHour").SetText("1");
    p.m().form.edit("EditEndHour").SetText("8784");
  }
  zv::test::ReportProgram p;
};

// "&Run (Screen)" up to the preview's lines (the window then shows them).
void BM_RunScreen(benchmark::State& state) {
  Program program(state.range(0) != 0);
  std::size_t lines = 0;
  zv::ReportHooks hooks;
  hooks.ShowTextPreview = [&lines](const zv::TextPreview& preview) { lines = preview.Lines.size(); };
  for (auto _ : state) zv::actRunCalcExecute(program.p.m(), hooks);
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_RunScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "Ru&n (Clipboard)": the report and its CR LF text for the clipboard.
void BM_RunClipboard(benchmark::State& state) {
  Program program(state.range(0) != 0);
  for (auto _ : state) {
    program.p.Record.Clipboard.clear();
    zv::buCopytoClipbrdClick(program.p.m(), program.p.Hooks());
  }
  state.counters["MB"] = static_cast<double>(program.p.Record.Clipboard.back().size()) / 1e6;
}
BENCHMARK(BM_RunClipboard)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "Ascii": the report written to the results file.
void BM_ResultsFile(benchmark::State& state) {
  Program program(state.range(0) != 0);
  zv::test::TempFolder folder;
  program.p.Record.FileAnswer = folder.Path() / "results.txt";
  for (auto _ : state) zv::buAsciiClick(program.p.m(), program.p.Hooks());
}
BENCHMARK(BM_ResultsFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "Export Costs to Clipboard".
void BM_CostsClipboard(benchmark::State& state) {
  Program program(false);
  for (auto _ : state) {
    program.p.Record.Clipboard.clear();
    zv::buCostClpBrdClick(program.p.m(), program.p.Hooks());
  }
}
BENCHMARK(BM_CostsClipboard)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
