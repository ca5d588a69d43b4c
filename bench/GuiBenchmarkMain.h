// The main of the window's benchmarks: one application object, on the offscreen platform unless another
// is asked for, with the window's look.
#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>

#include "gui/WindowMain.h"

inline int RunWindowBenchmarks(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zv::gui::ZorvaApplication app(argc, argv);
  zv::gui::ApplyLook(app);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
