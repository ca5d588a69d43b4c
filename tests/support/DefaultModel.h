// A fresh model with the main form built and the start-up defaults set, as the program holds it after
// its start-up sequence and before any data set is loaded.
#pragma once

#include <memory>

#include "binding/MainForm.h"
#include "dataset/ProgramFolders.h"
#include "dataset/StartupDefaults.h"

namespace zv {

inline std::unique_ptr<zv::Model> MakeDefaultModel() {
  auto m = zv::MakeModel(zv::ProgramFolders{ZV_PROGRAM_DIR});
  zv::SetDefaultInputData(m->input, m->run, m->form);
  return m;
}

namespace test {
using zv::MakeDefaultModel;
}  // namespace test

}  // namespace zv
