// The ribbon's command table and the shell's commands run by action name.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "AppTestSupport.h"
#include "app/Commands.h"
#include "app/FileCommands.h"
#include "app/IniFile.h"
#include "dataset/Errors.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

// Where each command stands, as the window's design gives it: "Tab/Group", "menu:<caption>" for the
// application menu, "none" for the actions on no group.
struct ExpectedCommand {
  // The caption as the ribbon or the application menu shows it; the character after "&" is the Alt
  // letter that the letter test below reads.
  const char* Caption;
  const char* Place;
  const char* Action;
  // Written as "check" or as an empty cell in the compared line, just as PlacesOfTable writes a
  // row's Checkable.
  bool Checkable;
  const char* Shortcut;
};

// clang-format off
const ExpectedCommand kExpected[] = {
  {"Home",                "Home/General",        "actHome",             false, ""},
  {"Ne&w",                "Home/General",        "actFiileNew",         false, ""},
  {"&New",                "menu",                "actFiileNew",         false, ""},
  {"&Open",               "Home/General",        "FileOpen1",           false, "Ctrl+O"},
  {"&Open",               "menu",                "FileOpen1",           false, "Ctrl+O"},
  {"Sa&ve",               "Home/General",        "SaveFile",            false, ""},
  {"&Save",               "menu",                "SaveFile",            false, ""},
  {"Sav&e As",            "Home/General",        "actFileSaveAs",       false, ""},
  {"S&ave As",            "menu",                "actFileSaveAs",       false, ""},
  {"Se&ttings",           "Home/General",        "actShowSettings",     false, ""},
  {"S&ettings",           "menu",                "actFileSetting",      false, ""},
  {"&Notes",              "Home/General",        "actNotes",            false, ""},
  {"We&b",                "Home/General",        "actWeb",              false, ""},
  {"Run (&Clipboard)",    "Home/Run",            "actClipboard",        false, ""},
  {"&Run (Screen)",       "Home/Run",            "actRunCalc",          false, ""},
  {"&Run (Screen)",       "menu",                "actFilePreviewPrint", false, ""},
  {"R&un (Print)",        "Home/Run",            "actRunPrint",         false, ""},
  {"R&un (Print)",        "menu",                "acFilePrint",         false, ""},
  {"Run (Seria&l)",       "Home/Run",            "actOutput",           false, ""},
  {"Treev&iew",           "Home/View",           "actShowTreeview",     true,  ""},
  {"T&abs",               "Home/View",           "actShowMenuTabs",     true,  ""},
  {"&Show Hints*",        "Home/View",           "actShowHint",         true,  ""},
  {"S&how Hourly Values", "Home/View",           "Action1",             true,  ""},
  {"F&orum",              "Help/Online",         "actOnlineForum",      false, ""},
  {"T&raining",           "Help/Online",         "actOnlineTraining",   false, ""},
  {"&Documentation",      "Help/Manuals",        "actDocumentation",    false, ""},
  {"&Torvex Guide",       "Help/Manuals",        "actTorvex",           false, ""},
  {"&Warnings",           "Help/Manuals",        "actHlpWarning",       false, ""},
  {"&Error Messages",     "Help/Manuals",        "ActHlpErrorcodes",    false, ""},
  {"&About",              "Help/About",          "actHlpAbout",         false, ""},
  {"E&xit",               "menu",                "FileExit1",           false, ""},
  {"Import from excel",   "none",                "actImportFromExcel",  false, ""},
  {"View Input",          "none",                "actEditInput",        false, ""},
  {"Currency",            "none",                "actChangeCurrency",   false, ""},
};
// clang-format on

// The places of the command table, one line per caption and place, in the same form as above.
std::vector<std::string> PlacesOfTable() {
  // A row gives one line for each place it has, with the ribbon line before the menu line. For
  // example, the row of actFiileNew gives "Ne&w" on Home/General and then "&New" in the menu,
  // which is the order kExpected lists them in.
  std::vector<std::string> places;
  for (const CommandRow& row : kCommandTable) {
    // Builds "caption | place | action | check | shortcut". For example, the menu line of
    // FileOpen1 comes out as "&Open | menu | FileOpen1 |  | Ctrl+O", with the empty check cell
    // between two bars.
    const auto line = [&row](std::string_view caption, std::string_view place) {
      return std::string(caption) + " | " + std::string(place) + " | " + std::string(row.Action) + " | " +
             (row.Checkable ? "check" : "") + " | " + std::string(row.Shortcut);
    };
    if (!row.Tab.empty())
      places.push_back(line(row.Caption, std::string(row.Tab) + "/" + std::string(row.Group)));
    if (!row.MenuCaption.empty()) places.push_back(line(row.MenuCaption, "menu"));
    // A row with neither a tab nor a menu caption would give no line, so it is listed as "none".
    // Without this, actions such as actImportFromExcel would drop out of the comparison.
    if (row.Tab.empty() && row.MenuCaption.empty()) places.push_back(line(row.Caption, "none"));
  }
  return places;
}

TEST(CommandTable, HoldsEveryCommandOfTheRibbonWithItsPlaceActionAndShortcut) {
  std::vector<std::string> expected;
  for (const ExpectedCommand& c : kExpected)
    expected.push_back(std::string(c.Caption) + " | " + c.Place + " | " + c.Action + " | " +
                       (c.Checkable ? "check" : "") + " | " + c.Shortcut);
  // The whole vector is compared, so the table's row order and its number of places must match
  // kExpected exactly.
  EXPECT_EQ(PlacesOfTable(), expected);

  std::set<std::string_view> actions;
  // insert returns false for an action already seen, so each action stands in one row only. A
  // command that is both on the ribbon and in the menu is therefore one row with both places.
  for (const CommandRow& row : kCommandTable) EXPECT_TRUE(actions.insert(row.Action).second) << row.Action;
  for (const CommandRow& row : kCommandTable)
    EXPECT_EQ(row.Owner == ActionOwner::ActionList1, row.Action == "Action1") << row.Action;
}

// The letter after a caption's "&" runs the command with Alt. Within one reach (the application menu's
// button with the commands of one ribbon tab, or the application menu's own entries) no letter stands
// twice, so that every such letter runs its command rather than leaving Alt to choose between several.
TEST(CommandTable, NoLetterOfAltStandsTwiceWithinOneReach) {
  // Yields the lower-cased character after the first "&", or '\0' when there is no "&" or it ends
  // the caption. For example, "Sa&ve" gives 'v' and "Home" gives '\0'. The cast to unsigned char
  // keeps tolower defined for negative char values.
  const auto letterOf = [](std::string_view caption) {
    const size_t at = caption.find('&');
    return at == std::string_view::npos || at + 1 >= caption.size()
               ? '\0'
               : static_cast<char>(std::tolower(static_cast<unsigned char>(caption[at + 1])));
  };
  // Captions without a letter are skipped. A failed emplace means the letter is taken, and the
  // message names both captions.
  const auto expectOnce = [&](std::map<char, std::string_view>& taken, std::string_view caption) {
    const char letter = letterOf(caption);
    if (letter == '\0') return;
    const auto [first, fresh] = taken.emplace(letter, caption);
    EXPECT_TRUE(fresh) << caption << " and " << first->second;
  };
  // The application menu's button is reachable from every tab, so it goes into each tab's map
  // first, and no command on any tab may also use 'f'.
  EXPECT_EQ(letterOf(kApplicationMenuCaption), 'f');
  int lettered = 0;
  // Each tab gets a fresh map, so one letter may recur on different tabs.
  for (std::string_view tab : kRibbonTabs) {
    std::map<char, std::string_view> taken;
    expectOnce(taken, kApplicationMenuCaption);
    for (const CommandRow& row : kCommandTable) {
      if (row.Tab != tab) continue;
      expectOnce(taken, row.Caption);
      if (letterOf(row.Caption) != '\0') ++lettered;
    }
  }
  // Counts the lettered captions of rows whose tab is in kRibbonTabs. Of the 23 ribbon places in
  // kExpected, only "Home" has no "&", which leaves 22.
  EXPECT_EQ(lettered, 22);  // every command of the ribbon but "Home"
  std::map<char, std::string_view> menu;
  // Every row is checked here. Rows with an empty MenuCaption give '\0' and are skipped, so only
  // the application menu's entries compete for letters.
  for (const CommandRow& row : kCommandTable) expectOnce(menu, row.MenuCaption);
}

class Commands : public ::testing::Test {
 protected:
  // The command handlers are installed on the window before Start runs the program.
  void SetUp() override {
    InstallCommands(w);
    program.Start();
  }
  fs::path DataSet(const std::string& name) const { return folder.DataSets() / name; }

  // Members are initialised in declaration order, so folder exists before program takes its path,
  // and the references w and m bind only after program is built.
  test::ProgramFolder folder;
  test::StartedProgram program{folder.Path()};
  TZorvaMainMenu& w = program.w();
  Model& m = program.m();
};

// A command that is in the table but has no handler is disabled. Running it returns false, while
// an action name missing from the table throws. Once a handler is set, the same call runs it and
// returns true.
TEST_F(Commands, OnlyTheShellsOwnCommandsAreWiredAndTheOthersDoNothing) {
  for (const char* wired :
       {"actHome", "actFiileNew", "FileOpen1", "SaveFile", "actFileSaveAs", "Action1", "FileExit1"})
    EXPECT_TRUE(w.Commands.Get(wired).Enabled()) << wired;
  EXPECT_FALSE(w.Commands.Get("actRunCalc").Enabled());
  EXPECT_FALSE(ExecuteAction(w, "actRunCalc"));
  EXPECT_THROW(ExecuteAction(w, "actNoSuchThing"), std::logic_error);
  int runs = 0;
  w.Commands.SetHandler("actRunCalc", [&runs] { ++runs; });
  EXPECT_TRUE(ExecuteAction(w, "actRunCalc"));
  EXPECT_EQ(runs, 1);
}

// The first FileOpen1 runs while answer is still nullopt, which acts as a cancel and keeps the
// start-up data set "Startdata". Both requests are recorded, and the first one must point at the
// data set folder with the "txt" suffix.
TEST_F(Commands, OpenLoadsTheChosenFileFromTheDataSetFolderAndCancelDoesNothing) {
  fs::copy_file(DataSet("Startdata.txt"), DataSet("x.txt"));
  std::vector<FileDialogRequest> asked;
  std::optional<fs::path> answer;
  w.ChooseFileToOpen = [&](const FileDialogRequest& request) {
    asked.push_back(request);
    return answer;
  };
  ExecuteAction(w, "FileOpen1");
  EXPECT_EQ(m.input.DataSetName, "Startdata");
  answer = DataSet("x.txt");
  ExecuteAction(w, "FileOpen1");
  EXPECT_EQ(m.input.DataSetName, "x.txt");
  EXPECT_EQ(w.RecentFiles, std::vector<std::string>{"Zorvanelle Data/Data/x.txt"});
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].Folder, folder.DataSets());
  EXPECT_EQ(asked[0].DefaultSuffix, "txt");
}

// "kept" is typed without a suffix, and Save As turns it into kept.txt, which already exists, so
// the user is asked. A refusal leaves the file and FileName untouched. Agreeing replaces the file
// with the 2100-line data set and puts its name in the caption.
TEST_F(Commands, SaveAsAddsTheSuffixAndReplacesAFileOnlyWhenTheUserAgrees) {
  const fs::path existing = folder.Path() / "kept.txt";
  WriteTextLines(existing, {"not a data set yet"});
  std::vector<std::string> questions;
  bool agree = false;
  fs::path chosen = folder.Path() / "kept";  // typed without extension
  w.ChooseFileToSave = [&](const FileDialogRequest&) { return std::optional<fs::path>(chosen); };
  w.AskYesNo = [&](const std::string& question) {
    questions.push_back(question);
    return agree;
  };
  ExecuteAction(w, "actFileSaveAs");
  EXPECT_EQ(questions, std::vector<std::string>{OverwriteQuestion(existing)});
  EXPECT_EQ(ReadTextLines(existing), std::vector<std::string>{"not a data set yet"});
  EXPECT_TRUE(w.FileName.empty());

  agree = true;
  ExecuteAction(w, "actFileSaveAs");
  EXPECT_EQ(w.FileName, existing.string());
  EXPECT_EQ(w.Caption, "Zorvanelle 15.1: kept.txt");
  EXPECT_EQ(ReadTextLines(existing).size(), 2100u);

  chosen = folder.Path() / "fresh.txt";  // a new file: no question
  ExecuteAction(w, "actFileSaveAs");
  // The new file added no question, so only the two asked about kept.txt remain.
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_TRUE(fs::exists(chosen));
}

// The Action1 check mark, the caption of Buttonhour and ReportColumnFlags[2] all show one flag.
// Running the action twice from "on" turns the flag off and hides the hour edits.
TEST_F(Commands, HourlyValuesToggleAndTheHourSwitchShowOneFlag) {
  auto& hour = m.form.button("Buttonhour");
  const Action& action = w.Commands.Get("Action1");
  ASSERT_FALSE(action.IsChecked());
  ExecuteAction(w, "Action1");
  EXPECT_TRUE(action.IsChecked());
  EXPECT_EQ(hour.Caption, "Yes");
  EXPECT_TRUE(m.run.ReportColumnFlags[2]);
  EXPECT_TRUE(m.form.edit("EditStartHour").Visible);
  hour.Click();  // the output page's own switch: the check mark follows it
  EXPECT_FALSE(action.IsChecked());
  ExecuteAction(w, "Action1");
  EXPECT_TRUE(action.IsChecked());
  EXPECT_EQ(hour.Caption, "Yes");
  ExecuteAction(w, "Action1");
  EXPECT_FALSE(m.run.ReportColumnFlags[2]);
  EXPECT_FALSE(m.form.edit("EditEndHour").Visible);
}

TEST_F(Commands, HomeShowsTheHomePage) {
  auto& pages = m.form.Get<forms::PageControl>("pageCtrlMain");
  // Moves away from the first page so that actHome has a page change to make.
  pages.SetActivePageIndex(3);
  ExecuteAction(w, "actHome");
  EXPECT_EQ(pages.Pages.at(static_cast<std::size_t>(pages.ActivePageIndex())), "Hoveddata");
}

// Exit writes the recent list once. The later FormClose does not write it again, so "b.txt" never
// reaches the ini, which keeps its 3 lines.
TEST_F(Commands, ExitWithoutAWindowWritesTheRecentListOnce) {
  AddRecentFile(w, "a.txt");
  ExecuteAction(w, "FileExit1");
  const fs::path ini = folder.Path() / "zorvanelle.ini";
  EXPECT_EQ(ReadTextLines(ini), (std::vector<std::string>{"[DocHistory]", "FileCount=1", "File0=a.txt"}));
  AddRecentFile(w, "b.txt");
  FormClose(w);  // the close box after "E&xit", or the session's end
  EXPECT_EQ(ReadTextLines(ini).size(), 3u);
}

TEST_F(Commands, CloseThatCannotWriteTheIniSaysSoAndCloses) {
  // A directory in place of the ini file makes writing it fail.
  fs::create_directory(folder.Path() / "zorvanelle.ini");  // no file can be written there
  AddRecentFile(w, "a.txt");
  FormClose(w);
  // The failed write does not stop the close: the window still closes and exactly one message is
  // shown.
  EXPECT_TRUE(w.Closed);
  ASSERT_EQ(program.Messages.Shown.size(), 1u);
  EXPECT_TRUE(program.Messages.Shown[0].starts_with(kRecentListNotSaved)) << program.Messages.Shown[0];
}

TEST_F(Commands, CreationReportsAnUnreadableIniAndOpensWithAnEmptyList) {
  // With a directory in place of the ini, CA(w) is expected to show one message and leave
  // RecentFiles empty.
  fs::create_directory(folder.Path() / "zorvanelle.ini");  // unreadable as a file
  CA(w);
  EXPECT_EQ(program.Messages.Shown.size(), 1u);
  EXPECT_TRUE(w.RecentFiles.empty());
}

}  // namespace
}  // namespace zv
