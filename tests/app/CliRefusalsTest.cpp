// What the command line refuses before it writes anything, run as a separate process in a temporary
// program folder: files that hold no data set, outputs that would be written over the data set or the
// modification file, folders that cannot be reached, words no mode takes, and displays that do not answer.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "CliSupport.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::CliProgram;
using Names = std::vector<std::string>;

// A byte a terminal could take for a command: ESC, and the right-to-left override U+202E.
bool HoldsEscapes(const std::string& text) {
  return text.find('\x1B') != std::string::npos || text.find("\xE2\x80\xAE") != std::string::npos;
}

std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

// Files that hold no data set, or only its start, run as no data set: the data set, a modification file
// (also one without the header whose lines are neither keys nor labels, and one cut after a label) and
// every data set of a list are refused by name, and nothing is written.
TEST(CommandLineRefusals, AFileThatHoldsNoDataSetIsRefused) {
  CliProgram program;
  const fs::path current = program.Current();
  WriteFileBytes(current / "empty.txt", "");
  std::string random(30000, '\0');
  unsigned state = 2024;
  for (char& c : random) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
  WriteFileBytes(current / "random.txt", random);
  fs::copy_file(program.Distributions() / "Hour_wind_1.txt", current / "wind.txt");
  WriteFileBytes(current / "cut.txt", ReadFileBytes(program.DataSets() / "Startdata.txt").substr(0, 100));
  WriteFileBytes(current / "older.txt", "Electricity\r\n35\r\nWind=\r\n1000\r\n");
  WriteFileBytes(current / "misspelt.txt", "input_RES1_capacty=\r\n3000\r\n");
  WriteFileBytes(current / "label cut.txt", "Zorvanelle version\r\n698\r\nWind onshore=\r\n");
  program.PutDataSet(current / "x.txt");
  program.PutDataSet(program.Mode("spool") / "a.txt");
  fs::copy_file(current / "empty.txt", program.Mode("spool") / "empty.txt");
  // A data set whose version line is below 670 (a slip for 698), and keys without the header: read by the
  // older format's labels they would run as the data set they are read over, under their names.
  const std::vector<std::string> startdata = ReadTextLines(program.DataSets() / "Startdata.txt");
  for (const char* version : {"69", "0", "600", "669"}) {
    std::vector<std::string> lines = startdata;
    lines[1] = version;
    WriteTextLines(current / (std::string("v") + version + ".txt"), lines);
  }
  WriteTextLines(current / "keys.txt", {"input_RES1_capacity=", "3000", "input_cap_pp_el=", "1234"});
  WriteTextLines(current / "headless.txt", std::vector<std::string>(startdata.begin() + 2, startdata.end()));
  const auto older = [](const std::string& version, const std::string& name) {
    return "File's version (line 2: '" + version +
           "') is below 670, the older format read by labels, but the file holds no such label, only keys of "
           "the current format (line 9: 'Input_el_demand_Twh='): " +
           name;
  };
  const std::string noHeader =
      "File has no version header (lines 1 and 2: \"Zorvanelle version\" and the version), so it would be "
      "read by the labels of the older format, but it holds no such label, only keys of the current format ";
  const std::string none = "File holds no data set (none of its lines is a key of one): ";
  const std::pair<Names, std::string> cases[] = {
      {{"-i", "empty.txt", "-asciihoff", "r.txt"}, none + "empty.txt"},
      {{"-i", "random.txt", "-asciihoff", "r.txt"}, none + "random.txt"},
      {{"-i", "wind.txt", "-asciihoff", "r.txt"}, none + "wind.txt"},
      {{"-i", "cut.txt", "-asciihoff", "r.txt"},
       "File cut short (its last line 'Input_el_dema' is the start of a key): cut.txt"},
      {{"-i", "x.txt", "-m", "older.txt", "-asciihoff", "r.txt"}, none + "older.txt"},
      {{"-i", "x.txt", "-m", "misspelt.txt", "-asciihoff", "r.txt"}, none + "misspelt.txt"},
      {{"-i", "x.txt", "-m", "label cut.txt", "-asciihoff", "r.txt"},
       "File cut short (it ends at the key Wind onshore=, before its value): label cut.txt"},
      {{"-spoolhoff", "2", "a.txt", "empty.txt", "-ascii", "x"},
       none + (program.Mode("spool") / "empty.txt").string()},
      {{"-i", "v69.txt", "-asciihoff", "r.txt"}, older("69", "v69.txt")},
      {{"-i", "v0.txt", "-asciihoff", "r.txt"}, older("0", "v0.txt")},
      {{"-i", "v600.txt", "-asciihoff", "r.txt"}, older("600", "v600.txt")},
      {{"-i", "v669.txt", "-asciihoff", "r.txt"}, older("669", "v669.txt")},
      {{"-i", "keys.txt", "-asciihoff", "r.txt"}, noHeader + "(line 1: 'input_RES1_capacity='): keys.txt"},
      {{"-i", "headless.txt", "-asciihoff", "r.txt"},
       noHeader + "(line 7: 'Input_el_demand_Twh='): headless.txt"},
  };
  for (const auto& [args, message] : cases) {
    const auto run = program.Run(args);
    EXPECT_EQ(run.ExitStatus, 1) << message;
    EXPECT_EQ(FirstLine(run.Stderr), "zorvanelle: " + message);
    EXPECT_FALSE(HoldsEscapes(run.Stderr)) << message;
    EXPECT_FALSE(fs::exists(current / "r.txt")) << message;
  }
  // The list stopped at its second data set, after the first one's results.
  EXPECT_EQ(test::FileNames(program.Mode("spool") / "results"), Names{"a.txt.txt"});
}

// No output is written over a file the program reads, whatever the name that leads to it (as given, a
// full name, "./", a link, a hard link, a dump into the data folder): the data set, the modification file,
// a distribution file, a cost data file, the template of New, the program itself. Nothing is written.
TEST(CommandLineRefusals, AnOutputOverAFileTheProgramReadsIsRefused) {
  CliProgram program;
  const fs::path current = program.Current();
  program.PutDataSet(current / "self.txt");
  WriteTextLines(current / "mod.txt", {"Zorvanelle version", "698", "input_max_imp_exp=", "4321"});
  fs::create_symlink("self.txt", current / "link.txt");
  fs::create_hard_link(current / "self.txt", current / "hard.txt");
  fs::create_symlink("../Zorvanelle Data/Distributions/Hour_wind_1.txt", current / "wind.txt");
  WriteFileBytes(program.Path() / "zorvanelle.window", "the window's program");
  const std::string self = ReadFileBytes(current / "self.txt");
  const std::string mod = ReadFileBytes(current / "mod.txt");
  const std::string startdata = ReadFileBytes(program.DataSets() / "Startdata.txt");
  // Every file the program reads, with its bytes before the runs.
  std::vector<std::pair<fs::path, std::string>> programFiles;
  for (const fs::path& folder : {program.Distributions(), program.Path() / "Zorvanelle Data" / "Cost"})
    for (const auto& entry : fs::directory_iterator(folder))
      programFiles.emplace_back(entry.path(), ReadFileBytes(entry.path()));
  for (const fs::path& file : {program.DataSets() / "initalize.txt", program.Path() / "zorvanelle",
                               program.Path() / "zorvanelle.window"})
    programFiles.emplace_back(file, ReadFileBytes(file));
  const std::string data = (program.Path() / "Zorvanelle Data").string();
  const std::string over = "The output of ";
  const std::pair<Names, std::string> cases[] = {
      {{"-i", "self.txt", "-asciihoff", "self.txt"},
       over + "-asciihoff would be written over the data set: self.txt"},
      {{"-i", "self.txt", "-ascii", (current / "self.txt").string()},
       over + "-ascii would be written over the data set: " + (current / "self.txt").string()},
      {{"-i", "self.txt", "-asciihoff", "./self.txt"},
       over + "-asciihoff would be written over the data set: ./self.txt"},
      {{"-i", "self.txt", "-asciihoff", "r.txt", "-ascii", "link.txt"},
       over + "-ascii would be written over the data set: link.txt"},
      {{"-i", "link.txt", "-ascii", "hard.txt"},
       over + "-ascii would be written over the data set: hard.txt"},
      {{"-i", "self.txt", "-m", "mod.txt", "-online", "mod.txt"},
       over + "-online would be written over the modification file: mod.txt"},
      {{"-i", "Startdata.txt", "-test", "Data/Startdata.txt"},
       over + "-test would be written over the data set: " +
           (program.Path() / "Zorvanelle Data/Data/Startdata.txt").string()},
      {{"-i", "self.txt", "-asciihoff", "../Zorvanelle Data/Distributions/Hour_electricity.txt"},
       over + "-asciihoff would be written over a distribution file: ../Zorvanelle "
              "Data/Distributions/Hour_electricity.txt"},
      {{"-i", "self.txt", "-ascii", "wind.txt"},
       over + "-ascii would be written over a distribution file: wind.txt"},
      {{"-i", "self.txt", "-online", "../Zorvanelle Data/Cost/Startdata_cost.txt"},
       over + "-online would be written over a cost data file: ../Zorvanelle Data/Cost/Startdata_cost.txt"},
      {{"-i", "self.txt", "-test", "Data/initalize.txt"},
       over + "-test would be written over the template of New: " + data + "/Data/initalize.txt"},
      {{"-i", "self.txt", "-test", "../zorvanelle"},
       over + "-test would be written over the program: " + data + "/../zorvanelle"},
      {{"-i", "self.txt", "-asciihoff", "../zorvanelle.window"},
       over + "-asciihoff would be written over the program: ../zorvanelle.window"},
  };
  for (const auto& [args, message] : cases) {
    const auto run = program.Run(args);
    EXPECT_EQ(run.ExitStatus, 1) << message;
    EXPECT_EQ(run.Stderr, "zorvanelle: " + message + "\n");
    EXPECT_EQ(ReadFileBytes(current / "self.txt"), self) << message;
    EXPECT_EQ(ReadFileBytes(current / "mod.txt"), mod) << message;
    EXPECT_EQ(ReadFileBytes(program.DataSets() / "Startdata.txt"), startdata) << message;
    EXPECT_EQ(test::FileNames(current), (Names{"hard.txt", "link.txt", "mod.txt", "self.txt", "wind.txt"}))
        << message;
    for (const auto& [file, bytes] : programFiles) EXPECT_TRUE(ReadFileBytes(file) == bytes) << file;
  }
  // A new file in the distributions folder is no file the program reads.
  EXPECT_EQ(
      program.Run({"-i", "self.txt", "-asciihoff", "../Zorvanelle Data/Distributions/new.txt"}).ExitStatus,
      0);

  // A list's results file that is one of its data sets.
  const fs::path spool = program.Mode("spool");
  program.PutDataSet(spool / "a.txt");
  program.PutDataSet(spool / "results" / "a.txt.txt");
  const auto run = program.Run({"-spoolhoff", "2", "a.txt", "results/a.txt.txt", "-ascii", "x"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_EQ(run.Stderr, "zorvanelle: The results of the data set " + (spool / "a.txt").string() +
                            " would be written over the data set " +
                            (spool / "results" / "a.txt.txt").string() + ": " +
                            (spool / "results" / "a.txt.txt").string() + "\n");
  EXPECT_EQ(ReadFileBytes(spool / "results" / "a.txt.txt"), startdata);
  // A list's results file that leads to a distribution file.
  program.PutDataSet(spool / "d.txt");
  fs::create_symlink(program.Distributions() / "Hour_wind_1.txt", spool / "results" / "d.txt.txt");
  const auto toDistribution = program.Run({"-spoolhoff", "1", "d.txt", "-ascii", "x"});
  EXPECT_EQ(toDistribution.ExitStatus, 1);
  EXPECT_EQ(toDistribution.Stderr, "zorvanelle: The results of the data set " + (spool / "d.txt").string() +
                                       " would be written over a distribution file: " +
                                       (spool / "results" / "d.txt.txt").string() + "\n");
  for (const auto& [file, bytes] : programFiles) EXPECT_TRUE(ReadFileBytes(file) == bytes) << file;
}

// No two outputs of one run write one file, whatever names lead to it: the same name, a full name, "./",
// a link, a dump and an online file in the data folder, a file that is there and one that is not yet, a
// link to a file that is not there yet (by a relative or a full name, either switch first). The message
// names both switches in the order of the runs; nothing is written.
TEST(CommandLineRefusals, TwoOutputsOfOneRunNamingOneFileAreRefused) {
  CliProgram program;
  const fs::path current = program.Current();
  program.PutDataSet(current / "base.txt");
  WriteFileBytes(current / "earlier.txt", "an earlier run\r\n");
  fs::create_symlink("earlier.txt", current / "link.txt");
  const fs::path data = program.Path() / "Zorvanelle Data";
  // Links to new.txt, which no run has written yet.
  fs::create_symlink("new.txt", current / "dangling.txt");
  fs::create_symlink(current / "new.txt", current / "dangling-full.txt");
  fs::create_symlink("current/new.txt", program.Path() / "dangling-up.txt");
  fs::create_symlink("../dangling-up.txt", data / "dangling-dump.txt");
  const std::string one = " would be written to one file: ";
  const std::pair<Names, std::string> cases[] = {
      {{"-i", "base.txt", "-ascii", "same.txt", "-asciihoff", "same.txt"},
       "The outputs of -ascii and -asciihoff" + one + "same.txt"},
      {{"-i", "base.txt", "-ascii", "same.txt", "-online", (current / "same.txt").string()},
       "The outputs of -ascii and -online" + one + "same.txt"},
      {{"-i", "base.txt", "-asciihoff", "same.txt", "-online", "./same.txt"},
       "The outputs of -asciihoff and -online" + one + "same.txt"},
      {{"-i", "base.txt", "-asciihoff", "earlier.txt", "-ascii", "link.txt"},
       "The outputs of -ascii and -asciihoff" + one + "link.txt"},
      {{"-i", "base.txt", "-test", "dump.txt", "-online", "dump.txt"},
       "The outputs of -test and -online" + one + (data / "dump.txt").string()},
      {{"-i", "base.txt", "-ascii", "r.txt", "-test", "../current/r.txt"},
       "The outputs of -ascii and -test" + one + "r.txt"},
      {{"-i", "base.txt", "-ascii", "dangling.txt", "-asciihoff", "new.txt"},
       "The outputs of -ascii and -asciihoff" + one + "dangling.txt"},
      {{"-i", "base.txt", "-asciihoff", "dangling.txt", "-ascii", "new.txt"},
       "The outputs of -ascii and -asciihoff" + one + "new.txt"},
      {{"-i", "base.txt", "-asciihoff", "new.txt", "-ascii", "dangling-full.txt"},
       "The outputs of -ascii and -asciihoff" + one + "dangling-full.txt"},
      {{"-i", "base.txt", "-test", "dangling-dump.txt", "-ascii", "new.txt"},
       "The outputs of -ascii and -test" + one + "new.txt"},
      {{"-i", "base.txt", "-test", "../current/new.txt", "-online", (current / "dangling.txt").string()},
       "The outputs of -test and -online" + one + (data / "../current/new.txt").string()},
  };
  for (const auto& [args, message] : cases) {
    const auto run = program.Run(args);
    EXPECT_EQ(run.ExitStatus, 1) << message;
    EXPECT_EQ(run.Stderr, "zorvanelle: " + message + "\n");
    EXPECT_EQ(test::FileNames(current), (Names{"base.txt", "earlier.txt", "link.txt"})) << message;
    EXPECT_EQ(ReadFileBytes(current / "earlier.txt"), "an earlier run\r\n") << message;
    EXPECT_FALSE(fs::exists(data / "dump.txt")) << message;
  }
}

// A results folder that is a link loop, and a data set that is one, are named with the reason, the path
// quoted and escaped as every message quotes one (here a program folder whose name holds ESC and U+202E).
TEST(CommandLineRefusals, FoldersOutOfReachAreNamedSafely) {
  CliProgram program;
  const fs::path odd = program.Path() / "\x1B[31m\xE2\x80\xAEodd";
  fs::create_directories(odd / "spool");
  fs::create_directories(odd / "current");
  fs::create_directory_symlink(program.Path() / "Zorvanelle Data", odd / "Zorvanelle Data");
  fs::create_hard_link(program.Path() / "zorvanelle", odd / "zorvanelle");
  fs::create_symlink("results", odd / "spool" / "results");  // a loop
  program.PutDataSet(odd / "spool" / "a.txt");
  fs::create_symlink("loop.txt", odd / "current" / "loop.txt");
  const std::string shown = program.Path().string() + "/\\x1B[31m\\u202Eodd";

  auto run =
      test::RunProgram(odd / "zorvanelle", {"-spoolhoff", "1", "a.txt", "-ascii", "x"}, odd / "current");
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_FALSE(HoldsEscapes(run.Stderr));
  EXPECT_EQ(run.Stderr, "zorvanelle: Results folder cannot be reached (its links lead round in a loop): " +
                            shown + "/spool/results\n");
  run = test::RunProgram(odd / "zorvanelle", {"-i", "loop.txt", "-asciihoff", "r.txt"}, odd / "current");
  EXPECT_EQ(run.ExitStatus, 1);
  // By the name given, not in the data folder.
  EXPECT_EQ(run.Stderr, "zorvanelle: File not found (its links lead round in a loop): loop.txt\n");
  EXPECT_FALSE(fs::exists(odd / "current" / "r.txt"));
}

// A word no mode takes is told with the usage, before anything is loaded.
TEST(CommandLineRefusals, AWordNoModeTakesIsToldWithTheUsage) {
  CliProgram program;
  const auto run = program.Run({"-i", "missing.txt", "-asciihoff", "r.txt", "-onlin", "o.txt"});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_TRUE(
      run.Stderr.starts_with("zorvanelle: Unknown word on the command line: '-onlin'\nBatch modes:\n"))
      << run.Stderr;
  EXPECT_NE(run.Stderr.find("zorvanelle -i DATASET.txt"), std::string::npos);
}

// A display that is named but does not answer (a stale remote session, a compositor that has ended) gets
// the message of a missing display and status 1, as the toolkit would abort on it; so does a platform the
// toolkit cannot start.
TEST(CommandLineRefusals, ADisplayThatDoesNotAnswerIsToldAsAMissingOne) {
  const fs::path window = fs::path(ZV_PROGRAM_DIR) / "zorvanelle.window";
  if (!fs::exists(window)) GTEST_SKIP() << "a build without the window";
  CliProgram program;
  fs::create_hard_link(window, program.Path() / "zorvanelle.window");
  const std::string socket = (program.Path() / "wayland-zv").string();
  ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X231"));
  const std::string noBatch = "zorvanelle: no batch mode on the command line, and ";
  const std::string noOutput =
      "zorvanelle: -i without an output switch (-ascii, -asciihoff, -test or -online) opens the data set in "
      "the "
      "window, and ";
  const std::string noX = "X11 DISPLAY=:231 (no X server answers there, or it refuses the connection)";
  const std::tuple<Names, test::Environment, std::string> cases[] = {
      {{}, {{"DISPLAY", ":231"}}, noBatch + "no display can be reached to open the window on: " + noX + "."},
      {{"-i", "Startdata.txt"},
       {{"DISPLAY", ":231"}},
       noOutput + "no display can be reached to open the window on: " + noX + "."},
      {{},
       {{"WAYLAND_DISPLAY", "wayland-zv"}, {"XDG_RUNTIME_DIR", program.Path().string()}},
       noBatch +
           "no display can be reached to open the window on: Wayland WAYLAND_DISPLAY=wayland-zv (socket " +
           socket + ": No such file or directory); X11 (DISPLAY is not set)."},
      {{},
       {{"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":231"}},
       noBatch + "no display can be reached to open the window on: " + noX + "."},
      {{},
       {{"QT_QPA_PLATFORM", "zv-no-such-platform"}},
       noBatch +
           "the window toolkit cannot open the window on the display (QT_QPA_PLATFORM=zv-no-such-platform)."},
  };
  for (const auto& [args, environment, message] : cases) {
    const auto run = program.Run(args, environment);
    EXPECT_EQ(run.ExitStatus, 1) << message;
    EXPECT_NE(run.Stderr.find(message + "\nBatch modes:\n"), std::string::npos) << run.Stderr;
    EXPECT_EQ(run.Stderr.find("Reinstalling"), std::string::npos) << run.Stderr;
    // As README says: the message is the one line with the program's prefix; before it stand only lines the
    // window toolkit wrote itself (a platform it cannot start), after it the usage.
    const std::size_t at = run.Stderr.find(message);
    if (at == std::string::npos) continue;
    std::istringstream before(run.Stderr.substr(0, at));
    for (std::string line; std::getline(before, line);)
      EXPECT_FALSE(line.starts_with("zorvanelle: ")) << run.Stderr;
    std::istringstream after(run.Stderr.substr(at + message.size() + 1));
    std::string line;
    ASSERT_TRUE(std::getline(after, line));
    EXPECT_EQ(line, "Batch modes:");
    while (std::getline(after, line)) EXPECT_TRUE(line.starts_with("  ")) << run.Stderr;
  }
  EXPECT_FALSE(fs::exists(program.Path() / "zorvanelle.ini"));
}

// The window toolkit takes its own options first, through the program and the window's program alike (on
// its offscreen platform, which needs no display): the window opens (and runs until it is ended here), and
// a word like a switch that neither the toolkit nor the command line takes is refused before it opens.
// A batch opens no window and takes none of the toolkit's options, before or after its words.
TEST(CommandLineRefusals, TheWindowToolkitTakesItsOwnOptionsAndTheRestIsChecked) {
  const fs::path window = fs::path(ZV_PROGRAM_DIR) / "zorvanelle.window";
  if (!fs::exists(window)) GTEST_SKIP() << "a build without the window";
  CliProgram program;
  fs::create_hard_link(window, program.Path() / "zorvanelle.window");
  program.PutDataSet(program.Current() / "base.txt");
  struct Case {
    Names Args;
    std::string Message;  // empty: the window opens
  };
  const Case cases[] = {
      {{"-style", "fusion", "-platform", "offscreen"}, ""},
      {{"-i", "base.txt", "-style=windows", "--platform", "offscreen", "-reverse"}, ""},
      {{"-platform", "offscreen", "-stylesheet", "none.qss", "-qwindowgeometry", "800x600"}, ""},
      {{"-style", "fusion", "-platform", "offscreen", "-bogus"},
       "Unknown word on the command line: '-bogus'"},
      {{"-platform", "offscreen", "-i", "base.txt", "-stlye", "fusion"},
       "Unknown word on the command line: '-stlye'"},
      {{"-platform", "offscreen", "-style"}, "Unknown word on the command line: '-style'"},
      {{"-platform", "offscreen", "-i", "base.txt", "-asciihoff", "r.txt"},
       "Unknown word on the command line: '-platform' (a batch opens no window and takes none of the window "
       "toolkit's options)"},
      {{"-i", "base.txt", "-asciihoff", "r.txt", "-style", "fusion"},
       "Unknown word on the command line: '-style'"},
  };
  for (const char* started : {"zorvanelle", "zorvanelle.window"}) {
    for (const Case& c : cases) {
      Names args = {"3", (program.Path() / started).string()};
      args.insert(args.end(), c.Args.begin(), c.Args.end());
      // Under a time limit: an open window waits for someone to close it. A build with the leak checker
      // passes over what the toolkit's system libraries keep, as for the window's smoke test.
      const auto run = test::RunProgram(
          "/usr/bin/timeout", args, program.Current(),
          {{"LSAN_OPTIONS",
            "suppressions=" + (fs::path(ZV_SOURCE_DIR) / "tools/lsan-third-party.supp").string()}});
      if (c.Message.empty()) {
        EXPECT_EQ(run.ExitStatus, 124) << started << " " << c.Args.front() << "\n" << run.Stderr;
        EXPECT_EQ(run.Stderr.find("zorvanelle: "), std::string::npos) << run.Stderr;
      } else {
        EXPECT_EQ(run.ExitStatus, 1) << started << " " << c.Message;
        // After what the toolkit itself may say on starting (a runtime folder it lacks).
        EXPECT_NE(run.Stderr.find("zorvanelle: " + c.Message + "\nBatch modes:\n"), std::string::npos)
            << run.Stderr;
      }
    }
  }
  EXPECT_FALSE(fs::exists(program.Current() / "r.txt"));
}

// An X server of the test's own (Xvfb, where it is installed) that admits only the clients that show its
// cookie: one entry of the authority file for any display (family FamilyWild, no address, no display
// number), MIT-MAGIC-COOKIE-1 with 16 bytes. The server chooses a free display and names it.
class XServerWithACookie {
 public:
  explicit XServerWithACookie(const fs::path& folder) {
    const fs::path program = "/usr/bin/Xvfb";
    if (!fs::exists(program)) return;
    std::string entry = "\xFF\xFF";
    for (const std::string& field :
         {std::string(), std::string(), std::string("MIT-MAGIC-COOKIE-1"), std::string(16, '\x5A')}) {
      entry += static_cast<char>(field.size() >> 8U);
      entry += static_cast<char>(field.size() & 0xFFU);
      entry += field;
    }
    const fs::path authority = folder / "xauthority";
    WriteFileBytes(authority, entry);
    int named[2];
    if (::pipe2(named, O_CLOEXEC) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, STDOUT_FILENO);
      ::dup2(null, STDERR_FILENO);
      ::dup2(named[1], 9);  // left open for the server, which writes the display's number into it
      ::execl(program.c_str(), "Xvfb", "-displayfd", "9", "-auth", authority.c_str(), "-nolisten", "tcp",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(named[1]);
    char c = 0;
    while (pid_ > 0 && ::read(named[0], &c, 1) == 1 && c != '\n') display_ += c;
    ::close(named[0]);
  }
  ~XServerWithACookie() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  XServerWithACookie(const XServerWithACookie&) = delete;
  XServerWithACookie& operator=(const XServerWithACookie&) = delete;

  // ":N", or empty where no server started.
  std::string Display() const { return display_.empty() ? "" : ":" + display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// An X server that refuses the connection (no cookie shown) has its reason in the program's message, and
// the error output holds the program's lines only: the X library writes the server's reason there itself.
TEST(CommandLineRefusals, AnXServerThatRefusesTheConnectionIsToldWithItsReason) {
  const fs::path window = fs::path(ZV_PROGRAM_DIR) / "zorvanelle.window";
  if (!fs::exists(window)) GTEST_SKIP() << "a build without the window";
  CliProgram program;
  fs::create_hard_link(window, program.Path() / "zorvanelle.window");
  const XServerWithACookie server(program.Path());
  if (server.Display().empty()) GTEST_SKIP() << "no X server (Xvfb) on this machine";
  // Under a time limit: a window that opened after all would wait for someone to close it.
  const auto run =
      test::RunProgram("/usr/bin/timeout", {"60", (program.Path() / "zorvanelle").string()},
                       program.Current(), {{"DISPLAY", server.Display()}, {"XAUTHORITY", "/nonexistent"}});
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_TRUE(run.Stderr.starts_with(
      "zorvanelle: no batch mode on the command line, and no display can be reached to open the window on: "
      "X11 DISPLAY=" +
      server.Display() +
      " (the X server refuses the connection: Authorization required, but no authorization protocol "
      "specified).\nBatch modes:\n"))
      << run.Stderr;
  EXPECT_EQ(run.Stderr.find("\n\n"), std::string::npos) << run.Stderr;
}

}  // namespace
}  // namespace zv
