// The external tools on screen: one action and one button per tool in "Add-On Tools" / "Help Tools", each
// with the tool's picture, and the desktop's way of starting a program (detached: nothing waits for it).
#pragma once

#include <QIcon>
#include <QObject>

#include "app/Tools.h"

namespace zv::gui {

class MainWindowView;

// Starts a tool with QProcess::startDetached in the given working folder: the file is the program, with
// no arguments and no shell.
class DetachedStarter : public QObject, public ProcessStarter {
 public:
  DetachedStarter(TZorvaMainMenu& w, QObject* parent);
  ~DetachedStarter() override;
  bool Start(const std::filesystem::path& program, const std::filesystem::path& workingFolder) override;

 private:
  TZorvaMainMenu& w_;
};

// A tool's picture: the picture file beside it when it can be read, else the desktop's icon for the file,
// else the style's file icon. Never fails.
QIcon ToolIcon(const ExternalTool& tool);

// Installs the starter and puts one button per tool of ExeToolsList into the ribbon (the creation handler
// found them). Button j (action "ActTools<j>") starts tool j.
void InstallToolButtons(MainWindowView& window);

}  // namespace zv::gui
