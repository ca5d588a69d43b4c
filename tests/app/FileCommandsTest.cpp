// The data-set file commands: load, Save, Save As, New, Open and recent files.
#include <gtest/gtest.h>

#include "AppTestSupport.h"
#include "app/BatchModes.h"
#include "app/FileCommands.h"
#include "binding/FormTransfer.h"
#include "dataset/Errors.h"
#include "engine/core/MainWindowTexts.h"
#include "results/ResultsText.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// The current folder for the life of a test.
class CurrentFolder {
 public:
  // Stores the current folder before switching to `folder`, so the destructor can switch back.
  // Copying is deleted so that only one object restores the old folder.
  explicit CurrentFolder(const fs::path& folder) : old_(fs::current_path()) { fs::current_path(folder); }
  ~CurrentFolder() { fs::current_path(old_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  fs::path old_;
};

// Each test gets its own program folder and a freshly started program. `folder` is declared before
// `program` because `program` is built from `folder.Path()`. `w` and `m` are declared after
// `program` so they bind to the program that already exists.
class FileCommands : public ::testing::Test {
 protected:
  void SetUp() override { program.Start(); }
  fs::path DataSet(const std::string& name) const { return folder.DataSets() / name; }
  // Panel 3 of the status bar holds the timing text, such as "Loading Time  =  0:00:00".
  std::string Status() { return program.m().form.Get<forms::StatusBar>("StatusBar1").Panels[3]; }

  test::ProgramFolder folder;
  test::StartedProgram program{folder.Path()};
  TZorvaMainMenu& w = program.w();
  Model& m = program.m();
};

TEST_F(FileCommands, LoadSetsFileNameNameCaptionsAndStatus) {
  // The copy gives the load a file name other than the start-up data set, so the name and caption
  // checks below can only pass because of this load.
  fs::copy_file(DataSet("Startdata.txt"), DataSet("x.txt"));
  m.form.edit("max_imp_exp").SetText("123");
  ASSERT_TRUE(LoadInputFile(w, DataSet("x.txt")));
  EXPECT_EQ(w.FileName, DataSet("x.txt").string());
  EXPECT_EQ(m.input.DataSetName, "x.txt");
  // The caption after a load has two spaces after the colon, while the Save As and New captions
  // further down have one.
  EXPECT_EQ(w.Caption, "Zorvanelle 15.1:  x.txt");
  EXPECT_EQ(w.RibbonCaption, w.Caption);
  EXPECT_EQ(Status(), "Loading Time  =  0:00:00");
  EXPECT_NE(m.form.edit("max_imp_exp").Text(), "123");  // the form shows the loaded data set
  EXPECT_FALSE(m.form.Get<forms::Timer>("Timer1").Active);
}

// A data set loads over the state of a fresh program, but the program's own settings stay: the output
// page's hour section and serial runs, the km view of the transport page, the page shown.
TEST_F(FileCommands, LoadKeepsTheProgramsOwnSettings) {
  fs::copy_file(DataSet("Startdata.txt"), DataSet("x.txt"));
  SetHourlySection(w, true);
  m.form.edit("EditStartHour").SetText("100");
  m.form.button("Button_antal").Caption = "5";
  m.run.SerialCount = 5;
  m.form.button("Help").Click();  // shows the km view
  ASSERT_TRUE(m.run.TransportHelpVisible);
  auto& pages = m.form.Get<forms::PageControl>("pageCtrlMain");
  pages.SetActivePageIndex(6);
  m.form.edit("max_imp_exp").SetText("123");
  // This snapshot lets the test compare the report column flags after the load without spelling
  // them out.
  const RunOptions before = m.run;

  ASSERT_TRUE(LoadInputFile(w, DataSet("x.txt")));
  EXPECT_NE(m.form.edit("max_imp_exp").Text(), "123");
  EXPECT_EQ(m.form.button("Buttonhour").Caption, "Yes");
  EXPECT_TRUE(m.form.edit("EditEndHour").Visible);
  EXPECT_EQ(m.form.edit("EditStartHour").Text(), "100");
  EXPECT_EQ(m.form.button("Button_antal").Caption, "5");
  EXPECT_TRUE(m.form.edit("Km_Diesel").Visible);
  EXPECT_EQ(pages.ActivePageIndex(), 6);
  EXPECT_EQ(m.run.ReportColumnFlags, before.ReportColumnFlags);
  EXPECT_EQ(m.run.SerialCount, 5);
  EXPECT_TRUE(m.run.TransportHelpVisible);
}

TEST_F(FileCommands, NameWithoutTxtLoadsNothingAndKeepsTheCurrentFile) {
  ASSERT_TRUE(LoadInputFile(w, DataSet("Startdata.txt")));
  // The upper-case ".TXT" is refused, so the extension check is case-sensitive. The refusal is a
  // false return, not an exception.
  fs::copy_file(DataSet("Startdata.txt"), DataSet("x.TXT"));
  // A value set directly in the data set shows whether the refused load touched it.
  m.input.input_max_imp_exp = 77;
  StatusTxt(m.form, "before");
  EXPECT_FALSE(LoadInputFile(w, DataSet("x.TXT")));
  EXPECT_EQ(w.FileName, DataSet("Startdata.txt").string());  // a following Save cannot hit x.TXT
  EXPECT_EQ(m.input.input_max_imp_exp, 77);
  EXPECT_EQ(Status(), "before");
  EXPECT_EQ(w.Caption, "Zorvanelle 15.1:  Startdata.txt");
}

TEST_F(FileCommands, FailedLoadChangesNothing) {
  ASSERT_TRUE(LoadInputFile(w, DataSet("Startdata.txt")));
  std::vector<std::string> bad = ReadTextLines(DataSet("Startdata.txt"));
  // The scan starts at 2, past the two version header lines checked at the end of this file. The
  // test `i + 1 < size` keeps `bad[i + 1]`, the value line under the key, in range.
  for (std::size_t i = 2; i + 1 < bad.size(); ++i)
    if (bad[i] == "input_max_imp_exp=") bad[i + 1] = "lots";
  WriteTextLines(DataSet("bad.txt"), bad);
  const std::string caption = w.Caption;
  m.form.edit("max_imp_exp").SetText("123");  // typed, not yet read into the data set
  // A value that cannot be converted and a file that does not exist both throw, and neither may
  // change the form, the file name, the name or the caption.
  EXPECT_THROW(LoadInputFile(w, DataSet("bad.txt")), ConversionError);
  EXPECT_THROW(LoadInputFile(w, DataSet("missing.txt")), FileNotFoundError);
  EXPECT_EQ(m.form.edit("max_imp_exp").Text(), "123");
  EXPECT_EQ(w.FileName, DataSet("Startdata.txt").string());
  EXPECT_EQ(m.input.DataSetName, "Startdata.txt");
  EXPECT_EQ(w.Caption, caption);
  EXPECT_FALSE(m.form.Get<forms::Timer>("Timer1").Active);
}

TEST_F(FileCommands, SaveWithoutAFileNameWritesNothing) {
  // A fresh program has an empty file name, as the next tests show, so Save has nowhere to write
  // and throws.
  EXPECT_THROW(SaveFileExecute(w), ZorvaError);
}

TEST_F(FileCommands, SaveAsNamesTheDataSetAndReloadsToTheSameBytes) {
  const fs::path first = folder.Path() / "first.txt";
  actFileSaveAsExecute(w, first.string());
  EXPECT_EQ(w.FileName, first.string());
  EXPECT_EQ(m.input.DataSetName, "first.txt");
  EXPECT_EQ(w.Caption, "Zorvanelle 15.1: first.txt");
  // The recent entry from Save As is the bare file name. The entries from Open below carry folder
  // parts.
  EXPECT_EQ(w.RecentFiles, std::vector<std::string>{"first.txt"});
  EXPECT_EQ(m.form.Get<forms::StatusBar>("StatusBar1").Panels[0], first.string());
  EXPECT_EQ(Status(), "Saving Time  =  0:00:00");

  ASSERT_TRUE(LoadInputFile(w, first));
  SaveFileExecute(w);
  // The first file was saved from a fresh program and was then loaded and saved again. Its bytes
  // match Startdata.txt, so the fresh program's state saves exactly as the start-up data set.
  EXPECT_EQ(ReadFileBytes(first), ReadFileBytes(DataSet("Startdata.txt")));
}

TEST_F(FileCommands, CancelledOrRefusedSaveAsChangesNothing) {
  // `std::nullopt` stands for a cancelled dialog. It neither throws nor changes anything. A ".csv"
  // name throws and writes no file.
  actFileSaveAsExecute(w, std::nullopt);
  EXPECT_THROW(actFileSaveAsExecute(w, (folder.Path() / "x.csv").string()), ZorvaError);
  EXPECT_FALSE(fs::exists(folder.Path() / "x.csv"));
  EXPECT_TRUE(w.FileName.empty());
  // A fresh program's data-set name is "Startdata", without an extension.
  EXPECT_EQ(m.input.DataSetName, "Startdata");
  EXPECT_EQ(w.Caption, "Zorvanelle 15.1: Startdata");
  EXPECT_TRUE(w.RecentFiles.empty());
}

TEST_F(FileCommands, CostDataSaveLeavesTheDataSetsFile) {
  const fs::path dataSet = folder.Path() / "d.txt";
  actFileSaveAsExecute(w, dataSet.string());
  const fs::path cost = folder.Path() / "cost.txt";
  m.input.CostDataSaveMode = true;
  // In cost mode Save As writes a shorter file and leaves the file name, the data-set name and the
  // recent list as the earlier Save As set them.
  actFileSaveAsExecute(w, cost.string());
  m.input.CostDataSaveMode = false;
  EXPECT_LT(ReadTextLines(cost).size(), ReadTextLines(dataSet).size());
  EXPECT_EQ(w.FileName, dataSet.string());
  EXPECT_EQ(m.input.DataSetName, "d.txt");
  EXPECT_EQ(w.RecentFiles, std::vector<std::string>{"d.txt"});
  const std::string costBytes = ReadFileBytes(cost);
  // This plain Save goes to d.txt, so the cost file's bytes stay as they were.
  SaveFileExecute(w);
  EXPECT_EQ(ReadFileBytes(cost), costBytes);
}

TEST_F(FileCommands, NewLoadsTheTemplateOfTheProgramFolderFromAnyCurrentFolder) {
  test::TempFolder elsewhere;
  // With the current folder moved elsewhere, New must find its template through the program
  // folder.
  CurrentFolder current(elsewhere.Path());
  m.input.input_max_imp_exp = 77;
  actFileNewExecute(w);
  EXPECT_EQ(w.Caption, "Zorvanelle 15.1: zorvanelle_new.txt");
  EXPECT_EQ(m.input.DataSetName, "zorvanelle_new.txt");
  EXPECT_EQ(w.FileName, DataSet("zorvanelle_new.txt").string());
  // New only points the file name into the data-sets folder. The file appears only after the Save
  // below, holding the bytes of the initalize.txt template.
  EXPECT_FALSE(fs::exists(DataSet("zorvanelle_new.txt")));
  EXPECT_NE(m.input.input_max_imp_exp, 77);
  EXPECT_TRUE(w.RecentFiles.empty());
  SaveFileExecute(w);
  EXPECT_EQ(ReadFileBytes(DataSet("zorvanelle_new.txt")), ReadFileBytes(DataSet("initalize.txt")));
}

TEST_F(FileCommands, OpenAddsARecentEntryThatLoadsFromAnyCurrentFolder) {
  fs::copy_file(DataSet("Startdata.txt"), DataSet("x.txt"));
  FileOpen1Accept(w, DataSet("x.txt"));
  FileOpen1Accept(w, DataSet("Startdata.txt"));
  // The newest entry comes first.
  EXPECT_EQ(w.RecentFiles,
            (std::vector<std::string>{"Zorvanelle Data/Data/Startdata.txt", "Zorvanelle Data/Data/x.txt"}));
  // Opening x.txt again moves its entry to the front instead of adding a second one, so the count
  // stays at 2.
  FileOpen1Accept(w, DataSet("x.txt"));
  EXPECT_EQ(w.RecentFiles.front(), "Zorvanelle Data/Data/x.txt");
  EXPECT_EQ(w.RecentFiles.size(), 2u);

  // Loading Startdata first means the click below has to change the name and the file name for the
  // checks to pass.
  ASSERT_TRUE(LoadInputFile(w, DataSet("Startdata.txt")));
  test::TempFolder elsewhere;
  CurrentFolder current(elsewhere.Path());
  // The entry is the path with folder parts, and it is opened while another folder is current. The
  // load still reaches the data-sets folder.
  Ribbon1RecentItemClick(w, w.RecentFiles.front(), 0);
  EXPECT_EQ(m.input.DataSetName, "x.txt");
  EXPECT_EQ(w.FileName, DataSet("x.txt").string());
}

// The start-up data set with lines replaced (counted from 1), written to `target`.
void PutStartdataWith(const fs::path& source, const fs::path& target,
                      const std::vector<std::pair<int, std::string>>& edits) {
  std::vector<std::string> lines = ReadTextLines(source);
  // `edits` counts lines from 1, so line n goes to index n - 1. `at` throws if a line number lies
  // past the end of the file.
  for (const auto& [line, text] : edits) lines.at(static_cast<std::size_t>(line - 1)) = text;
  WriteTextLines(target, lines);
}

// A key line of the opened data set that this version does not read: its input keeps its start-up value
// (not the data set's shown before), the warning line says it after the load and after a run, as the
// results' warning line does, and the first Save or Save As says that the file written no longer holds it;
// after that the data set has none, so the next save and the next load of that file say nothing.
TEST_F(FileCommands, KeyLinesThisVersionDoesNotReadAreToldAfterTheLoadAndByTheSave) {
  // The value is taken before any load, as the value the misspelt key must fall back to.
  const double startup = m.input.input_RES1_capacity;  // MW
  PutStartdataWith(DataSet("Startdata.txt"), DataSet("big.txt"), {{18, "5000"}});
  PutStartdataWith(DataSet("Startdata.txt"), DataSet("mis.txt"), {{17, "input_RES1_capacty="}, {18, "3000"}});
  // The untouched copy is for the Save As check at the end, since the first Save rewrites mis.txt.
  fs::copy_file(DataSet("mis.txt"), DataSet("mis2.txt"));
  FileOpen1Accept(w, DataSet("big.txt"));
  ASSERT_EQ(m.input.input_RES1_capacity, 5000);
  const std::string told =
      "'input_RES1_capacty=' is no key of a data set and was skipped: line 17 of mis.txt";
  // This holds a reference, so each later check sees the label's current caption.
  const auto& warningLine = m.form.label("laWarning").Caption;

  FileOpen1Accept(w, DataSet("mis.txt"));
  EXPECT_EQ(m.input.input_RES1_capacity, startup);
  EXPECT_EQ(warningLine, told);
  EXPECT_TRUE(program.Messages.Shown.empty());  // the window's line says it, no box
  std::vector<std::string> report;
  FindLines(m, report);
  ASSERT_GT(report.size(), 1u);
  EXPECT_NE(report[1].find(" WARNING: " + told + " "), std::string::npos);
  EXPECT_NE(warningLine.find(told), std::string::npos);

  // This builds the message a save shows, from the loaded file's name and the path written.
  const auto notWritten = [](const std::string& loaded, const fs::path& written) {
    return "Warning: The file written no longer holds the key line of " + loaded +
           " that this version does not read ('input_RES1_capacty=' on line 17): " + written.string();
  };
  SaveFileExecute(w);
  const std::vector<std::string> saved = {notWritten("mis.txt", DataSet("mis.txt"))};
  EXPECT_EQ(program.Messages.Shown, saved);
  EXPECT_EQ(ReadTextLines(DataSet("mis.txt")).at(16), "input_RES1_capacity=");
  SaveFileExecute(w);
  // The second Save adds no message, because the loaded data set no longer holds the skipped line.
  EXPECT_EQ(program.Messages.Shown, saved);
  FileOpen1Accept(w, DataSet("mis.txt"));
  // Loading the rewritten file finds no skipped key, so the warning line is empty.
  EXPECT_EQ(warningLine, "");

  FileOpen1Accept(w, DataSet("mis2.txt"));
  const fs::path other = folder.Path() / "other.txt";
  actFileSaveAsExecute(w, other.string());
  // Save As to another path warns as well, naming the file that was loaded and the new path.
  EXPECT_EQ(program.Messages.Shown.back(), notWritten("mis2.txt", other));
}

TEST_F(FileCommands, OlderFormatLoadIsSavedInTheCurrentFormat) {
  // `ZV_SOURCE_DIR` points the test at the source tree's sample data.
  const fs::path older = fs::path(ZV_SOURCE_DIR) / "tests/dataset/data/older_format.txt";
  const fs::path copy = folder.Path() / "older.txt";
  fs::copy_file(older, copy);
  // The distributions it names, for the refreshers that run after the load.
  for (const char* name : {"dh.txt", "surplus.txt", "geo.txt"})
    fs::copy_file(folder.Distributions() / "const.txt", folder.Distributions() / name);
  ASSERT_TRUE(LoadInputFile(w, copy));
  EXPECT_EQ(m.form.Get<forms::StatusBar>("StatusBar1").Panels[0], copy.string());
  SaveFileExecute(w);
  const std::vector<std::string> lines = ReadTextLines(copy);
  // The current format has 2100 lines: the "Zorvanelle version" header with its number, then the
  // data, ending in "xxx".
  ASSERT_EQ(lines.size(), 2100u);
  EXPECT_EQ(lines[0], "Zorvanelle version");
  EXPECT_EQ(lines[1], "698");
  EXPECT_EQ(lines.back(), "xxx");
}

}  // namespace
}  // namespace zv
