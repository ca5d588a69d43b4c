// Outputs into the streams a shell gives the program (/dev/stdout, /dev/stderr, /dev/fd/N,
// /proc/self/fd/N), run through the shell in a temporary program folder as a script runs the program:
// written where the shell points them, at their position, never replaced by a new file.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "CliSupport.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::CliProgram;

// Runs `script` with /bin/sh in the program's current folder; "$Z" is the program.
test::ProgramRun Shell(const CliProgram& program, const std::string& script) {
  return test::RunProgram("/bin/sh", {"-c", "Z=../zorvanelle; " + script}, program.Current());
}

// A program folder with the start-up data set as base.txt and one whose CHP3 electric capacity lies above
// PP1's, which the run warns of on the error output, and each one's reports written to files, as the
// streams should receive them.
class Streams : public ::testing::Test {
 protected:
  void SetUp() override {
    program.PutDataSet(current / "base.txt");
    program.PutDataSetWith(current / "chp3.txt", {{"input_cap_chp3_el=", "9000"}});
    ASSERT_EQ(program.Run({"-i", "base.txt", "-asciihoff", "ref.txt", "-ascii", "refh.txt"}).ExitStatus, 0);
    const auto chp3 = program.Run({"-i", "chp3.txt", "-asciihoff", "refc.txt"});
    ASSERT_EQ(chp3.ExitStatus, 0);
    ASSERT_TRUE(chp3.Stderr.starts_with("zorvanelle: Warning: CHP3")) << chp3.Stderr;
    chp3Warnings = chp3.Stderr;
    report = ReadFileBytes(current / "ref.txt");
    hourly = ReadFileBytes(current / "refh.txt");
    chp3Report = ReadFileBytes(current / "refc.txt");
  }

  CliProgram program;
  const fs::path current = program.Current();
  std::string report, hourly, chp3Report, chp3Warnings;
};

// Each stream, as the shell opened it (appending, or from the start), takes the report at its position:
// what it held before stays, a loop appends one report per run, two outputs into it follow each other,
// and the program's own warnings on the error output stay where the shell put them beside the report.
TEST_F(Streams, EachOutputGoesWhereTheShellPointsIt) {
  struct Case {
    const char* Script;
    const char* File;
    std::string Content;
  };
  const Case cases[] = {
      {"echo before > all.txt; for i in 1 2 3; do "
       "$Z -i base.txt -asciihoff /dev/stdout >> all.txt || exit 9; done",
       "all.txt", "before\n" + report + report + report},
      {"echo before > p.txt; $Z -i base.txt -asciihoff /proc/self/fd/1 >> p.txt", "p.txt",
       "before\n" + report},
      {"echo before > f.txt; $Z -i base.txt -asciihoff /dev/fd/1 >> f.txt", "f.txt", "before\n" + report},
      {"echo before > f3.txt; $Z -i base.txt -asciihoff /dev/fd/3 3>> f3.txt", "f3.txt", "before\n" + report},
      {"echo a much longer line than the report holds at its start > s.txt; $Z -i base.txt -asciihoff "
       "/dev/stdout > s.txt",
       "s.txt", report},
      {"$Z -i base.txt -asciihoff /dev/stderr 2> err.txt", "err.txt", report},
      {"$Z -i base.txt -ascii /dev/stdout -asciihoff /dev/stdout > two.txt", "two.txt", hourly + report},
      {"$Z -i chp3.txt -asciihoff /dev/stdout -ascii r2.txt > both.log 2>&1", "both.log",
       chp3Warnings + chp3Report},
      {"$Z -i chp3.txt -asciihoff /dev/stderr 2> err3.log", "err3.log", chp3Warnings + chp3Report},
      // Every standard stream closed: the warning goes nowhere, and no file of the run takes it.
      {"$Z -i chp3.txt -asciihoff closed.txt <&- >&- 2>&-", "closed.txt", chp3Report},
  };
  for (const Case& c : cases) {
    const auto run = Shell(program, c.Script);
    EXPECT_EQ(run.ExitStatus, 0) << c.Script << "\n" << run.Stderr;
    EXPECT_TRUE(ReadFileBytes(current / c.File) == c.Content) << c.Script;
  }
  EXPECT_TRUE(fs::exists(current / "r2.txt"));
}

// A pipe takes the report as a file does, and the program ends with status 0; a pipe whose reader has gone
// ends the run with status 1 and the cause, not with a signal.
TEST_F(Streams, APipeTakesTheReportAndOneWhoseReaderHasGoneIsAnError) {
  auto run =
      Shell(program, "{ $Z -i base.txt -asciihoff /dev/stdout; echo $? > status.txt; } | cat > piped.txt");
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_TRUE(ReadFileBytes(current / "piped.txt") == report);
  EXPECT_EQ(ReadFileBytes(current / "status.txt"), "0\n");
  // Both streams into one pipe, as a script that reads the program's output opens them: the report, and
  // the annual dump, arrive there.
  run = program.Run({"-i", "base.txt", "-asciihoff", "/dev/stdout"}, {}, test::Rights::Own,
                    test::Streams::BothIntoAPipe);
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_TRUE(run.Stderr == report);
  run = program.Run({"-i", "base.txt", "-test", "/dev/stderr"}, {}, test::Rights::Own,
                    test::Streams::BothIntoAPipe);
  EXPECT_EQ(run.ExitStatus, 0);
  EXPECT_EQ(std::count(run.Stderr.begin(), run.Stderr.end(), '\n'), 158) << run.Stderr.substr(0, 200);

  run = Shell(
      program,
      "{ $Z -i base.txt -ascii /dev/stdout 2> gone.txt; echo $? > status.txt; } | head -c 10 > /dev/null");
  EXPECT_EQ(ReadFileBytes(current / "status.txt"), "1\n");
  EXPECT_EQ(ReadFileBytes(current / "gone.txt"),
            "zorvanelle: Cannot write file (the pipe's reader has closed it): /dev/stdout\n");
}

// A terminal (here a pseudo-terminal that passes the bytes as they are) shows the report.
TEST_F(Streams, ATerminalShowsTheReport) {
  const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(terminal, 0);
  ASSERT_EQ(::grantpt(terminal), 0);
  ASSERT_EQ(::unlockpt(terminal), 0);
  const std::string name = ::ptsname(terminal);
  termios raw{};
  ASSERT_EQ(::tcgetattr(terminal, &raw), 0);
  ::cfmakeraw(&raw);
  ASSERT_EQ(::tcsetattr(terminal, TCSANOW, &raw), 0);
  // Held open, so that the terminal's side that reads stays open until the test has read everything.
  const int held = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  std::string shown;
  std::thread reader([&] {
    char buffer[4096];
    for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;)
      shown.append(buffer, static_cast<std::size_t>(got));
  });
  const auto run = Shell(program, "$Z -i base.txt -asciihoff /dev/stdout > " + name);
  ::close(held);
  reader.join();
  ::close(terminal);
  EXPECT_EQ(run.ExitStatus, 0) << run.Stderr;
  EXPECT_TRUE(shown == report) << shown.size() << " bytes shown";
}

// What a stream cannot take is refused by its cause, before anything is written: a stream the shell did
// not open, one open for reading only, a stream into a file another output of the run replaces or into the
// data set. A named pipe, which no shell opened for the program, stays no file to write.
TEST_F(Streams, WhatAStreamCannotTakeIsRefusedByItsCause) {
  ASSERT_EQ(::mkfifo((current / "fifo").c_str(), 0600), 0);
  WriteFileBytes(current / "all.txt", "before\n");
  const std::string base = ReadFileBytes(current / "base.txt");
  struct Case {
    const char* Script;
    std::string Message;
  };
  const Case cases[] = {
      {"$Z -i base.txt -asciihoff /dev/fd/7 7>&-",
       "Cannot write file (the program has no stream 7 open): /dev/fd/7"},
      {"$Z -i base.txt -asciihoff /dev/stdin < all.txt",
       "Cannot write file (the stream is open for reading only): /dev/stdin"},
      {"$Z -i base.txt -ascii /dev/stdout -asciihoff all.txt >> all.txt",
       "The outputs of -ascii and -asciihoff would be written to one file: /dev/stdout"},
      {"$Z -i base.txt -asciihoff /dev/stdout >> base.txt",
       "The output of -asciihoff would be written over the data set: /dev/stdout"},
      {"$Z -i base.txt -asciihoff fifo", "Not a regular file: fifo"},
  };
  for (const Case& c : cases) {
    const auto run = Shell(program, std::string(c.Script) + " 2> err.txt; echo $? > status.txt");
    EXPECT_EQ(ReadFileBytes(current / "status.txt"), "1\n") << c.Script;
    EXPECT_EQ(ReadFileBytes(current / "err.txt"), "zorvanelle: " + c.Message + "\n") << c.Script;
    EXPECT_EQ(ReadFileBytes(current / "all.txt"), "before\n") << c.Script;
    EXPECT_TRUE(ReadFileBytes(current / "base.txt") == base) << c.Script;
  }
}

}  // namespace
}  // namespace zv
