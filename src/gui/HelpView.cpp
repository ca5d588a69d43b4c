// The desktop opener and the About command.
#include "gui/HelpView.h"

#include <QDesktopServices>
#include <QFile>
#include <QStandardPaths>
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

namespace {

// The desktop took the file or address, or why not: QDesktopServices says only that it failed.
std::optional<OpenFailure> Opened(const QUrl& url) {
  if (QDesktopServices::openUrl(url)) return std::nullopt;
  const QString opener =
      QString::fromUtf8(kDesktopOpener.data(), static_cast<qsizetype>(kDesktopOpener.size()));
  return QStandardPaths::findExecutable(opener).isEmpty() ? OpenFailure::NoProgram : OpenFailure::NotStarted;
}

}  // namespace

std::optional<OpenFailure> DesktopOpener::OpenFile(const std::filesystem::path& file) {
  return Opened(QUrl::fromLocalFile(QFile::decodeName(file.c_str())));
}

std::optional<OpenFailure> DesktopOpener::OpenAddress(const std::string& address) {
  return Opened(QUrl(QString::fromStdString(address)));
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
