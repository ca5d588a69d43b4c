// Benchmarks of the recent list kept in the ini file: reading it at the window's creation and writing it
// back at its close, from an ini file whose section holds 20,000 and 100,000 entries (goal: linear, a
// few milliseconds; such files took 6.5 s and over 100 s to read while the list was handled entry by
// entry against the whole file).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/AppTestSupport.h"
#include "app/FileCommands.h"
#include "dataset/TextFile.h"
#include "support/TempFolder.h"

namespace {

void BM_LoadAndSaveAHugeRecentList(benchmark::State& state) {
  const zv::test::TempFolder folder;
  zv::test::StartedProgram program(folder.Path());
  zv::TZorvaMainMenu& w = program.w();
  std::vector<std::string> lines = {"[DocHistory]", "FileCount=" + std::to_string(state.range(0))};
  for (long long i = 0; i < state.range(0); ++i)
    lines.push_back("File" + std::to_string(i) + "=/data/sets/set" + std::to_string(i) + ".txt");
  const auto ini = folder.Path() / "zorvanelle.ini";
  for (auto _ : state) {
    state.PauseTiming();
    zv::WriteTextLines(ini, lines);
    state.ResumeTiming();
    zv::LoadRecentFileList(w);
    zv::SaveRecentFileList(w);
    if (w.RecentFiles.size() != zv::kMaxRecentFiles) state.SkipWithError("the list was not read");
  }
}
BENCHMARK(BM_LoadAndSaveAHugeRecentList)->Arg(20'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
