// The program's command line, run as a separate process in a temporary program folder.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "CliSupport.h"
#include "dataset/CodePage.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::CliProgram;
using test::FileNames;
using Names = std::vector<std::string>;

bool HasHourlySection(const fs::path& results) {
  return ReadFileBytes(results).find("HOURLY VALUES (") != std::string::npos;
}

// The data set a report names in its "RESULT: Data-set:" line.
std::string ReportedDataSet(const fs::path& results) {
  for (const std::string& line : ReadTextLines(results)) {
    if (!line.starts_with("RESULT: Data-set:")) continue;
    const std::size_t first = line.find('\t') + 1;
    return line.substr(first, line.find('\t', first) - first);
  }
  return "(no data-set line)";
}

TEST(CommandLine, WithoutABatchModeOrADisplayTheProgramSaysHowToRunABatch) {
  CliProgram program;
  program.PutDataSet(program.Mode("pflow") / "a.txt");
  for (const Names& args : {Names{}, Names{"Startdata.txt"}}) {
    const auto run = program.Run(args);
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_TRUE(run.Stderr.starts_with("zorvanelle: no batch mode on the command line, and no display"))
        << run.Stderr;
    EXPECT_NE(run.Stderr.find("zorvanelle -i DATASET.txt"), std::string::npos) << run.Stderr;
  }
  // A first word like a switch that names no mode is a mode misspelt: refused with the usage before any
  // window starts, also where a display is named (here one that would not answer, which the window's
  // start would report instead).
  for (const Names& args : {Names{"-PFLOW", "1", "a.txt", "-ascii", "x"}, Names{"-spoolhof", "1", "a.txt"},
                            Names{"-I", "Startdata.txt"}, Names{"--help"}}) {
    for (const test::Environment& display : {test::Environment{}, test::Environment{{"DISPLAY", ":231"}}}) {
      const auto run = program.Run(args, display);
      EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
      EXPECT_TRUE(run.Stderr.starts_with("zorvanelle: Unknown word on the command line: '" + args.front() +
                                         "'\nBatch modes:\n"))
          << run.Stderr;
    }
  }
  // A mode's switch alone lacks its data set or count: told as a switch without its value, window or not.
  for (const char* mode : {"-i", "-pflow"}) {
    const auto run = program.Run({mode});
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_TRUE(run.Stderr.starts_with("zorvanelle: The switch " + std::string(mode) +
                                       " has no value (it is the last word)\nBatch modes:\n"))
        << run.Stderr;
  }
  // "-i" is a batch mode, but without an output it opens the data set in the window.
  for (const Names& args :
       {Names{"-i", "Startdata.txt"}, Names{"-i", "Startdata.txt", "-m", "Startdata.txt"}}) {
    const auto run = program.Run(args);
    EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
    EXPECT_TRUE(
        run.Stderr.starts_with("zorvanelle: -i without an output switch (-ascii, -asciihoff, -test or "
                               "-online) opens the data set in "
                               "the window, and no display to open the window on"))
        << run.Stderr;
    EXPECT_NE(run.Stderr.find("zorvanelle -i DATASET.txt"), std::string::npos) << run.Stderr;
  }
  EXPECT_TRUE(FileNames(program.Mode("pflow") / "results").empty());
  EXPECT_TRUE(FileNames(program.Current()).empty());
  EXPECT_FALSE(fs::exists(program.Path() / "zorvanelle.ini"));  // only closing the window writes it
}

// An empty modification file name is no modification, as a script passes -m "$MOD" with MOD empty: the
// run is the data set's own, and without an output the data set opens in the window. The switch still
// needs its word, and is given once.
TEST(CommandLine, AnEmptyModificationFileNameIsNoModification) {
  CliProgram program;
  program.PutDataSet(program.Current() / "base.txt");
  ASSERT_EQ(program.Run({"-i", "base.txt", "-asciihoff", "own.txt"}).ExitStatus, 0);
  const std::tuple<Names, int, std::string> cases[] = {
      {{"-i", "base.txt", "-m", "", "-asciihoff", "r.txt"}, 0, ""},
      {{"-i", "base.txt", "-asciihoff", "r.txt", "-m", ""}, 0, ""},
      {{"-i", "base.txt", "-m", ""},
       1,
       "zorvanelle: -i without an output switch (-ascii, -asciihoff, -test or -online) opens the data set in "
       "the "
       "window, and no display"},
      {{"-i", "base.txt", "-m", "", "-m", "", "-asciihoff", "r.txt"},
       1,
       "zorvanelle: The switch -m is given twice"},
      {{"-i", "base.txt", "-m", "-asciihoff", "r.txt"},
       1,
       "zorvanelle: The switch -m has no value (the word after it is the switch -asciihoff)"},
  };
  for (const auto& [args, status, message] : cases) {
    fs::remove(program.Current() / "r.txt");
    const auto run = program.Run(args);
    EXPECT_EQ(run.ExitStatus, status) << run.Stderr;
    EXPECT_TRUE(run.Stderr.starts_with(message)) << run.Stderr;
    if (status == 0) {
      EXPECT_EQ(ReadFileBytes(program.Current() / "r.txt"), ReadFileBytes(program.Current() / "own.txt"));
    }
  }
}

// The window is a program of its own next to the program, started in its place; a folder that lacks it
// gets a message that names it, not a silent end.
TEST(CommandLine, WithADisplayButNoWindowProgramTheProgramNamesWhatIsMissing) {
  if (!fs::exists(fs::path(ZV_PROGRAM_DIR) / "zorvanelle.window"))
    GTEST_SKIP() << "a build without the window";
  CliProgram program;  // the program alone, without zorvanelle.window
  const auto run = program.Run({}, {{"QT_QPA_PLATFORM", "offscreen"}});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Stderr.find("the window's program "), std::string::npos) << run.Stderr;
  EXPECT_NE(run.Stderr.find("/zorvanelle.window cannot be started"), std::string::npos) << run.Stderr;
}

// Without "-ascii" and a value a list only loads its data sets, and says so: a script cannot tell it from a
// run otherwise. A count of 0 loads nothing and says nothing; "-ascii" without its value, or with an empty
// one, is refused.
TEST(CommandLine, ListModeWithoutAsciiOnlyLoadsAndSaysSo) {
  CliProgram program;
  program.PutDataSet(program.Mode("pflow") / "a.txt");
  program.PutDataSet(program.Mode("pflow") / "b.txt");
  program.PutDataSet(program.Mode("spool") / "s.txt");
  const std::string before = ReadFileBytes(program.Mode("spool") / "s.txt");
  const std::string loadedOnly =
      "zorvanelle: Without -ascii and a value the data sets were only loaded: nothing was run, saved or "
      "written (end the "
      "command line with -ascii x)\n";
  const std::tuple<Names, int, std::string> cases[] = {
      {{"-pflow", "2", "a.txt", "b.txt"}, 0, loadedOnly},
      {{"-pflow", "2", "a.txt", "b.txt", "-ascii", ""},
       1,
       "zorvanelle: The switch -ascii has no value (it is empty)\n"},
      {{"-opensave", "1", "s.txt"}, 0, loadedOnly},
      {{"-pflow", "0"}, 0, ""},
      {{"-pflow", "0", "-ascii", "x"}, 0, ""},
      {{"-pflow", "2", "a.txt", "b.txt", "-ascii"},
       1,
       "zorvanelle: The switch -ascii has no value (it is the last word)\n"},
  };
  for (const auto& [args, status, message] : cases) {
    const auto run = program.Run(args);
    EXPECT_EQ(run.ExitStatus, status) << args.back();
    EXPECT_EQ(run.Stderr.substr(0, run.Stderr.find('\n') + 1), message) << args.back();
  }
  EXPECT_TRUE(FileNames(program.Mode("pflow") / "results").empty());
  EXPECT_EQ(FileNames(program.Mode("pflow")), (Names{"a.txt", "b.txt"}));
  EXPECT_EQ(ReadFileBytes(program.Mode("spool") / "s.txt"), before);
}

TEST(CommandLine, PriceFlowModeWritesEachDataSetsResults) {
  CliProgram program;
  program.PutDataSet(program.Mode("pflow") / "a.txt");
  program.PutDataSet(program.Mode("pflow") / "b.txt");
  const auto run = program.Run({"-pflow", "2", "a.txt", "b.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(FileNames(program.Mode("pflow") / "results"), (Names{"a.txt.txt", "b.txt.txt"}));
  EXPECT_FALSE(ReadFileBytes(program.Mode("pflow") / "results" / "a.txt.txt").empty());
}

TEST(CommandLine, SpoolModesWriteTheReportWithAndWithoutHours) {
  CliProgram program;
  program.PutDataSet(program.Mode("spool") / "a.txt");
  const fs::path results = program.Mode("spool") / "results" / "a.txt.txt";
  auto run = program.Run({"-spoolhoff", "1", "a.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_FALSE(HasHourlySection(results));
  run = program.Run({"-spool", "1", "a.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_TRUE(HasHourlySection(results));
  EXPECT_NE(ReadFileBytes(results).find("\t"), std::string::npos);  // batch reports separate columns by TAB
}

TEST(CommandLine, EachReportOfAListNamesItsOwnDataSet) {
  CliProgram program;
  program.PutDataSet(program.Mode("spool") / "a.txt");
  program.PutDataSet(program.Mode("spool") / "b.txt");
  const auto run = program.Run({"-spoolhoff", "2", "a.txt", "b.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(ReportedDataSet(program.Mode("spool") / "results" / "a.txt.txt"), "a.txt");
  EXPECT_EQ(ReportedDataSet(program.Mode("spool") / "results" / "b.txt.txt"), "b.txt");
}

TEST(CommandLine, SingleDataSetWritesEachOutputFromItsOwnRun) {
  CliProgram program;
  program.PutDataSet(program.Current() / "x.txt");
  const auto run =
      program.Run({"-i", "x.txt", "-ascii", "r1.txt", "-asciihoff", "r2.txt", "-online", "o.txt"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(FileNames(program.Current()), (Names{"o.txt", "r1.txt", "r2.txt", "x.txt"}));
  EXPECT_TRUE(HasHourlySection(program.Current() / "r1.txt"));
  EXPECT_FALSE(HasHourlySection(program.Current() / "r2.txt"));
  const std::vector<std::string> online = ReadTextLines(program.Current() / "o.txt");
  ASSERT_EQ(online.size(), 123120u);
  EXPECT_EQ(online[0], "hourarray_eldemand=");
  EXPECT_EQ(online[8785], "hourarray_transport=");
  EXPECT_EQ(online[122990], "Output_fuel_res1=");
  EXPECT_EQ(ReadFileBytes(program.Current() / "o.txt").substr(0, 21), "hourarray_eldemand=\r\n");
}

// The start-up data set with other values after some of its keys: wind, demand, CHP, heat pumps, a
// heat store and waste, each shown on the input pages and in their summaries.
void PutChangedDataSet(const CliProgram& program, const fs::path& target) {
  program.PutDataSet(target);
  const std::vector<std::pair<std::string, std::string>> changed = {
      {"Input_el_demand_Twh=", "35"}, {"input_RES1_capacity=", "2500"}, {"input_cap_chp2_el=", "1500"},
      {"input_cap_hp2_el=", "400"},   {"input_storage_gr2_cap=", "50"}, {"input_Waste1_Waste=", "3"}};
  std::vector<std::string> lines = ReadTextLines(target);
  int found = 0;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    for (const auto& [key, value] : changed)
      if (lines[i] == key) {
        lines[i + 1] = value;
        ++found;
      }
  ASSERT_EQ(found, static_cast<int>(changed.size()));
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  WriteFileBytes(target, text);
}

// With reports as its only outputs the program neither shows nor summarises the start-up data set and
// the load leaves the summaries' refresh to the report runs, as a list does; with an online file it does
// all of them. Either way the reports are the same, byte for byte, for the start-up data set and for one
// that differs from it.
TEST(CommandLine, SingleDataSetReportsAreTheSameWithAndWithoutTheLoadsRefresh) {
  CliProgram program;
  program.PutDataSet(program.Current() / "x.txt");
  PutChangedDataSet(program, program.Current() / "y.txt");
  for (const std::string name : {"x", "y"}) {
    SCOPED_TRACE(name);
    const std::string set = name + ".txt";
    auto run = program.Run({"-i", set, "-ascii", name + "a1.txt", "-asciihoff", name + "a2.txt"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Stderr;
    run = program.Run(
        {"-i", set, "-ascii", name + "b1.txt", "-asciihoff", name + "b2.txt", "-online", name + "o.txt"});
    ASSERT_EQ(run.ExitStatus, 0) << run.Stderr;
    EXPECT_EQ(ReadFileBytes(program.Current() / (name + "a1.txt")),
              ReadFileBytes(program.Current() / (name + "b1.txt")));
    EXPECT_EQ(ReadFileBytes(program.Current() / (name + "a2.txt")),
              ReadFileBytes(program.Current() / (name + "b2.txt")));
  }
  // The changed data set's report is its own.
  EXPECT_NE(ReadFileBytes(program.Current() / "xa2.txt"), ReadFileBytes(program.Current() / "ya2.txt"));
}

// The start-up data set has no transport or industry hydrogen: the files it names for them are not
// needed, and a data set naming files that are not there runs as any other.
TEST(CommandLine, DistributionsThatNoAmountNeedsAreNotRead) {
  CliProgram program;
  const fs::path dataSet = program.Current() / "x.txt";
  std::vector<std::string> lines = ReadTextLines(program.DataSets() / "Startdata.txt");
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == "Filnavn_transport_H2=" || lines[i] == "Filnavn_Industry_Hydrogen=")
      lines[i + 1] = "no such file.txt";
  WriteTextLines(dataSet, lines);
  const auto run = program.Run({"-i", "x.txt", "-ascii", "r.txt", "-test", "annual"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_TRUE(run.Stderr.empty()) << run.Stderr;
  EXPECT_TRUE(fs::exists(program.Current() / "r.txt"));
}

TEST(CommandLine, DataSetFoundOnlyInTheDataFolderPutsTheOnlineFileThere) {
  CliProgram program;
  const auto run = program.Run({"-i", "Startdata.txt", "-online", "o.txt"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_TRUE(fs::exists(program.DataSets() / "o.txt"));
  EXPECT_TRUE(FileNames(program.Current()).empty());
}

TEST(CommandLine, TestDumpsGoIntoTheDataFolder) {
  CliProgram program;
  program.PutDataSet(program.Current() / "x.txt");
  auto run = program.Run({"-i", "x.txt", "-test", "annual", "-online", "o.txt"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  const fs::path data = program.Path() / "Zorvanelle Data";
  EXPECT_EQ(ReadTextLines(data / "annual").size(), 158u);
  EXPECT_TRUE(fs::exists(data / "o.txt"));  // after a dump the online file follows it there

  run = program.Run({"-i", "x.txt", "-test", "BrennixDataTransport"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(ReadTextLines(data / "BrennixDataTransport").size(), 2196000u);
  run = program.Run({"-i", "x.txt", "-test", "brennixdatatransport"});
  EXPECT_EQ(ReadTextLines(data / "brennixdatatransport").size(), 158u);
}

// A full name ("/" first) is taken as given by every switch and in a list, wherever the relative names
// of the switch are looked for or written (the tests above).
TEST(CommandLine, FullNamesAreTakenAsGiven) {
  CliProgram program;
  const fs::path elsewhere = program.Path() / "elsewhere";
  ASSERT_TRUE(elsewhere.is_absolute());
  fs::create_directories(elsewhere / "other");
  WriteTextLines(elsewhere / "mod.txt", {"Zorvanelle version", "698", "input_max_imp_exp=", "4321"});
  const fs::path data = program.Path() / "Zorvanelle Data";
  const Names dataBefore = FileNames(data);
  const Names dataSetsBefore = FileNames(program.DataSets());

  // The data set found in the data folder, which relative names of -m and -online would follow.
  auto run = program.Run({"-i", "Startdata.txt", "-m", (elsewhere / "mod.txt").string(), "-asciihoff",
                          (elsewhere / "r.txt").string(), "-online", (elsewhere / "o.txt").string()});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(ReportedDataSet(elsewhere / "r.txt"), "mod.txt");  // the modification file was loaded
  EXPECT_EQ(ReadTextLines(elsewhere / "o.txt").size(), 123120u);
  // After a dump, which relative names would follow into "Zorvanelle Data".
  run = program.Run({"-i", "Startdata.txt", "-test", (elsewhere / "annual").string(), "-online",
                     (elsewhere / "o2.txt").string()});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(ReadTextLines(elsewhere / "annual").size(), 158u);
  EXPECT_EQ(FileNames(elsewhere), (Names{"annual", "mod.txt", "o.txt", "o2.txt", "r.txt"}));
  EXPECT_EQ(FileNames(data), dataBefore);
  EXPECT_EQ(FileNames(program.DataSets()), dataSetsBefore);
  EXPECT_TRUE(FileNames(program.Current()).empty());
  // A missing file is named as given.
  run =
      program.Run({"-i", "Startdata.txt", "-m", (elsewhere / "missing.txt").string(), "-asciihoff", "r.txt"});
  EXPECT_EQ(run.Stderr, "zorvanelle: File not found: " + (elsewhere / "missing.txt").string() + "\n");

  // A list: a full name is the data set itself; its results go to the mode's results folder under its
  // file name.
  program.PutDataSet(elsewhere / "a.txt");
  program.PutDataSet(program.Mode("spool") / "b.txt");
  const fs::path results = program.Mode("spool") / "results";
  run = program.Run({"-spoolhoff", "2", (elsewhere / "a.txt").string(), "b.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(FileNames(results), (Names{"a.txt.txt", "b.txt.txt"}));
  EXPECT_EQ(ReportedDataSet(results / "a.txt.txt"), "a.txt");
  // Two data sets of one file name in different folders would write one results file: the list is
  // refused before anything runs.
  for (const std::string& file : FileNames(results)) fs::remove(results / file);
  program.PutDataSet(elsewhere / "other" / "a.txt");
  run = program.Run({"-spoolhoff", "2", (elsewhere / "a.txt").string(),
                     (elsewhere / "other" / "a.txt").string(), "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Stderr, "zorvanelle: The data sets " + (elsewhere / "a.txt").string() + " and " +
                            (elsewhere / "other" / "a.txt").string() +
                            " would write the same results file: " + (results / "a.txt.txt").string() + "\n");
  EXPECT_TRUE(FileNames(results).empty());
}

// A data set whose name begins with "-" is given with its folder, "./", as a word of the list that begins
// with "-" is refused as a switch misspelt.
TEST(CommandLine, ADataSetWhoseNameBeginsWithADashIsGivenWithItsFolder) {
  CliProgram program;
  program.PutDataSet(program.Mode("spool") / "-x.txt");
  const auto run = program.Run({"-spoolhoff", "1", "./-x.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(FileNames(program.Mode("spool") / "results"), Names{"-x.txt.txt"});
}

TEST(CommandLine, OpenSaveLeavesAProgramWrittenFileByteIdentical) {
  CliProgram program;
  program.PutDataSet(program.Mode("spool") / "s.txt");
  const std::string before = ReadFileBytes(program.Mode("spool") / "s.txt");
  const auto run = program.Run({"-opensave", "1", "s.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(ReadFileBytes(program.Mode("spool") / "s.txt"), before);
  EXPECT_TRUE(FileNames(program.Mode("spool") / "results").empty());
}

// The dependency factor goes through the form on its way to the file: a value its seven decimals do not
// hold is kept (0.00000004 was written as 0).
TEST(CommandLine, OpenSaveKeepsTheDependencyFactorItsSevenDecimalsDoNotHold) {
  for (const char* factor : {"4E-8", "0.12345678", "0.5", "1500"}) {
    SCOPED_TRACE(factor);
    CliProgram program;
    program.PutDataSetWith(program.Mode("spool") / "s.txt", {{"input_depend_fac=", factor}});
    const std::string before = ReadFileBytes(program.Mode("spool") / "s.txt");
    const auto run = program.Run({"-opensave", "1", "s.txt", "-ascii", "x"});
    EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
    EXPECT_EQ(ReadFileBytes(program.Mode("spool") / "s.txt"), before);
  }
}

// A data-set file's 8-bit bytes (Windows-1252, and UTF-8 where a text holds it) as UTF-16 with its
// byte-order mark: each text shown by the one rule (UTF-8 where valid, else Windows-1252).
std::string Utf16Of(const std::string& bytes, bool bigEndian) {
  return test::InEncoding(ToUtf8FromUnknown(bytes), bigEndian ? test::FileEncoding::Utf16Be
                                                               : test::FileEncoding::Utf16Le);
}

// A data set saved in UTF-16 (either order) keeps every character: those the data sets' code page holds
// are written back in it (the dash, the euro sign and the quotes as 0x96, 0x80, 0x93 and 0x94), and a line
// with a character the code page lacks (a CJK letter, one beyond U+FFFF) stays in UTF-8, as in a UTF-8
// file; no "?" replaces any. A text with half of a character is refused, the file left as it was.
TEST(CommandLine, OpenSaveWritesTheCharactersOfAUtf16DataSetAsTheCodePageHoldsThem) {
  CliProgram program;
  const fs::path spool = program.Mode("spool");
  program.PutDataSetWith(spool / "expected.txt",
                         {{"NameRES1=", "Wind \x96 5 \x80 \x93north\x94"},
                          {"NameRES2=", "PV \xE9\xA3\x8E \xF0\x9F\x8C\xAC \xE2\x82\xAC"}});
  const std::string expected = ReadFileBytes(spool / "expected.txt");
  WriteFileBytes(spool / "le.txt", Utf16Of(expected, false));
  WriteFileBytes(spool / "be.txt", Utf16Of(expected, true));
  const auto run = program.Run({"-opensave", "2", "le.txt", "be.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_EQ(ReadFileBytes(spool / "le.txt"), expected);
  EXPECT_EQ(ReadFileBytes(spool / "be.txt"), expected);

  std::string half = Utf16Of(expected, false);
  const std::size_t cjk = half.find("\xCE\x98");  // U+98CE on line 36
  ASSERT_NE(cjk, std::string::npos);
  half.replace(cjk, 2, "\x3D\xD8");
  WriteFileBytes(spool / "half.txt", half);
  const auto refused = program.Run({"-opensave", "1", "half.txt", "-ascii", "x"});
  EXPECT_EQ(refused.ExitStatus, 1);
  EXPECT_EQ(refused.Stderr.substr(0, refused.Stderr.find('\n')),
            "zorvanelle: File is no valid UTF-16 text (line 36 holds U+D83D, half of a character without its "
            "other half): " +
                (spool / "half.txt").string());
  EXPECT_EQ(ReadFileBytes(spool / "half.txt"), half);
}

// Every failure ends the program with status 1 and a message, and writes nothing for a data set that was
// not loaded.
struct FailureCase {
  const char* Name;
  Names Args;
  const char* Message;
};

class CommandLineFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CommandLineFailure, EndsWithStatusOneAndWritesNothing) {
  CliProgram program;
  program.PutDataSet(program.Mode("spool") / "a.txt");
  program.PutDataSet(program.Mode("pflow2") / "a.txt");
  program.PutDataSet(program.Current() / "x.txt");
  fs::copy_file(program.Mode("spool") / "a.txt", program.Mode("spool") / "a.csv");
  fs::remove_all(program.Mode("pflow3") / "results");
  program.PutDataSet(program.Mode("pflow3") / "a.txt");
  // A data set whose price distribution is missing: the load's price summary cannot read it.
  std::vector<std::string> lines = ReadTextLines(program.Mode("spool") / "a.txt");
  *(std::find(lines.begin(), lines.end(), "Filnavn_prices=") + 1) = "no such prices.txt";
  WriteTextLines(program.Mode("spool") / "m.txt", lines);
  // What is no data-set file though its name says so, and a results file that may not be written.
  ASSERT_EQ(::mkfifo((program.Current() / "pipe.txt").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", program.Mode("spool") / "zero.txt");
  WriteFileBytes(program.Mode("spool") / "huge.txt", "");
  fs::resize_file(program.Mode("spool") / "huge.txt", kDataSetFileLimit.MaxBytes + 1);
  WriteFileBytes(program.Path() / "read-only.txt", "earlier results");
  ::chmod((program.Path() / "read-only.txt").c_str(), 0444);
  const std::string pflow2Before = ReadFileBytes(program.Mode("pflow2") / "a.txt");
  const std::string missingBefore = ReadFileBytes(program.Mode("spool") / "m.txt");

  const auto run = program.Run(GetParam().Args);
  EXPECT_EQ(run.ExitStatus, 1) << run.Stderr;
  EXPECT_NE(run.Stderr.find(GetParam().Message), std::string::npos) << run.Stderr;
  for (const char* mode : {"spool", "pflow2"})
    EXPECT_TRUE(FileNames(program.Mode(mode) / "results").empty()) << mode;
  EXPECT_EQ(FileNames(program.Current()), Names{"x.txt"});
  EXPECT_EQ(ReadFileBytes(program.Mode("pflow2") / "a.txt"), pflow2Before);
  EXPECT_EQ(ReadFileBytes(program.Mode("spool") / "m.txt"), missingBefore);
  EXPECT_EQ(ReadFileBytes(program.Path() / "read-only.txt"), "earlier results");
}

const FailureCase kFailures[] = {
    {"MissingDataSet", {"-i", "missing.txt", "-ascii", "r.txt"}, "File not found: "},
    {"DataSetNotTxt", {"-i", "x.TXT", "-ascii", "r.txt"}, "must end in .txt"},
    {"MissingModification", {"-i", "x.txt", "-m", "mod.txt", "-ascii", "r.txt"}, "File not found: "},
    {"ListNameNotTxt", {"-spoolhoff", "2", "a.txt", "a.csv", "-ascii", "x"}, "must end in .txt"},
    {"ListNameMissing", {"-spoolhoff", "1", "b.txt", "-ascii", "x"}, "File not found: "},
    {"CountNoInteger", {"-spoolhoff", "one", "a.txt", "-ascii", "x"}, "'one' is not a valid integer value"},
    {"FewerNamesThanCount", {"-spoolhoff", "3", "a.txt", "a.txt"}, "asks for more data sets"},
    // The switch and its value are never names; the message counts the names.
    {"CountAboveTheNames",
     {"-spoolhoff", "3", "a.txt", "a.txt", "-ascii", "x"},
     "The count 3 asks for more data sets than the 2 names given after it"},
    {"CountFarAboveTheNames",
     {"-spoolhoff", "9", "a.txt", "a.txt", "-ascii", "x"},
     "The count 9 asks for more data sets than the 2 names given after it"},
    {"CountBelowTheNames",
     {"-spoolhoff", "1", "a.txt", "a.txt", "-ascii", "x"},
     "The count 1 asks for fewer data sets than the 2 names given after it"},
    {"CountOfOneName",
     {"-spoolhoff", "2", "a.txt"},
     "The count 2 asks for more data sets than the 1 name given"},
    {"NegativeCount", {"-spoolhoff", "-1", "a.txt", "-ascii", "x"}, "The count -1 is negative"},
    // Words no mode takes: each refused by name, before anything is loaded.
    {"MisspeltListSwitch",
     {"-spoolhoff", "1", "a.txt", "-asci", "x"},
     "Unknown word on the command line: '-asci'"},
    {"WordAfterTheListsValue",
     {"-spoolhoff", "1", "a.txt", "-ascii", "x", "y"},
     "Unknown word on the command line: 'y'"},
    {"ListSwitchTwice",
     {"-spoolhoff", "1", "a.txt", "-ascii", "x", "-ascii", "y"},
     "The switch -ascii is given twice"},
    {"MisspeltSwitch",
     {"-i", "x.txt", "-asciihoff", "r.txt", "-onlin", "o.txt"},
     "Unknown word on the command line: '-onlin'"},
    {"ExtraWord",
     {"-i", "x.txt", "-asciihoff", "r.txt", "extra"},
     "Unknown word on the command line: 'extra'"},
    {"SwitchWithoutValue",
     {"-i", "x.txt", "-asciihoff"},
     "The switch -asciihoff has no value (it is the last word)"},
    {"ValueForgotten",
     {"-i", "x.txt", "-m", "-asciihoff", "r.txt"},
     "The switch -m has no value (the word after it is the switch -asciihoff)"},
    {"NoDataSet",
     {"-i", "-ascii", "r.txt"},
     "The switch -i has no value (the word after it is the switch -ascii)"},
    {"SwitchTwice",
     {"-i", "x.txt", "-ascii", "r1.txt", "-ascii", "r2.txt"},
     "The switch -ascii is given twice"},
    {"ResultsFolderMissing", {"-pflow3", "1", "a.txt", "-ascii", "x"}, "Results folder not found: "},
    {"ResultsFileNotWritable", {"-i", "x.txt", "-asciihoff", "no folder/r.txt"},
     "Cannot write file (its folder does not exist): no folder/r.txt"},
    {"DistributionMissing", {"-pflow2", "1", "a.txt", "-ascii", "x"}, "File not found: "},
    {"DistributionMissingAtOpenSave", {"-opensave", "1", "m.txt", "-ascii", "x"}, "File not found: "},
    {"DistributionMissingAtListLoad", {"-spool", "1", "m.txt"}, "File not found: "},
    {"DistributionMissingBeforeReport", {"-i", "../spool/m.txt", "-asciihoff", "r.txt"}, "File not found: "},
    {"DataSetIsAPipe", {"-i", "pipe.txt", "-ascii", "r.txt"}, "Not a regular file: pipe.txt"},
    {"ListDataSetIsADevice", {"-spoolhoff", "1", "zero.txt", "-ascii", "x"}, "Not a regular file: "},
    {"ModificationTooLarge",
     {"-i", "x.txt", "-m", "../spool/huge.txt", "-ascii", "r.txt"},
     "File too large to be a data set (more than 16 MB): "},
    {"ResultsFileReadOnly", {"-i", "x.txt", "-asciihoff", "../read-only.txt"}, "File is not writable: "},
};

INSTANTIATE_TEST_SUITE_P(Batch, CommandLineFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(CommandLine, LaterFailureKeepsTheResultsOfTheDataSetsBeforeIt) {
  CliProgram program;
  program.PutDataSet(program.Mode("spool") / "a.txt");
  const auto run = program.Run({"-spoolhoff", "2", "a.txt", "b.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Stderr.find("stopped at the data set " + (program.Mode("spool") / "b.txt").string()),
            std::string::npos)
      << run.Stderr;
  EXPECT_EQ(FileNames(program.Mode("spool") / "results"), Names{"a.txt.txt"});
}

// The program itself takes the decimal separator of the user's locale (LC_ALL, LC_NUMERIC or LANG): a
// report run under a locale with a decimal comma is the report under C with its points as commas. The
// locale is made for the test in a folder of its own (LOCPATH); without the locale sources the test
// is skipped.
TEST(CommandLine, ReportTakesTheDecimalSeparatorOfTheUsersLocale) {
  CliProgram program;
  const fs::path locales = program.Path() / "locales";
  fs::create_directories(locales);
  const std::string make =
      "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(make.c_str()) != 0 || !fs::exists(locales / "de_DE.UTF-8"))
    GTEST_SKIP() << "no locale with a decimal comma can be made here (localedef and the locales package)";
  program.PutDataSet(program.Current() / "x.txt");
  ASSERT_EQ(program.Run({"-i", "x.txt", "-asciihoff", "dot.txt"}).ExitStatus, 0);
  // The C library keeps the list of folders it built from LOCPATH to the end of the process; a build with
  // the leak checker would count that as the program's leak.
  const fs::path suppressions = program.Path() / "lsan-suppressions.txt";
  WriteFileBytes(suppressions, "leak:__argz_add_sep\n");
  const auto run = program.Run({"-i", "x.txt", "-asciihoff", "comma.txt"},
                               {{"LOCPATH", locales.string()},
                                {"LC_ALL", "de_DE.UTF-8"},
                                {"LSAN_OPTIONS", "suppressions=" + suppressions.string()}});
  ASSERT_EQ(run.ExitStatus, 0) << run.Stderr;

  test::ExpectSameReportWithCommas(ReadFileBytes(program.Current() / "dot.txt"),
                                   ReadFileBytes(program.Current() / "comma.txt"));
}

// A list writes a data set's results file while the next data set runs; a write that fails still ends the
// list at its own data set, with its message, before a later data set writes anything, also when the
// later data set fails as well.
TEST(CommandLine, FailedResultsWriteStopsTheListAtItsDataSet) {
  for (const bool laterMissing : {false, true}) {
    CliProgram program;
    const fs::path spool = program.Mode("spool");
    program.PutDataSet(spool / "a.txt");
    if (!laterMissing) program.PutDataSet(spool / "b.txt");
    program.PutDataSet(spool / "c.txt");
    WriteFileBytes(spool / "results" / "a.txt.txt", "earlier results");
    ::chmod((spool / "results" / "a.txt.txt").c_str(), 0444);
    const auto run = program.Run({"-spoolhoff", "3", "a.txt", "b.txt", "c.txt", "-ascii", "x"});
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Stderr.find("File is not writable: " + (spool / "results" / "a.txt.txt").string()),
              std::string::npos)
        << run.Stderr;
    EXPECT_NE(run.Stderr.find("stopped at the data set " + (spool / "a.txt").string()), std::string::npos)
        << run.Stderr;
    EXPECT_EQ(ReadFileBytes(spool / "results" / "a.txt.txt"), "earlier results");
    EXPECT_EQ(FileNames(spool / "results"), Names{"a.txt.txt"}) << laterMissing;
  }
}

}  // namespace
}  // namespace zv
