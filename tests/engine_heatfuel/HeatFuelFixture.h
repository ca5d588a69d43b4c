// Small hand-set fixtures for the heating and fuel steps: a fresh model and hour-by-hour fillers.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "binding/MainForm.h"
#include "dataset/NumberText.h"
#include "dataset/TextFile.h"
#include "engine/heat/HeatFuelSteps.h"

namespace zv::test {

inline std::unique_ptr<Model> MakeTestModel() {
  return MakeModel(ProgramFolders{ZV_PROGRAM_DIR});
}

// Sets every hour h (1..8784) of the series to f(h).
template <class F>
void FillHours(THourlySeries& series, F f) {
  for (long h = 1; h <= kHoursPerYear; ++h) series[h] = f(h);
}

// Writes a distribution file with the values f(h) into `folder`.
template <class F>
void WriteDistribution(const std::filesystem::path& folder, const std::string& name, F f) {
  std::string text = "/Comment: test distribution\r\n";
  for (long h = 1; h <= kHoursPerYear; ++h) text += FloatToStr(f(h), NumberFormat{'.'}) + "\r\n";
  WriteFileBytes(folder / name, text);
}

}  // namespace zv::test
