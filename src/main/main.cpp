// The program zorvanelle: a batch command line runs headless, any other opens the window. Built twice with
// the window: "zorvanelle" without the window toolkit, which hands any command line without a batch mode
// to "zorvanelle.window" next to it (ZV_WINDOW_PROGRAM), and that program itself (ZV_GUI).
#include <string>
#include <vector>

#include "app/BatchModes.h"
#include "app/HeapPages.h"
#include "app/Startup.h"
#include "dataset/StandardStreams.h"
#ifdef ZV_GUI
#include "gui/DisplayCheck.h"
#include "gui/WindowMain.h"
#endif

int main(int argc, char** argv) {
  // Before any file is opened: a standard stream the shell closed is held, so that no file of the
  // program's takes its number.
  zv::HoldClosedStandardStreams();
  const std::vector<std::string> args(argv, argv + argc);
  // A batch runs to its end without any window object and never needs a display; a mistake in its words
  // is told before anything is loaded. The window toolkit takes none of its words.
  if (zv::IsHeadlessCommandLine(args)) {
    if (zv::RefuseCommandLine(args)) return 1;
    zv::PlaceHeapOnLargePages();
    return zv::ProgramMain(args);
  }
  // Any other command line opens the window, whose toolkit takes its own options first ("-style fusion",
  // "-platform offscreen"); the rest is checked then. Where no window can open, the toolkit never starts
  // and the words are checked as they stand (NoWindowFor).
#if defined(ZV_GUI) || defined(ZV_WINDOW_PROGRAM)
  if (!zv::HasDisplay(args))
    return zv::NoWindowFor(args, zv::WhyTheWindow(args) +
                                     ", and no display to open the window on (DISPLAY, WAYLAND_DISPLAY and "
                                     "QT_QPA_PLATFORM are not set).");
#endif
#if defined(ZV_GUI)
  // A display that is named but cannot be reached (a stale remote session, a compositor that ended):
  // said before the window toolkit starts, which would abort on it.
  if (const auto unreachable = zv::gui::UnreachableDisplay(args))
    return zv::NoWindowFor(args, zv::WhyTheWindow(args) + ", and " + *unreachable + ".");
  return zv::gui::WindowMain(argc, argv);
#elif defined(ZV_WINDOW_PROGRAM)
  return zv::StartWindowProgram(args, argv);
#else
  return zv::ProgramMain(args);
#endif
}
