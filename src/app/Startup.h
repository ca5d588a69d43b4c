// The program's start: the main window's creation and first activation (start-up data set, form,
// captions, derived displays, then the command line), its close, and the program's entry.
#pragma once

#include <span>
#include <string>

#include "app/BatchModes.h"
#include "app/MainWindow.h"

namespace zv {

// The window's creation handler: the recent list from the ini file. (The tools menu, the navigation
// tree and the hidden page tabs come with the window.)
void CA(TZorvaMainMenu& w);

// The first activation: start-up defaults, form, unit and currency captions, captions, the derived
// displays, the restriction text cleared, and last the command line (a batch mode runs here). Runs
// once; a second call does nothing. Window updates are locked meanwhile and unlocked also after an
// error, which passes to the caller.
void FormActivate(TZorvaMainMenu& w, CommandLine args);

// Keeps what the start-up sequence has made (StartupState): FormActivate's last step before the command
// line.
void KeepStartupState(TZorvaMainMenu& w);

// Puts the model back into the state that start-up kept: the data set, the derived values and summaries
// and every control, except the program's own settings that a load leaves as they are (the run options,
// the output page's hour section and serial runs, the transport page's km view and the window's frame);
// the engine state is re-initialised. Nothing to do before start-up.
void RestoreStartupState(TZorvaMainMenu& w);

// The window's close handler: the recent list into the ini file.
void FormClose(TZorvaMainMenu& w);

// The program: a command line with a batch mode runs headless to its end (exit status 0 on success, 1
// with the message on stderr on any failure); any other command line starts the window.
int ProgramMain(CommandLine args);

}  // namespace zv
