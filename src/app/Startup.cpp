// The start-up sequence of the main window.
#include "app/Startup.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "app/BatchModes.h"
#include "app/Commands.h"
#include "app/FileCommands.h"
#include "app/Navigation.h"
#include "app/PageRefresh.h"
#include "app/StatusTexts.h"
#include "app/Tools.h"
#include "binding/FormTransfer.h"
#include "binding/MainForm.h"
#include "dataset/StartupDefaults.h"
#include "engine/core/MainWindowTexts.h"
#include "pages/PageTree.h"

namespace zv {

namespace {

// The window-update lock of the start-up sequence, released on every exit.
class UpdateLock {
 public:
  explicit UpdateLock(TZorvaMainMenu& w) : w_(w) { w_.UpdatesLocked = true; }
  ~UpdateLock() { w_.UpdatesLocked = false; }
  UpdateLock(const UpdateLock&) = delete;
  UpdateLock& operator=(const UpdateLock&) = delete;

 private:
  TZorvaMainMenu& w_;
};

// Controls outside the output page that show run options rather than the data set: the hour section.
// (Every control of the output page shows run options: report columns, serial runs, print page, graphs;
// its bound serial values are shown from the loaded data set anyway.)
constexpr std::string_view kRunOptionControls[] = {
    "Buttonhour",         "EditStartHour",      "EditEndHour",      "Button_antal",
    "Button_serie_input", "ComboBoxSerialCalc", "Label_input_unit", "Button_Inform_Serie_Calculation",
};

// The controls whose state a load leaves as it is: those that show the program's own settings (the run
// options), the window's frame (the controls on no page: status bar, warning line, timers) and the
// navigation (page controls, their sheets, the tree), so the user stays on the page he was on. The
// transport page's km view is such a setting too, but only its being open: its controls show the data
// set (the km per unit of fuel, the distances, and the distance's unit caption, which after a load
// follows the one rule of every caption), so a load restores them and opens the view again.
bool KeptByALoad(const forms::Control& control) {
  switch (control.Kind()) {
    case forms::ControlKind::PageControl:
    case forms::ControlKind::TabSheet:
    case forms::ControlKind::TreeView:
      return true;
    default:
      break;
  }
  const auto named = [&](std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), control.Name()) != names.end();
  };
  const bool onOutputPage = control.Page().rfind("Output", 0) == 0;
  return control.Page().empty() || onOutputPage || named(kRunOptionControls);
}

}  // namespace

void KeepStartupState(TZorvaMainMenu& w) {
  const Model& m = w.m;
  w.AfterStartup = std::make_unique<const StartupState>(
      m.input, m.derived, m.summaries,
      m.form.SaveState([](const forms::Control& control) { return !KeptByALoad(control); }));
}

void RestoreStartupState(TZorvaMainMenu& w, EngineAtRestore engine) {
  Model& m = w.m;
  if (!w.AfterStartup) {
    // A batch of one data set keeps no copy: its one load finds the start-up state as start-up left it.
    if (w.Activated && engine == EngineAtRestore::Reset) ResetEngine(m);
    return;
  }
  const StartupState& start = *w.AfterStartup;
  m.form.RestoreState(start.form);
  ShowTransportKmView(m.form, m.run.TransportHelpVisible);
  m.input = start.input;
  m.derived = start.derived;
  m.summaries = start.summaries;
  // The last run's results go: the refreshers of the load that follows find no series of another data set.
  if (engine == EngineAtRestore::Reset) ResetEngine(m);
}

void CA(TZorvaMainMenu& w) {
  // Each step stands on its own: one that fails is reported, and the window still gets the others.
  const auto step = [&w](const auto& run) {
    try {
      run();
    } catch (const std::exception& error) {
      w.m.form.ShowMessage(error.what());
    }
  };
  step([&w] { BuildToolsMenu(w); });
  step([&w] { InstallNavigation(w); });
  step([&w] { LoadRecentFileList(w); });
}

void FormActivate(TZorvaMainMenu& w, CommandLine args) {
  // The platform activates the window again after a modal window or an application switch; the
  // start-up sequence must run only the first time.
  if (w.Activated) return;
  w.Activated = true;
  Model& m = w.m;
  UpdateLock lock(w);
  m.FormLoading = true;
  // The defaults show the Home page; the tree keeps the node the creation's "T&abs" selected (the first,
  // Demand), so it marks where the inputs begin and a click on it shows them.
  auto* tree = dynamic_cast<forms::TreeView*>(m.form.Find(kNavigationTree));
  const int node = tree != nullptr ? tree->Selected : -1;
  SetDefaultInputData(m.input, m.run, m.form);
  if (tree != nullptr) tree->Selected = node;
  // A batch of one data set with reports only loads its data set over the start-up values right after
  // this and shows it; its report runs compute every figure from that data set. Nobody sees the start-up
  // data set on the form or its summaries, so they are neither shown nor computed.
  const bool shown = !IsReportOnlySingleDataSet(args);
  if (shown) ShowInputDataOnForm(m);
  UpdateUnitAndCurrencyCaptions(m);
  SetCaptions(w, 1, m.input.DataSetName);
  m.FormLoading = false;
  UpdateUnitAndCurrencyCaptions(m);
  // A batch runs only the data sets it loads: the start-up data set's unusable distribution files are
  // told by the load or run of a data set that needs them, once, as that data set's error.
  if (shown)
    RefreshDerivedDisplaysAtStartup(
        m, IsHeadlessCommandLine(args) ? MissingDistribution::PassOver : MissingDistribution::Report);
  RestrictionTxt(m.form, "");
  // Every load of a whole data set goes back to the start-up state first; a batch of one data set has a
  // single load, right after this, and needs no copy of it.
  if (!IsHeadlessCommandLine(args) || !IsSingleDataSetMode(args)) KeepStartupState(w);
  ExamineCommandLine(w, args);
}

void FormClose(TZorvaMainMenu& w) {
  // The close box, "E&xit" and the session's end may all arrive: the list is written once.
  if (w.Closed) return;
  w.Closed = true;
  try {
    SaveRecentFileList(w);
  } catch (const std::exception& error) {
    // A program folder without write access must not keep the window from closing.
    w.m.form.ShowMessage(std::string(kRecentListNotSaved) + error.what());
  }
}

Program::Program(std::filesystem::path programFile)
    : model_(MakeModel(ProgramFolders{programFile.parent_path()})), window_(*model_, std::move(programFile)) {
  model_->fmt = NumberFormatOfUserLocale();
  WireInputPages(window_);
  InstallStatusTimers(window_);
  InstallCommands(window_);
}

}  // namespace zv
