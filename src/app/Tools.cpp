// Discovery and start of the external tools.
#include "app/Tools.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <string>
#include <system_error>
#include <thread>

extern char** environ;

namespace zv {

namespace fs = std::filesystem;

namespace {

// The pictures a tool may have beside it, in the order they are looked for.
constexpr std::string_view kIconExtensions[] = {".png", ".ico", ".xpm"};

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool IsExecutableFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec) && ::access(path.c_str(), X_OK) == 0;
}

fs::path IconBeside(const fs::path& tool) {
  std::error_code ec;
  for (std::string_view extension : kIconExtensions) {
    fs::path icon = tool;
    icon.replace_extension(extension);
    if (icon != tool && fs::is_regular_file(icon, ec)) return icon;
  }
  return {};
}

}  // namespace

bool StartDetachedProgram(const fs::path& program, const fs::path& workingFolder) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_init(&attributes);
  if (!workingFolder.empty()) posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
  // The tool starts with no signal blocked and the usual ones at their defaults, whatever the window's
  // threads have set, and in a session of its own, as a program started from the desktop.
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGHUP, SIGTERM, SIGCHLD}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
  std::string name = program.native();
  char* arguments[] = {name.data(), nullptr};
  pid_t child = 0;
  // The C library reports a program that cannot be executed here, not in the child.
  const int failed = posix_spawn(&child, program.c_str(), &actions, &attributes, arguments, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (failed != 0) return false;
  std::thread([child] {
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

std::vector<ExternalTool> FindExternalTools(const fs::path& folder) {
  std::vector<ExternalTool> tools;
  const std::string product = Lower(kProductName);
  std::error_code ec;
  for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (Lower(name).starts_with(product) || !IsExecutableFile(it->path())) continue;
    tools.push_back({name, it->path(), IconBeside(it->path())});
  }
  // The order of the folder's entries is the file system's; the buttons read in name order.
  std::sort(tools.begin(), tools.end(), [](const ExternalTool& a, const ExternalTool& b) {
    const std::string la = Lower(a.Name);
    const std::string lb = Lower(b.Name);
    return la != lb ? la < lb : a.Name < b.Name;
  });
  return tools;
}

void BuildToolsMenu(TZorvaMainMenu& w) {
  w.ExeToolsList = FindExternalTools(w.ProgramFolder() / kToolsFolderName);
}

void actToolsMainActionExecute(TZorvaMainMenu& w, std::size_t tool) {
  const ExternalTool& chosen = w.ExeToolsList.at(tool);
  std::error_code ec;
  const fs::path workingFolder = fs::current_path(ec);
  if (w.Starter == nullptr || !w.Starter->Start(chosen.Path, workingFolder))
    w.m.form.ShowMessage(std::string(kToolStartError));
}

}  // namespace zv
