// The program's headless entry: the batch modes, and what is said when no window can open.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "app/Startup.h"
#include "dataset/MessageText.h"
#include "forms/Messages.h"

namespace zv {

namespace {

constexpr const char* kUsage =
    "Batch modes:\n"
    "  zorvanelle -i DATASET.txt [-m MODIFICATION.txt] [-ascii RESULTS] [-asciihoff RESULTS]\n"
    "             [-test DUMP] [-online ONLINEFILE]\n"
    "  zorvanelle -pflow|-pflow2|-pflow3|-spool|-spoolhoff|-opensave COUNT NAME.txt... [-ascii x]\n";

void PrintError(const std::string& text) {
  std::fprintf(stderr, "zorvanelle: %s\n", text.c_str());
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::filesystem::path ExecutableFile() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path() / "zorvanelle";
  return exe;
}

bool HasDisplay() {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM");
}

int NoWindow(std::string_view reason) {
  PrintError(std::string(reason));
  std::fputs(kUsage, stderr);
  return 1;
}

int StartWindowProgram(char** argv) {
  const std::filesystem::path program = ExecutableFile().parent_path() / kWindowProgramName;
  execv(program.c_str(), argv);
  return NoWindow("the window's program " + QuotedName(program.string()) + " cannot be started (" +
                  std::strerror(errno) + ").");
}

int ProgramMain(CommandLine args) {
  if (!IsHeadlessCommandLine(args))
    return NoWindow("no batch mode on the command line, and this build has no window.");
  try {
    Program program(ExecutableFile());
    forms::StderrMessageSink messages;  // a batch never waits for a user
    program.m().form.Messages = &messages;
    program.m().form.Shown = false;
    FormActivate(program.w(), args);
    return 0;
  } catch (const BatchError& error) {
    PrintError(error.what());
    PrintError("the batch stopped at the data set " + QuotedName(error.DataSet));
  } catch (const std::exception& error) {
    PrintError(error.what());
  }
  return 1;
}

}  // namespace zv
