// The graphs' validity mark and the stale graphs.
#include "pages/ResultGraph.h"

#include "forms/Chart.h"

namespace zv {

namespace {

// The three charts of the graphs page (the cooling charts keep their own points).
constexpr std::string_view kResultCharts[] = {"Chart1", "Chart2", "Chart3"};

}  // namespace

std::string_view GraphValidityCaption(GraphValidity state) {
  switch (state) {
    case GraphValidity::Running:
      return "Wait!";
    case GraphValidity::Current:
      return "Done!";
    case GraphValidity::Stale:
      break;
  }
  return "Calculate";
}

void SetGraphValidity(Model& m, GraphValidity state) {
  m.run.GraphState = state;
  if (auto* button = dynamic_cast<forms::Button*>(m.form.Find("Button20")))
    button->Caption = GraphValidityCaption(state);
}

void ResetResultGraph(Model& m) {
  SetGraphValidity(m, GraphValidity::Stale);
  ClearResultGraphPoints(m);
}

void ClearResultGraphPoints(Model& m) {
  for (std::string_view name : kResultCharts)
    if (auto* chart = dynamic_cast<forms::Chart*>(m.form.Find(name)))
      for (forms::ChartSeries& series : chart->Series) series.Clear();
}

}  // namespace zv
