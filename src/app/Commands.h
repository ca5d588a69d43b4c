// The commands of the main window that the shell runs itself, attached to their actions: New, Open,
// Save, Save As, Exit, Home, "S&how Hourly Values", the hints, "Currency", the manuals and the web pages.
// The commands of the input pages, the results, the
// tools and help attach their own handlers to the same list (w.Commands.SetHandler).
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "app/FilesTheProgramReads.h"
#include "app/MainWindow.h"

namespace zv {

// The question before a file is replaced.
std::string OverwriteQuestion(const std::filesystem::path& file);

// Attaches the shell's handlers to their actions.
void InstallCommands(TZorvaMainMenu& w);

// Runs a command by its action name, as a click on the ribbon, the application menu or the quick-access
// toolbar does. A command that is not wired yet does nothing and gives false.
bool ExecuteAction(TZorvaMainMenu& w, std::string_view action);

// "&Open": the open dialog in the data-set folder; a chosen file is loaded and added to the recent list.
void FileOpen1Execute(TZorvaMainMenu& w);

// The save dialog of an output of the window, with the title, folder and filter `request` gives: a typed
// name without extension gets ".txt"; a file a run reads is refused for the output (CheckWindowOutput,
// an error with the batch's message) before the user is asked anything more; an existing file is replaced
// only when the user agrees. Nothing when the user cancelled or declined.
std::optional<std::filesystem::path> ChooseSavePath(TZorvaMainMenu& w, const FileDialogRequest& request,
                                                    WindowOutput output);
// Save As's dialog in `folder`: a data set, or cost data in cost-data save mode.
std::optional<std::filesystem::path> ChooseSaveAsPath(TZorvaMainMenu& w, const std::filesystem::path& folder);

// The results file's dialog of "Ascii" ("Save Results File", the filter of results files): it opens in
// the folder of the last results file chosen, at first in the current folder, where the batch
// writes a results file named without a folder.
std::optional<std::filesystem::path> ChooseResultsFilePath(TZorvaMainMenu& w);

// "S&ave As": the save dialog (the cost-data folder while cost data are saved, else the data-set folder)
// and the save to the chosen file.
void SaveInputFileAs(TZorvaMainMenu& w);

// "E&xit": closes the main window.
void FileExit1Execute(TZorvaMainMenu& w);

}  // namespace zv
