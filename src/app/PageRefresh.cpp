// The input pages' captions and refreshers as start-up and loading run them.
#include "app/PageRefresh.h"

#include "pages/PageControls.h"
#include "pages/PageHandlers.h"
#include "pages/Refreshers.h"
#include "pages/Units.h"

namespace zv {

void WireInputPages(Model& m) {
  // The program has no window to lend the pages: no tree to follow the pages, and every file dialog a
  // handler would open is cancelled.
  WirePageHandlers(m, PageHooks{});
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
