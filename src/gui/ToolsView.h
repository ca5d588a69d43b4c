// The external tools on screen: one action and one button per tool in "Add-On Tools" / "Help Tools", each
// with the tool's picture, and the desktop's way of starting a program (detached: nothing waits for it).
#pragma once

#include <QIcon>
#include <QObject>

#include "app/Tools.h"
#include "gui/Ribbon.h"

namespace zv::gui {

class MainWindowView;

// Starts a tool with StartDetachedProgram in the given working folder: the file is the program, named by
// its path's bytes, with no arguments and no shell.
class DetachedStarter : public QObject, public ProcessStarter {
 public:
  DetachedStarter(TZorvaMainMenu& w, QObject* parent);
  ~DetachedStarter() override;
  bool Start(const std::filesystem::path& program, const std::filesystem::path& workingFolder) override;

 private:
  TZorvaMainMenu& w_;
};

// A tool's picture: the picture file beside it when it can be read within its limits (a file of at most
// kMaxToolPictureBytes, a picture of at most kMaxToolPictureSide pixels a side), else the desktop's icon
// for the file, else the style's file icon. Never fails, and never reads more than the limits.
inline constexpr qint64 kMaxToolPictureBytes = 1 << 20;
inline constexpr int kMaxToolPictureSide = 1024;
QIcon ToolIcon(const ExternalTool& tool);

// One button per tool of ExeToolsList in the ribbon's "Help Tools" (those before are removed): button j
// (action "ActTools<j>") starts tool j through `runCommand` (the window's guard).
void FillToolButtons(Ribbon& ribbon, TZorvaMainMenu& w, const Ribbon::CommandRunner& runCommand);

// Installs the starter and fills the buttons of the tools the creation handler found.
void InstallToolButtons(MainWindowView& window);

}  // namespace zv::gui
