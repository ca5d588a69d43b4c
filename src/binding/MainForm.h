// Building the main window's control model and a complete model around it.
#pragma once

#include <memory>
#include <span>

#include "binding/MainFormControls.h"
#include "engine/core/Model.h"
#include "forms/Form.h"

namespace zv {

// The design-time controls: the unbound controls and the design-time state of bound ones.
std::span<const MainControlRow> MainFormControlRows();

// Adds one control of a control table to `form`, in the design-time state the row gives.
void AddMainControl(forms::Form& form, const MainControlRow& row);

// Adds the name and value labels of the investment cost pages.
void AddCostPageLabels(forms::Form& form);

// Adds the captions of the input pages' summaries and cost pages, the storage market panel's buttons and
// the cooling charts, where no other table declares them.
void AddSummaryCaptionLabels(forms::Form& form);

// Adds every control of the main window to `form`, in its design-time state: the design-time rows, the
// cost-page labels, and every bound control of the binding tables that no design-time row describes.
void BuildMainForm(forms::Form& form);

// A fresh model on the heap (the engine state holds several hundred hourly series) with the main form
// built and the table of the numbers a run checks against their fields' limits resolved. The data set is all
// zeros until the start-up defaults are set.
std::unique_ptr<Model> MakeModel(ProgramFolders folders);

}  // namespace zv
