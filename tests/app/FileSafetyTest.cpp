// Files that are not what they should be, as the window and the command line meet them: a pipe, a device
// or a huge file where a data set, a cost file, a distribution file or the ini file should be; a results
// file or an ini that may not be written; a program folder that may not be written; a data set only its
// owner may read; a full disk under a folder that may not be written; another user's link in a shared
// folder; a folder given where a data set should be; an output of the window over a file a run reads.
//
// The tests may run as an administrator: "may not be written" is made with modes without any write bit,
// which the program refuses to everybody (see the writer's tests).
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <set>

#include "AppTestSupport.h"
#include "CliSupport.h"
#include "app/Commands.h"
#include "app/FileCommands.h"
#include "app/Startup.h"
#include "dataset/DataSetStorage.h"
#include "dataset/Errors.h"
#include "report/RunCommands.h"
#include "support/Ext2Image.h"
#include "support/FileChecks.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::MessageOf;
using test::ModeOf;

// The three things that are no data-set file though their names say so, made in `folder`: a pipe (which
// would block a reader until someone writes into it), a device that never ends, and a file larger than
// any data set. Each with the message that refuses it.
std::vector<std::pair<fs::path, std::string>> NoFilesIn(const fs::path& folder, const FileSizeLimit& limit) {
  const fs::path pipe = folder / "pipe.txt";
  const fs::path zero = folder / "zero.txt";
  const fs::path large = folder / "large.txt";
  EXPECT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", zero);
  WriteFileBytes(large, "");
  fs::resize_file(large, limit.MaxBytes + 1);  // sparse: nothing is written
  return {
      {pipe, "Not a regular file: " + pipe.string()},
      {zero, "Not a regular file: " + zero.string()},
      {large, "File too large to be " + std::string(limit.What) + " (more than 16 MB): " + large.string()}};
}

class FileSafety : public ::testing::Test {
 protected:
  void SetUp() override { program.Start(); }
  fs::path Ini() const { return folder.Path() / "zorvanelle.ini"; }

  test::ProgramFolder folder;
  test::StartedProgram program{folder.Path()};
  TZorvaMainMenu& w = program.w();
  Model& m = program.m();
};

// Open, a recent entry and the cost data load refuse each with its message and change nothing.
TEST_F(FileSafety, DataSetCommandsRefuseWhatIsNoFile) {
  const fs::path loaded = folder.DataSets() / "Startdata.txt";
  ASSERT_TRUE(LoadInputFile(w, loaded));
  const std::string name = m.input.DataSetName;
  const std::string caption = w.Caption;
  for (const auto& [path, message] : NoFilesIn(folder.DataSets(), kDataSetFileLimit)) {
    SCOPED_TRACE(path);
    EXPECT_EQ(MessageOf([&] { FileOpen1Accept(w, path); }), message);
    EXPECT_EQ(MessageOf([&] { Ribbon1RecentItemClick(w, path.string(), 0); }), message);
    EXPECT_EQ(MessageOf([&] { LoadCostDataFile(m.input, m.form, path, m.fmt); }), message);
    EXPECT_EQ(w.FileName, loaded.string());
    EXPECT_EQ(m.input.DataSetName, name);
    EXPECT_EQ(w.Caption, caption);
    EXPECT_TRUE(w.RecentFiles.empty());
  }
}

// Save keeps the permissions of the file it replaces: a data set only its owner may read stays so.
TEST_F(FileSafety, SaveKeepsTheDataSetsPermissions) {
  const fs::path file = folder.Path() / "private.txt";
  fs::copy_file(folder.DataSets() / "Startdata.txt", file);
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  ASSERT_TRUE(LoadInputFile(w, file));
  m.form.edit("max_imp_exp").SetText("123");
  SaveFileExecute(w);
  EXPECT_EQ(ModeOf(file), 0600u);
  const std::vector<std::string> lines = ReadTextLines(file);
  EXPECT_EQ(lines.size(), 2100u);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "123"), lines.end());

  ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
  const std::string before = ReadFileBytes(file);
  EXPECT_EQ(MessageOf([&] { SaveFileExecute(w); }), "File is not writable: " + file.string());
  EXPECT_EQ(ReadFileBytes(file), before);
}

// The ini at the window's creation: what is no file is reported by name, the list starts empty, and the
// close leaves the thing as it was.
TEST_F(FileSafety, IniThatIsNoFileIsReportedAndLeftAsItIs) {
  for (const auto& [path, message] : NoFilesIn(folder.Path() / "Zorvanelle Data", kIniFileLimit)) {
    SCOPED_TRACE(path);
    fs::remove(Ini());
    fs::create_symlink(path, Ini());
    program.Messages.Shown.clear();
    w.RecentFiles.clear();
    CA(w);
    EXPECT_TRUE(w.RecentFiles.empty());
    const std::string expected = message.substr(0, message.find(": ") + 2) + Ini().string();
    EXPECT_EQ(program.Messages.Shown, std::vector<std::string>{expected});
    AddRecentFile(w, "a.txt");
    w.Closed = false;
    FormClose(w);
    EXPECT_EQ(program.Messages.Shown.back(), std::string(kRecentListNotSaved) + expected);
    EXPECT_TRUE(fs::is_symlink(Ini()));
  }
  EXPECT_TRUE(fs::is_fifo(folder.Path() / "Zorvanelle Data" / "pipe.txt"));
}

// The close writes the recent list: not over a read-only ini, and in place where the program folder may
// not be written but the ini may.
TEST_F(FileSafety, CloseRefusesAReadOnlyIniAndWritesInPlaceInAReadOnlyFolder) {
  WriteTextLines(Ini(), {"[DocHistory]", "FileCount=1", "File0=old.txt"});
  ASSERT_EQ(::chmod(Ini().c_str(), 0444), 0);
  AddRecentFile(w, "new.txt");
  FormClose(w);
  EXPECT_EQ(program.Messages.Shown, std::vector<std::string>{std::string(kRecentListNotSaved) +
                                                             "File is not writable: " + Ini().string()});
  EXPECT_EQ(ReadTextLines(Ini()), (std::vector<std::string>{"[DocHistory]", "FileCount=1", "File0=old.txt"}));

  ASSERT_EQ(::chmod(Ini().c_str(), 0644), 0);
  program.Messages.Shown.clear();
  w.Closed = false;
  {
    test::FolderMode readOnly(folder.Path(), 0555);
    FormClose(w);
  }
  EXPECT_TRUE(program.Messages.Shown.empty()) << program.Messages.Shown.front();
  EXPECT_EQ(ReadTextLines(Ini()), (std::vector<std::string>{"[DocHistory]", "FileCount=1", "File0=new.txt"}));
}

// A distribution file that is a pipe is reported by name when a data set that uses it is loaded; the data
// set is loaded all the same, as with a missing file.
TEST_F(FileSafety, DistributionThatIsAPipeIsReportedByName) {
  const fs::path pipe = folder.Distributions() / "pipe prices.txt";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  std::vector<std::string> lines = ReadTextLines(folder.DataSets() / "Startdata.txt");
  *(std::find(lines.begin(), lines.end(), "Filnavn_prices=") + 1) = "pipe prices.txt";
  WriteTextLines(folder.DataSets() / "piped.txt", lines);
  program.Messages.Shown.clear();
  ASSERT_TRUE(LoadInputFile(w, folder.DataSets() / "piped.txt"));
  EXPECT_EQ(program.Messages.Shown, std::vector<std::string>{"Not a regular file: " + pipe.string()});
  EXPECT_EQ(m.input.DataSetName, "piped.txt");
}

// The window's outputs over the files a run reads, each chosen in its save dialog: Ascii, Save As and
// Save Cost Data refuse them with the batch's message before any question, and the file stays as it was;
// Save As writes the data set over its own file (Save's job) and Save Cost Data over a cost data file;
// every output writes a new name.
TEST_F(FileSafety, TheWindowsOutputsRefuseTheFilesARunReads) {
  InstallCommands(w);
  const fs::path own = folder.DataSets() / "plan.txt";
  fs::copy_file(folder.DataSets() / "Startdata.txt", own);
  ASSERT_TRUE(LoadInputFile(w, own));
  // The window's results-file dialog; the save dialog answers with `chosen`, and every replace is agreed.
  auto hooks = std::make_shared<ReportHooks>();
  hooks->ChooseResultsFile = [this](const fs::path&) { return ChooseResultsFilePath(w); };
  WireResultsDisplay(m, hooks);
  fs::path chosen;
  std::vector<std::string> questions;
  w.ChooseFileToSave = [&chosen](const FileDialogRequest&) { return std::optional(chosen); };
  w.AskYesNo = [&questions](const std::string& question) {
    questions.push_back(question);
    return true;
  };

  struct Target {
    const char* Name;
    fs::path File;
    const char* Words;  // what the message calls it
  };
  const Target targets[] = {
      {"own", own, "the data set"},
      {"profile", folder.Distributions() / "Hour_electricity.txt", "a distribution file"},
      {"cost", folder.Path() / "Zorvanelle Data" / "Cost" / "Startdata_cost.txt", "a cost data file"},
      {"start-up", folder.DataSets() / "Startdata.txt", "the start-up data set"},
      {"template", folder.DataSets() / "initalize.txt", "the template of New"},
      {"new", folder.Path() / "new.txt", ""},
  };
  // Save As comes last: its write to the new name makes that the data set's file.
  struct Output {
    const char* Command;
    std::function<void()> Run;
    std::set<std::string> Writes;  // the targets written; the others are refused
  };
  const Output outputs[] = {
      {"Ascii", [&] { m.form.button("buAscii").Click(); }, {"new"}},
      {"Save Cost Data", [&] { m.form.button("Button30").Click(); }, {"cost", "new"}},
      {"Save As", [&] { ExecuteAction(w, "actFileSaveAs"); }, {"own", "new"}},
  };
  // The files none of these commands reads hold a mark, so that a write shows; the profile, which the
  // runs of Ascii read, is compared as it is.
  for (const Target& target : targets)
    if (target.Name != std::string("profile") && target.Name != std::string("new"))
      WriteFileBytes(target.File, "mark");
  for (const Output& output : outputs) {
    for (const Target& target : targets) {
      SCOPED_TRACE(std::string(output.Command) + " over " + target.Name);
      fs::remove(folder.Path() / "new.txt");
      const std::string before = fs::exists(target.File) ? ReadFileBytes(target.File) : "";
      questions.clear();
      chosen = target.File;
      const std::string message = MessageOf(output.Run);
      if (output.Writes.contains(target.Name)) {
        EXPECT_EQ(message, "");
        EXPECT_NE(ReadFileBytes(target.File), before);
      } else {
        EXPECT_EQ(message, "The output of " + std::string(output.Command) + " would be written over " +
                               target.Words + ": " + target.File.string());
        EXPECT_EQ(ReadFileBytes(target.File), before);
        EXPECT_TRUE(questions.empty());
        EXPECT_EQ(w.FileName, own.string());
      }
    }
  }
}

using test::CliProgram;

// The command line writes its results under a name as long as a name may be, and never through a link
// planted under the name the writer once used for its temporary file. (What the batch refuses is among
// the command line's failures.)
TEST(FileSafetyCommandLine, ResultsGoUnderALongNameAndNeverThroughAPlantedLink) {
  CliProgram program;
  program.PutDataSet(program.Current() / "x.txt");
  const fs::path victim = program.Path() / "victim.txt";
  WriteFileBytes(victim, "keep me");
  fs::create_symlink(victim, program.Current() / "report.txt.tmp-write");
  const std::string longName = std::string(251, 'r') + ".txt";
  const auto run = program.Run({"-i", "x.txt", "-asciihoff", "report.txt", "-ascii", longName});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(ReadFileBytes(victim), "keep me");
  EXPECT_FALSE(fs::is_symlink(program.Current() / "report.txt"));
  EXPECT_EQ(ReadTextLines(program.Current() / "report.txt").front(),
            ReadTextLines(program.Current() / longName).front());
  // The planted link is listed as the file it names; no temporary file is left.
  EXPECT_EQ(test::FileNames(program.Current()),
            (std::vector<std::string>{"report.txt", "report.txt.tmp-write", longName, "x.txt"}));
}

// A batch never writes through another user's link in a folder everybody may write (as /tmp): the link
// may point at any file of the user, here a file of the administrator who runs the batch.
TEST(FileSafetyCommandLine, ResultsAreNotWrittenThroughAnotherUsersLinkInASharedFolder) {
  if (::geteuid() != 0) GTEST_SKIP() << "only an administrator may give a link to another user";
  CliProgram program;
  program.PutDataSet(program.Current() / "x.txt");
  const fs::path victim = program.Path() / "victim.txt";
  WriteFileBytes(victim, "keep me");
  const fs::path shared = program.Current() / "shared";
  fs::create_directory(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  fs::create_symlink(victim, shared / "report.txt");
  ASSERT_EQ(::lchown((shared / "report.txt").c_str(), 65534, 65534), 0);
  const auto run = program.Run({"-i", "x.txt", "-asciihoff", "shared/report.txt"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Stderr,
            "zorvanelle: Link not followed (another user's link in a shared folder): shared/report.txt\n");
  EXPECT_EQ(ReadFileBytes(victim), "keep me");
  EXPECT_TRUE(fs::is_symlink(shared / "report.txt"));
  EXPECT_EQ(std::distance(fs::directory_iterator(shared), fs::directory_iterator()), 1);  // the link alone
}

// -opensave over data sets on a full disk whose folder may not be written, so that each is written in
// place: a data set that would grow (here one of the older, shorter kind, saved with every key) stays as it
// was and the batch says so; once there is room, the same batch saves it whole.
TEST(FileSafetyCommandLine, OpenSaveOnAFullDiskLeavesTheDataSetAsItWas) {
  CliProgram program;
  test::Ext2Image disk(program.Mode("spool"), 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "this machine does not let the tests mount an ext2 image";
  std::vector<std::string> lines = ReadTextLines(program.DataSets() / "Startdata.txt");
  ASSERT_EQ(lines.size(), 2100u);
  // 150 keys fewer near its start: a save writes them, so the saved file differs from the old one early.
  lines.erase(lines.begin() + 10, lines.begin() + 310);
  const fs::path dataSet = program.Mode("spool") / "older.txt";
  WriteTextLines(dataSet, lines);
  const std::string before = ReadFileBytes(dataSet);
  disk.Fill("filler");
  {
    test::FolderMode readOnly(program.Mode("spool"), 0555);
    const auto run = program.Run({"-opensave", "1", "older.txt", "-ascii", "x"});
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Stderr.find("zorvanelle: Cannot write file (the disk is full): " + dataSet.string()),
              std::string::npos)
        << run.Stderr;
    EXPECT_EQ(ReadFileBytes(dataSet), before);
  }
  fs::remove(program.Mode("spool") / "filler");
  test::FolderMode readOnly(program.Mode("spool"), 0555);
  const auto run = program.Run({"-opensave", "1", "older.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(ReadTextLines(dataSet).size(), 2100u);
}

// -i with an absolute name takes it only as given, and a message names it so, whatever it names.
TEST(FileSafetyCommandLine, AnAbsoluteDataSetNameIsReportedAsGiven) {
  CliProgram program;
  const fs::path folder = program.Path() / "a folder.txt";
  fs::create_directory(folder);
  const fs::path plainFolder = program.Path() / "plain folder";
  fs::create_directory(plainFolder);
  // A data set of the same name in the data folder is not taken for the absolute name.
  fs::create_directories(program.DataSets() / program.Path().relative_path());
  program.PutDataSet(program.DataSets() / program.Path().relative_path() / "missing.txt");
  const std::pair<fs::path, std::string> cases[] = {
      {folder, "File not found (it is a folder): " + folder.string()},
      {plainFolder, "Not a data-set file (the name must end in .txt): " + plainFolder.string()},
      {program.Path() / "missing.txt", "File not found: " + (program.Path() / "missing.txt").string()},
  };
  for (const auto& [path, message] : cases) {
    SCOPED_TRACE(path);
    const auto run = program.Run({"-i", path.string(), "-asciihoff", "r.txt"});
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(run.Stderr, "zorvanelle: " + message + "\n");
  }
  EXPECT_TRUE(test::FileNames(program.Current()).empty());
}

}  // namespace
}  // namespace zv
