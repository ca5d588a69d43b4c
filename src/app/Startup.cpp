// The start-up sequence of the main window.
#include "app/Startup.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "app/FileCommands.h"
#include "app/PageRefresh.h"
#include "binding/FormTransfer.h"
#include "dataset/StartupDefaults.h"
#include "engine/MainWindowTexts.h"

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

// The output page's controls that show run options rather than the data set: the hour section and the
// serial runs.
constexpr std::string_view kRunOptionControls[] = {
    "Buttonhour",         "EditStartHour",      "EditEndHour",      "Button_antal",
    "Button_serie_input", "ComboBoxSerialCalc", "Label_input_unit", "Button_Inform_Serie_Calculation",
};

// The controls whose state a load leaves as it is: those that show the program's own settings (the run
// options, the transport page's km view) and the window's frame, the controls on no page (status bar,
// warning line, timers, page control).
bool KeptByALoad(const forms::Control& control) {
  const auto named = [&](std::span<const std::string_view> names) {
    return std::find(names.begin(), names.end(), control.Name()) != names.end();
  };
  return control.Page().empty() || named(kRunOptionControls) || named(TransportKmControlNames());
}

}  // namespace

void KeepStartupState(TZorvaMainMenu& w) {
  const Model& m = w.m;
  w.AfterStartup = std::make_unique<const StartupState>(
      m.input, m.derived, m.summaries,
      m.form.SaveState([](const forms::Control& control) { return !KeptByALoad(control); }));
}

void RestoreStartupState(TZorvaMainMenu& w) {
  if (!w.AfterStartup) return;
  Model& m = w.m;
  const StartupState& start = *w.AfterStartup;
  m.form.RestoreState(start.form);
  m.input = start.input;
  m.derived = start.derived;
  m.summaries = start.summaries;
  // The last run's results go: the refreshers of the load that follows find no series of another data set.
  ResetInPlace(m.engine);
}

void CA(TZorvaMainMenu& w) {
  LoadRecentFileList(w);
}

void FormActivate(TZorvaMainMenu& w, CommandLine args) {
  // The platform activates the window again after a modal window or an application switch; the
  // start-up sequence must run only the first time.
  if (w.Activated) return;
  w.Activated = true;
  Model& m = w.m;
  UpdateLock lock(w);
  m.FormLoading = true;
  SetDefaultInputData(m.input, m.run, m.form);
  ShowInputDataOnForm(m);
  UpdateUnitAndCurrencyCaptions(m);
  SetCaptions(w, 1, m.input.DataSetName);
  m.FormLoading = false;
  UpdateUnitAndCurrencyCaptions(m);
  RefreshDerivedDisplaysAtStartup(m);
  RestrictionTxt(m.form, "");
  KeepStartupState(w);
  ExamineCommandLine(w, args);
}

void FormClose(TZorvaMainMenu& w) {
  SaveRecentFileList(w);
}

}  // namespace zv
