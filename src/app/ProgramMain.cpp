// The program's entry: the batch modes headless, every other command line the window.
#include <cstdio>
#include <exception>
#include <string>

#include "app/PageRefresh.h"
#include "app/Startup.h"
#include "app/StatusTexts.h"
#include "binding/MainForm.h"
#include "dataset/NumberText.h"
#include "forms/Messages.h"

namespace zv {

namespace {

constexpr const char* kUsage =
    "Batch modes:\n"
    "  zorvanelle -i DATASET.txt [-m MODIFICATION.txt] [-ascii RESULTS] [-asciihoff RESULTS]\n"
    "             [-test DUMP] [-online ONLINEFILE]\n"
    "  zorvanelle -pflow|-pflow2|-pflow3|-spool|-spoolhoff|-opensave COUNT NAME.txt... [-ascii x]\n";

std::filesystem::path ExecutableFile() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path() / "zorvanelle";
  return exe;
}

void PrintError(const std::string& text) {
  std::fprintf(stderr, "zorvanelle: %s\n", text.c_str());
}

}  // namespace

int ProgramMain(CommandLine args) {
  try {
    // Decided before any window object exists: a batch never needs a display.
    const bool headless = IsHeadlessCommandLine(args);
    const std::filesystem::path programFile = ExecutableFile();
    auto model = MakeModel(ProgramFolders{programFile.parent_path()});
    model->fmt = NumberFormatOfUserLocale();
    forms::StderrMessageSink messages;  // a batch never waits for a user
    model->form.Messages = &messages;
    TZorvaMainMenu w(*model, programFile);
    WireInputPages(*model);
    InstallStatusTimers(w);
    if (!headless) CA(w);
    FormActivate(w, args);
    if (headless) return 0;
    std::fputs("zorvanelle: no batch mode on the command line, and this build has no window.\n", stderr);
    std::fputs(kUsage, stderr);
    return 0;
  } catch (const BatchError& error) {
    PrintError(error.what());
    PrintError("the batch stopped at the data set " + error.DataSet);
  } catch (const std::exception& error) {
    PrintError(error.what());
  }
  return 1;
}

}  // namespace zv
