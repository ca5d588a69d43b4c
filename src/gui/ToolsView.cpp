// The tools' buttons and their start.
#include "gui/ToolsView.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStyle>

#include "gui/MainWindowView.h"
#include "gui/Ribbon.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

constexpr int kToolIconSize = 24;  // px, the large buttons' icon size

QString LocalName(const std::filesystem::path& path) {
  return QFile::decodeName(path.c_str());
}

}  // namespace

DetachedStarter::DetachedStarter(TZorvaMainMenu& w, QObject* parent) : QObject(parent), w_(w) {
  w_.Starter = this;
}

DetachedStarter::~DetachedStarter() {
  if (w_.Starter == this) w_.Starter = nullptr;
}

bool DetachedStarter::Start(const std::filesystem::path& program,
                            const std::filesystem::path& workingFolder) {
  return QProcess::startDetached(LocalName(program), {}, LocalName(workingFolder));
}

QIcon ToolIcon(const ExternalTool& tool) {
  if (!tool.Icon.empty()) {
    // A picture file that cannot be read gives no pixmap: the next source takes over. A small picture is
    // scaled up, so that every button of the row has the same height.
    const QPixmap picture = QIcon(LocalName(tool.Icon)).pixmap(kToolIconSize, kToolIconSize);
    if (!picture.isNull())
      return QIcon(
          picture.scaled(kToolIconSize, kToolIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  const QIcon desktop = QFileIconProvider().icon(QFileInfo(LocalName(tool.Path)));
  if (!desktop.isNull()) return desktop;
  return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
}

void FillToolButtons(Ribbon& ribbon, TZorvaMainMenu& w, const Ribbon::CommandRunner& runCommand) {
  ribbon.ClearToolButtons();
  for (QAction* old : ribbon.findChildren<QAction*>(QRegularExpression(QStringLiteral("^ActTools\\d+$")),
                                                    Qt::FindDirectChildrenOnly))
    delete old;
  for (std::size_t j = 0; j < w.ExeToolsList.size(); ++j) {
    const ExternalTool& tool = w.ExeToolsList[j];
    auto* action = new QAction(ToolIcon(tool), Literal(FromAnyText(tool.Name)), &ribbon);
    action->setObjectName(QStringLiteral("ActTools%1").arg(j));
    action->setToolTip(FromAnyText(tool.Path.string()));
    QObject::connect(action, &QAction::triggered, &ribbon,
                     [&w, j, runCommand] { runCommand([&w, j] { actToolsMainActionExecute(w, j); }); });
    ribbon.AddToolButton(action);
  }
}

void InstallToolButtons(MainWindowView& window) {
  new DetachedStarter(window.w(), &window);
  FillToolButtons(window.ribbon(), window.w(),
                  [&window](const std::function<void()>& work) { window.RunCommand(work); });
}

}  // namespace zv::gui
