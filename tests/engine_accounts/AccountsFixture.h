// Small fixtures for the account steps: a fresh model whose series are set directly, as the steps of
// the other families would have left them.
#pragma once

#include <memory>

#include "binding/MainForm.h"
#include "dataset/FloatingPoint.h"
#include "engine/core/Model.h"

namespace zv::test {

inline std::unique_ptr<Model> FreshModel() {
  return MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
}

// Sets every hour h of `series` to f(h).
template <class Fn>
void Fill(THourlySeries& series, Fn f) {
  for (long h = 1; h <= kHoursPerYear; ++h) series[h] = f(h);
}

// Sets the series and recomputes its statistics record, as the producing step does.
template <class Fn>
void Fill(THourlySeries& series, TSeriesStatistics& record, Fn f) {
  Fill(series, f);
  CalcMonthlyStatistics(series, record);
}

// Runs a step as the run driver does, so that a division by zero or an invalid operation fails the test.
template <class Step>
void RunStep(Model& m, Step step) {
  RunCheckedStep("step under test", [&] { step(m); });
}

}  // namespace zv::test
