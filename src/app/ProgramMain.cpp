// The program's headless entry: the batch modes, and what is said when no window can open.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "dataset/Errors.h"
#include "dataset/MessageText.h"
#include "dataset/StandardStreams.h"
#include "forms/Messages.h"

namespace zv {

namespace {

constexpr const char* kUsage =
    "Batch modes:\n"
    "  zorvanelle -i DATASET.txt [-m MODIFICATION.txt] [-ascii RESULTS] [-asciihoff RESULTS]\n"
    "             [-test DUMP] [-online ONLINEFILE]\n"
    "  zorvanelle -pflow|-pflow2|-pflow3|-spool|-spoolhoff|-opensave COUNT NAME.txt... [-ascii x]\n";

// What begins every line of the program's messages on stderr, errors, warnings and notices alike, so that
// a script can tell them from other programs' lines; the usage after a mistake in the words is no message.
constexpr const char* kLinePrefix = "zorvanelle: ";

void PrintError(const std::string& text) {
  std::fprintf(stderr, "%s%s\n", kLinePrefix, text.c_str());
}

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr && *value != '\0';
}

}  // namespace

std::filesystem::path ExecutableFile() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe;
  // Without /proc the program folder is the current folder; a current folder that was removed leaves
  // the relative name, whose folders the program then reports as not found.
  const std::filesystem::path current = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path("zorvanelle") : current / "zorvanelle";
}

std::optional<std::string> ToolkitOptionValue(CommandLine args, std::string_view option) {
  std::optional<std::string> value;
  for (std::size_t i = 1; i + 1 < args.size(); ++i) {
    std::string_view word = args[i];
    if (word.starts_with("--")) word.remove_prefix(1);
    if (word.starts_with('-') && word.substr(1) == option) value = args[++i];
  }
  return value;
}

bool HasDisplay(CommandLine args) {
  return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("QT_QPA_PLATFORM") ||
         ToolkitOptionValue(args, "platform") || ToolkitOptionValue(args, "display");
}

std::string WhyTheWindow(CommandLine args) {
  if (IsSingleDataSetMode(args))
    return "-i without an output switch (-ascii, -asciihoff, -test or -online) opens the data set in the "
           "window";
  return "no batch mode on the command line";
}

bool RefuseCommandLine(CommandLine args) {
  try {
    CheckCommandLine(args);
    return false;
  } catch (const ZorvaError& error) {
    NoWindow(error.what());
    return true;
  }
}

int NoWindow(std::string_view reason) {
  PrintError(std::string(reason));
  std::fputs(kUsage, stderr);
  return 1;
}

int NoWindowFor(CommandLine args, std::string_view message) {
  if (RefuseCommandLine(args)) return 1;
  return NoWindow(message);
}

std::vector<std::string> WordsTheToolkitTook(CommandLine given, CommandLine rest) {
  std::vector<std::string> taken;
  std::size_t kept = 0;
  for (const std::string& word : given) {
    if (kept < rest.size() && word == rest[kept])
      ++kept;
    else
      taken.push_back(word);
  }
  return taken;
}

bool RefuseWindowCommandLine(CommandLine given, CommandLine rest) {
  if (RefuseCommandLine(rest)) return true;
  if (!IsHeadlessCommandLine(rest)) return false;
  const std::vector<std::string> taken = WordsTheToolkitTook(given, rest);
  NoWindow("Unknown word on the command line: '" + QuotedText(taken.empty() ? "" : taken.front()) +
           "' (a batch opens no window and takes none of the window toolkit's options)");
  return true;
}

int StartWindowProgram(CommandLine args, char** argv) {
  const std::filesystem::path program = ExecutableFile().parent_path() / kWindowProgramName;
  // The window's program finds the standard streams as the shell gave them, and holds the closed ones
  // itself.
  ReleaseClosedStandardStreams();
  execv(program.c_str(), argv);
  const int why = errno;
  HoldClosedStandardStreams();
  return NoWindowFor(args, "the window's program " + QuotedName(program.string()) + " cannot be started (" +
                               std::strerror(why) + ").");
}

int ProgramMain(CommandLine args) {
  if (!IsHeadlessCommandLine(args))
    return NoWindowFor(args, WhyTheWindow(args) + ", and this build has no window.");
  try {
    Program program(ExecutableFile());
    forms::StderrMessageSink messages(kLinePrefix);  // a batch never waits for a user
    program.m().form.Messages = &messages;
    program.m().form.Shown = false;
    FormActivate(program.w(), args);
    return 0;
  } catch (const BatchError& error) {
    PrintError(error.what());
    PrintError("the batch stopped at the data set " + QuotedName(error.DataSet));
  } catch (const ZorvaError& error) {
    PrintError(error.what());
  } catch (const std::filesystem::filesystem_error& error) {
    // The last net for a file-system call that raised: the path quoted as every message quotes one.
    PrintError("File system error (" + error.code().message() + "): " + QuotedName(error.path1().string()));
  } catch (const std::exception& error) {
    PrintError(QuotedName(error.what()));
  }
  return 1;
}

}  // namespace zv
