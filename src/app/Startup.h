// The program's start: the main window's creation and first activation (start-up data set, form,
// captions, derived displays, then the command line), its close, and the program's entry.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/BatchModes.h"
#include "app/MainWindow.h"

namespace zv {

// The window's creation handler: the external tools found, the navigation tree built with every page tab
// hidden and the first node's page shown, then the recent list from the ini file. A step that fails is
// reported through the form's messages and the next one runs.
void CA(TZorvaMainMenu& w);

// The first activation: start-up defaults, form, unit and currency captions, captions, the derived
// displays, the restriction text cleared, and last the command line (a batch mode runs here). Runs
// once; a second call does nothing. Window updates are locked meanwhile and unlocked also after an
// error, which passes to the caller.
void FormActivate(TZorvaMainMenu& w, CommandLine args);

// Keeps what the start-up sequence has made (StartupState): FormActivate's last step before the command
// line.
void KeepStartupState(TZorvaMainMenu& w);

// What a restore of the start-up state does with the engine state (the last run's results): re-initialises
// it, or leaves it to a run that follows at once, which re-initialises it before anything reads it.
enum class EngineAtRestore { Reset, LeftToTheNextRun };

// Puts the model back into the state that start-up kept: the data set, the derived values and summaries
// and every control, except the program's own settings that a load leaves as they are (the run options,
// the output page's hour section and serial runs, the transport page's km view and the window's frame);
// the engine state as `engine` says. Nothing to do before start-up; a batch of one data set, which keeps
// no copy (its one load follows start-up at once), has only the engine state reset as `engine` says.
void RestoreStartupState(TZorvaMainMenu& w, EngineAtRestore engine = EngineAtRestore::Reset);

// What the close says when the recent list cannot be written, before the error's text.
constexpr std::string_view kRecentListNotSaved = "The list of recent files could not be saved: ";

// The window's close handler: the recent list into the ini file, once however often the window is
// closed. A list that cannot be written is reported through the form's messages; the close goes on.
void FormClose(TZorvaMainMenu& w);

// The program's state as the entry creates it: the model with the main form built and the input pages
// wired, and the main window's state with its status timers and the shell's commands.
class Program {
 public:
  explicit Program(std::filesystem::path programFile);
  Model& m() { return *model_; }
  TZorvaMainMenu& w() { return window_; }

 private:
  std::unique_ptr<Model> model_;
  TZorvaMainMenu window_;
};

// The running executable (its folder is the program folder).
std::filesystem::path ExecutableFile();

// The value the window toolkit takes for one of its options from the command line ("-platform
// offscreen", also written "--platform offscreen"; the last one given counts, as for the toolkit): the
// word after it. Only the two options that choose where the window opens ("platform" and "display") are
// read so, before the toolkit starts, since the display is checked first (the toolkit ends the program
// on one it cannot open); the toolkit itself takes them and all its other options.
std::optional<std::string> ToolkitOptionValue(CommandLine args, std::string_view option);

// True when a window can be shown: a display (X11 or Wayland) or a platform chosen for the window
// toolkit is named in the environment or by the toolkit's options "-platform" or "-display".
bool HasDisplay(CommandLine args);

// Says on stderr why no window opens and how to run a batch; the exit status 1.
int NoWindow(std::string_view reason);

// A command line that would open the window where none opens (no display, one that does not answer, no
// window's program, a build without the window): the window toolkit does not start and takes none of its
// options, so the words are checked as they stand and a word no mode takes is told as such
// (RefuseCommandLine); otherwise `message` says why no window opens (NoWindow). The exit status 1.
int NoWindowFor(CommandLine args, std::string_view message);

// The words of the command line `given` that the window toolkit took as its own options, in their order:
// those that `rest`, what it left of them in their order, lacks.
std::vector<std::string> WordsTheToolkitTook(CommandLine given, CommandLine rest);

// What the window toolkit left of the command line `given` once it took its own options ("-style
// fusion"), checked as every command line is (RefuseCommandLine); a rest that is a batch
// (IsHeadlessCommandLine) is refused too, naming the first word the toolkit took: a batch opens no window
// and takes none of its options. True when refused (the message and the usage are on stderr).
bool RefuseWindowCommandLine(CommandLine given, CommandLine rest);

// What a command line without a batch run asks of the window, as the start of the message of NoWindow:
// "no batch mode on the command line", or for "-i" without an output switch that it opens the data set
// in the window.
std::string WhyTheWindow(CommandLine args);

// A command line that names a batch mode with words the mode does not take, or whose first word is like a
// switch and names no mode (CheckCommandLine): says what is wrong and how to run a batch on stderr and
// returns true (the exit status is then 1). A batch is checked before anything runs, a command line of the
// window once the toolkit has taken its options (RefuseWindowCommandLine), or where no window can open
// (NoWindowFor). False for any other command line.
bool RefuseCommandLine(CommandLine args);

// The window's program, next to the program: the program starts it in its own place for any command line
// without a batch mode, so that a batch never loads the window toolkit's libraries. Its name keeps the
// program's ini file ("zorvanelle.ini"), which is named after the executable without its extension.
constexpr std::string_view kWindowProgramName = "zorvanelle.window";

// Replaces this process by the window's program with the same command line (`argv`, the words of
// `args`); returns only when that program cannot be started, after saying so on stderr (NoWindowFor;
// exit status 1).
int StartWindowProgram(CommandLine args, char** argv);

// The headless program: a command line with a batch mode runs to its end (exit status 0 on success, 1
// with the message on stderr on any failure). Any other command line needs the window: without one
// the program says so and ends with status 1.
int ProgramMain(CommandLine args);

}  // namespace zv
