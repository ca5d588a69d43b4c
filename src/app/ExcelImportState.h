// What the main window keeps for the spreadsheet import between its uses: the dialogs' folders and file
// names, the listing flag, the file the last import wrote, and the window's dialogs as hooks.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace zv {

// The import window's dialogs. The window installs its own; tests answer for the user. Without one a
// dialog counts as cancelled and a question as answered "no".
struct ExcelImportDialogs {
  // OpenDialog4: a workbook to list, the dialog opened in `folder` with `file` chosen (empty for none).
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path& folder,
                                                     const std::filesystem::path& file)>
      ChooseWorkbook;
  // OpenDialog5: the folder of the data sets to write, the dialog opened in `folder`.
  std::function<std::optional<std::filesystem::path>(const std::filesystem::path& folder)> ChooseFolder;
  // The question before an existing data set is replaced.
  std::function<bool(const std::string& question)> AskYesNo;
  // Shows the import window modally and returns when it is closed (HostFrm). Without one the window
  // closes at once.
  std::function<void()> ShowWindow;
  // Closes the import window (after an import).
  std::function<void()> CloseWindow;
};

struct ExcelImportState {
  bool IsExamExcelFileFlag = false;      // while true, choosing a name in the list does nothing
  std::filesystem::path WorkbookFolder;  // OpenDialog4's initial folder
  std::filesystem::path WorkbookFile;    // OpenDialog4's file name: the workbook the next listing reads
  std::filesystem::path ListedWorkbook;  // the workbook listed last (laSelectedExcelfile2 shows it)
  std::filesystem::path OutputFolder;    // OpenDialog5's and SaveDialog2's initial folder
  // The data-set file this opening of the window wrote; the window's close loads it and nothing else.
  std::optional<std::filesystem::path> Written;
  ExcelImportDialogs Dialogs;
};

}  // namespace zv
