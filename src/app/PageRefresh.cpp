// The input pages' captions and refreshers as start-up and loading run them.
#include "app/PageRefresh.h"

#include "pages/Refreshers.h"

namespace zv {

void UpdateUnitAndCurrencyCaptions(Model&) {
  // The bound captions with units and currency are written by ShowInputDataOnForm; the input pages'
  // caption writers for the remaining labels are not built yet.
}

// The window and the batch modes run the same fourteen refreshers, so a batch report shows the pages'
// figures of the loaded data set exactly as the window would.
void RefreshDerivedDisplaysAtStartup(Model& m) {
  RefreshAllAtStartup(m);
}

void RefreshDerivedDisplaysAfterLoad(Model& m) {
  RefreshAllAfterLoad(m);
}

}  // namespace zv
