// The results display's commands by action name.
#include "app/RunCommandsMenu.h"

#include "report/OutputSettings.h"

namespace zv {

// Each of these five passes the window's model to the overload of the same name that takes a
// Model, with the hooks unchanged; the static_casts in the table pick these window overloads out
// of each pair of same-named functions.
void actRunCalcExecute(TZorvaMainMenu& w, const ReportHooks& hooks) {
  actRunCalcExecute(w.m, hooks);
}

void actRunPrintExecute(TZorvaMainMenu& w, const ReportHooks& hooks) {
  actRunPrintExecute(w.m, hooks);
}

void actOutputExecute(TZorvaMainMenu& w, const ReportHooks& hooks) {
  actOutputExecute(w.m, hooks);
}

void buCopytoClipbrdClick(TZorvaMainMenu& w, const ReportHooks& hooks) {
  buCopytoClipbrdClick(w.m, hooks);
}

void actEditInputExecute(TZorvaMainMenu& w, const ReportHooks& hooks) {
  actEditInputExecute(w.m, hooks);
}

namespace {

using Execute = void (*)(TZorvaMainMenu&, const ReportHooks&);

// clang-format off
const ReportAction kReportActions[] = {
  {"actRunCalc",          static_cast<Execute>(actRunCalcExecute)},
  {"actFilePreviewPrint", static_cast<Execute>(actRunCalcExecute)},
  {"actRunPrint",         static_cast<Execute>(actRunPrintExecute)},
  {"acFilePrint",         static_cast<Execute>(actRunPrintExecute)},
  {"actOutput",           static_cast<Execute>(actOutputExecute)},
  {"actClipboard",        static_cast<Execute>(buCopytoClipbrdClick)},
  {"actEditInput",        static_cast<Execute>(actEditInputExecute)},
};
// clang-format on

}  // namespace

// The span views a static array, so it stays valid for the program's whole run; seven entries
// serve five functions, since actFilePreviewPrint runs the same function as actRunCalc and
// acFilePrint the same as actRunPrint.
std::span<const ReportAction> ReportActions() {
  return kReportActions;
}

}  // namespace zv
