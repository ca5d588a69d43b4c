// The desktop opener and the About command.
#include "gui/HelpView.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

#include "gui/AboutBox.h"
#include "gui/Guard.h"
#include "gui/MainWindowView.h"

namespace zv::gui {

DesktopOpener::DesktopOpener(TZorvaMainMenu& w, QObject* parent) : QObject(parent), w_(w) {
  w_.Opener = this;
}

DesktopOpener::~DesktopOpener() {
  if (w_.Opener == this) w_.Opener = nullptr;
  w_.Commands.SetHandler("actHlpAbout", nullptr);  // the About box belongs to the window that goes
}

bool DesktopOpener::OpenFile(const std::filesystem::path& file) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

bool DesktopOpener::OpenAddress(const std::string& address) {
  return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}

void InstallHelp(MainWindowView& window) {
  TZorvaMainMenu& w = window.w();
  new DesktopOpener(w, &window);
  w.Commands.SetHandler("actHlpAbout", [&window] {
    AboutBox about(&window);
    ExecModal(about);
  });
}

}  // namespace zv::gui
