// The input pages' captions and refreshers as start-up and loading run them.
#include "app/PageRefresh.h"

#include "pages/PageControls.h"
#include "pages/PageHandlers.h"
#include "pages/PageTree.h"
#include "pages/Refreshers.h"
#include "pages/Units.h"
#include "report/RunCommands.h"

namespace zv {

void WireInputPages(Model& m) {
  // The navigation tree is part of the model (empty in a batch run); every file dialog a handler would
  // open is cancelled until the window lends its own.
  PageHooks hooks;
  hooks.SelectTreeNodeForPage = [](Model& model, forms::PageControl&) {
    SelectTreeNodeForShownSheet(model.form);
  };
  WirePageHandlers(m, std::move(hooks));
  // The results display the same way: no clipboard, no dialogs, no viewer, no printer until the window
  // wires it again with its own.
  WireResultsDisplay(m, std::make_shared<const ReportHooks>());
}

void UpdateUnitAndCurrencyCaptions(Model& m) {
  // The caption labels and the currency list are the input pages' own controls; the first call adds them.
  AddInputPageControls(m.form);
  UpdateUnitLabels(m);
  UpdateCurrencyLabels(m);
}

// The window and the batch modes run the same fourteen refreshers, so a batch report shows the pages'
// figures of the loaded data set exactly as the window would.
void RefreshDerivedDisplaysAtStartup(Model& m) {
  RefreshAllAtStartup(m);
}

void RefreshDerivedDisplaysAfterLoad(Model& m, MissingDistribution missing) {
  RefreshAllAfterLoad(m, missing);
}

}  // namespace zv
