// Benchmark of the external tools: discovery of 50 tools in the tools folder and their buttons in the
// ribbon, with their pictures (goal: 20 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <fstream>
#include <functional>
#include <string>

#include "app/Startup.h"
#include "app/Tools.h"
#include "gui/Ribbon.h"
#include "gui/ToolsView.h"
#include "gui/WindowMain.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Builds a tools folder of 50 scripts once, outside the timed loop; each iteration then rebuilds
// the tools menu and refills the ribbon's tool buttons from it.
void BM_DiscoverAndShow50Tools(benchmark::State& state) {
  zv::test::TempFolder folder;
  const fs::path tools = folder.Path() / "Zorvanelle Tools";
  fs::create_directories(tools);
  for (int i = 0; i < 50; ++i) {
    const fs::path tool = tools / ("Tool " + std::to_string(i));
    std::ofstream(tool) << "#!/bin/sh\n";
    // Each script is given read, write and execute permission for its owner only.
    fs::permissions(tool, fs::perms::owner_all);
  }
  // The program's path is placed in the same temporary folder as the tools folder.
  zv::Program program(folder.Path() / "zorvanelle");
  zv::gui::Ribbon ribbon(
      program.w(), [](const std::function<void()>& work) { work(); }, nullptr);
  for (auto _ : state) {
    zv::BuildToolsMenu(program.w());
    zv::gui::FillToolButtons(ribbon, program.w(), [](const std::function<void()>& work) { work(); });
  }
  // Checked once, after the last iteration, and only an exact 50 passes, so a list that grew with
  // each rebuild would fail the benchmark.
  if (program.w().ExeToolsList.size() != 50) state.SkipWithError("not all tools found");
}
BENCHMARK(BM_DiscoverAndShow50Tools)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Sets the offscreen platform only when the variable is unset or empty, so a platform the caller
  // chose is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zv::gui::ZorvaApplication app(argc, argv);
  zv::gui::ApplyLook(app);
  ::benchmark::Initialize(&argc, argv);
  ::benchmark::RunSpecifiedBenchmarks();
  ::benchmark::Shutdown();
  return 0;
}
