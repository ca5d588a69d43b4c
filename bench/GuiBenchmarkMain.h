// The main of the window's benchmark programs: one application object on the offscreen platform (unless
// another platform is set), the program's look, then the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include "gui/WindowMain.h"

inline int GuiBenchmarkMain(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zv::gui::ZorvaApplication app(argc, argv);
  zv::gui::ApplyLook(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
