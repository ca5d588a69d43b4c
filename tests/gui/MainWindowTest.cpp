// The main window offscreen: start-up, commands and their errors, the blink, the close, the frame's
// widths.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolTip>
#include <QWindow>
#include <filesystem>

#include "GuiTestSupport.h"
#include "app/Commands.h"
#include "app/FileCommands.h"
#include "dataset/Errors.h"
#include "engine/core/MainWindowTexts.h"
#include "gui/ElidedLabel.h"
#include "gui/Ribbon.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::MessageBoxAnswers;
using test::StartedWindow;

QString Caption(QAction* action) {
  return action->text();
}

TEST(MainWindow, StartsWithTheStartupDataSetOnTheHomePage) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Zorvanelle 15.1: Startdata"));
  EXPECT_EQ(window.findChild<gui::ElidedLabel*>(QStringLiteral("RibbonCaption"))->text(),
            window.windowTitle());
  auto* home = window.PageArea()->findChild<QWidget*>(QStringLiteral("HomePage"));
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->isVisible());
  EXPECT_EQ(home->findChild<QLabel*>(QStringLiteral("HomeBanner"))->text(),
            QStringLiteral("Zorvanelle 15.1"));
  EXPECT_EQ(home->findChild<QLabel*>(QStringLiteral("HomeDataSetName"))->text(), QStringLiteral("Startdata"));
  EXPECT_TRUE(window.WarningLine().text().isEmpty());
  EXPECT_TRUE(window.StatusPanel(1).text().isEmpty());
  EXPECT_TRUE(window.StatusPanel(3).text().isEmpty());
  EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("paTreeview"))->width(), gui::kTreePanelWidth);
  // The design's size, within the screen (the offscreen one is small).
  const QSize screen = QGuiApplication::primaryScreen()->availableSize();
  // Bound by the smaller of the design size and the screen's free room: if the screen offers 800
  // pixels and kStartWidth is larger, the window may be at most 800 wide.
  EXPECT_LE(window.width(), std::min(gui::kStartWidth, screen.width()))
      << screen.width() << "x" << screen.height();
  EXPECT_LE(window.height(), std::min(gui::kStartHeight, screen.height())) << window.height();
  // Set to the design size after the size checks, so the ribbon checks and the screenshots below
  // see the intended layout.
  window.resize(gui::kStartWidth, gui::kStartHeight);
  EXPECT_EQ(window.ribbon().Tabs()->count(), 3);
  EXPECT_EQ(window.ribbon().Tabs()->tabText(1), QStringLiteral("Add-On Tools"));

  // With the status timer stopped, nothing on the status line changes between the pictures.
  window.StatusTimer().stop();  // a steady picture
  test::SaveScreenshot(window, "MainWindow-Startup");
  // Each of tabs 1 and 2 is made current and the ribbon alone is saved, the tab text's spaces
  // turned into hyphens, e.g. "MainWindow-Ribbon-Add-On-Tools".
  for (int tab : {1, 2}) {
    window.ribbon().Tabs()->setCurrentIndex(tab);
    test::SaveScreenshot(
        window.ribbon(),
        "MainWindow-Ribbon-" + window.ribbon().Tabs()->tabText(tab).replace(' ', '-').toStdString());
  }
}

// Two windows run one after the other; the inner block ends the first before the second starts.
TEST(MainWindow, DataSetOfTheCommandLineOpensAndAMissingOneLeavesTheStartupDataSet) {
  {
    // The answers object exists before the window starts, so a box raised during start-up is
    // recorded.
    MessageBoxAnswers answers;
    StartedWindow started({"-i", "no such data set.txt"});
    EXPECT_EQ(started.window().windowTitle(), QStringLiteral("Zorvanelle 15.1: Startdata"));
    ASSERT_EQ(answers.Texts.size(), 1u);
    EXPECT_NE(answers.Texts[0].find("File not found: "), std::string::npos) << answers.Texts[0];
    // The failed open leaves no override cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }
  // A name holding Qt's modified mark "[*]" shows as it is.
  test::ProgramFolder folder;
  // A copy of the start-up data set under a name holding "[*]", which Qt otherwise treats as the
  // placeholder for the modified mark.
  fs::copy_file(folder.DataSets() / "Startdata.txt", folder.DataSets() / "plan[*]2030.txt");
  StartedWindow started({"-i", (folder.DataSets() / "plan[*]2030.txt").string()});
  EXPECT_EQ(started.m().input.DataSetName, "plan[*]2030.txt");
  // The title handed to the window system is read rather than windowTitle(), because the
  // placeholder is only replaced there.
  EXPECT_EQ(started.window().windowHandle()->title(), QStringLiteral("Zorvanelle 15.1:  plan[*]2030.txt"));
}

TEST(MainWindow, CommandThatFailsShowsItsTextAndTheNextCommandWorks) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  bool waitCursorWhileRunning = false;
  // The handler records whether the wait cursor is up while it runs, then fails with a ZorvaError.
  started.w().Commands.SetHandler("actWeb", [&] {
    waitCursorWhileRunning = QApplication::overrideCursor() != nullptr &&
                             QApplication::overrideCursor()->shape() == Qt::WaitCursor;
    throw ZorvaError("The web page cannot be opened");
  });
  int homeRuns = 0;
  started.w().Commands.SetHandler("actHome", [&homeRuns] { ++homeRuns; });
  // Syncing after the handlers are replaced makes the actions follow them, as the next test shows
  // with a null handler.
  window.SyncFromModel();
  MessageBoxAnswers answers;
  // The exception's text becomes the one message box, and the wait cursor is taken down
  // afterwards.
  window.ribbon().ActionsOf("actWeb").front()->trigger();
  EXPECT_TRUE(waitCursorWhileRunning);
  EXPECT_EQ(answers.Texts, std::vector<std::string>{"The web page cannot be opened"});
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  // The next command still runs once and adds no box.
  window.ribbon().ActionsOf("actHome").front()->trigger();
  EXPECT_EQ(homeRuns, 1);
  EXPECT_EQ(answers.Texts.size(), 1u);
}

TEST(MainWindow, CommandsNotYetWiredAreDisabledAndCheckItemsShowTheirState) {
  StartedWindow started;
  gui::Ribbon& ribbon = started.window().ribbon();
  // A null handler counts as not wired; after the sync its action is disabled.
  started.w().Commands.SetHandler("actWeb", nullptr);  // a command whose view is not attached yet
  started.window().SyncFromModel();
  EXPECT_FALSE(ribbon.ActionsOf("actWeb").front()->isEnabled());
  EXPECT_TRUE(ribbon.ActionsOf("FileOpen1").front()->isEnabled());
  EXPECT_EQ(ribbon.ActionsOf("FileOpen1").front()->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
  // The action belongs to the window's own actions, so its Ctrl+O shortcut is not tied to the
  // ribbon.
  EXPECT_TRUE(started.window().actions().contains(ribbon.ActionsOf("FileOpen1").front()));
  EXPECT_TRUE(ribbon.ActionsOf("actShowTreeview").front()->isChecked());

  // Action1 is checkable and each trigger flips it; switching it on also sets the form's
  // Buttonhour caption to "Yes".
  QAction* hourly = ribbon.ActionsOf("Action1").front();
  ASSERT_TRUE(hourly->isCheckable());
  hourly->trigger();
  EXPECT_TRUE(hourly->isChecked());
  EXPECT_EQ(started.m().form.button("Buttonhour").Caption, "Yes");
  hourly->trigger();
  EXPECT_FALSE(hourly->isChecked());
}

TEST(MainWindow, ApplicationMenuHoldsItsCommandsTheRecentListAndExit) {
  StartedWindow started;
  AddRecentFile(started.w(), "Zorvanelle Data/Data/Startdata.txt");
  // Entries are numbered newest first, so this later one is "&1"; its "&" is doubled so it shows
  // as itself instead of marking a mnemonic.
  AddRecentFile(started.w(), "/elsewhere/R&D.txt");
  QMenu* menu = started.window().ribbon().ApplicationMenu();
  // Emitting aboutToShow fills the menu's entries without popping it up.
  emit menu->aboutToShow();
  QStringList texts;
  for (QAction* action : menu->actions())
    if (!action->text().isEmpty()) texts << action->text();
  EXPECT_EQ(texts, (QStringList{"&New", "&Open\tCtrl+O", "&Save", "S&ave As", "S&ettings", "&Run (Screen)",
                                "R&un (Print)", "Recent Documents", "&1  /elsewhere/R&&D.txt",
                                "&2  Zorvanelle Data/Data/Startdata.txt", "E&xit"}));

  // Popped up only for the screenshot, then hidden again.
  menu->popup(started.window().mapToGlobal(QPoint(0, 30)));
  test::SaveScreenshot(*menu, "MainWindow-ApplicationMenu");
  menu->hide();

  // A recent entry opens its data set.
  for (QAction* action : menu->actions())
    if (action->objectName() == QStringLiteral("RecentFile1")) action->trigger();
  // RecentFile1 is the second entry, shown as "&2", so triggering it opens Startdata.txt.
  EXPECT_EQ(started.m().input.DataSetName, "Startdata.txt");
}

TEST(MainWindow, MoreCommandsListsEveryCommandOfTheMainManagerOnce) {
  StartedWindow started;
  gui::Ribbon& ribbon = started.window().ribbon();
  // The dialog starts from the quick access bar's current actions.
  gui::MoreCommandsDialog dialog(ribbon.QuickAccessActions(), &started.window());
  const std::vector<std::string> listed = dialog.Listed();
  // Every action but the output page's check item and the application menu's twins of three commands.
  EXPECT_EQ(listed.size(), std::size(kCommandTable) - 4);
  for (const char* twin : {"Action1", "actFileSetting", "actFilePreviewPrint", "acFilePrint"})
    EXPECT_EQ(std::count(listed.begin(), listed.end(), twin), 0) << twin;
  // Each of these appears exactly once, not once per place it sits in the ribbon.
  for (const char* once : {"actImportFromExcel", "actEditInput", "actChangeCurrency", "FileExit1",
                           "actShowSettings", "actRunCalc", "actRunPrint"})
    EXPECT_EQ(std::count(listed.begin(), listed.end(), once), 1) << once;
  QStringList captions;
  for (int i = 0; i < dialog.List()->count(); ++i) captions << dialog.List()->item(i)->text();
  EXPECT_TRUE(captions.contains(QStringLiteral("Import from excel")));
  EXPECT_TRUE(captions.contains(QStringLiteral("Run (Clipboard)")));
  // removeDuplicates returns how many entries it dropped, so 0 means no two entries share a
  // caption.
  EXPECT_EQ(captions.removeDuplicates(), 0) << captions.join(QStringLiteral(", ")).toStdString();

  // What the user puts on the toolbar stays there for the session.
  for (int i = 0; i < dialog.List()->count(); ++i)
    if (dialog.List()->item(i)->text() == QStringLiteral("Currency"))
      dialog.List()->item(i)->setCheckState(Qt::Checked);
  // The chosen Currency command is appended after the existing quick access actions.
  ribbon.SetQuickAccessActions(dialog.Chosen());
  EXPECT_EQ(ribbon.QuickAccessActions().back(), "actChangeCurrency");
  EXPECT_EQ(Caption(ribbon.QuickAccess()->actions().back()), QStringLiteral("Currency"));
}

TEST(MainWindow, WarningLineBlinksBoldThenRegular) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  // With the timer stopped, only the explicit BlinkTick calls below change the boldness.
  window.StatusTimer().stop();
  window.RunUserEvent([&] { WarningTxt(started.m().form, "Critical excess production"); });
  EXPECT_EQ(window.WarningLine().text(), QStringLiteral("Critical excess production"));
  const bool before = window.WarningLine().bold();
  // Each tick flips bold; a second tick brings back the state from before the ticks.
  window.BlinkTick();
  EXPECT_EQ(window.WarningLine().bold(), !before);
  window.BlinkTick();
  EXPECT_EQ(window.WarningLine().bold(), before);
  // Status panel 3 keeps only the latest text.
  window.RunUserEvent([&] { StatusTxt(started.m().form, "first"); });
  window.RunUserEvent([&] { StatusTxt(started.m().form, "second"); });
  EXPECT_EQ(window.StatusPanel(3).text(), QStringLiteral("second"));
}

TEST(MainWindow, LongTextsNeverWidenTheWindowAndTheStatusTextStaysInView) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  // A narrow window that a 300-character warning would widen if the labels did not elide.
  window.resize(700, 500);
  const std::string longWarning(300, 'w');
  window.RunUserEvent([&] {
    WarningTxt(started.m().form, longWarning);
    StatusTxt(started.m().form, "Loading Time  =  0:00:01");
  });
  // Pending layout requests are processed before any width is measured.
  QApplication::processEvents();
  EXPECT_EQ(window.width(), 700);
  EXPECT_EQ(window.WarningLine().toolTip().toStdString(), longWarning);
  // The shown text is cut and ends in an ellipsis (U+2026), while the tooltip keeps all 300
  // characters.
  EXPECT_TRUE(window.WarningLine().shownText().endsWith(QChar(0x2026)));
  const QLabel& status = window.StatusPanel(3);
  EXPECT_EQ(status.text(), QStringLiteral("Loading Time  =  0:00:01"));
  // The right edge of status panel 3, mapped into window coordinates, stays within the window's
  // 700 pixels.
  EXPECT_LE(status.mapTo(&window, QPoint(status.width(), 0)).x(), window.width());
  EXPECT_LT(window.StatusPanel(2).width(), 800);

  window.StatusTimer().stop();
  test::SaveScreenshot(window, "MainWindow-Narrow");
}

TEST(MainWindow, CloseWritesTheRecentListOnce) {
  StartedWindow started;
  const fs::path ini = started.folder().Path() / "zorvanelle.ini";
  AddRecentFile(started.w(), "a.txt");
  // FileExit1 hides the window and writes the three-line [DocHistory] section.
  ExecuteAction(started.w(), "FileExit1");
  EXPECT_FALSE(started.window().isVisible());
  EXPECT_EQ(ReadTextLines(ini), (std::vector<std::string>{"[DocHistory]", "FileCount=1", "File0=a.txt"}));
  // After the first write, a later close leaves the file at its three lines even though a new
  // entry was added.
  AddRecentFile(started.w(), "b.txt");
  started.window().close();  // the close box after "E&xit"
  EXPECT_EQ(ReadTextLines(ini).size(), 3u);
}

TEST(MainWindow, CloseThatCannotWriteTheIniSaysSoAndStillCloses) {
  StartedWindow started;
  // A directory in the ini's place makes the write fail.
  fs::create_directory(started.folder().Path() / "zorvanelle.ini");
  AddRecentFile(started.w(), "a.txt");
  MessageBoxAnswers answers;
  started.window().close();
  EXPECT_FALSE(started.window().isVisible());
  ASSERT_EQ(answers.Texts.size(), 1u);
  // The close still happens, and the single box begins with kRecentListNotSaved.
  EXPECT_TRUE(answers.Texts[0].starts_with(kRecentListNotSaved)) << answers.Texts[0];
}

// A path of 4,000 characters is cut in its middle in the menu, which stays as wide as for short paths;
// its tooltip holds it whole.
TEST(MainWindow, ALongRecentEntryIsCutInTheMenuAndWholeInItsTooltip) {
  StartedWindow started;
  AddRecentFile(started.w(), "a.txt");
  // The menu's width with only a short entry, the baseline for the long one.
  const int width = [&] {
    QMenu* menu = started.window().ribbon().ApplicationMenu();
    emit menu->aboutToShow();
    return menu->sizeHint().width();
  }();
  // 1 + 3,990 + 8 = 3,999 characters in all.
  const std::string path = "/" + std::string(3'990, 'd') + "/end.txt";
  AddRecentFile(started.w(), path);
  QMenu* menu = started.window().ribbon().ApplicationMenu();
  emit menu->aboutToShow();
  QAction* entry = menu->findChild<QAction*>(QStringLiteral("RecentFile0"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->toolTip().toStdString(), path);
  // The entry keeps the "&1  " prefix and the path's start and end, with an ellipsis in between.
  EXPECT_TRUE(entry->text().startsWith(QStringLiteral("&1  /ddd")));
  EXPECT_TRUE(entry->text().endsWith(QStringLiteral("/end.txt")));
  EXPECT_TRUE(entry->text().contains(QChar(0x2026)));
  // The long entry adds less than 600 pixels over the short-entry width.
  EXPECT_LT(menu->sizeHint().width(), width + 600);
  // The mouse resting on the entry shows the whole path.
  menu->popup(started.window().mapToGlobal(QPoint(0, 30)));  // fills the menu anew
  // Looked up again, since popping up refills the menu and the earlier pointer may no longer be
  // this entry.
  entry = menu->findChild<QAction*>(QStringLiteral("RecentFile0"));
  ASSERT_NE(entry, nullptr);
  test::SaveScreenshot(*menu, "MainWindow-LongRecentEntry");
  const QPoint at = menu->actionGeometry(entry).center();
  // A tooltip help event at the entry's centre, sent straight to the menu as the window system
  // does when the mouse rests there.
  QHelpEvent hover(QEvent::ToolTip, at, menu->mapToGlobal(at));
  QApplication::sendEvent(menu, &hover);
  EXPECT_EQ(QToolTip::text().toStdString(), path);
  QToolTip::hideText();
  menu->hide();
}

}  // namespace
}  // namespace zv
