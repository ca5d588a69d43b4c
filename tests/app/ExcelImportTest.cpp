// The spreadsheet import without its window: the window's steps run through the panel's controls, the
// dialogs answer from the test and the messages are recorded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "AppTestSupport.h"
#include "app/Commands.h"
#include "app/ExcelImport.h"
#include "app/FileCommands.h"
#include "app/IniFile.h"
#include "dataset/DataSetWriter.h"
#include "dataset/TextFile.h"
#include "pages/PageLayout.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

fs::path Fixture(const std::string& name) {
  return fs::path(ZV_SOURCE_DIR) / "tests" / "app" / "xlsx" / name;
}

class ExcelImport : public ::testing::Test {
 protected:
  void SetUp() override {
    InstallCommands(w);
    program.Start();
    fs::create_directories(Books());
    fs::create_directories(Out());
    ExcelImportDialogs& d = w.ExcelImport.Dialogs;
    d.ChooseWorkbook = [this](const fs::path& folder, const fs::path& file) {
      asked.push_back("workbook in " + folder.string() + " at " + file.string());
      return workbookAnswer;
    };
    d.ChooseFolder = [this](const fs::path& folder) {
      asked.push_back("folder in " + folder.string());
      return folderAnswer;
    };
    d.AskYesNo = [this](const std::string& question) {
      asked.push_back(question);
      return replace;
    };
    d.CloseWindow = [this] { ++closes; };
  }

  fs::path Books() const { return folder.Path() / "books"; }
  fs::path Out() const { return folder.Path() / "out"; }
  // A fixture copied next to the others the user keeps.
  fs::path Book(const std::string& name) {
    const fs::path book = Books() / name;
    if (!fs::exists(book)) fs::copy_file(Fixture(name), book);
    return book;
  }

  // Opens the import window ("Import from excel"), runs `steps` while it is shown, and closes it.
  void InWindow(const std::function<void()>& steps) {
    w.ExcelImport.Dialogs.ShowWindow = steps;
    ASSERT_TRUE(ExecuteAction(w, "actImportFromExcel"));
  }

  // InWindow, for steps whose import writes a column that holds no data set: the close's load refuses
  // it as any such file; its message, or "" when the close loaded the file.
  std::string InWindowRefused(const std::function<void()>& steps) {
    try {
      InWindow(steps);
    } catch (const ZorvaError& error) {
      return error.what();
    }
    return "";
  }

  void ChooseWorkbook(const fs::path& book) {
    workbookAnswer = book;
    m.form.button("buSelectexcelFile").Click();
  }
  void ChooseFolder(const fs::path& chosen) {
    folderAnswer = chosen;
    m.form.button("buSaveDatasetFilePath").Click();
  }
  // Picks a listed name, or types it when the list does not hold it.
  void Pick(const std::string& name) {
    forms::ComboBox& names = m.form.comboBox("cbDateSetsInExcelFile");
    const auto it = std::find(names.Items.begin(), names.Items.end(), name);
    if (it == names.Items.end())
      names.UserType(name);
    else
      names.UserSelect(static_cast<int>(it - names.Items.begin()));
  }
  void Import() { m.form.button("buImportandSave").Click(); }

  std::vector<std::string> Listed() const { return m.form.comboBox("cbDateSetsInExcelFile").Items; }
  std::string OutputPath() const { return m.form.edit("edSaveAs").Text(); }
  std::vector<std::string>& Messages() { return program.Messages.Shown; }
  IniFile Ini() const { return IniFile::Load(IniFilePathOf(w.ProgramFile)); }

  test::ProgramFolder folder;
  test::StartedProgram program{folder.Path()};
  TZorvaMainMenu& w = program.w();
  Model& m = program.m();
  std::optional<fs::path> workbookAnswer;
  std::optional<fs::path> folderAnswer;
  bool replace = false;
  int closes = 0;
  std::vector<std::string> asked;
};

std::string Joined(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) text += (text.empty() ? "" : "|") + item;
  return text;
}

TEST_F(ExcelImport, ListsTheDataSetsOfVisibleSheetsUnderTheirNameCell) {
  struct Case {
    const char* Book;
    const char* Listed;
  };
  // clang-format off
  const Case cases[] = {
    // "Name" in row 10 counts, a "name" in row 11, "name " and a number do not; a name found twice is
    // listed twice; a number below the header is a name; sheet order, then column order.
    {"shared_strings.xlsx",   "Alpha|Beta|2030|Alpha|Zeta"},
    {"hidden_sheets.xlsx",    "Visible|After"},
    // Columns C and E of a range that starts at C5.
    {"offset_range.xlsx",     "Offset|Second"},
    {"awkward_names.xlsx",    "../escape|a/b||.."},
    // Texts in the window's code page.
    {"inline_strings.xlsx",   "Inline"},
    // A workbook without any header cell lists nothing and says nothing.
    {"absolute_targets.xlsx", ""},
    // Parts in every encoding a part may be in; a name in CDATA, its line end read as XML reads it.
    {"encodings.xlsx",        "Latin1|Utf16|Utf16be|Ascii|Shared"},
    {"xml_texts.xlsx",        "Control|Half|Se\nt"},
  };
  // clang-format on
  InWindow([&] {
    for (const Case& c : cases) {
      ChooseWorkbook(Book(c.Book));
      EXPECT_EQ(Joined(Listed()), c.Listed) << c.Book;
      EXPECT_EQ(m.form.label("laSelectedExcelfile2").Caption, Books() / c.Book);
    }
    // Only the first 200 columns are looked at.
    ChooseWorkbook(Book("wide.xlsx"));
    ASSERT_EQ(Listed().size(), 200u);
    EXPECT_EQ(Listed().back(), "c200");
  });
  EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(ExcelImport, AWorkbookThatCannotBeListedSaysWhyAndEmptiesTheList) {
  InWindow([&] {
    ChooseWorkbook(Book("shared_strings.xlsx"));
    ASSERT_FALSE(Listed().empty());
    ChooseWorkbook(Books() / "gone.xlsx");
    ChooseWorkbook(Book("old_format.xls"));
    ChooseWorkbook(Book("corrupt.xlsx"));
    // Names no file can have, and more data sets than the window lists.
    ChooseWorkbook(Book("echoed_strings.xlsx"));
    ChooseWorkbook(Book("many_data_sets.xlsx"));
    // A part that is no well-formed XML, named with the cell where it fails.
    ChooseWorkbook(Book("character_faults.xlsx"));
    // A pipe and a device are no workbooks (and a pipe is never opened: reading it would wait).
    ASSERT_EQ(::mkfifo((Books() / "pipe.xlsx").c_str(), 0644), 0);
    ChooseWorkbook(Books() / "pipe.xlsx");
    ChooseWorkbook("/dev/null");
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(m.form.label("laSelectedExcelfile2").Caption, "");
    // While no workbook is listed, choosing a name does nothing.
    m.form.comboBox("cbDateSetsInExcelFile").Items = {"stale"};
    Pick("stale");
    EXPECT_EQ(OutputPath(), "");
    Import();
  });
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{
                "No dataset found",
                "Cannot read workbook: the old .xls format cannot be read; save the workbook as .xlsx",
                "Cannot read workbook: the file is no .xlsx workbook (not a zip archive)",
                "The name in cell A2 of sheet Echo is longer than a file name can be (255 bytes)",
                "Cannot read workbook: the workbook holds more than 10000 data sets",
                "Cannot read workbook: part xl/worksheets/nul.xml is no well-formed XML (not well-formed "
                "(invalid token) at line 1, column 299) in cell A3 of sheet Nul",
                "Not a regular file: " + (Books() / "pipe.xlsx").string(),
                "Not a regular file: /dev/null",
                "Output file not selected",
            }));
}

// The import's checks and outcomes, one row per case: the workbook listed, the name picked (typed when the
// list does not hold it), the output path when the test types one over the picked one, and the message
// shown or the lines written.
struct ImportCase {
  const char* Title;
  const char* Book;  // "" for none listed
  const char* Pick;
  const char* Output;  // nullptr: as the pick wrote it; else typed, "<out>" standing for the output folder
  const char* Message;
  std::vector<std::string> Lines;  // the file written; none when nothing was
  const char* File = nullptr;      // the written file's name, where the case is about it
};

const std::string kLongName = std::string(249, 'x') + "\xE9";
const std::string kLongFileName = std::string(249, 'x') + "\xC3\xA9.txt";

// clang-format off
const ImportCase kImportCases[] = {
  {"the first of two same names; stored numbers; empty cells down to the last used row",
   "shared_strings.xlsx", "Alpha", nullptr, "",
   {"Zorvanelle version", "698", "0.1", "", "x y", "", "", "", "", ""}},
  {"names match in any letter case", "shared_strings.xlsx", "ALPHA", "<out>/alpha.txt", "",
   {"Zorvanelle version", "698", "0.1", "", "x y", "", "", "", "", ""}},
  {"a name in row 11 under \"Name\" in row 10", "shared_strings.xlsx", "Beta", nullptr, "", {"b-line"}},
  {"the last column of a range that starts at C5", "offset_range.xlsx", "Second", nullptr, "", {"e7", "", ""}},
  {"cells without references", "offset_range.xlsx", "Offset", nullptr, "", {"c7", "c8", "9"}},
  // A text the code page cannot hold whole stays in UTF-8, whole: nothing becomes "?".
  {"UTF-8 texts become the data set's code page where it holds them", "inline_strings.xlsx", "Inline", nullptr,
   "", {"line one", "caf\xE9", "\xE2\x82\xAC and \xD0\x96"}},
  {"a name that climbs out of the folder stays in it", "awkward_names.xlsx", "../escape", nullptr, "", {"line"}},
  {"an empty name makes no file name", "awkward_names.xlsx", "", nullptr, "Output file not selected", {}},
  {"\"..\" makes no file name", "awkward_names.xlsx", "..", nullptr, "Output file not selected", {}},
  {"a formula without a computed value", "no_cached_value.xlsx", "Uncomputed", nullptr,
   "Conversion aborted, please check consistency of dataset in excel-sheet", {}},
  {"a line break in a cell", "line_break.xlsx", "Broken", nullptr,
   "Conversion aborted, please check consistency of dataset in excel-sheet", {}},
  {"an escaped carriage return in a cell", "line_break.xlsx", "Escaped", nullptr,
   "Conversion aborted, please check consistency of dataset in excel-sheet", {}},
  {"a name the workbook does not hold", "shared_strings.xlsx", "Nobody", "<out>/Nobody.txt",
   "Dataset not found in excel file: Nobody", {}},
  {"no output file", "shared_strings.xlsx", "Alpha", "", "Output file not selected", {}},
  {"an output folder that does not exist", "shared_strings.xlsx", "Alpha", "<out>/missing/Alpha.txt",
   "Output directory doses not exist", {}},
  {"a relative output path has no folder", "shared_strings.xlsx", "Alpha", "Alpha.txt",
   "Output directory doses not exist", {}},
  {"an output file that is no data set", "shared_strings.xlsx", "Alpha", "<out>/Alpha.xlsx",
   "Not a data-set file (the name must end in .txt): <out>/Alpha.xlsx", {}},
  {"no workbook listed", "", "Alpha", "<out>/Alpha.txt", "Excel file not selected", {}},
  // Lines that name shared strings of 600 KB (2,200 of them) and of 1 MB and a byte: measured before a
  // copy is made, refused with the cell or the data set named.
  {"lines longer together than a data-set file can be", "long_lines.xlsx", "Long", nullptr,
   "The data set Long of sheet Lines is larger than a data-set file can be (16 MB)", {}},
  {"a cell longer than a line of a data set can be", "long_lines.xlsx", "Wide", nullptr,
   "Cell B4 of sheet Lines is longer than a line of a data set can be (1 MB)", {}},
  // Texts from parts in any encoding the reader reads become the same data-set bytes.
  {"an ISO-8859-1 part", "encodings.xlsx", "Latin1", nullptr, "", {"Vind\xE9", "L\xE6s\xF8"}},
  {"a UTF-16 part", "encodings.xlsx", "Utf16", nullptr, "", {"Vind\xE9", "L\xE6s\xF8"}},
  {"a big-endian UTF-16 part", "encodings.xlsx", "Utf16be", nullptr, "", {"Vind\xE9", "L\xE6s\xF8"}},
  {"a US-ASCII part with character references", "encodings.xlsx", "Ascii", nullptr, "", {"Vind\xE9", "L\xE6s\xF8"}},
  {"shared strings in UTF-16", "encodings.xlsx", "Shared", nullptr, "", {"Vind\xE9", "L\xE6s\xF8"}},
  // Characters XML forbids, which only an escape can put into a cell, are refused naming the cell.
  {"an escaped control character", "xml_texts.xlsx", "Control", nullptr,
   "Cell A3 of sheet Escapes holds a character that XML forbids (U+0001)", {}},
  {"half of a UTF-16 pair", "xml_texts.xlsx", "Half", nullptr,
   "Cell B3 of sheet Escapes holds a character that XML forbids (U+D83D)", {}},
  // The listing reads a sheet down to its header rows; the import reads the data set's column whole and
  // finds what is wrong below them.
  {"a sheet that is no well-formed XML below its header rows", "late_fault.xlsx", "Late", nullptr,
   "Cannot read workbook: part xl/worksheets/sheet1.xml is no well-formed XML (reference to invalid character "
   "number at line 1, column 1471) in cell A20 of sheet Late", {}},
  // The line end of a name in CDATA is one LF, as XML reads it: one "_" in the file name.
  {"a name in CDATA", "xml_texts.xlsx", "Se\nt", nullptr, "", {"one"}, "Se_t.txt"},
  // A name whose file name is 255 bytes with ".txt" ("\xE9" takes two bytes of it) is written.
  {"a name as long as a file name can be", "long_name.xlsx", kLongName.c_str(), nullptr, "", {"line"},
   kLongFileName.c_str()},
};
// clang-format on

std::string WithOut(std::string text, const fs::path& out) {
  const std::string mark = "<out>";
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark))
    text.replace(at, mark.size(), out.string());
  return text;
}

TEST_F(ExcelImport, ImportChecksWritesAndLoadsAsEachCaseSays) {
  for (const ImportCase& c : kImportCases) {
    SCOPED_TRACE(c.Title);
    Messages().clear();
    closes = 0;
    fs::remove_all(Out());
    fs::create_directories(Out());
    fs::remove(IniFilePathOf(w.ProgramFile));  // no workbook listed at the opening
    const std::string fileBefore = w.FileName;
    const std::string refused = InWindowRefused([&] {
      if (*c.Book != '\0') ChooseWorkbook(Book(c.Book));
      ChooseFolder(Out());
      Pick(c.Pick);
      if (c.Output != nullptr) m.form.edit("edSaveAs").SetText(WithOut(c.Output, Out()));
      Import();
    });
    const std::string expected = WithOut(c.Message, Out());
    EXPECT_EQ(Messages(), expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{expected});
    std::vector<fs::path> written;
    for (const auto& entry : fs::directory_iterator(Out())) written.push_back(entry.path());
    if (c.Lines.empty()) {
      EXPECT_TRUE(written.empty());
      EXPECT_EQ(closes, 0);
      continue;
    }
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].parent_path(), Out());
    if (c.File != nullptr) {
      EXPECT_EQ(written[0].filename(), c.File);
    }
    EXPECT_EQ(ReadTextLines(written[0]), c.Lines);
    EXPECT_EQ(closes, 1);
    // The window's close loads what the import wrote: these columns hold no key of a data set, so the load
    // refuses the file and the data set shown stays (a column that holds one loads: below).
    EXPECT_EQ(refused, "File holds no data set (none of its lines is a key of one): " + written[0].string());
    EXPECT_EQ(w.FileName, fileBefore);
  }
}

// The listing reads each sheet down to its header rows only; reading the whole sheets lists the same data
// sets of every workbook the tests hold, or fails for the same reason (a fault below the header rows is
// found by the import, which reads the column whole).
TEST(ExcelImportListing, TheHeaderRowsListWhatTheWholeSheetsList) {
  const auto listed = [](const XlsxWorkbook& workbook, XlsxSheetExtent extent) {
    try {
      std::string names;
      for (const WorkbookDataSet& found : ListWorkbookDataSets(workbook, extent))
        names += std::to_string(found.Sheet) + ":" + std::to_string(found.Column) + ":" +
                 std::to_string(found.NameRow) + ":" + found.Name + "|";
      return names;
    } catch (const ZorvaError& error) {
      return std::string("error: ") + error.what();
    }
  };
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(fs::path(ZV_SOURCE_DIR) / "tests" / "app" / "xlsx")) {
    std::optional<XlsxWorkbook> workbook;
    try {
      workbook.emplace(entry.path());
    } catch (const XlsxError&) {
      continue;  // no workbook to list
    }
    const std::string fromHeaders = listed(*workbook, XlsxSheetExtent::UpToLastRowKept);
    const std::string whole = listed(*workbook, XlsxSheetExtent::Whole);
    if (entry.path().filename() == "late_fault.xlsx") {
      EXPECT_EQ(fromHeaders, "0:1:2:Late|");
      EXPECT_EQ(whole.substr(0, 6), "error:");
    } else {
      EXPECT_EQ(fromHeaders, whole) << entry.path().filename();
    }
    ++compared;
  }
  EXPECT_GE(compared, 25);
}

TEST(ExcelImportLines, ADataSetWithoutAnyLineIsNoDataSet) {
  XlsxSheet sheet;
  sheet.LastRow = 2;
  sheet.LastColumn = 1;
  sheet.Cells = {{1, 1, XlsxValueKind::Text, "name"}, {2, 1, XlsxValueKind::Text, "Last"}};
  const std::vector<WorkbookDataSet> found = DataSetsOfSheet(sheet, 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_THROW(DataSetLinesOf(sheet, found[0]), ZorvaError);
  sheet.LastRow = 4;  // another column reaches row 4: two empty lines
  EXPECT_EQ(DataSetLinesOf(sheet, found[0]), (std::vector<std::string>{"", ""}));
}

// A name becomes a file name "NAME.txt" as the file system keeps it (UTF-8), at most 255 bytes with its
// ".txt"; a name or a line that holds a character XML forbids, or bytes that are no UTF-8, is refused
// naming its cell. The names stand in B2, their lines below.
TEST(ExcelImportTexts, NamesMustMakeAFileNameAndTextsHoldNoForbiddenCharacter) {
  struct Case {
    std::string Name;
    std::string Line;
    std::string Expected;  // the name listed and the line, or the message
  };
  const std::string x251(251, 'x');
  const std::string tooLong = "The name in cell B2 of sheet S is longer than a file name can be (255 bytes)";
  const Case cases[] = {
      {x251, "1", x251 + "|1"},
      {x251 + "x", "1", tooLong},
      {"  " + x251 + " ", "1", "  " + x251 + " |1"},  // blanks at the ends make no part of the file name
      {std::string(248, 'x') + "\xC3\xA9\xC3\xA9", "1", tooLong},  // 248 + 2 x 2 bytes + ".txt"
      {std::string(247, 'x') + "\xC3\xA9\xC3\xA9", "1", std::string(247, 'x') + "\xE9\xE9|1"},
      // A name with a character the code page lacks stays in UTF-8, as the file name holds it.
      {std::string(200, 'x') + "\xCE\xA9", "1", std::string(200, 'x') + "\xCE\xA9|1"},
      {std::string(249, 'x') + "\xCE\xA9", "1", std::string(249, 'x') + "\xCE\xA9|1"},
      {std::string(250, 'x') + "\xCE\xA9", "1", tooLong},
      {"a\x01"
       "b",
       "1", "Cell B2 of sheet S holds a character that XML forbids (U+0001)"},
      {"a\xED\xA0\xBD", "1", "Cell B2 of sheet S holds a character that XML forbids (U+D83D)"},
      {"a\xEF\xBF\xBF", "1", "Cell B2 of sheet S holds a character that XML forbids (U+FFFF)"},
      // NUL, which only the escape "_x0000_" can put into a cell.
      {std::string("a\0b", 3), "1", "Cell B2 of sheet S holds a character that XML forbids (U+0000)"},
      {"a\xE9", "1", "Cell B2 of sheet S holds bytes that are no UTF-8 text"},
      {"Tab\tbed", "1", "Tab\tbed|1"},
      {"Plain", "a\x1F", "Cell B3 of sheet S holds a character that XML forbids (U+001F)"},
      {"Plain", "\xC3", "Cell B3 of sheet S holds bytes that are no UTF-8 text"},
      {"Plain", std::string("1\0", 2), "Cell B3 of sheet S holds a character that XML forbids (U+0000)"},
      {"Plain", "\xE2\x82\xAC 1\t2", "Plain|\x80 1\t2"},
  };
  for (const Case& c : cases) {
    XlsxSheet sheet;
    sheet.Name = "S";
    sheet.LastRow = 3;
    sheet.LastColumn = 2;
    sheet.Cells = {{1, 2, XlsxValueKind::Text, "name"},
                   {2, 2, XlsxValueKind::Text, c.Name},
                   {3, 2, XlsxValueKind::Text, c.Line}};
    std::string got;
    try {
      const std::vector<WorkbookDataSet> found = DataSetsOfSheet(sheet, 0);
      ASSERT_EQ(found.size(), 1u);
      got = found[0].Name + "|" + DataSetLinesOf(sheet, found[0]).at(0);
    } catch (const ZorvaError& error) {
      got = error.what();
    }
    EXPECT_EQ(got, c.Expected) << c.Name << " / " << c.Line;
  }
}

// A workbook that was listed and then replaced by a pipe is not read at the import.
TEST_F(ExcelImport, AWorkbookThatBecameAPipeIsNotRead) {
  const fs::path book = Book("shared_strings.xlsx");
  InWindow([&] {
    ChooseWorkbook(book);
    ChooseFolder(Out());
    Pick("Beta");
    fs::remove(book);
    ASSERT_EQ(::mkfifo(book.c_str(), 0644), 0);
    Import();
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"Not a regular file: " + book.string()});
  EXPECT_TRUE(fs::is_empty(Out()));
}

TEST_F(ExcelImport, PickingANameMakesThePathInTheChosenOrTheKeptFolder) {
  IniFile ini = Ini();
  ini.WriteString(kExcelImportSection, kLastOutputFolderKey, Out().string());
  ini.Save();
  InWindow([&] {
    EXPECT_EQ(m.form.label("laSaveDatasetFilePath").Caption, Out().string());
    ChooseWorkbook(Book("shared_strings.xlsx"));
    Pick("Beta");
    EXPECT_EQ(OutputPath(), (Out() / "Beta.txt").string());
    // The folder dialog: its folder with a separator, and the name the list shows.
    ChooseFolder(Books());
    EXPECT_EQ(m.form.label("laSaveDatasetFilePath").Caption, (Books() / "").string());
    EXPECT_EQ(OutputPath(), (Books() / "Beta.txt").string());
    // Cancelled dialogs change nothing.
    folderAnswer.reset();
    m.form.button("buSaveDatasetFilePath").Click();
    workbookAnswer.reset();
    m.form.button("buSelectexcelFile").Click();
    EXPECT_EQ(OutputPath(), (Books() / "Beta.txt").string());
    EXPECT_EQ(Listed().size(), 5u);
    Pick("../escape");  // not listed: typed; the path follows a choice from the list only
    EXPECT_EQ(OutputPath(), (Books() / "Beta.txt").string());
  });
  EXPECT_EQ(asked.front(), "workbook in " + w.DataSetFolder().string() + " at ");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ExcelImport, TheIniFileKeepsTheLastWorkbookAndOutputFolderForTheNextOpening) {
  // Nothing kept yet, or kept paths that are gone: the data folder, nothing listed.
  InWindowRefused([&] {
    EXPECT_EQ(m.form.label("laSaveDatasetFilePath").Caption, w.DataSetFolder().string());
    EXPECT_EQ(m.form.comboBox("cbDateSetsInExcelFile").Text, "(Select dataset)");
    ChooseWorkbook(Book("shared_strings.xlsx"));
    ChooseFolder(Out());
    Pick("Zeta");
    Import();
  });
  EXPECT_EQ(Ini().ReadString(kExcelImportSection, kLastWorkbookKey, ""),
            Book("shared_strings.xlsx").string());
  EXPECT_EQ(Ini().ReadString(kExcelImportSection, kLastOutputFolderKey, ""), Out().string());

  // The next opening lists that workbook at once, in its folder, and starts from the kept folder.
  m.form.edit("edSaveAs").SetText("left over");
  InWindow([&] {
    EXPECT_EQ(Joined(Listed()), "Alpha|Beta|2030|Alpha|Zeta");
    EXPECT_EQ(OutputPath(), "");
    EXPECT_EQ(m.form.comboBox("cbDateSetsInExcelFile").Text, "(Select dataset)");
    EXPECT_EQ(m.form.label("laSaveDatasetFilePath").Caption, Out().string());
    m.form.button("buSelectexcelFile").Click();  // the dialog opens at that workbook
  });
  EXPECT_EQ(asked.back(), "workbook in " + Books().string() + " at " + Book("shared_strings.xlsx").string());

  fs::remove(Book("shared_strings.xlsx"));
  fs::remove_all(Out());
  InWindow([&] {
    EXPECT_EQ(m.form.label("laSelectedExcelfile2").Caption, "");
    EXPECT_EQ(m.form.label("laSaveDatasetFilePath").Caption, w.DataSetFolder().string());
  });
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ExcelImport, AnExistingDataSetIsReplacedOnlyWhenTheUserAgrees) {
  WriteTextLines(Out() / "Beta.txt", {"kept"});
  const auto importBeta = [&] {
    return InWindowRefused([&] {
      ChooseWorkbook(Book("shared_strings.xlsx"));
      ChooseFolder(Out());
      Pick("Beta");
      Import();
    });
  };
  replace = false;
  importBeta();
  EXPECT_EQ(asked.back(), OverwriteQuestion(Out() / "Beta.txt"));
  EXPECT_EQ(ReadTextLines(Out() / "Beta.txt"), std::vector<std::string>{"kept"});
  EXPECT_EQ(closes, 0);  // the window stays open for another choice
  EXPECT_NE(m.input.DataSetName, "Beta.txt");

  replace = true;
  // Replaced; the column holds no data set, which the close's load then refuses.
  EXPECT_EQ(importBeta(),
            "File holds no data set (none of its lines is a key of one): " + (Out() / "Beta.txt").string());
  EXPECT_EQ(ReadTextLines(Out() / "Beta.txt"), std::vector<std::string>{"b-line"});
}

// The import writes a data set as Save As does, and never over a file a run reads: a profile or the
// start-up data set is refused with the batch's message before anything is asked, and stays as it was.
TEST_F(ExcelImport, AnOutputOverAFileARunReadsIsRefused) {
  replace = true;
  const std::pair<fs::path, std::string> targets[] = {
      {folder.Distributions() / "Hour_electricity.txt", "a distribution file"},
      {folder.DataSets() / "Startdata.txt", "the start-up data set"},
  };
  for (const auto& [file, words] : targets) {
    SCOPED_TRACE(file);
    Messages().clear();
    const std::string before = ReadFileBytes(file);
    InWindow([&] {
      ChooseWorkbook(Book("shared_strings.xlsx"));
      Pick("Alpha");
      m.form.edit("edSaveAs").SetText(file.string());
      asked.clear();
      Import();
    });
    EXPECT_EQ(Messages(), std::vector<std::string>{"The output of Import from excel would be written over " +
                                                   words + ": " + file.string()});
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(ReadFileBytes(file), before);
  }
}

TEST_F(ExcelImport, ClosingLoadsOnlyWhatThisImportWrote) {
  // An old file of the picked name is no import: closing without importing leaves the data set.
  WriteTextLines(Out() / "Beta.txt", {"Zorvanelle version", "698"});
  const std::string before = m.input.DataSetName;
  InWindow([&] {
    ChooseWorkbook(Book("shared_strings.xlsx"));
    ChooseFolder(Out());
    Pick("Beta");
    ASSERT_EQ(OutputPath(), (Out() / "Beta.txt").string());
  });
  EXPECT_EQ(m.input.DataSetName, before);
  // Nor does an import that found nothing.
  InWindow([&] {
    Pick("Nobody");
    m.form.edit("edSaveAs").SetText((Out() / "Beta.txt").string());
    Import();
  });
  EXPECT_EQ(m.input.DataSetName, before);
  // The window's close shows Supply and then Demand.
  EXPECT_EQ(m.form.Get<forms::PageControl>("pageCtrlMain").ActivePageIndex(), 1);
}

TEST_F(ExcelImport, AFileThatCannotBeWrittenIsReportedAndNothingIsLoaded) {
  // The output path names a folder: the written file cannot be renamed over it.
  fs::create_directories(Out() / "Beta.txt");
  replace = true;
  const std::string before = m.input.DataSetName;
  InWindow([&] {
    ChooseWorkbook(Book("shared_strings.xlsx"));
    ChooseFolder(Out());
    Pick("Beta");
    EXPECT_THROW(Import(), ZorvaError);
  });
  EXPECT_EQ(closes, 0);
  EXPECT_EQ(m.input.DataSetName, before);
  EXPECT_TRUE(fs::is_directory(Out() / "Beta.txt"));
}

// A data set kept in a workbook column comes back as the same data set: the shipped start data set as
// tools/make_xlsx_fixtures.py put it into a column (numbers typed as numbers).
TEST_F(ExcelImport, ADataSetComesBackFromItsWorkbookColumnUnchanged) {
  InWindow([&] {
    ChooseWorkbook(Book("round_trip.xlsx"));
    ASSERT_EQ(Joined(Listed()), "Startdata");
    ChooseFolder(Out());
    Pick("Startdata");
    Import();
  });
  ASSERT_TRUE(Messages().empty()) << Messages().front();
  EXPECT_EQ(m.input.DataSetName, "Startdata.txt");
  EXPECT_EQ(w.FileName, (Out() / "Startdata.txt").string());
  const std::vector<std::string> imported = WriteInputDataLines(m.input, m.fmt).Lines();

  test::StartedProgram original{folder.Path()};
  original.Start();
  ASSERT_TRUE(LoadInputFile(original.w(), folder.DataSets() / "Startdata.txt"));
  EXPECT_EQ(imported, WriteInputDataLines(original.m().input, original.m().fmt).Lines());
}

TEST_F(ExcelImport, ThePanelLivesOnItsHiddenPageAndNoSheetShowsItsControls) {
  EXPECT_TRUE(w.Commands.Get("actImportFromExcel").Enabled());
  for (const char* name :
       {"paImportFromExcel", "buSelectexcelFile", "laSelectedExcelFile1", "laSelectedExcelfile2",
        "laSelectdataSet", "cbDateSetsInExcelFile", "buSaveDatasetFilePath", "laSaveDatasetFilePath",
        "laSaveInFolder", "edSaveAs", "buImportandSave"})
    EXPECT_EQ(m.form.Find(name)->Page(), kImportPanelSheet) << name;
  EXPECT_EQ(m.form.button("buImportandSave").Caption, "Import,  Save and Load dataset");
  EXPECT_TRUE(UnplacedControls(m.form, kImportPanelSheet).empty());
}

}  // namespace
}  // namespace zv
