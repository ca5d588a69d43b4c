// The shell's own commands and their actions.
#include "app/Commands.h"

#include "app/BatchModes.h"
#include "app/ExcelImport.h"
#include "app/FileCommands.h"
#include "app/Help.h"
#include "app/Hints.h"
#include "app/Navigation.h"
#include "app/Startup.h"
#include "dataset/MessageText.h"
#include "dataset/StartupDefaults.h"
#include "report/OutputSettings.h"

namespace zv {

namespace {

// The suffix the dialogs offer for data sets and results files; ChooseSavePath adds it to a typed
// name that has none.
constexpr std::string_view kDataSetSuffix = "txt";
// The results files of Ascii, in the dialog's own form: reports with ";" between columns, named ".txt".
constexpr std::string_view kResultsFilter = "Results files (*.txt);;All files (*)";

}  // namespace

// Asked by ChooseSavePath and by the spreadsheet import before an existing file is replaced; only
// a yes lets the write go on.
std::string OverwriteQuestion(const std::filesystem::path& file) {
  return QuotedName(file.string()) + " already exists.\nDo you want to replace it?";
}

// Each handler keeps a reference to w, so w must outlive its command list; actions left out here
// stay unwired until the hint, help and import installers or other pages attach their own.
void InstallCommands(TZorvaMainMenu& w) {
  ActionList& commands = w.Commands;
  commands.SetHandler("actHome", [&w] { actHomeExecute(w); });
  commands.SetHandler("actNotes", [&w] { actNotesExecute(w); });
  commands.SetHandler("actShowTreeview", [&w] { actShowTreeviewExecute(w); });
  commands.SetHandler("actShowMenuTabs", [&w] { actShowMenuTabsExecute(w); });
  commands.SetHandler("actFiileNew", [&w] { actFileNewExecute(w); });
  commands.SetHandler("FileOpen1", [&w] { FileOpen1Execute(w); });
  commands.SetHandler("SaveFile", [&w] { SaveFileExecute(w); });
  commands.SetHandler("actFileSaveAs", [&w] { SaveInputFileAs(w); });
  // "S&how Hourly Values" turns over the output page's hour switch and shows it as its check mark.
  commands.SetHandler("Action1", [&w] { Action1Execute(w.m); });
  // The check mark is read from w.m each time it is asked for, so it follows the hour switch
  // however that was turned.
  commands.Get("Action1").CheckedState = [&w] { return Action1Checked(w.m); };
  commands.SetHandler("FileExit1", [&w] { FileExit1Execute(w); });
  InstallHintCommands(w);
  InstallHelpCommands(w);
  InstallExcelImport(w);
}

bool ExecuteAction(TZorvaMainMenu& w, std::string_view action) {
  return w.Commands.Execute(action);
}

void FileOpen1Execute(TZorvaMainMenu& w) {
  // Without an open dialog attached, Open does nothing; a cancelled dialog gives no path and
  // nothing is loaded.
  if (!w.ChooseFileToOpen) return;
  const auto chosen =
      w.ChooseFileToOpen(FileDialogRequest{"Open", w.DataSetFolder(), std::string(kDataSetSuffix), {}});
  if (chosen) FileOpen1Accept(w, *chosen);
}

std::optional<std::filesystem::path> ChooseSaveAsPath(TZorvaMainMenu& w,
                                                      const std::filesystem::path& folder) {
  return ChooseSavePath(w, FileDialogRequest{"Save As", folder, std::string(kDataSetSuffix), {}},
                        w.m.input.CostDataSaveMode ? WindowOutput::CostData : WindowOutput::DataSet);
}

std::optional<std::filesystem::path> ChooseResultsFilePath(TZorvaMainMenu& w) {
  std::error_code ec;
  const std::filesystem::path folder =
      w.LastResultsFolder.empty() ? std::filesystem::current_path(ec) : w.LastResultsFolder;
  auto chosen = ChooseSavePath(w,
                               FileDialogRequest{"Save Results File", folder, std::string(kDataSetSuffix),
                                                 std::string(kResultsFilter)},
                               WindowOutput::ResultsFile);
  // Only a chosen file moves the remembered folder, so after a cancel the dialog opens where it
  // did last time.
  if (chosen) w.LastResultsFolder = chosen->parent_path();
  return chosen;
}

std::optional<std::filesystem::path> ChooseSavePath(TZorvaMainMenu& w, const FileDialogRequest& request,
                                                    WindowOutput output) {
  if (!w.ChooseFileToSave) return std::nullopt;
  auto chosen = w.ChooseFileToSave(request);
  // An empty path is taken as a cancel.
  if (!chosen || chosen->empty()) return std::nullopt;
  // For example "report" becomes "report.txt", while "report.csv" keeps its own suffix.
  if (!chosen->has_extension() && !request.DefaultSuffix.empty()) *chosen += "." + request.DefaultSuffix;
  // Before the question whether to replace it: a file the run reads is not to be replaced at all.
  CheckWindowOutput(w, output, *chosen);
  std::error_code ec;
  // Without an AskYesNo callback an existing file is never replaced, because the missing answer
  // counts as no; an error from exists counts as no file.
  if (std::filesystem::exists(*chosen, ec) && !(w.AskYesNo && w.AskYesNo(OverwriteQuestion(*chosen))))
    return std::nullopt;
  return chosen;
}

void SaveInputFileAs(TZorvaMainMenu& w) {
  const std::filesystem::path folder = w.m.input.CostDataSaveMode ? w.m.folders.Cost() : w.DataSetFolder();
  const auto chosen = ChooseSaveAsPath(w, folder);
  // A cancelled dialog is still handed on, as an empty optional, rather than ending the command
  // here.
  actFileSaveAsExecute(w, chosen ? std::optional<std::string>(chosen->string()) : std::nullopt);
}

void FileExit1Execute(TZorvaMainMenu& w) {
  // Without a window to close, FormClose runs the closing steps directly.
  if (w.CloseMainWindow)
    w.CloseMainWindow();
  else
    FormClose(w);
}

}  // namespace zv
