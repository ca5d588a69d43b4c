// The program zorvanelle: a batch command line runs headless, any other opens the window. Built twice with
// the window: "zorvanelle" without the window toolkit, which hands any command line without a batch mode
// to "zorvanelle.window" next to it (ZV_WINDOW_PROGRAM), and that program itself (ZV_GUI).
#include <string>
#include <vector>

#include "app/BatchModes.h"
#include "app/HeapPages.h"
#include "app/Startup.h"
#ifdef ZV_GUI
#include "gui/DisplayCheck.h"
#include "gui/WindowMain.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  // A mistake in the words of a batch is told before any window or batch is started.
  if (zv::RefuseCommandLine(args)) return 1;
  // Decided before any window object exists: a batch never needs a display.
  if (zv::IsHeadlessCommandLine(args)) {
    zv::PlaceHeapOnLargePages();
    return zv::ProgramMain(args);
  }
#if defined(ZV_GUI) || defined(ZV_WINDOW_PROGRAM)
  if (!zv::HasDisplay())
    return zv::NoWindow(zv::WhyTheWindow(args) +
                        ", and no display to open the window on (DISPLAY, WAYLAND_DISPLAY and "
                        "QT_QPA_PLATFORM are not set).");
#endif
#if defined(ZV_GUI)
  // A display that is named but cannot be reached (a stale remote session, a compositor that ended):
  // said before the window toolkit starts, which would abort on it.
  if (const auto unreachable = zv::gui::UnreachableDisplay())
    return zv::NoWindow(zv::WhyTheWindow(args) + ", and " + *unreachable + ".");
  return zv::gui::WindowMain(argc, argv, zv::WhyTheWindow(args));
#elif defined(ZV_WINDOW_PROGRAM)
  return zv::StartWindowProgram(argv);
#else
  return zv::ProgramMain(args);
#endif
}
