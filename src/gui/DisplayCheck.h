// Whether the display the window toolkit would open the window on can be reached, asked before the
// toolkit starts (it aborts the program when no display of its platforms answers).
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zv::gui {

// Nothing when the window can open: the first platform the toolkit would try that answers (the list of
// the toolkit's option "-platform" on the command line `args`, else of QT_QPA_PLATFORM, or Wayland when
// WAYLAND_DISPLAY is set or the session is a Wayland session, then X11) is found; a platform other than
// X11 and Wayland (offscreen, vnc, ...) is taken to answer. Otherwise what was tried, for the message of a
// missing display: "no display can be reached to open the window on: X11 DISPLAY=:231 (no X server
// answers there, or it refuses the connection)". X11 is tried by connecting to the X server (libxcb, as
// the toolkit does) that the option "-display" names, else DISPLAY; Wayland by connecting to the
// compositor's socket.
std::optional<std::string> UnreachableDisplay(const std::vector<std::string>& args);

}  // namespace zv::gui
