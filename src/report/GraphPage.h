// The graphs page of the Output page: three charts of stacked areas for a window of hours, the choice of
// kind, period and district-heating group, moving the window, the gas grid's third chart, the palette
// and copying a chart. The page runs the engine itself when its graphs are stale and then draws from
// the snapshot of that run.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/core/Model.h"
#include "forms/Form.h"
#include "report/RunCommands.h"

namespace zv {

inline constexpr std::array<std::string_view, 12> kGraphMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// The three charts with their series in position order: Chart1 Series4, 3, 2, 14, 15, 1; Chart2
// Series7, 6, 8, 5, 9, 10; Chart3 Series11, 12, 13.
inline constexpr std::array<std::string_view, 3> kGraphCharts = {"Chart1", "Chart2", "Chart3"};

// The month (0..11) of a name, -1 for any other text.
int GraphMonthIndex(std::string_view name);

// GraphMonthName := the first month whose last hour counted from 0 (744 for January .. 8784 for
// December) lies above GraphHour; from 8784 on it stays as it is.
void SetGraphMonthName(RunOptions& run);

// The navigation of the graph state alone (no drawing): the next period, one period forward or back
// with the wrap at the year's ends, the next kind, group and gas chart mode.
void NextGraphPeriod(RunOptions& run);
void MoveGraphForward(RunOptions& run);
void MoveGraphBack(RunOptions& run);

// The page's own run: "Wait!", the form read into the data set, the engine and the snapshot of its
// quantities, then "Done!". Any error leaves the page stale ("Calculate") with the charts cleared, and
// passes on. Every other command that runs the engine leaves the page stale as well, so the charts only
// ever show the page's own run, the latest of the data set shown.
void CalculateGraphs(Model& m);

// The view the graph state names, drawn from the snapshot. A view that cannot be drawn leaves its charts
// titled and empty and passes its error on (which names the view and the value); the snapshot and "Done!"
// stay, so that every command of the page goes on to the next view without a new run.
void DrawGraphs(Model& m);

// CalculateGraphs, then DrawGraphs.
void CalculateAndDrawGraphs(Model& m);

// The page's commands. Each but the copies first runs the engine when the graphs are stale; an error of
// the run leaves the page stale with the charts cleared, so the next command runs again; an error of the
// drawing leaves the charts empty and the run's results in place.
void GraphicsEnter(Model& m, const ReportHooks& hooks);  // Button20: always runs
void ButtonGraficNameClick(Model& m, const ReportHooks& hooks);
void ButtonGraficHoursClick(Model& m, const ReportHooks& hooks);
void ButtonGraficNextClick(Model& m, const ReportHooks& hooks);
void ButtonGraficBackClick(Model& m, const ReportHooks& hooks);
void ButtonGraficDHGroupClick(Model& m, const ReportHooks& hooks);
void ButtonStorageBalanceChangeClick(Model& m, const ReportHooks& hooks);
// The palette: colour or monochrome by the caption, which always names what the next click does; the
// charts keep their points.
void buColorMonocromeClick(Model& m, const ReportHooks& hooks);
// The chart as drawn to the clipboard as a picture; never runs the engine. `chart` 1..3.
void CopyChartClick(Model& m, const ReportHooks& hooks, int chart);
inline void CopyChart1Click(Model& m, const ReportHooks& hooks) {
  CopyChartClick(m, hooks, 1);
}
inline void CopyChart2Click(Model& m, const ReportHooks& hooks) {
  CopyChartClick(m, hooks, 2);
}
inline void CopyChart3Click(Model& m, const ReportHooks& hooks) {
  CopyChartClick(m, hooks, 3);
}

// The palette itself: the series colours and brushes and the charts' back colour.
void ApplyGraphPalette(forms::Form& form, bool colour);

// Adds the graphs page's charts, buttons and explanation lines the form does not hold yet, in their
// start-up state.
void AddGraphPageControls(forms::Form& form);

// Adds the controls and sets the click handlers of the graphs page's buttons.
void WireGraphPage(Model& m, std::shared_ptr<const ReportHooks> hooks);

}  // namespace zv
