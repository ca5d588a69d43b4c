// Marking the result graphs as stale.
#include "pages/ResultGraph.h"

namespace zv {

void ResetResultGraph(Model& m) {
  m.run.ResultGraphStale = true;
  if (forms::Control* control = m.form.Find("Button20")) {
    if (auto* button = dynamic_cast<forms::Button*>(control)) button->Caption = "Calculate";
  }
}

}  // namespace zv
