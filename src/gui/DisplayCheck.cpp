// Whether the display the window toolkit would open the window on can be reached.
#include "gui/DisplayCheck.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

#include "app/Startup.h"
#include "dataset/MessageText.h"

namespace zv::gui {

namespace {

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// The longest reason of an X server's refusal the message shows (the server sends at most 255 bytes).
constexpr std::size_t kRefusalCharacters = 255;

// Runs `call` with the error output going into a pipe, and gives what it wrote there: the X library
// writes an X server's reason for refusing a connection ("Authorization required, but no authorization
// protocol specified" and an empty line) straight to the error output, where it would stand before the
// program's own message. The pipe holds far more than such a reason (64 kB), so the call never waits on it.
template <class Call>
std::string ErrorOutputOf(Call call) {
  const int saved = ::dup(STDERR_FILENO);
  int pipe[2] = {-1, -1};
  if (saved < 0 || ::pipe2(pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    if (saved >= 0) ::close(saved);
    call();
    return {};
  }
  ::dup2(pipe[1], STDERR_FILENO);
  ::close(pipe[1]);
  call();
  ::dup2(saved, STDERR_FILENO);
  ::close(saved);
  std::string written;
  char buffer[512];
  for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
    written.append(buffer, static_cast<std::size_t>(got));
  ::close(pipe[0]);
  // The reason's padding and line ends.
  const std::size_t end = written.find_last_not_of(std::string_view(" \r\n\0", 4));
  written.resize(end == std::string::npos ? 0 : end + 1);
  return written;
}

// Connects to the X server of the option "-display" (`option`), else of DISPLAY, as the toolkit's X11
// platform does; the reason when it fails.
std::optional<std::string> UnreachableX11(const std::optional<std::string>& option) {
  const std::string display = option ? *option : Variable("DISPLAY");
  const std::string named = option ? "X11 -display " : "X11 DISPLAY=";
  if (display.empty() && !option) return "X11 (DISPLAY is not set)";
  int error = 0;
  const std::string refusal = ErrorOutputOf([&error, &display] {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    error = xcb_connection_has_error(connection);
    xcb_disconnect(connection);
  });
  if (error == 0) return std::nullopt;
  const std::string why =
      error == XCB_CONN_CLOSED_PARSE_ERR        ? "this is no display name"
      : error == XCB_CONN_CLOSED_INVALID_SCREEN ? "the X server has no such screen"
      : !refusal.empty() ? "the X server refuses the connection: " + QuotedText(refusal, kRefusalCharacters)
                         : "no X server answers there, or it refuses the connection";
  return named + QuotedText(display) + " (" + why + ")";
}

// Connects to the compositor's socket as a Wayland client does: WAYLAND_DISPLAY (default "wayland-0"), a
// full path or a name in XDG_RUNTIME_DIR. A socket handed over in WAYLAND_SOCKET is taken to answer.
std::optional<std::string> UnreachableWayland() {
  if (!Variable("WAYLAND_SOCKET").empty()) return std::nullopt;
  std::string name = Variable("WAYLAND_DISPLAY");
  if (name.empty()) name = "wayland-0";
  std::string path = name;
  if (!name.starts_with('/')) {
    const std::string folder = Variable("XDG_RUNTIME_DIR");
    if (folder.empty())
      return "Wayland WAYLAND_DISPLAY=" + QuotedText(name) + " (XDG_RUNTIME_DIR is not set)";
    path = folder + "/" + name;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof(address.sun_path))
    return "Wayland WAYLAND_DISPLAY=" + QuotedText(name) + " (the socket's path is too long)";
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (socket < 0) return "Wayland (" + std::string(std::strerror(errno)) + ")";
  const bool connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
  const int error = errno;
  ::close(socket);
  if (connected) return std::nullopt;
  return "Wayland WAYLAND_DISPLAY=" + QuotedText(name) + " (socket " + QuotedName(path) + ": " +
         std::strerror(error) + ")";
}

// The platforms the toolkit tries, in its order, by their names without options ("xcb", "wayland"): the
// command line's choice comes before the environment's.
std::vector<std::string> PlatformsTried(const std::vector<std::string>& args) {
  std::vector<std::string> platforms;
  const std::string chosen = ToolkitOptionValue(args, "platform").value_or(Variable("QT_QPA_PLATFORM"));
  if (chosen.empty()) {
    if (!Variable("WAYLAND_DISPLAY").empty() || Variable("XDG_SESSION_TYPE") == "wayland")
      platforms.emplace_back("wayland");
    platforms.emplace_back("xcb");
    return platforms;
  }
  std::string_view rest = chosen;
  while (!rest.empty()) {
    const std::string_view entry = rest.substr(0, rest.find(';'));
    rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
    platforms.emplace_back(entry.substr(0, entry.find(':')));
  }
  return platforms;
}

}  // namespace

std::optional<std::string> UnreachableDisplay(const std::vector<std::string>& args) {
  std::string tried;
  for (const std::string& platform : PlatformsTried(args)) {
    std::optional<std::string> reason;
    if (platform == "xcb")
      reason = UnreachableX11(ToolkitOptionValue(args, "display"));
    else if (platform.starts_with("wayland"))
      reason = UnreachableWayland();
    if (!reason) return std::nullopt;  // this one answers, or is a platform that needs no display
    tried += (tried.empty() ? "" : "; ") + *reason;
  }
  if (tried.empty()) return std::nullopt;
  return "no display can be reached to open the window on: " + tried;
}

}  // namespace zv::gui
