// The window "Import from Excel" on screen: a fixed modal dialog that shows the panel of the hidden page
// tsImportFromExcel with widgets bound to its controls, and the workbook, folder and replace dialogs.
#pragma once

#include <QDialog>

namespace zv::gui {

class MainWindowView;

// The filter of the workbook dialog.
constexpr const char* kWorkbookFilter = "Excel (*.xlsx);;Old Excel format (*.xls);;All Files (*)";

class ImportFromExcelDialog : public QDialog {
 public:
  // Builds the panel's widgets and installs the import's dialogs with this window as their parent.
  explicit ImportFromExcelDialog(MainWindowView& window);
  ~ImportFromExcelDialog() override;
  ImportFromExcelDialog(const ImportFromExcelDialog&) = delete;
  ImportFromExcelDialog& operator=(const ImportFromExcelDialog&) = delete;

 private:
  MainWindowView& window_;
};

// Lets "Import from excel" show the window modally (the shell opens and closes it); the hook goes with
// the main window.
void InstallImportFromExcel(MainWindowView& window);
void RemoveImportFromExcel(MainWindowView& window);

}  // namespace zv::gui
