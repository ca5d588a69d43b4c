// The import window and its dialogs.
#include "gui/ImportFromExcel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <string_view>

#include "app/ExcelImport.h"
#include "gui/Dialogs.h"
#include "gui/Guard.h"
#include "gui/MainWindowView.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

// Where each control of the panel stands: its grid row and column and the columns it spans. The commands
// stand in the first column, the paths and the name list take the rest of the width; a path is cut at the
// window's edge rather than widening the fixed window.
struct PanelCell {
  std::string_view Control;
  int Row;
  int Column;
  int ColumnSpan;
  bool Path;
};

// clang-format off
constexpr PanelCell kPanelCells[] = {
  {"buSelectexcelFile",     0, 0, 1, false},
  {"laSelectedExcelFile1",  0, 1, 1, false},
  {"laSelectedExcelfile2",  0, 2, 1, true},
  {"laSelectdataSet",       1, 0, 1, false},
  {"cbDateSetsInExcelFile", 1, 1, 2, false},
  {"buSaveDatasetFilePath", 2, 0, 1, false},
  {"laSaveDatasetFilePath", 2, 1, 2, true},
  {"laSaveInFolder",        3, 0, 1, false},
  {"edSaveAs",              3, 1, 2, false},
  {"buImportandSave",       5, 0, 1, false},  // at the foot, below the empty row 4
};
// clang-format on

constexpr int kStretchRow = 4;            // takes the height the rows above and the command below leave
constexpr int kCommandColumnWidth = 200;  // px
constexpr int kRowSpacing = 14;           // px

}  // namespace

ImportFromExcelDialog::ImportFromExcelDialog(MainWindowView& window) : QDialog(&window), window_(window) {
  setObjectName(QStringLiteral("HostFrm"));
  setWindowTitle(FromModelText(kImportWindowCaption));
  setFixedSize(kImportWindowWidth, kImportWindowHeight);
  if (const QScreen* screen = window.screen()) move(screen->availableGeometry().center() - rect().center());

  forms::Form& form = window.w().m.form;
  auto* outer = new QVBoxLayout(this);
  QWidget* panel = window.Bindings().Create(form.Get<forms::Container>(kImportPanel), this);
  outer->addWidget(panel);
  auto* grid = new QGridLayout(panel);
  grid->setVerticalSpacing(kRowSpacing);
  grid->setColumnMinimumWidth(0, kCommandColumnWidth);
  grid->setColumnStretch(2, 1);
  for (const PanelCell& cell : kPanelCells) {
    QWidget* widget = window.Bindings().Create(*form.Find(cell.Control), panel);
    if (cell.Path) widget->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    grid->addWidget(widget, cell.Row, cell.Column, 1, cell.ColumnSpan);
  }
  grid->setRowStretch(kStretchRow, 1);

  // The name list takes a typed name too; only the list's own names are added to it.
  auto& names = form.comboBox("cbDateSetsInExcelFile");
  auto* box = qobject_cast<QComboBox*>(window.Bindings().WidgetOf(names));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setEditText(FromModelText(names.Text));
  connect(box->lineEdit(), &QLineEdit::textEdited, this, [this, &names](const QString& text) {
    const std::string typed = ToModelText(text);
    window_.RunUserEvent([&names, &typed] { names.UserType(typed); });
  });

  ExcelImportDialogs& dialogs = window.w().ExcelImport.Dialogs;
  dialogs.ChooseWorkbook = [this](const std::filesystem::path& folder, const std::filesystem::path& file) {
    return ChooseExistingFile(this, QStringLiteral("Select excel file"), folder, file,
                              QString::fromUtf8(kWorkbookFilter));
  };
  dialogs.ChooseFolder = [this](const std::filesystem::path& folder) {
    return ChooseFolder(this, QStringLiteral("Save dataset file path"), folder);
  };
  dialogs.AskYesNo = [this](const std::string& question) { return AskYesNo(this, question); };
  dialogs.CloseWindow = [this] { accept(); };
}

ImportFromExcelDialog::~ImportFromExcelDialog() {
  ExcelImportDialogs& dialogs = window_.w().ExcelImport.Dialogs;
  dialogs.ChooseWorkbook = nullptr;
  dialogs.ChooseFolder = nullptr;
  dialogs.AskYesNo = nullptr;
  dialogs.CloseWindow = nullptr;
}

void InstallImportFromExcel(MainWindowView& window) {
  window.w().ExcelImport.Dialogs.ShowWindow = [&window] {
    ImportFromExcelDialog dialog(window);
    ExecModal(dialog);
  };
}

void RemoveImportFromExcel(MainWindowView& window) {
  window.w().ExcelImport.Dialogs = {};
}

}  // namespace zv::gui
