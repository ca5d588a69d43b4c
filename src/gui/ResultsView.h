// The window's side of the results display: the hooks the run and graph commands get (the clipboard's
// text and pictures, the results file's save dialog, the text preview, the busy state), the ribbon's
// results commands and the Output page's controls wired with them.
#pragma once

#include <memory>
#include <string>

#include <QString>

#include "report/RunCommands.h"

namespace zv::gui {

class MainWindowView;

// The hooks over the window: clipboard through QGuiApplication::clipboard(), the save dialog of Save As
// for the results file, the preview window, a chart's picture of its widget's size, and while a command
// works the wait cursor with the run and graph commands disabled. A hook called after the window has
// gone does nothing (a dialog counts as cancelled).
std::shared_ptr<ReportHooks> MakeWindowReportHooks(MainWindowView& window);

// Attaches every results command of the ribbon and the application menu (ReportActions) to the window's
// hooks, and wires the Output page's controls with the same hooks. Each such command is disabled while
// a run or graph command works.
void InstallResultsView(MainWindowView& window);

// The clipboard's text of report text (Windows-1252 bytes, lines ended by CR LF).
QString ClipboardString(const std::string& text);

}  // namespace zv::gui
