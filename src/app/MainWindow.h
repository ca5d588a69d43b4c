// The main window TZorvaMainMenu without its view: the state the shell keeps besides the model's data
// set, engine and controls (current file, captions, recent list, start-up and termination flags).
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Actions.h"
#include "app/ExcelImportState.h"
#include "engine/core/Model.h"

namespace zv {

class DocumentOpener;  // app/Help.h
class ProcessStarter;  // app/Tools.h

// What a file dialog is asked to show.
struct FileDialogRequest {
  std::string Title;
  std::filesystem::path Folder;  // the folder it opens in
  std::string DefaultSuffix;     // added to a typed name without extension ("txt")
  std::string Filter;            // in the dialog's own form ("Cost data (*.txt);;All files (*)"); empty:
                                 // the data sets' filter
};

// The product and its version, as the captions and the About box show them.
constexpr std::string_view kProductName = "Zorvanelle";
constexpr std::string_view kProductVersion = "15.1";
// "Zorvanelle 15.1": the banner in front of the data set's name in the window and ribbon captions (there
// followed by ":") and on the Home page.
std::string ProductBanner();

// How long a hint stays, ms: the platform's pause until "&Show Hints*" first asks for a long one.
constexpr int kDefaultHintHidePause = 2500;

// A program of the tools folder, found at start-up; its button starts it.
struct ExternalTool {
  std::string Name;            // the file name, the caption of its button
  std::filesystem::path Path;  // the program started
  std::filesystem::path Icon;  // a picture beside it (<stem>.png, .ico or .xpm); empty without one
};

// What a fresh program holds once its start-up sequence has run: the start-up data set, the values and
// summaries the input pages derived from it, and the controls. Every load of a whole data set starts from
// it, so a data set's results and saved file never depend on what was loaded before. (The engine state,
// which holds the last run's results, is not kept: a load re-initialises it, as every run does.)
struct StartupState {
  InputDataSet input;
  DerivedValues derived;
  SummaryFigures summaries;
  forms::FormState form;
};

struct TZorvaMainMenu {
  TZorvaMainMenu(Model& model, std::filesystem::path programFile)
      : m(model), ProgramFile(std::move(programFile)) {}
  TZorvaMainMenu(const TZorvaMainMenu&) = delete;
  TZorvaMainMenu& operator=(const TZorvaMainMenu&) = delete;

  Model& m;
  std::filesystem::path ProgramFile;  // the executable; its folder is the program folder

  std::string FileName;       // path of the current data-set file; empty at start-up
  std::string Caption;        // the main window's caption
  std::string RibbonCaption;  // the ribbon's caption
  double LoadSaveTime = 0;    // elapsed seconds of the last load or save

  std::vector<std::string> RecentFiles;  // the ribbon's recent list, newest first
  // The folder of the last results file chosen for "Ascii", where its dialog opens next; empty: none yet.
  std::filesystem::path LastResultsFolder;

  std::unique_ptr<const StartupState> AfterStartup;  // kept at the end of the start-up sequence

  bool Activated = false;           // the start-up sequence has run (it runs once)
  bool UpdatesLocked = false;       // window updates locked during the start-up sequence
  bool TerminateRequested = false;  // a batch mode asked the application to end
  bool WarningCanvasBold = false;   // font style of the status bar's owner-drawn panels
  int TreePanelWidth = 180;         // px; 0 while "&Treeview" hides the tree and the pages fill the window
  bool Closed = false;              // the close handler has run (it runs once)

  ActionList Commands;  // the ribbon's commands by action name

  std::vector<ExternalTool> ExeToolsList;     // the tools of "Add-On Tools", read once at start-up
  int HintHidePause = kDefaultHintHidePause;  // ms a hint stays shown
  bool HintBandsShown = false;                // the highlight bands of "&Show Hints*"

  // The desktop's services: the window installs its own, tests record. Without them a tool or document
  // does not open and the command says so.
  ProcessStarter* Starter = nullptr;
  DocumentOpener* Opener = nullptr;

  ExcelImportState ExcelImport;  // the spreadsheet import's window state and dialogs

  // The dialogs of the commands; the window installs its own, tests answer for the user. Without one a
  // file dialog is cancelled and a question answered "no", as a batch never waits for a user.
  std::function<std::optional<std::filesystem::path>(const FileDialogRequest&)> ChooseFileToOpen;
  std::function<std::optional<std::filesystem::path>(const FileDialogRequest&)> ChooseFileToSave;
  std::function<bool(const std::string& question)> AskYesNo;
  // Closes the main window ("E&xit"); the window's close then runs FormClose. Without a window,
  // FormClose runs at once.
  std::function<void()> CloseMainWindow;
  // The ribbon's help button; without a handler the button is disabled.
  std::function<void()> Ribbon1HelpButtonClick;

  const std::filesystem::path& ProgramFolder() const { return m.folders.Program; }
  // "Zorvanelle Data/Data": data sets, the template of New, the data folder of "-i".
  std::filesystem::path DataSetFolder() const { return m.folders.Data() / "Data"; }
};

// Both captions: the banner, `blanks` blanks and the data set's name; the Home page shows the banner and
// the name too.
void SetCaptions(TZorvaMainMenu& w, int blanks, std::string_view name);

}  // namespace zv
