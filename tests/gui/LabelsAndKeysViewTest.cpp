// What a planner reads and reaches with the keys in the real window: captions that must not be blank, long
// names shortened where their end stays in sight (the Home page, the ribbon's caption, a renewable type),
// the cooling charts' unit, Alt and the letter of a command's caption, and the results text on screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "gui/ChartWidget.h"
#include "gui/ControlBinding.h"
#include "gui/ElidedLabel.h"
#include "gui/PageWidgets.h"
#include "gui/PreviewDialog.h"
#include "gui/SettingsDialog.h"
#include "gui/Text.h"

namespace zv {
namespace {

using test::Show;
using test::StartedWindow;
using test::Steady;

template <class T>
T& Widget(QWidget& window, const char* name) {
  T* widget = window.findChild<T*>(QString::fromUtf8(name));
  if (widget == nullptr) throw std::logic_error(std::string("No widget ") + name);
  return *widget;
}

// The tooltip a person sees resting the mouse on the middle of `widget` (empty when none shows).
QString HoverTip(QWidget& widget) {
  QToolTip::hideText();
  test::ProcessEventsUntil([] { return !QToolTip::isVisible(); });
  const QPoint at = widget.rect().center();
  QHelpEvent hover(QEvent::ToolTip, at, widget.mapToGlobal(at));
  QApplication::sendEvent(&widget, &hover);
  const QString tip = QToolTip::isVisible() ? QToolTip::text() : QString();
  QToolTip::hideText();
  return tip;
}

// The started window, active, at its design size.
void Activate(gui::MainWindowView& window) {
  Steady(window);
  window.activateWindow();
  ASSERT_TRUE(test::ProcessEventsUntil([&window] { return window.isActiveWindow(); }));
}

// On Balancing and Storage > Thermal, "Active" shows the heat-pump storage limits with their captions.
TEST(HeatPumpStorageLimits, ShowTheirCaptionsWithTheFieldsWhenActive) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Activate(window);
  Show(started, "tsBalThermal");
  auto& regulation = Widget<QPushButton>(window, "Button36");
  auto& max = Widget<QLabel>(window, "Label766");
  auto& min = Widget<QLabel>(window, "Label768");
  EXPECT_FALSE(max.isVisible());
  for (int clicks = 0; regulation.text() != QStringLiteral("Active") && clicks < 3; ++clicks) {
    window.PageScrollArea()->ensureWidgetVisible(&regulation);
    QTest::mouseClick(&regulation, Qt::LeftButton);
    QApplication::processEvents();
  }
  ASSERT_EQ(regulation.text(), QStringLiteral("Active"));
  EXPECT_TRUE(max.isVisible());
  EXPECT_TRUE(min.isVisible());
  EXPECT_EQ(max.text(), QStringLiteral("Maximum capacity limit"));
  EXPECT_EQ(min.text(), QStringLiteral("Minimum capacity limit"));
  EXPECT_EQ(gui::ElidingPainter::ShownText(max), max.text());  // whole, not cut
  EXPECT_TRUE(Widget<QLineEdit>(window, "HH_HP_StorageMaxCapLimit").isVisible());
  test::SaveScreenshot(window, "Heat pump storage limits when active");
}

// A data-set name of 160 characters whose end tells it from its siblings: the Home page and the ribbon's
// caption shorten it in its middle, with the whole name as tooltip, and the quick-access toolbar keeps
// New, Open and Save in sight at the design width of 1244 px and below.
TEST(LongDataSetName, IsShortenedInItsMiddleAndLeavesTheToolbarWhole) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Activate(window);
  auto& caption = Widget<gui::ElidedLabel>(window, "RibbonCaption");
  EXPECT_EQ(caption.shownText(), QStringLiteral("Zorvanelle 15.1: Startdata"));  // whole where it fits
  const std::string end = "_high_electrification_variant_B.txt";
  std::string name = "Denmark_2035_district_heating_with_large_heat_pumps_and_seasonal_storage";
  name += std::string(160 - name.size() - end.size(), 'x') + end;
  ASSERT_EQ(name.size(), 160u);
  ASSERT_TRUE(test::OpenThroughTheDialog(started, test::VariantOfStartdata(started, name, {})));
  ASSERT_EQ(started.m().input.DataSetName, name);
  window.findChild<QAction*>(QStringLiteral("actHome"))->trigger();
  QApplication::processEvents();

  const QString whole = QString::fromStdString(name);
  const QString shownEnd = QStringLiteral("_variant_B.txt");  // what tells it from its siblings
  auto& home = Widget<QLabel>(window, "HomeDataSetName");
  QToolBar& quickAccess = *window.ribbon().QuickAccess();
  for (const int width : {1400, gui::kStartWidth, 1000, 800}) {
    SCOPED_TRACE(width);
    window.resize(width, gui::kStartHeight);
    QApplication::processEvents();
    ASSERT_EQ(window.width(), width);
    // The Home page: left-aligned, within the page, cut in the middle.
    const QString homeShown = gui::ElidingPainter::ShownText(home);
    EXPECT_TRUE(homeShown.startsWith(QStringLiteral("Denmark_2035"))) << homeShown.toStdString();
    EXPECT_TRUE(homeShown.endsWith(shownEnd)) << homeShown.toStdString();
    EXPECT_TRUE(homeShown.contains(QChar(0x2026)));
    const QWidget& page = *window.PageScrollArea()->viewport();
    EXPECT_LE(home.mapTo(&window, QPoint(home.width(), 0)).x(),
              page.mapTo(&window, QPoint(page.width(), 0)).x());
    EXPECT_EQ(HoverTip(home), whole);
    // The ribbon's caption.
    const QString captionShown = caption.shownText();
    EXPECT_TRUE(captionShown.startsWith(QStringLiteral("Zorvanelle 15.1:"))) << captionShown.toStdString();
    EXPECT_TRUE(captionShown.endsWith(shownEnd)) << captionShown.toStdString();
    EXPECT_EQ(HoverTip(caption), window.windowTitle());
    // New, Open and Save on the quick-access toolbar, whole and clickable.
    for (const char* action : {"actFiileNew", "FileOpen1", "SaveFile"}) {
      QWidget* button = quickAccess.widgetForAction(window.ribbon().ActionsOf(action).front());
      ASSERT_NE(button, nullptr) << action;
      EXPECT_TRUE(button->isVisible()) << action;
      EXPECT_LE(button->geometry().right(), quickAccess.contentsRect().right()) << action;
    }
    EXPECT_LE(quickAccess.mapTo(&window, QPoint(quickAccess.width(), 0)).x(),
              caption.mapTo(&window, QPoint(0, 0)).x());
    test::SaveScreenshot(window, "Long data-set name at " + std::to_string(width) + " px");
  }
}

// A renewable type named longer than its box ends in "..." and shows its whole name on hover; a name that
// fits shows whole with no tooltip of its own.
TEST(RenewableTypeName, LongerThanItsBoxEndsInDotsWithTheWholeNameAsTooltip) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Activate(window);
  const std::string longName = "Offshore wind, floating turbines in the North Sea zone 3";
  ASSERT_TRUE(test::OpenThroughTheDialog(
      started, test::VariantOfStartdata(started, "named.txt", {{"NameRES2", longName}})));
  Show(started, "tsSupplyVariableRes");
  auto& named = Widget<gui::PageComboBox>(window, "ComboBoxRES2");
  auto& plain = Widget<gui::PageComboBox>(window, "ComboBoxRES1");
  EXPECT_EQ(named.currentText().toStdString(), longName);
  const QString shown = named.shownText();
  EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
  EXPECT_TRUE(QString::fromStdString(longName).startsWith(shown.chopped(1)));
  EXPECT_LE(named.fontMetrics().horizontalAdvance(shown), named.width());
  EXPECT_EQ(HoverTip(named).toStdString(), longName);
  EXPECT_EQ(plain.shownText(), plain.currentText());
  EXPECT_EQ(HoverTip(plain), QString());
  test::SaveScreenshot(window, "Renewable type named longer than its box");
}

// The cooling charts name the capacity unit on their axis; choosing GW on the Settings page shows "GW" on
// both at once, before any input of the cooling page is touched.
TEST(CoolingCharts, TheirAxisFollowsTheCapacityUnitAtOnce) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Activate(window);
  Show(started, "tsDemandCooling");
  auto& demand = Widget<gui::ChartWidget>(window, "Chart4");
  auto& supply = Widget<gui::ChartWidget>(window, "Chart5");
  EXPECT_EQ(demand.ShownChart().LeftAxis.Title, "MW");
  Show(started, "Settings");
  auto& gw = Widget<QRadioButton>(window, "rgCapacityUnit_2");
  window.PageScrollArea()->ensureWidgetVisible(&gw);
  QTest::mouseClick(&gw, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(started.m().input.CapacityUnit, "GW");
  Show(started, "tsDemandCooling");
  EXPECT_EQ(demand.ShownChart().LeftAxis.Title, "GW");
  EXPECT_EQ(supply.ShownChart().LeftAxis.Title, "GW");
  window.PageScrollArea()->ensureWidgetVisible(&demand);
  test::SaveScreenshot(demand, "Cooling demand chart after GW was chosen");
}

// Closes whatever `shown` finds open (a modal window, a menu) as soon as it shows, from the event loop
// that the window's command runs, and counts how often it did.
class Closer {
 public:
  explicit Closer(std::function<QWidget*()> shown) : shown_(std::move(shown)) {
    poll_.setInterval(10);
    QObject::connect(&poll_, &QTimer::timeout, [this] {
      QWidget* widget = shown_();
      if (widget == nullptr || !widget->isVisible()) return;
      ++Closed;
      widget->close();
    });
    poll_.start();
  }
  int Closed = 0;

 private:
  std::function<QWidget*()> shown_;
  QTimer poll_;
};

// Alt and the letter after a caption's "&" run the command of the ribbon's tab shown, and Alt+F opens the
// File menu: "Se&ttings", "&Notes", "T&abs", "&Show Hints*", "S&how Hourly Values", and commands whose
// letters used to clash with them ("Treev&iew", "Sa&ve"). Another tab's letters do nothing.
TEST(AltKeys, RunTheCommandsTheirCaptionsMark) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Activate(window);
  Model& m = started.m();
  test::MessageBoxAnswers answers;
  // Alt and `key` to the window as a person presses them; a button answers with a short press (100 ms).
  const auto press = [&window](Qt::Key key, const std::function<bool()>& done, int waitMs = 2000) {
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
    QTest::keyClick(focus, key, Qt::AltModifier);
    return test::ProcessEventsUntil(done, waitMs);
  };
  const auto checked = [&window](const char* action) {
    return window.ribbon().ActionsOf(action).front()->isChecked();
  };
  // Back in the main window, as the window system leads a person back after a menu or a dialog closed
  // (the offscreen platform may leave no window active then).
  const auto backToWindow = [&window] {
    window.activateWindow();
    return test::ProcessEventsUntil([&window] { return window.isActiveWindow(); });
  };

  {
    Closer menu([&window]() -> QWidget* { return window.ribbon().ApplicationMenu(); });
    EXPECT_TRUE(press(Qt::Key_F, [&menu] { return menu.Closed > 0; })) << "Alt+F: the File menu";
  }
  ASSERT_TRUE(backToWindow());
  {
    Closer settings(
        []() -> QWidget* { return dynamic_cast<gui::SettingsDialog*>(QApplication::activeModalWidget()); });
    EXPECT_TRUE(press(Qt::Key_T, [&settings] { return settings.Closed > 0; })) << "Alt+T: Settings";
  }
  ASSERT_TRUE(backToWindow());
  auto& pages = m.form.Get<forms::PageControl>("pageCtrlMain");
  EXPECT_TRUE(press(Qt::Key_N, [&pages] {
    return pages.Pages.at(static_cast<size_t>(pages.ActivePageIndex())) == "tabsNotes";
  })) << "Alt+N: the Notes page";
  ASSERT_FALSE(checked("actShowMenuTabs"));
  EXPECT_TRUE(press(Qt::Key_A, [&] { return checked("actShowMenuTabs"); })) << "Alt+A: the pages' tabs";
  EXPECT_TRUE(window.w().Commands.Get("actShowMenuTabs").IsChecked());
  ASSERT_FALSE(checked("actShowHint"));
  EXPECT_TRUE(press(Qt::Key_S, [&] { return checked("actShowHint"); })) << "Alt+S: the hints";
  ASSERT_FALSE(m.run.ReportColumnFlags[2]);
  EXPECT_TRUE(press(Qt::Key_H, [&] { return m.run.ReportColumnFlags[2]; })) << "Alt+H: the hourly values";
  EXPECT_TRUE(checked("Action1"));
  ASSERT_EQ(window.w().TreePanelWidth, 180);
  EXPECT_TRUE(press(Qt::Key_I, [&] { return window.w().TreePanelWidth == 0; })) << "Alt+I: the tree";
  test::SaveScreenshot(window, "After Alt+N, Alt+A, Alt+S, Alt+H and Alt+I");

  // Alt+V: "Sa&ve", which says a data set never saved needs Save As; Alt+E: "Sav&e As", which asks.
  EXPECT_TRUE(press(Qt::Key_V, [&answers] { return !answers.Texts.empty(); })) << "Alt+V: Save";
  EXPECT_EQ(answers.Texts,
            std::vector<std::string>{"The data set has no file name yet: save it with Save As"});
  answers.Texts.clear();
  ASSERT_TRUE(backToWindow());
  bool saveAsked = false;
  window.w().ChooseFileToSave = [&saveAsked](const FileDialogRequest&) {
    saveAsked = true;
    return std::optional<std::filesystem::path>();
  };
  EXPECT_TRUE(press(Qt::Key_E, [&saveAsked] { return saveAsked; })) << "Alt+E: Save As";

  // On the Help tab the Home tab's letters do nothing.
  window.ribbon().Tabs()->setCurrentIndex(2);
  QApplication::processEvents();
  EXPECT_FALSE(press(
      Qt::Key_I, [&] { return window.w().TreePanelWidth != 0; }, 500));
  EXPECT_FALSE(press(
      Qt::Key_S, [&] { return !checked("actShowHint"); }, 500));
  test::SaveScreenshot(window, "Ribbon with its Help tab");
  EXPECT_TRUE(answers.Texts.empty()) << answers.Texts.front();
}

// Run (Screen) shows the results text line for line as Run (Clipboard) copies it, the empty lines at its
// start included.
TEST(RunScreen, ShowsTheResultsTextAsTheClipboardHoldsIt) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Activate(window);
  window.ribbon().ActionsOf("actClipboard").front()->trigger();
  QString copied = QApplication::clipboard()->text();
  ASSERT_FALSE(copied.isEmpty());
  QStringList clipboardLines = copied.split(QStringLiteral("\r\n"));
  ASSERT_EQ(clipboardLines.back(), QString());  // every line ends with CR LF, the last one too
  clipboardLines.removeLast();
  ASSERT_TRUE(clipboardLines.front().trimmed().isEmpty()) << "the report begins with an empty line";

  QStringList screenLines;
  QTimer::singleShot(0, [&] {
    auto* preview = test::ShownModal<gui::PreviewDialog>();
    if (preview == nullptr) return;
    screenLines = preview->Text()->toPlainText().split(QLatin1Char('\n'));
    test::SaveScreenshot(*preview, "Results on screen");
    preview->reject();
  });
  window.ribbon().ActionsOf("actRunCalc").front()->trigger();
  ASSERT_EQ(screenLines.size(), clipboardLines.size());
  for (qsizetype i = 0; i < screenLines.size(); ++i) {
    QString tabbed = clipboardLines[i];
    // The screen's separator is a blank, the clipboard's a TAB.
    EXPECT_EQ(screenLines[i], tabbed.replace(QLatin1Char('\t'), QLatin1Char(' '))) << "line " << i + 1;
    if (HasFailure()) break;
  }
}

}  // namespace
}  // namespace zv
