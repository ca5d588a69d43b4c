// Running the built program as a user would: in a temporary program folder, from a chosen current
// folder, with its exit status and its messages on stderr.
#pragma once

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AppTestSupport.h"
#include "dataset/TextFile.h"

namespace zv::test {

struct ProgramRun {
  int ExitStatus = -1;
  std::string Stderr;
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Whose rights a program runs with: the test's own, or, where the tests run as an administrator, those of
// a user whom the permission bits bind (the administrator's rights to read and write any file and to search
// any folder are dropped for the program and whatever it starts), so that a file without read permission
// or a folder without write permission is one for the program.
enum class Rights { Own, BoundByPermissions };

// In a child process before it starts another program: drops the rights to pass over permission bits.
// False when this machine does not let a process drop them.
inline bool DropPermissionOverride() {
  if (::geteuid() != 0) return true;
  return ::prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0) == 0 &&
         ::prctl(PR_CAPBSET_DROP, CAP_DAC_READ_SEARCH, 0, 0, 0) == 0;
}

// Whether a program run BoundByPermissions is refused the file `unreadable` (mode 000): false where the
// rights cannot be dropped, and the cases that need it cannot be run.
inline bool PermissionsBindPrograms(const std::filesystem::path& unreadable) {
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    if (!DropPermissionOverride()) _exit(0);
    execl("/bin/cat", "cat", unreadable.c_str(), static_cast<char*>(nullptr));
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

// Where a program's output streams go: stdout discarded and stderr into a file, or both into one pipe, as
// when a script reads the program's output (the program then finds a pipe behind /dev/stdout and
// /dev/stderr).
enum class Streams { StderrToAFile, BothIntoAPipe };

// Runs `executable` with `arguments` in `currentFolder` under the C locale, without a display unless
// `environment` names one, with the rights `rights`; stdout is discarded unless `streams` puts it into
// the pipe that stderr shares, whose whole text is then the run's Stderr. The standard streams named in
// `closed` (0 to 2) are closed, as a shell's "1>&-" closes them (a closed stderr says nothing).
inline ProgramRun RunProgram(const std::filesystem::path& executable,
                             const std::vector<std::string>& arguments,
                             const std::filesystem::path& currentFolder, const Environment& environment = {},
                             Rights rights = Rights::Own, Streams streams = Streams::StderrToAFile,
                             const std::vector<int>& closed = {}) {
  const std::filesystem::path errors =
      currentFolder.parent_path() / (currentFolder.filename().string() + ".stderr");
  std::vector<std::string> argv = {executable.string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<char*> raw;
  for (auto& a : argv) raw.push_back(a.data());
  raw.push_back(nullptr);
  int pipe[2] = {-1, -1};
  if (streams == Streams::BothIntoAPipe && ::pipe2(pipe, O_CLOEXEC) != 0)
    throw std::runtime_error("pipe failed");

  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int err = streams == Streams::BothIntoAPipe
                        ? pipe[1]
                        : open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int out = streams == Streams::BothIntoAPipe ? pipe[1] : open("/dev/null", O_WRONLY);
    if (err < 0 || out < 0 || chdir(currentFolder.c_str()) != 0) _exit(127);
    // The decimal separator of the user's locale shapes the numbers written: the tests pin ".".
    setenv("LC_ALL", "C", 1);
    // No display: a command line without a batch mode must say so, never open a window.
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(display);
    for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
    if (rights == Rights::BoundByPermissions && !DropPermissionOverride()) _exit(126);
    dup2(err, STDERR_FILENO);
    dup2(out, STDOUT_FILENO);
    for (const int stream : closed) ::close(stream);
    execv(raw[0], raw.data());
    _exit(127);
  }
  ProgramRun run;
  if (streams == Streams::BothIntoAPipe) {
    ::close(pipe[1]);
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
      run.Stderr.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (streams == Streams::StderrToAFile) {
    run.Stderr = ReadFileBytes(errors);
    std::filesystem::remove(errors);
  }
  return run;
}

// A program folder with the executable, its batch folders and a current folder of its own to start it
// from.
class CliProgram {
 public:
  CliProgram() {
    for (const char* mode : {"pflow", "pflow2", "pflow3", "spool"})
      std::filesystem::create_directories(folder_.Path() / mode / "results");
    std::filesystem::create_directories(Current());
  }
  ProgramRun Run(const std::vector<std::string>& arguments, const Environment& environment = {},
                 Rights rights = Rights::Own, Streams streams = Streams::StderrToAFile,
                 const std::vector<int>& closed = {}) const {
    return RunProgram(folder_.Executable(), arguments, Current(), environment, rights, streams, closed);
  }
  const std::filesystem::path& Path() const { return folder_.Path(); }
  std::filesystem::path Current() const { return folder_.Path() / "current"; }
  std::filesystem::path DataSets() const { return folder_.DataSets(); }
  std::filesystem::path Distributions() const { return folder_.Distributions(); }
  std::filesystem::path Mode(const std::string& mode) const { return folder_.Path() / mode; }
  // The shipped default data set copied to `target`.
  void PutDataSet(const std::filesystem::path& target) const {
    std::filesystem::copy_file(DataSets() / "Startdata.txt", target);
  }
  // The shipped default data set with the value lines below some keys replaced, written to `target`.
  void PutDataSetWith(const std::filesystem::path& target,
                      const std::vector<std::pair<std::string, std::string>>& values) const {
    std::vector<std::string> lines = ReadTextLines(DataSets() / "Startdata.txt");
    for (const auto& [key, value] : values) {
      const auto at = std::find(lines.begin(), lines.end(), key);
      if (at == lines.end()) throw std::runtime_error("the default data set has no key " + key);
      *(at + 1) = value;
    }
    WriteTextLines(target, lines);
  }

 private:
  ProgramFolder folder_{true};
};

// Sets or clears an attribute of a file or folder that no permission overrides (FS_APPEND_FL for
// "chattr +a", FS_IMMUTABLE_FL for "+i"): false where the file system has no such attributes or the test
// may not set them (without CAP_LINUX_IMMUTABLE).
inline bool SetFileAttribute(const std::filesystem::path& path, int attribute, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags = on ? flags | attribute : flags & ~attribute;
  set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  return set;
}

// A byte a terminal could take for a command: every control byte but the line ends of the messages.
inline bool HoldsControlBytes(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\n') || byte == 0x7F;
  });
}

// Files directly inside a folder, by name.
inline std::vector<std::string> FileNames(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zv::test
