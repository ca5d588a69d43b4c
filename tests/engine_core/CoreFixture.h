// Test fixtures of the engine core: the default model with its distribution files, plus a private
// distributions folder into which a test writes its own hourly profiles.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "dataset/TextFile.h"
#include "engine/core/CoreSteps.h"
#include "support/DefaultModel.h"
#include "support/TempFolder.h"

namespace zv::test {

class CoreFixture {
 public:
  // The default data set with a copy of the shipped distribution files in a private folder.
  CoreFixture() : model(MakeDefaultModel()) {
    const auto shipped = model->distributions.Folder();
    std::filesystem::copy(shipped, folder.Path());
    model->distributions.SetFolder(folder.Path());
  }

  // Writes a distribution file with the value of every hour h = 1..8784 given by `value`.
  void WriteProfile(const std::string& name, const std::function<double(int)>& value) {
    std::vector<std::string> lines{"/Comment: written by a test"};
    lines.reserve(kHoursPerYear + 1);
    for (int h = 1; h <= kHoursPerYear; ++h) lines.push_back(FloatToStr(value(h), NumberFormat{}));
    WriteTextLines(folder.Path() / name, lines);
  }

  Model& m() { return *model; }
  EngineState& e() { return model->engine; }
  InputDataSet& in() { return model->input; }

  TempFolder folder;
  std::unique_ptr<Model> model;
};

}  // namespace zv::test
