// The start-up sequence of the main window.
#include "app/Startup.h"

#include "app/FileCommands.h"
#include "app/Navigation.h"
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

}  // namespace

void CA(TZorvaMainMenu& w) {
  InstallNavigation(w);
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
  ExamineCommandLine(w, args);
}

void FormClose(TZorvaMainMenu& w) {
  SaveRecentFileList(w);
}

}  // namespace zv
