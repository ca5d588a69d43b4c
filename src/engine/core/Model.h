// The system's state as one explicit aggregate: the program creates one Model and passes it by reference;
// every test creates a fresh one.
#pragma once

#include <memory>
#include <vector>

#include "dataset/DistributionFiles.h"
#include "dataset/InputDataSet.h"
#include "dataset/NumberText.h"
#include "dataset/ProgramFolders.h"
#include "dataset/RunOptions.h"
#include "engine/core/DerivedValues.h"
#include "engine/core/EngineState.h"
#include "forms/Form.h"

namespace zv {

struct InputLimitTable;  // binding/InputLimitTable.h

struct Model {
  explicit Model(ProgramFolders programFolders)
      : folders(std::move(programFolders)), distributions(folders.Distributions()) {}

  NumberFormat fmt;                 // decimal separator of the user's locale (tests set it)
  ProgramFolders folders;           // the program's folder and its data folders
  DistributionFiles distributions;  // hourly distribution files read so far
  InputDataSet input;               // the data set
  RunOptions run;                   // unsaved run options
  DerivedValues derived;            // values the input pages derive and the engine reads
  SummaryFigures summaries;         // figures of the input pages' summaries that no run recomputes
  // The engine state in pages of its own, re-initialised by ResetEngine, and the state itself.
  EngineStateStore engineStore;
  // The results of the last run.
  EngineState& engine = engineStore.State();
  forms::Form form;          // the main window TZorvaMainMenu as a control model
  // The control of each row of the binding tables, found by name at its first show or read: a load shows
  // and reads every row (binding/FormTransfer.cpp). A form never drops a control.
  std::vector<forms::Control*> boundControls;
  // The numbers a run checks against their fields' limits, resolved from their tables when the model is
  // made (MakeModel), so that a run's check only reads them.
  std::shared_ptr<const InputLimitTable> inputLimits;
  char delim = ' ';          // column separator of the results text
  bool FormLoading = false;  // true while the data set is being shown on the form
  bool Busy = false;         // a run or graph command is at work; no second one starts meanwhile
  // The whole-year quantities the graphs page plots, kept from the page's own run in the order of its
  // contents tables: a redraw reads these, never whatever a later run left in the engine.
  std::vector<THourlySeries> graphData;
};

// Every member of the engine state back to its initial value, as a fresh model holds it.
inline void ResetEngine(Model& m) {
  m.engineStore.Reset();
}

}  // namespace zv
