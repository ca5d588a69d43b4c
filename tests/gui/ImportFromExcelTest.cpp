// The window "Import from Excel" offscreen: opened from the quick-access toolbar, a workbook chosen in the
// file dialog, a data set picked and imported through the panel's widgets, and closed.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GuiTestSupport.h"
#include "app/ExcelImport.h"
#include "gui/ImportFromExcel.h"
#include "gui/Ribbon.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::ProcessEventsUntil;
using test::ShownModal;
using test::StartedWindow;

// Runs `steps` on the import window while "Import from excel" shows it.
void WithImportWindow(StartedWindow& started, const std::function<void(gui::ImportFromExcelDialog&)>& steps) {
  gui::Ribbon& ribbon = started.window().ribbon();
  ribbon.SetQuickAccessActions({"actImportFromExcel"});
  QAction* command = nullptr;
  for (QAction* action : ribbon.QuickAccess()->actions())
    if (action->text() == QStringLiteral("Import from excel")) command = action;
  ASSERT_NE(command, nullptr);
  bool ran = false;
  QTimer::singleShot(0, [&] {
    gui::ImportFromExcelDialog* dialog = ShownModal<gui::ImportFromExcelDialog>();
    ASSERT_NE(dialog, nullptr);
    steps(*dialog);
    ran = true;
    if (dialog->isVisible()) dialog->reject();  // the window's close box
  });
  command->trigger();
  EXPECT_TRUE(ran);
}

// Chooses `book` with "Select excel file" and the file dialog, as a person does.
void ChooseWorkbook(gui::ImportFromExcelDialog& dialog, const fs::path& book) {
  QTimer::singleShot(0, [&book] {
    QFileDialog* files = ShownModal<QFileDialog>();
    ASSERT_NE(files, nullptr);
    files->selectFile(QString::fromStdString(book.string()));
    static_cast<QDialog*>(files)->accept();
  });
  dialog.findChild<QPushButton*>(QStringLiteral("buSelectexcelFile"))->click();
}

TEST(ImportFromExcelWindow, ListsPicksImportsAndLoadsThroughThePanel) {
  StartedWindow started;
  const fs::path book = started.folder().Path() / "plans.xlsx";
  fs::copy_file(fs::path(ZV_SOURCE_DIR) / "tests" / "app" / "xlsx" / "shared_strings.xlsx", book);
  test::MessageBoxAnswers unexpected;

  WithImportWindow(started, [&](gui::ImportFromExcelDialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import from Excel"));
    EXPECT_EQ(dialog.size(), QSize(800, 350));
    auto* names = dialog.findChild<QComboBox*>(QStringLiteral("cbDateSetsInExcelFile"));
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->currentText(), QStringLiteral("(Select dataset)"));

    // The workbook dialog offers the workbook filters; the choice lists its data sets.
    QStringList filters;
    QTimer::singleShot(0, [&] {
      QFileDialog* files = ShownModal<QFileDialog>();
      ASSERT_NE(files, nullptr);
      filters = files->nameFilters();
      files->selectFile(QString::fromStdString(book.string()));
      static_cast<QDialog*>(files)->accept();  // as its Open button does
    });
    dialog.findChild<QPushButton*>(QStringLiteral("buSelectexcelFile"))->click();
    EXPECT_EQ(filters,
              (QStringList{QStringLiteral("Excel (*.xlsx)"), QStringLiteral("Old Excel format (*.xls)"),
                           QStringLiteral("All Files (*)")}));
    ASSERT_EQ(names->count(), 5);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("laSelectedExcelfile2"))->text().toStdString(),
              book.string());

    names->setCurrentIndex(1);
    emit names->activated(1);
    const fs::path beta = started.w().DataSetFolder() / "Beta.txt";
    EXPECT_EQ(dialog.findChild<QLineEdit*>(QStringLiteral("edSaveAs"))->text().toStdString(), beta.string());
    test::SaveScreenshot(dialog, "ImportFromExcel");
    dialog.findChild<QPushButton*>(QStringLiteral("buImportandSave"))->click();
    EXPECT_FALSE(dialog.isVisible());
  });
  // The close loads what the import wrote. This column holds no key of a data set, so the load refuses it
  // in a message box and the data set shown stays (a column that holds a data set loads: the import's
  // tests of the shell).
  const fs::path beta = started.w().DataSetFolder() / "Beta.txt";
  EXPECT_EQ(unexpected.Texts,
            std::vector<std::string>{"File holds no data set (none of its lines is a key of one): " +
                                     beta.string()});
  EXPECT_EQ(started.m().input.DataSetName, "Startdata");
  EXPECT_EQ(started.w().ExcelImport.Dialogs.ChooseWorkbook, nullptr);  // the window's dialogs went with it
}

TEST(ImportFromExcelWindow, ClosedWithoutImportLoadsNothingAndShowsTheMessagesOverIt) {
  StartedWindow started;
  const std::string before = started.m().input.DataSetName;
  test::MessageBoxAnswers answers;
  WithImportWindow(started, [&](gui::ImportFromExcelDialog& dialog) {
    dialog.findChild<QPushButton*>(QStringLiteral("buImportandSave"))->click();
    EXPECT_TRUE(dialog.isVisible());
  });
  EXPECT_EQ(answers.Texts, std::vector<std::string>{"Output file not selected"});
  EXPECT_EQ(started.m().input.DataSetName, before);
}

// Workbooks of a few KB whose cells name shared strings of megabytes, or a shared string by an index of
// 10 MB: the window lists and imports them at once, says which cell is too long or wrong (quoting a
// short piece of the index), and stays open with nothing written.
TEST(ImportFromExcelWindow, CellsLongerThanADataSetHoldsAreNamedAndNothingIsWritten) {
  StartedWindow started;
  const fs::path xlsx = fs::path(ZV_SOURCE_DIR) / "tests" / "app" / "xlsx";
  const fs::path echo = started.folder().Path() / "echo.xlsx";
  const fs::path index = started.folder().Path() / "index.xlsx";
  const fs::path lines = started.folder().Path() / "lines.xlsx";
  fs::copy_file(xlsx / "echoed_strings.xlsx", echo);
  fs::copy_file(xlsx / "huge_index.xlsx", index);
  fs::copy_file(xlsx / "long_lines.xlsx", lines);
  test::MessageBoxAnswers answers;
  const std::string before = started.m().input.DataSetName;

  WithImportWindow(started, [&](gui::ImportFromExcelDialog& dialog) {
    auto* names = dialog.findChild<QComboBox*>(QStringLiteral("cbDateSetsInExcelFile"));
    ChooseWorkbook(dialog, echo);
    EXPECT_EQ(names->count(), 0);
    ChooseWorkbook(dialog, index);
    EXPECT_EQ(names->count(), 0);
    ChooseWorkbook(dialog, lines);
    ASSERT_EQ(names->count(), 2);
    names->setCurrentIndex(1);
    emit names->activated(1);
    dialog.findChild<QPushButton*>(QStringLiteral("buImportandSave"))->click();
    EXPECT_TRUE(dialog.isVisible());
  });
  EXPECT_EQ(answers.Texts,
            (std::vector<std::string>{
                "The name in cell A2 of sheet Echo is longer than a file name can be (255 bytes)",
                "Cannot read workbook: sheet Plans names shared string " + std::string(40, 'x') +
                    "..., which does not exist",
                "Cell B4 of sheet Lines is longer than a line of a data set can be (1 MB)"}));
  EXPECT_FALSE(fs::exists(started.w().DataSetFolder() / "Wide.txt"));
  EXPECT_EQ(started.m().input.DataSetName, before);
}

// The switch ExcessHeatToSolarStorage typed into a workbook as TRUE or FALSE, which the spreadsheet program
// keeps as a Boolean cell: each imports as the data set spells it and loads as typed.
TEST(ImportFromExcelWindow, ASwitchTypedAsTrueOrFalseImportsAsTheDataSetSpellsIt) {
  StartedWindow started;
  const fs::path book = started.folder().Path() / "switches.xlsx";
  fs::copy_file(fs::path(ZV_SOURCE_DIR) / "tests" / "app" / "xlsx" / "switches.xlsx", book);
  test::MessageBoxAnswers unexpected;
  const auto switchLine = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string line, previous;
    while (std::getline(in, line)) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (previous == "ExcessHeatToSolarStorage=") return line;
      previous = line;
    }
    return std::string("(no switch)");
  };

  struct Case {
    int Item;
    const char* Name;
    const char* Line;
    bool On;
  };
  for (const Case c : {Case{0, "SwitchOn", "True", true}, Case{1, "SwitchOff", "False", false}}) {
    WithImportWindow(started, [&](gui::ImportFromExcelDialog& dialog) {
      ChooseWorkbook(dialog, book);
      auto* names = dialog.findChild<QComboBox*>(QStringLiteral("cbDateSetsInExcelFile"));
      ASSERT_EQ(names->count(), 2);
      names->setCurrentIndex(c.Item);
      emit names->activated(c.Item);
      dialog.findChild<QPushButton*>(QStringLiteral("buImportandSave"))->click();
      EXPECT_FALSE(dialog.isVisible());
    });
    const fs::path written = started.w().DataSetFolder() / (std::string(c.Name) + ".txt");
    EXPECT_EQ(switchLine(written), c.Line) << c.Name;
    EXPECT_EQ(started.m().input.DataSetName, std::string(c.Name) + ".txt");
    EXPECT_EQ(started.m().input.ExcessHeatToSolarStorage, c.On) << c.Name;
  }
  EXPECT_TRUE(unexpected.Texts.empty());
}

}  // namespace
}  // namespace zv
