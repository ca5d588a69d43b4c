// The window's entry.
#include "gui/WindowMain.h"

#include <QFont>
#include <QPalette>
#include <QStyleFactory>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "app/Startup.h"
#include "dataset/MessageText.h"
#include "gui/Guard.h"
#include "gui/MainWindowView.h"

namespace zv::gui {

namespace {

// The light slate palette: light grey-blue surfaces, white fields, a calm blue for selections.
// clang-format off
struct PaletteColour {
  QPalette::ColorRole Role;
  QRgb Colour;
};
constexpr PaletteColour kPalette[] = {
  {QPalette::Window,          0xeef1f5},
  {QPalette::WindowText,      0x1d2733},
  {QPalette::Base,            0xffffff},
  {QPalette::AlternateBase,   0xf4f6f9},
  {QPalette::ToolTipBase,     0xfffff2},
  {QPalette::ToolTipText,     0x1d2733},
  {QPalette::PlaceholderText, 0x8a94a0},
  {QPalette::Text,            0x1d2733},
  {QPalette::Button,          0xe6eaf0},
  {QPalette::ButtonText,      0x1d2733},
  {QPalette::BrightText,      0xffffff},
  {QPalette::Light,           0xffffff},
  {QPalette::Midlight,        0xdde2e9},
  {QPalette::Mid,             0xb4bdc8},
  {QPalette::Dark,            0x8f99a6},
  {QPalette::Shadow,          0x5c6570},
  {QPalette::Highlight,       0x3d6a99},
  {QPalette::HighlightedText, 0xffffff},
  {QPalette::Link,            0x2f5b88},
};
// clang-format on

constexpr QRgb kDisabledText = 0x9aa3ad;
constexpr double kFontPoints = 9.0;

// While the application object starts: the command line as given, for the message a fatal message of the
// toolkit ends the program with, and the handler the toolkit's other messages go to.
const std::vector<std::string>* gGivenCommandLine = nullptr;
QtMessageHandler gToolkitMessages = nullptr;

// The toolkit ends the program with a fatal message and an abort when none of its platforms can open a
// window (a display it cannot use though the check before found one to answer, a platform plugin that is
// missing): the program ends as without a display, with its message and status 1 (a word no mode takes
// is told first, as wherever no window opens). Its own messages before it, which say what it tried, are
// kept.
void StartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type != QtFatalMsg) {
    if (gToolkitMessages != nullptr) gToolkitMessages(type, context, text);
    return;
  }
  const std::vector<std::string>& given = *gGivenCommandLine;
  const std::string platform =
      ToolkitOptionValue(given, "platform").value_or(qEnvironmentVariable("QT_QPA_PLATFORM").toStdString());
  NoWindowFor(given, WhyTheWindow(given) +
                         ", and the window toolkit cannot open the window on the display (QT_QPA_PLATFORM=" +
                         QuotedText(platform) + ").");
  std::fflush(stderr);
  std::_Exit(1);
}

// The handler above while the application object is made.
class StartupMessages {
 public:
  explicit StartupMessages(const std::vector<std::string>& given) {
    gGivenCommandLine = &given;
    gToolkitMessages = qInstallMessageHandler(StartupMessage);
  }
  ~StartupMessages() {
    qInstallMessageHandler(gToolkitMessages);
    gGivenCommandLine = nullptr;
  }
  StartupMessages(const StartupMessages&) = delete;
  StartupMessages& operator=(const StartupMessages&) = delete;
};

// Whether the toolkit took a style from the command line ("-style windows", "-style=windows", also with
// "--").
bool StyleGiven(const std::vector<std::string>& given, const std::vector<std::string>& rest) {
  for (const std::string& word : WordsTheToolkitTook(given, rest)) {
    std::string_view option = word;
    if (option.starts_with("--")) option.remove_prefix(1);
    if (option == "-style" || option.starts_with("-style=")) return true;
  }
  return false;
}

}  // namespace

ZorvaApplication::ZorvaApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ZorvaApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ShowError(activeWindow(), error.what());
  }
  return false;
}

void ApplyLook(QApplication& app, bool style) {
  if (style) app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QPalette palette;
  for (const PaletteColour& colour : kPalette) palette.setColor(colour.Role, QColor(colour.Colour));
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    palette.setColor(QPalette::Disabled, role, QColor(kDisabledText));
  app.setPalette(palette);
  QFont font = app.font();
  font.setFamilies(
      {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
  font.setPointSizeF(kFontPoints);
  app.setFont(font);
}

int WindowMain(int& argc, char** argv) {
  // The command line as given, before the toolkit takes its own options out of it.
  const std::vector<std::string> given(argv, argv + argc);
  std::optional<ZorvaApplication> started;
  {
    const StartupMessages messages(given);
    started.emplace(argc, argv);
  }
  // The program's own words: what the toolkit left. A word like a switch that neither takes is refused
  // before the window shows.
  const std::vector<std::string> rest(argv, argv + argc);
  if (RefuseWindowCommandLine(given, rest)) return 1;
  ZorvaApplication& app = *started;
  ApplyLook(app, !StyleGiven(given, rest));
  Program program(ExecutableFile());
  MainWindowView window(program.w(), rest);
  window.show();
  return app.exec();
}

}  // namespace zv::gui
