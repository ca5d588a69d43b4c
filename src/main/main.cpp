// The program zorvanelle: a batch command line runs headless, any other opens the window.
#include <string>
#include <vector>

#include "app/BatchModes.h"
#include "app/Startup.h"
#ifdef ZV_GUI
#include "gui/WindowMain.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  // Decided before any window object exists: a batch never needs a display.
  if (zv::IsHeadlessCommandLine(args)) return zv::ProgramMain(args);
#ifdef ZV_GUI
  if (!zv::HasDisplay())
    return zv::NoWindow(
        "no batch mode on the command line, and no display to open the window on "
        "(DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM are not set).");
  return zv::gui::WindowMain(argc, argv);
#else
  return zv::ProgramMain(args);
#endif
}
