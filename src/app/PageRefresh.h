// What start-up and every load ask of the input pages: the unit and currency captions and the derived
// summaries next to the inputs, in the two fixed orders of start-up and load.
#pragma once

#include <string_view>

#include "app/MainWindow.h"
#include "engine/core/Model.h"
#include "pages/Refreshers.h"

namespace zv {

// The titles of the file dialogs of the distribution pickers and the cost data commands.
constexpr std::string_view kDistributionDialogTitle = "Choose Distribution File";
constexpr std::string_view kLoadCostDataTitle = "Load New Cost Data";
constexpr std::string_view kSaveCostDataTitle = "Save Cost Data";

// The input pages' controls added to the main form and their change, exit and click handlers wired, as
// the window's creation does it once (headless too: the batch modes type into fields and click choices,
// and the data set takes what the handlers do), then the Output page's settings, run buttons and graphs
// page with empty hooks (see WireResultsDisplay). The distribution pickers and the cost data commands
// open the main window's file dialogs (ChooseFileToOpen, ChooseFileToSave) while it has them.
void WireInputPages(TZorvaMainMenu& w);

// The unit captions, then the currency captions, of every input page.
void UpdateUnitAndCurrencyCaptions(Model& m);

// The fourteen derived-display refreshers of the input pages, each after those whose figures it reads
// (RefreshAllAtStartup and RefreshAllAfterLoad).
void RefreshDerivedDisplaysAtStartup(Model& m, MissingDistribution missing = MissingDistribution::Report);

void RefreshDerivedDisplaysAfterLoad(Model& m, MissingDistribution missing = MissingDistribution::Report);

}  // namespace zv
