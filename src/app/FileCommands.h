// The data-set file commands of the main window: load, New from the template, Open, a recent file, Save
// and Save As, and the recent-file list kept in the ini file next to the program. The file dialogs belong
// to the window; here the chosen path is an argument.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "app/MainWindow.h"
#include "pages/Refreshers.h"

namespace zv {

// The template of New, under the data-set folder ("initalize.txt" is the name it has always had).
constexpr std::string_view kNewDataSetTemplate = "initalize.txt";
// The start-up data set, under the data-set folder: the data set the window shows at start-up, as a file.
constexpr std::string_view kStartupDataSetFile = "Startdata.txt";
// The file name a new data set gets; nothing is written until the user saves.
constexpr std::string_view kNewDataSetName = "zorvanelle_new.txt";

constexpr std::string_view kRecentSection = "DocHistory";
constexpr std::string_view kRecentCountKey = "FileCount";
constexpr std::string_view kRecentEntryKey = "File";  // followed by the index 0 .. FileCount-1
// The recent list keeps the newest entries; an entry longer than a path can be names no file.
constexpr std::size_t kMaxRecentFiles = 20;
constexpr std::size_t kMaxRecentEntryBytes = 4095;  // PATH_MAX less its terminating zero

// How a load treats what the program holds before it.
struct LoadOptions {
  // A modification file changes only the keys it holds: it loads over the current data set, read as a
  // planner writes it (LoadModificationFile). Any other file is a whole data set and loads over the state
  // a fresh program has after start-up (RestoreStartupState), so that nothing of the data set shown before
  // can enter its results or its saved file.
  bool OverCurrentDataSet = false;
  // false leaves the input pages' summaries unrefreshed and the engine state to that run: only for a batch
  // whose next step is a report run, which reads the form, starts from a fresh engine state and computes
  // every figure it prints from the data set itself.
  bool Refresh = true;
  // What the refresh does with a distribution file it cannot use (missing, short, a value that is no
  // number): the window reports it in a message and the load goes on; a batch, which has no user to read
  // it, fails.
  MissingDistribution Missing = MissingDistribution::Report;
  // A modification file of the command line names the keys to change: each line it holds where a key
  // should stand that the read passed over (a misspelt key) is told in a warning of its own, and the load
  // goes on, since a data set of a newer version may hold keys this one does not know. A whole data set's
  // key lines that this version does not read are said in the window's warning line after any load, and
  // in messages too where this is set (a batch, whose messages go to stderr).
  bool WarnSkippedLines = false;
};

// Loads a data-set file onto the form: the data set, the form, the refreshers, DataSetName, the status
// text "Loading Time  =  ..." and the captions. A path whose extension is not exactly ".txt" loads
// nothing and returns false. A file that cannot be read (or holds a value that is no number) raises the
// error with the data set, the form and FileName as they were; FileName changes only when the file was
// loaded. Once the file is taken the load completes: an error of the pages' refresh that follows is
// raised only after FileName, DataSetName, the status text and the captions name the loaded data set.
bool LoadInputFile(TZorvaMainMenu& w, const std::filesystem::path& path, const LoadOptions& options = {});

// The batch save and Save: reads the form into the data set and writes it over FileName. Without a
// current file name nothing is written and an error says so.
void SaveFileExecute(TZorvaMainMenu& w);

// Save As with the path the dialog returned, or nothing when the user cancelled (which changes nothing).
// A path without ".txt" is refused with an error. In cost-data save mode only the cost keys are written,
// and FileName, DataSetName and the recent list keep naming the data set.
void actFileSaveAsExecute(TZorvaMainMenu& w, const std::optional<std::string>& chosenPath);

// New: loads the template from the program's data-set folder and names the result zorvanelle_new.txt in
// that folder, without writing anything.
void actFileNewExecute(TZorvaMainMenu& w);

// Open with the file the dialog returned: loads it and adds it to the recent list (relative to the
// program folder when it lies below it, else its full path).
void FileOpen1Accept(TZorvaMainMenu& w, const std::filesystem::path& chosenPath);

// A click on a recent entry: loads it; a relative entry is taken against the program folder.
void Ribbon1RecentItemClick(TZorvaMainMenu& w, const std::string& entry, int index);

// The recent-list entry of a file: its path relative to the program folder, or the full path when the
// relative form would climb out of it.
std::string RecentEntryOf(const TZorvaMainMenu& w, const std::filesystem::path& file);

// Puts an entry at the top of the recent list, removing any other entry with exactly the same text; the
// list keeps its kMaxRecentFiles newest entries. An entry with a line break or longer than a path can be
// is not added.
void AddRecentFile(TZorvaMainMenu& w, const std::string& entry);

// The recent list from the ini file (section "DocHistory"), entry 0 at the top, at most kMaxRecentFiles
// entries; read at window creation in one pass over the file.
void LoadRecentFileList(TZorvaMainMenu& w);

// Writes the recent list into the ini file, replacing the section; run when the window closes.
void SaveRecentFileList(TZorvaMainMenu& w);

}  // namespace zv
