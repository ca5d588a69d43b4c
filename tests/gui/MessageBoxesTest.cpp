// The window's message boxes about text of a file: a short piece of it, escaped, with the reason whole, so
// the box appears at once and says what is wrong.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QPushButton>
#include <QToolBar>
#include <chrono>
#include <filesystem>
#include <string>

#include "GuiTestSupport.h"
#include "gui/ImportFromExcel.h"
#include "gui/Ribbon.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::MessageBoxAnswers;
using test::StartedWindow;

// Data sets whose values are 10 MB long or hold a NUL, opened through the window's own dialog: each box
// quotes the value's start, escaped, and keeps the reason, and the data set shown stays.
TEST(MessageBoxes, AValueOfAFileIsQuotedShortAndEscaped) {
  StartedWindow started;
  struct Case {
    std::string File;
    std::string Value;
    std::string Quoted;
  };
  const Case cases[] = {
      {"long.txt", std::string(10u << 20, '9') + "x", std::string(40, '9') + "..."},
      {"nul.txt",
       "2\0"
       "0\x1B[31m TWh"s,
       "2\\x000\\x1B[31m TWh"},
  };
  const std::string before = started.m().input.DataSetName;
  for (const Case& c : cases) {
    const fs::path file = test::VariantOfStartdata(started, c.File, {{"Input_el_demand_Twh", c.Value}});
    MessageBoxAnswers answers;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(test::OpenThroughTheDialog(started, file));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(answers.Texts.size(), 1u) << c.File;
    EXPECT_EQ(
        answers.Texts[0],
        "'" + c.Quoted + "' is not a valid floating point value: Input_el_demand_Twh= in " + file.string())
        << c.File << " after " << seconds << " s";
    EXPECT_EQ(started.m().input.DataSetName, before) << c.File;
  }
}

// A workbook of 12 KB whose cell names a shared string by an index of 10 MB: the import window's box names
// the sheet and the start of the index.
TEST(MessageBoxes, AWorkbookIsNamedByAShortPieceOfItsText) {
  StartedWindow started;
  const fs::path book = started.folder().Path() / "huge index.xlsx";
  fs::copy_file(fs::path(ZV_SOURCE_DIR) / "tests" / "app" / "xlsx" / "huge_index.xlsx", book);
  gui::Ribbon& ribbon = started.window().ribbon();
  ribbon.SetQuickAccessActions({"actImportFromExcel"});
  QAction* command = nullptr;
  for (QAction* action : ribbon.QuickAccess()->actions())
    if (action->text() == QStringLiteral("Import from excel")) command = action;
  ASSERT_NE(command, nullptr);
  MessageBoxAnswers answers;
  QTimer::singleShot(0, [&] {
    auto* dialog = test::ShownModal<gui::ImportFromExcelDialog>();
    ASSERT_NE(dialog, nullptr);
    QTimer::singleShot(0, [&] {
      QFileDialog* files = test::ShownModal<QFileDialog>();
      ASSERT_NE(files, nullptr);
      files->selectFile(QString::fromStdString(book.string()));
      static_cast<QDialog*>(files)->accept();
    });
    dialog->findChild<QPushButton*>(QStringLiteral("buSelectexcelFile"))->click();
    dialog->reject();
  });
  command->trigger();
  EXPECT_EQ(answers.Texts, std::vector<std::string>{"Cannot read workbook: sheet Plans names shared string " +
                                                    std::string(40, 'x') + "..., which does not exist"});
}

}  // namespace
}  // namespace zv
