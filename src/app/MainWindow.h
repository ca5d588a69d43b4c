// The main window TZorvaMainMenu without its view: the state the shell keeps besides the model's data
// set, engine and controls (current file, captions, recent list, start-up and termination flags).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Model.h"

namespace zv {

// The product banner in front of the data set's name in the window and ribbon captions.
constexpr std::string_view kCaptionBanner = "Zorvanelle 15.1:";

// The navigation's actions keep their state in their Tag (0 or 1) and show it as their check mark; the
// tree's panel is as wide as the "&Treeview" action says.
struct NavigationActions {
  int ShowMenuTabsTag = 0;  // "T&abs": 0 while the tabs are shown (the creation handler hides them)
  bool ShowMenuTabsChecked = false;
  int ShowTreeviewTag = 0;  // "&Treeview": 0 while the tree is shown
  bool ShowTreeviewChecked = true;
  int TreePanelWidth = 180;  // px; 0 hides the tree and the pages fill the window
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

  bool Activated = false;           // the start-up sequence has run (it runs once)
  bool UpdatesLocked = false;       // window updates locked during the start-up sequence
  bool TerminateRequested = false;  // a batch mode asked the application to end
  bool WarningCanvasBold = false;   // font style of the status bar's owner-drawn panels
  NavigationActions Navigation;     // "T&abs", "&Treeview" and the tree panel

  const std::filesystem::path& ProgramFolder() const { return m.folders.Program; }
  // "Zorvanelle Data/Data": data sets, the template of New, the data folder of "-i".
  std::filesystem::path DataSetFolder() const { return m.folders.Data() / "Data"; }
};

// Both captions: the banner, `blanks` blanks and the data set's name; the Home page shows the banner and
// the name too.
void SetCaptions(TZorvaMainMenu& w, int blanks, std::string_view name);

}  // namespace zv
