// External tools: the programs in the folder "Zorvanelle Tools" next to the program, read once at start-up,
// each a button of "Add-On Tools" / "Help Tools" that starts it. Nothing waits for a started tool.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/MainWindow.h"

namespace zv {

inline constexpr std::string_view kToolsFolderName = "Zorvanelle Tools";
inline constexpr std::string_view kToolStartError = "Error starting Tool!";

// Starts a program on its own (no shell, no command line: a file name's blanks, quotes or ";" mean
// nothing); gives false when it could not be started.
class ProcessStarter {
 public:
  virtual ~ProcessStarter() = default;
  virtual bool Start(const std::filesystem::path& program, const std::filesystem::path& workingFolder) = 0;
};

// Starts `program` on its own in `workingFolder`, by the bytes of its path (a name that is no valid UTF-8
// starts like any other), in a session of its own, with no arguments and no shell; nothing waits for it
// (its end is collected in the background). False when it could not be started: missing, no longer
// executable, or no program the system can run.
bool StartDetachedProgram(const std::filesystem::path& program, const std::filesystem::path& workingFolder);

// The tools in `folder`: regular files (links followed) that the user may execute, except those whose name
// begins with the product's name in any letter case (the program's own helpers), sorted by name ignoring
// case; each with the picture beside it. A missing or unreadable folder gives none; nothing here fails.
std::vector<ExternalTool> FindExternalTools(const std::filesystem::path& folder);

// The creation handler's first step: the tools of the program's tools folder into ExeToolsList.
void BuildToolsMenu(TZorvaMainMenu& w);

// A tool's button: starts tool number `tool` in the process's current folder and returns at once;
// "Error starting Tool!" when it cannot be started (for example when it was deleted after start-up).
void actToolsMainActionExecute(TZorvaMainMenu& w, std::size_t tool);

}  // namespace zv
