// The manuals and web pages on the desktop (QDesktopServices), and the About command.
#pragma once

#include <QObject>

#include "app/Help.h"

namespace zv::gui {

class MainWindowView;

// Opens files and addresses with the desktop's program for them (QDesktopServices, which hands them to
// the desktop's opener xdg-open). When the desktop does not take one, the cause is that no opener was
// found (xdg-open is not on the PATH) or that the one found could not be started.
class DesktopOpener : public QObject, public DocumentOpener {
 public:
  DesktopOpener(TZorvaMainMenu& w, QObject* parent);
  ~DesktopOpener() override;
  std::optional<OpenFailure> OpenFile(const std::filesystem::path& file) override;
  std::optional<OpenFailure> OpenAddress(const std::string& address) override;

 private:
  TZorvaMainMenu& w_;
};

// Installs the desktop opener for the help commands and attaches "&About" (a new About box for each use).
void InstallHelp(MainWindowView& window);

}  // namespace zv::gui
