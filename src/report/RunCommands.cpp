// The run commands: the rules' check, screen, print, serial, clipboard, cost overview, results file,
// View Input.
#include "report/RunCommands.h"

#include <algorithm>

#include "binding/FormTexts.h"
#include "binding/FormTransfer.h"
#include "binding/MainForm.h"
#include "dataset/DataSetStorage.h"
#include "dataset/TextFile.h"
#include "pages/Refreshers.h"
#include "pages/ResultGraph.h"
#include "report/GraphPage.h"
#include "report/OutputSettings.h"
#include "report/PrintedReport.h"
#include "results/CostOverview.h"
#include "results/CostPageTexts.h"
#include "results/ResultsText.h"

namespace zv {

namespace {

using K = MainControlKind;

// clang-format off
constexpr MainControlRow kRunButtons[] = {
  {K::Button, "buCopytoClipbrd", "Output/Overview", "Clipbrd", true, -1},
  {K::Button, "buAscii",         "Output/Overview", "Ascii",   true, -1},
};
// clang-format on

void ShowPage(forms::PageControl& pages, std::string_view name) {
  const auto page = std::find(pages.Pages.begin(), pages.Pages.end(), name);
  if (page != pages.Pages.end()) pages.SetActivePageIndex(static_cast<int>(page - pages.Pages.begin()));
}

// Before a command's own run: the run replaces the engine's results, and its run mode may leave inputs
// of the data set changed (the serial steps' capacity, the price levels' market settings). The graphs,
// drawn by an earlier run of the graphs page, go stale and lose their points, so no picture outlives the
// run after it; the next graph command runs the page's own run on the data set the form shows.
void OutdateGraphs(Model& m) {
  ResetResultGraph(m);
}

// The report `fill` makes with the clipboard's separator TAB goes to the clipboard when it was made in
// full and holds any line: an error of the run ends the command before, and the clipboard keeps what it
// held.
template <class Fill>
void ReportToClipboard(Model& m, const ReportHooks& hooks, Fill&& fill) {
  m.delim = '\t';
  std::vector<std::string> lines;
  OutdateGraphs(m);
  fill(m, lines);
  if (!lines.empty() && hooks.SetClipboardText) hooks.SetClipboardText(ClipboardText(lines));
}

}  // namespace

BusyGuard::BusyGuard(Model& m, const ReportHooks& hooks) : m_(m), hooks_(hooks) {
  if (m_.Busy) return;
  m_.Busy = true;
  engaged_ = true;
  if (hooks_.BusyChanged) hooks_.BusyChanged(true);
}

BusyGuard::~BusyGuard() {
  if (!engaged_) return;
  m_.Busy = false;
  if (hooks_.BusyChanged) hooks_.BusyChanged(false);
}

std::string ClipboardText(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

// The whole form is read, not only the two capacity fields the cut compares: the limits are checked on
// every value the run will read, and the cut compares the PP1 value the run will read, not the data set's
// value from the last form read. The two capacities must be numbers; where the form read would keep the
// data set's value for a text that is none (an empty field), the check ends the command.
void CheckRunRules(Model& m) {
  for (const char* field : {"cap_chp3_el", "cap_pp_el"}) FormTextToDouble(m.form.edit(field).Text());
  ReadFormForRun(m);
}

void ShowTextReport(Model& m, PreviewKind kind, const ReportHooks& hooks) {
  TextPreview preview;
  m.delim = ' ';
  if (kind == PreviewKind::Results) {
    preview.Caption = "Results";
    OutdateGraphs(m);
    FindLines(m, preview.Lines);
  } else {
    preview.Caption = "InputData";
    preview.Lines = m.form.richEdit("Input").Lines;
  }
  if (hooks.ShowTextPreview) hooks.ShowTextPreview(preview);
}

void actRunCalcExecute(Model& m, const ReportHooks& hooks) {
  RunBusy(m, hooks, [&] {
    CheckRunRules(m);
    RefreshCostPages(m);
    ShowTextReport(m, PreviewKind::Results, hooks);
  });
}

// A cancelled print dialog ends the command before the run: nothing is printed.
void actRunPrintExecute(Model& m, const ReportHooks& hooks) {
  RunBusy(m, hooks, [&] {
    CheckRunRules(m);
    RefreshCostPages(m);
    ReadInputDataFromForm(m);
    if (!hooks.ChoosePrinter || !hooks.ChoosePrinter()) return;
    // The summaries, the run with its investment costs and every number of the document come before the
    // printer is touched: a run or a value that fails prints nothing.
    OutdateGraphs(m);
    const ReportDocument document = RunAndBuildPrintedReport(m, PrintStampNow());
    if (hooks.PrintOut) hooks.PrintOut(document);
  });
}

void actOutputExecute(Model& m, const ReportHooks& hooks) {
  RunBusy(m, hooks, [&] {
    CheckRunRules(m);
    ShowPage(m.form.Get<forms::PageControl>("pageCtrlMain"), "Output");
    ShowPage(m.form.Get<forms::PageControl>("pagectrlOutput"), "tsOutputOverview");
  });
}

void buCopytoClipbrdClick(Model& m, const ReportHooks& hooks) {
  RunBusy(m, hooks, [&] {
    CheckRunRules(m);
    ReportToClipboard(m, hooks,
                      [](Model& model, std::vector<std::string>& lines) { FindLines(model, lines); });
  });
}

void buCostClpBrdClick(Model& m, const ReportHooks& hooks) {
  RunBusy(m, hooks, [&] {
    ReportToClipboard(m, hooks,
                      [](Model& model, std::vector<std::string>& lines) { FindLinesCost(model, lines); });
  });
}

// The report runs before the dialog opens, so a failing run never asks for a file name.
void buAsciiClick(Model& m, const ReportHooks& hooks) {
  RunBusy(m, hooks, [&] {
    m.delim = ';';
    std::vector<std::string> lines;
    OutdateGraphs(m);
    FindLines(m, lines);
    if (lines.empty() || !hooks.ChooseResultsFile) return;
    const std::optional<std::filesystem::path> file = hooks.ChooseResultsFile({});
    if (file) WriteTextLines(*file, lines);
  });
}

void actEditInputExecute(Model& m, const ReportHooks& hooks) {
  ReadInputDataFromForm(m);
  WriteDataSetToInput(m.input, m.form, m.fmt);
  ShowTextReport(m, PreviewKind::InputData, hooks);
}

void WireRunCommands(Model& m, std::shared_ptr<const ReportHooks> hooks) {
  for (const MainControlRow& row : kRunButtons)
    if (!m.form.Has(row.Name)) AddMainControl(m.form, row);
  Model* model = &m;
  m.form.button("buCopytoClipbrd").OnClick = [model, hooks](forms::Button&) {
    buCopytoClipbrdClick(*model, *hooks);
  };
  m.form.button("buAscii").OnClick = [model, hooks](forms::Button&) { buAsciiClick(*model, *hooks); };
  m.form.button("buCostClpBrd").OnClick = [model, hooks](forms::Button&) {
    buCostClpBrdClick(*model, *hooks);
  };
}

void WireResultsDisplay(Model& m, std::shared_ptr<const ReportHooks> hooks) {
  WireOutputSettings(m);
  WireRunCommands(m, hooks);
  WireGraphPage(m, std::move(hooks));
}

}  // namespace zv
