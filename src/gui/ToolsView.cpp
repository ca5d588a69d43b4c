// The tools' buttons and their start.
#include "gui/ToolsView.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QStyle>
#include <fstream>
#include <system_error>

#include "gui/MainWindowView.h"
#include "gui/Ribbon.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

constexpr int kToolIconSize = 24;  // px, the large buttons' icon size

QString LocalName(const std::filesystem::path& path) {
  return QFile::decodeName(path.c_str());
}

// The picture in a file beside a tool, read by the path's bytes (its name need not be valid UTF-8) and
// only within the limits: the file's size is checked before a byte is read, the picture's size before it
// is decoded, and the decoder may not allocate more than a picture of the largest size takes.
QImage ReadToolPicture(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return {};
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > static_cast<std::uintmax_t>(kMaxToolPictureBytes)) return {};
  QByteArray bytes(static_cast<qsizetype>(size), Qt::Uninitialized);
  std::ifstream in(file, std::ios::binary);
  in.read(bytes.data(), bytes.size());
  bytes.resize(static_cast<qsizetype>(in.gcount()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  // The extension names the format (an .ico has no signature the reader could go by).
  QImageReader reader(&buffer, QByteArray::fromStdString(file.extension().string()).mid(1).toLower());
  constexpr int kMegabytes = (kMaxToolPictureSide * kMaxToolPictureSide * 4 >> 20) + 1;
  reader.setAllocationLimit(kMegabytes);
  const QSize picture = reader.size();
  if (!picture.isValid() || picture.width() > kMaxToolPictureSide || picture.height() > kMaxToolPictureSide)
    return {};
  return reader.read();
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
  return StartDetachedProgram(program, workingFolder);
}

QIcon ToolIcon(const ExternalTool& tool) {
  if (!tool.Icon.empty()) {
    // A picture file that cannot be read gives no pixmap: the next source takes over. A small picture is
    // scaled up, so that every button of the row has the same height.
    const QImage picture = ReadToolPicture(tool.Icon);
    if (!picture.isNull())
      return QIcon(QPixmap::fromImage(
          picture.scaled(kToolIconSize, kToolIconSize, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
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
