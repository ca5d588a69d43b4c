// The input pages' captions and refreshers as start-up and loading run them. The pages' own caption
// writers and summaries join here as the input pages are built; until then the derived values that the
// engine reads are computed by the engine's refresh, in the load order it shares with the pages.
#include "app/PageRefresh.h"

#include "pages/PageControls.h"
#include "pages/Units.h"

namespace zv {

void UpdateUnitAndCurrencyCaptions(Model& m) {
  // The caption labels and the currency list are the input pages' own controls; the first call adds them.
  AddInputPageControls(m.form);
  UpdateUnitLabels(m);
  UpdateCurrencyLabels(m);
}

void RefreshDerivedDisplaysAtStartup(Model& m) {
  RefreshDerivedValues(m);
}

void RefreshDerivedDisplaysAfterLoad(Model& m) {
  RefreshDerivedValues(m);
}

}  // namespace zv
