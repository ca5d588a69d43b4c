// The results display's commands as the main window's actions run them: each takes the window and the
// hooks the window lends, and the table names the action each one serves.
#pragma once

#include <span>
#include <string_view>

#include "app/MainWindow.h"
#include "report/RunCommands.h"

namespace zv {

void actRunCalcExecute(TZorvaMainMenu& w, const ReportHooks& hooks);    // "&Run (Screen)"
void actRunPrintExecute(TZorvaMainMenu& w, const ReportHooks& hooks);   // "R&un (Print)"
void actOutputExecute(TZorvaMainMenu& w, const ReportHooks& hooks);     // "Run (&Serial)"
void buCopytoClipbrdClick(TZorvaMainMenu& w, const ReportHooks& hooks); // "Ru&n (Clipboard)"
void actEditInputExecute(TZorvaMainMenu& w, const ReportHooks& hooks);  // "View Input"

struct ReportAction {
  std::string_view Action;  // the action's name in the command table
  void (*Execute)(TZorvaMainMenu& w, const ReportHooks& hooks);
};

// Every action of the ribbon and the application menu that a results command serves.
std::span<const ReportAction> ReportActions();

}  // namespace zv
