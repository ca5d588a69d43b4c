// The input pages' captions and refreshers as start-up and loading run them. The pages' own caption
// writers and summaries join here as the input pages are built; until then the derived values that the
// engine reads are computed by the engine's refresh, in the load order it shares with the pages.
#include "app/PageRefresh.h"

namespace zv {

void UpdateUnitAndCurrencyCaptions(Model&) {
  // The bound captions with units and currency are written by ShowInputDataOnForm; the input pages'
  // caption writers for the remaining labels are not built yet.
}

void RefreshDerivedDisplaysAtStartup(Model& m) {
  RefreshDerivedValues(m);
}

void RefreshDerivedDisplaysAfterLoad(Model& m) {
  RefreshDerivedValues(m);
}

}  // namespace zv
