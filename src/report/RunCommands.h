// The window's run commands: the simulation of the data set on the form with its results on the screen,
// the printer, the clipboard or in a results file, the cost overview to the clipboard, the data-set text
// on the screen. The window lends its clipboard, dialogs, text viewer and printer through ReportHooks, so
// every command also runs headless. A command that runs the engine leaves the graphs stale and cleared
// before its run: the graphs page draws only from its own run.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Model.h"
#include "forms/Chart.h"
#include "pages/PageSteps.h"
#include "report/PrintedReportDocument.h"
#include "results/RunRules.h"

namespace zv {

// The text preview window's content: its caption and the lines it shows.
struct TextPreview {
  std::string Caption;  // "Results" or "InputData"
  std::vector<std::string> Lines;
};

// What the window lends the run and graph commands. Every member may stay empty: a dialog then counts as
// cancelled and nothing is shown, copied or printed.
struct ReportHooks {
  // The clipboard's text: the lines, each ended by CR LF (the last one too), bytes as the report holds them.
  std::function<void(const std::string& text)> SetClipboardText;
  // A chart as drawn, to the clipboard as a picture.
  std::function<void(const forms::Chart& chart)> CopyChartPicture;
  // The results file's save dialog (the one Save As uses, opening where the user last saved: the folder
  // given is empty): the chosen path, or nothing when cancelled.
  FileChooser ChooseResultsFile;
  // The text preview window, shown modally; returns when the user has closed it. What the user edits
  // there is discarded.
  std::function<void(const TextPreview& preview)> ShowTextPreview;
  // The print dialog on the system's default printer: true when the user confirms, false when cancelled.
  std::function<bool()> ChoosePrinter;
  // Draws the report of the run just made on the printer chosen (the printed report's PrintOut).
  std::function<void(const ReportDocument& document)> PrintOut;
  // Told true when a run or graph command starts its work and false when it ends, also by an error: the
  // window shows the wait cursor and disables the run and graph commands meanwhile.
  std::function<void(bool busy)> BusyChanged;
};

// Marks the model busy for the life of a command and tells the window; released on every exit. A command
// finding the model already busy (a click reaching the window while a message box of a run waits) does
// nothing: Engaged() is false and the command returns at once.
class BusyGuard {
 public:
  BusyGuard(Model& m, const ReportHooks& hooks);
  ~BusyGuard();
  BusyGuard(const BusyGuard&) = delete;
  BusyGuard& operator=(const BusyGuard&) = delete;
  bool Engaged() const { return engaged_; }

 private:
  Model& m_;
  const ReportHooks& hooks_;
  bool engaged_ = false;
};

// Runs `work` with the model marked busy; nothing at all while another command works.
template <class Work>
void RunBusy(Model& m, const ReportHooks& hooks, Work&& work) {
  const BusyGuard busy(m, hooks);
  if (busy.Engaged()) work();
}

// The first step of Run (Screen), Run (Print), Run (Serial) and Run (Clipboard), before anything else the
// command does (the cost pages' refresh, the print dialog, the Output page): the form into the data set
// and the rules of every run (ReadFormForRun), in their one order. A text that is no number ends the
// command with the conversion error; a value no run takes refuses the command before any field or value
// is cut; then a CHP3 capacity above PP1 is cut to it with its message, in the data set and the field.
// The run the command starts applies the rules again where it starts, and finds nothing more to cut.
void CheckRunRules(Model& m);

// The preview's kinds: the results report (a run), or the data set as its file text.
enum class PreviewKind { Results, InputData };

// Builds the preview of `kind` with the separator a blank ("Results": FindLines, which reads the form and
// runs; "InputData": the lines of the data-set text box Input) and shows it. An error ends the call
// before anything is shown.
void ShowTextReport(Model& m, PreviewKind kind, const ReportHooks& hooks);

// "&Run (Screen)": check, cost pages, separator blank, the results in the preview.
void actRunCalcExecute(Model& m, const ReportHooks& hooks);
// "R&un (Print)": check (a data set the rules refuse is refused before the dialog opens), cost pages, form
// read, print dialog (Cancel ends the command before the run), summaries, run with the investment costs,
// the printed report's document handed to the printer hook.
void actRunPrintExecute(Model& m, const ReportHooks& hooks);
// "Run (&Serial)": check, then the Output page's Overview is shown. Nothing runs.
void actOutputExecute(Model& m, const ReportHooks& hooks);
// "Ru&n (Clipboard)" and the button "Clipbrd": check, separator TAB, the results to the clipboard.
void buCopytoClipbrdClick(Model& m, const ReportHooks& hooks);
// "Export Costs to Clipboard": separator TAB, the cost overview to the clipboard. No check.
void buCostClpBrdClick(Model& m, const ReportHooks& hooks);
// "Ascii": separator ";", the results, then the save dialog; the chosen file gets the lines with CR LF,
// written whole or not at all. Cancel writes nothing.
void buAsciiClick(Model& m, const ReportHooks& hooks);
// "View Input": form read, the data set written into the text box Input, its lines in the preview.
void actEditInputExecute(Model& m, const ReportHooks& hooks);

// The clipboard text of report lines: each line followed by CR LF.
std::string ClipboardText(const std::vector<std::string>& lines);

// Adds the run buttons of the Output page and sets the click handlers of the Output page's buttons
// "Clipbrd" and "Ascii" and of "Export Costs to Clipboard" on Cost / General.
void WireRunCommands(Model& m, std::shared_ptr<const ReportHooks> hooks);

// The whole results display as the window's creation wires it: the Output page's settings, its run
// buttons and the graphs page, all with the same hooks. Wiring again replaces the hooks.
void WireResultsDisplay(Model& m, std::shared_ptr<const ReportHooks> hooks);

}  // namespace zv
