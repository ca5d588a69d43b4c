// Texts and file names beyond ASCII in the real window: data sets of every encoding show the characters
// their files hold; what the planner types and picks is saved so that the window and the batch program
// read it back as it was.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "../app/CliSupport.h"
#include "GuiTestSupport.h"
#include "dataset/TextFile.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::FileEncoding;
using test::StartedWindow;

// The start-up data set with some value lines given as characters (UTF-8), saved in `encoding` as
// `name` in the data-set folder.
fs::path DataSetIn(StartedWindow& started, const std::string& name, FileEncoding encoding,
                   const std::vector<std::pair<std::string, std::string>>& values) {
  const fs::path file = test::VariantOfStartdata(started, name, values);
  WriteFileBytes(file, test::InEncoding(ReadFileBytes(file), encoding));
  return file;
}

// The value line after `key` in a saved data set, as its bytes.
std::string SavedValue(const fs::path& file, const std::string& key) {
  const std::vector<std::string> lines = ReadTextLines(file);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == key + "=") return lines[i + 1];
  return "(no key " + key + ")";
}

// Types `text` into the widget as a keyboard does, one key with its character after the other (a
// character beyond U+FFFF as one key).
void TypeText(QWidget& widget, const QString& text) {
  widget.setFocus();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
    const QString key = text.mid(i, length);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
    i += length - 1;
  }
  QApplication::processEvents();
}

// Answers the next file dialog with `file`, as a person picks it.
void AnswerNextFileDialog(const fs::path& file) {
  QTimer::singleShot(0, [file] {
    QFileDialog* dialog = test::ShownModal<QFileDialog>();
    if (dialog == nullptr) return;
    dialog->selectFile(QString::fromStdString(file.string()));
    static_cast<QDialog*>(dialog)->accept();
  });
}

// The batch program of the window's program folder: `-i DATASET -asciihoff RESULTS`, its results file's
// bytes (empty when it failed).
std::string BatchResults(StartedWindow& started, const fs::path& dataSet) {
  const fs::path program = started.folder().Path() / "zorvanelle";
  if (!fs::exists(program)) fs::create_hard_link(fs::path(ZV_PROGRAM_DIR) / "zorvanelle", program);
  const fs::path results = started.folder().Path() / "results.txt";
  fs::remove(results);
  const test::ProgramRun run =
      test::RunProgram(program, {"-i", dataSet.string(), "-asciihoff", results.string()}, started.folder().Path());
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  return run.ExitStatus == 0 ? ReadFileBytes(results) : std::string();
}

QString Shown(const char* utf8) {
  return QString::fromUtf8(utf8);
}

constexpr char kRenewablePage[] = "tsSupplyVariableRes";

// A renewable type named beyond ASCII in a data set of each encoding shows as the file holds it (it used
// to show "Wind Ã©Ã¸" from UTF-8 and "PV é¢¨ ðŸŒ¬" from UTF-16). Texts typed on the Notes page (the code
// page's letters, a Chinese one) are saved: Windows-1252 where the code page holds a text, UTF-8 where it
// does not; the untouched name keeps its bytes. Opened again, the window shows the same texts, and the
// batch program runs the saved file to the results of the file opened.
TEST(EncodingsView, TextsOfEveryEncodingShowAsWrittenAndSaveKeepsThem) {
  StartedWindow started;
  test::Steady(started.window());
  const struct {
    const char* Name;
    FileEncoding Encoding;
    const char* Type;
  } cases[] = {
      {"code page.txt", FileEncoding::CodePage, "Wind \xC3\xA9\xC3\xB8"},
      {"utf8.txt", FileEncoding::Utf8, "Wind \xC3\xA9\xC3\xB8"},
      {"utf16le.txt", FileEncoding::Utf16Le, "PV \xE9\xA2\xA8 \xF0\x9F\x8C\xAC"},
      {"utf16be.txt", FileEncoding::Utf16Be, "Wind \xC3\xA9\xC3\xB8 \xE2\x82\xAC"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path file = DataSetIn(started, c.Name, c.Encoding, {{"NameRES1", c.Type}});
    ASSERT_TRUE(test::OpenThroughTheDialog(started, file));
    test::Show(started, kRenewablePage);
    EXPECT_EQ(test::Widget<QComboBox>(started, "ComboBoxRES1").currentText(), Shown(c.Type));
    if (c.Encoding == FileEncoding::Utf16Le) test::SaveScreenshot(started.window(), "Encodings UTF-16 renewable type");
  }

  const fs::path file = DataSetIn(started, "edited.txt", FileEncoding::Utf8, {{"NameRES1", "Wind \xC3\xA9\xC3\xB8"}});
  const std::string before = BatchResults(started, file);
  ASSERT_TRUE(test::OpenThroughTheDialog(started, file));
  test::Show(started, "tabsNotes");
  auto& area = test::Widget<QLineEdit>(started, "notes_model_area");
  auto& year = test::Widget<QLineEdit>(started, "notes_model_year");
  area.selectAll();
  TypeText(area, Shown("K\xC3\xB8" "benhavn \xE2\x80\x93 \xC3\x86r\xC3\xB8"));
  year.selectAll();
  TypeText(year, Shown("2050 \xE9\xA2\xA8 \xF0\x9F\x8C\xAC"));
  test::SaveScreenshot(started.window(), "Encodings typed notes");
  started.window().ribbon().ActionsOf("SaveFile").front()->trigger();
  QApplication::processEvents();
  EXPECT_EQ(SavedValue(file, "notes_model_areaText"), "K\xF8" "benhavn \x96 \xC6r\xF8");
  EXPECT_EQ(SavedValue(file, "notes_model_yearText"), "2050 \xE9\xA2\xA8 \xF0\x9F\x8C\xAC");
  EXPECT_EQ(SavedValue(file, "NameRES1"), "Wind \xC3\xA9\xC3\xB8");

  ASSERT_TRUE(test::OpenThroughTheDialog(started, DataSetIn(started, "other.txt", FileEncoding::CodePage, {})));
  ASSERT_TRUE(test::OpenThroughTheDialog(started, file));
  test::Show(started, "tabsNotes");
  EXPECT_EQ(test::Widget<QLineEdit>(started, "notes_model_area").text(),
            Shown("K\xC3\xB8" "benhavn \xE2\x80\x93 \xC3\x86r\xC3\xB8"));
  EXPECT_EQ(test::Widget<QLineEdit>(started, "notes_model_year").text(), Shown("2050 \xE9\xA2\xA8 \xF0\x9F\x8C\xAC"));
  test::Show(started, kRenewablePage);
  EXPECT_EQ(test::Widget<QComboBox>(started, "ComboBoxRES1").currentText(), Shown("Wind \xC3\xA9\xC3\xB8"));
  EXPECT_EQ(BatchResults(started, file), before);
}

// A distribution file whose name holds "ø", named in UTF-8 as the file system names it, picked in the
// window: the page shows its name, the data set holds it in the code page, and after Save the window's
// run and the batch program find it (the results are those of the same data set naming a copy of the
// file under a plain name).
TEST(EncodingsView, ADistributionFilePickedByANameBeyondAsciiIsFoundAfterSave) {
  StartedWindow started;
  test::Steady(started.window());
  const fs::path picked = started.folder().Distributions() / "Hour_wind_\xC3\xB8.txt";
  fs::copy_file(started.folder().Distributions() / "Hour_wind_1.txt", picked);
  const fs::path file = test::VariantOfStartdata(started, "picked.txt", {});
  ASSERT_TRUE(test::OpenThroughTheDialog(started, file));

  test::Show(started, kRenewablePage);
  auto& button = test::Widget<QPushButton>(started, "Button7");
  started.window().PageScrollArea()->ensureWidgetVisible(&button);
  AnswerNextFileDialog(picked);
  test::MessageBoxAnswers boxes;
  QTest::mouseClick(&button, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
  EXPECT_EQ(test::Widget<QLabel>(started, "Hour_file_wind").text(), Shown("Hour_wind_\xC3\xB8.txt"));
  EXPECT_EQ(started.m().input.Filnavn_wind, "Hour_wind_\xF8.txt");
  test::SaveScreenshot(started.window(), "Encodings picked distribution");

  started.window().ribbon().ActionsOf("SaveFile").front()->trigger();
  QApplication::processEvents();
  EXPECT_EQ(SavedValue(file, "Filnavn_wind"), "Hour_wind_\xF8.txt");
  QGuiApplication::clipboard()->clear();
  started.window().ribbon().ActionsOf("actClipboard").front()->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains(QStringLiteral("ANNUAL CO2 EMISSIONS")));
  const fs::path plain = started.folder().Path() / "plain" / "picked.txt";
  fs::create_directories(plain.parent_path());
  std::vector<std::string> lines = ReadTextLines(file);
  *(std::find(lines.begin(), lines.end(), "Filnavn_wind=") + 1) = "Hour_wind_1.txt";
  WriteTextLines(plain, lines);
  EXPECT_EQ(BatchResults(started, file), BatchResults(started, plain));
}

}  // namespace
}  // namespace zv
