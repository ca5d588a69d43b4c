// The shell's smaller windows and views offscreen: the About box, the settings window over its borrowed
// panel, the tools' buttons and their start, the help button, and the hints' tooltips and bands.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QToolTip>
#include <fstream>

#include "GuiTestSupport.h"
#include "PagesViewSupport.h"
#include "app/Commands.h"
#include "app/Help.h"
#include "app/Hints.h"
#include "app/Tools.h"
#include "binding/HintTable.h"
#include "gui/AboutBox.h"
#include "gui/Ribbon.h"
#include "gui/SettingsDialog.h"
#include "gui/Text.h"
#include "gui/ToolsView.h"
#include "pages/PageLayout.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::MessageBoxAnswers;
using test::StartedWindow;

// Runs `act` on the next modal dialog that opens (it must close it), from the event loop of its exec.
void OnNextModal(std::function<void(QDialog&)> act) {
  auto* poll = new QTimer;
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    act(*dialog);
  });
  poll->start();
}

TEST(AboutBox, ShowsTheLogoNameAndTheCaptionsVersionAtItsFixedSize) {
  gui::AboutBox about;
  EXPECT_EQ(about.windowTitle(), QStringLiteral("About"));
  EXPECT_GE(about.width(), gui::kAboutWidth);
  EXPECT_GE(about.height(), gui::kAboutHeight);
  EXPECT_EQ(about.minimumSize(), about.maximumSize());  // the user cannot resize it
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("ProductName"))->text(), QStringLiteral("Zorvanelle"));
  const QString version = about.findChild<QLabel*>(QStringLiteral("Version"))->text();
  EXPECT_EQ(version, QStringLiteral("Version ") + QString::fromStdString(std::string(kProductVersion)));
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("ProgramIcon"))->pixmap().size(),
            QSize(gui::kLogoSize, gui::kLogoSize));
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("Credit4"))->text(),
            QStringLiteral("www.zorvanelle.org"));
  auto* ok = about.findChild<QPushButton*>(QStringLiteral("OKButton"));
  EXPECT_TRUE(ok->isDefault());
  about.show();
  test::SaveScreenshot(about, "AboutBox");
  ok->click();
  EXPECT_EQ(about.result(), QDialog::Accepted);
}

TEST(AboutBox, TheCommandOpensANewBoxEachTimeAndLeavesNoneBehind) {
  StartedWindow started;
  // The window's caption and the box name the same version.
  EXPECT_TRUE(started.window().windowTitle().startsWith(QString::fromStdString(ProductBanner()) + ':'));
  for (int use = 0; use < 2; ++use) {
    QString shown;
    OnNextModal([&shown](QDialog& dialog) {
      shown = dialog.objectName();
      dialog.findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
    started.window().ribbon().ActionsOf("actHlpAbout").front()->trigger();
    EXPECT_EQ(shown, QStringLiteral("AboutBox"));
  }
  EXPECT_EQ(started.window().findChild<QDialog*>(QStringLiteral("AboutBox")), nullptr);
}

// The settings window: the same window and the same panel each time, with the user's choice kept; the panel
// goes back to the Settings page when the window closes; "Currency" shows the warning there, the close
// hides it.
TEST(SettingsWindow, OpenedTwiceShowsTheSamePanelWithTheUsersValues) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  QAction* settings = window.ribbon().ActionsOf("actShowSettings").front();
  ASSERT_TRUE(settings->isEnabled());
  window.ribbon().ActionsOf("actChangeCurrency").front()->trigger();

  QDialog* firstWindow = nullptr;
  QWidget* firstPanel = nullptr;
  bool warningShown = false;
  OnNextModal([&](QDialog& dialog) {
    firstWindow = &dialog;
    firstPanel = static_cast<gui::SettingsDialog&>(dialog).Panel();
    auto* currency = dialog.findChild<QComboBox*>(QStringLiteral("cbCurrency"));
    const int eur = currency->findText(QStringLiteral("EUR"));
    currency->setCurrentIndex(eur);
    emit currency->activated(eur);  // the user's choice
    warningShown = dialog.findChild<QLabel*>(QStringLiteral("Label991"))->isVisible();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Settings"));
    EXPECT_GE(dialog.width(), gui::kSettingsWidth);
    EXPECT_GE(dialog.height(), gui::kSettingsHeight);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    window.SyncFromModel();  // as after every user event
    test::SaveScreenshot(dialog, "SettingsWindow");
    dialog.reject();
  });
  settings->trigger();
  ASSERT_NE(firstPanel, nullptr);
  EXPECT_EQ(firstPanel->objectName(), QStringLiteral("paSettings"));
  EXPECT_TRUE(warningShown);
  EXPECT_EQ(started.m().input.MonetaryUnit, "EUR");
  // Back on the Settings page, out of sight; the warning is hidden again.
  EXPECT_EQ(firstPanel->parentWidget()->objectName(), QStringLiteral("Settings"));
  EXPECT_FALSE(started.m().form.label("Label991").Visible);

  QWidget* secondPanel = nullptr;
  QString currencyShown;
  bool warningShownAgain = true;
  OnNextModal([&](QDialog& dialog) {
    EXPECT_EQ(&dialog, firstWindow);
    secondPanel = static_cast<gui::SettingsDialog&>(dialog).Panel();
    currencyShown = dialog.findChild<QComboBox*>(QStringLiteral("cbCurrency"))->currentText();
    warningShownAgain = dialog.findChild<QLabel*>(QStringLiteral("Label991"))->isVisible();
    dialog.accept();
  });
  window.ribbon().ActionsOf("actFileSetting").front()->trigger();  // the application menu's "S&ettings"
  EXPECT_EQ(secondPanel, firstPanel);
  EXPECT_EQ(currencyShown, QStringLiteral("EUR"));
  EXPECT_FALSE(warningShownAgain);
  EXPECT_EQ(window.findChildren<QDialog*>(QStringLiteral("SettingsWindow")).size(), 1);
}

TEST(SettingsWindow, ThePanelGoesBackToItsPlaceAlsoAfterAnError) {
  QWidget page;
  auto* column = new QVBoxLayout(&page);
  auto* before = new QLabel(QStringLiteral("before"), &page);
  auto* panel = new QWidget(&page);
  auto* after = new QLabel(QStringLiteral("after"), &page);
  for (QWidget* widget : {static_cast<QWidget*>(before), panel, static_cast<QWidget*>(after)})
    column->addWidget(widget);
  QWidget borrower;
  auto* borrowed = new QVBoxLayout(&borrower);
  try {
    const gui::PanelLoan loan(*panel, *borrowed);
    EXPECT_EQ(panel->parentWidget(), &borrower);
    EXPECT_EQ(column->indexOf(panel), -1);
    throw std::runtime_error("a step failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(panel->parentWidget(), &page);
  EXPECT_EQ(column->indexOf(panel), 1);
  EXPECT_EQ(borrowed->count(), 0);

  // A page of a stacked widget keeps its index.
  QStackedWidget stack;
  stack.addWidget(new QWidget);
  auto* sheet = new QWidget;
  stack.addWidget(sheet);
  stack.addWidget(new QWidget);
  {
    const gui::PanelLoan loan(*sheet, *borrowed);
    EXPECT_EQ(stack.count(), 2);
  }
  EXPECT_EQ(stack.indexOf(sheet), 1);
}

// A program folder with tools, and the window over it (the creation finds the tools).
class ToolsWindow : public ::testing::Test {
 protected:
  fs::path ToolsFolder() const { return folder.Path() / "Zorvanelle Tools"; }
  fs::path AddTool(const std::string& name, const std::string& script = "#!/bin/sh\n") {
    fs::create_directories(ToolsFolder());
    const fs::path path = ToolsFolder() / name;
    std::ofstream(path) << script;
    fs::permissions(path, fs::perms::owner_all);
    return path;
  }
  void Open() {
    window = std::make_unique<gui::MainWindowView>(
        program.w(), std::vector<std::string>{(folder.Path() / "zorvanelle").string()});
    window->show();
    test::ProcessEventsUntil([this] { return window->Activated(); });
  }
  std::vector<QToolButton*> Buttons() const {
    auto* group = window->findChild<QWidget*>(QStringLiteral("Add-On Tools/Help Tools"));
    const QList<QToolButton*> buttons = group->findChildren<QToolButton*>();
    return {buttons.begin(), buttons.end()};
  }

  test::ProgramFolder folder;
  Program program{folder.Path() / "zorvanelle"};
  std::unique_ptr<gui::MainWindowView> window;
};

class RecordingStarter : public ProcessStarter {
 public:
  bool Start(const fs::path& program, const fs::path&) override {
    Started.push_back(program);
    return true;
  }
  std::vector<fs::path> Started;
};

TEST_F(ToolsWindow, EveryToolHasItsButtonWithItsPictureAndButtonJStartsToolJ) {
  for (int i = 0; i < 18; ++i) AddTool("Tool " + QString::number(i).rightJustified(2, '0').toStdString());
  AddTool("R&D model");
  // A readable picture, and one that cannot be read: neither stops the window's creation.
  QPixmap red(16, 16);
  red.fill(Qt::red);
  red.save(QString::fromStdString((ToolsFolder() / "Tool 00.png").string()));
  std::ofstream(ToolsFolder() / "Tool 01.ico") << "not a picture";
  Open();
  EXPECT_FALSE(program.m().form.Get<forms::TreeView>("TreeView1").Nodes.empty());

  const std::vector<QToolButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 19u);
  EXPECT_EQ(buttons[0]->text(), QStringLiteral("R&&D model"));  // "&" shows as it is
  EXPECT_EQ(buttons[1]->text(), QStringLiteral("Tool 00"));
  EXPECT_EQ(buttons[1]->icon().pixmap(24, 24).toImage().pixelColor(12, 12), QColor(Qt::red));
  EXPECT_FALSE(buttons[2]->icon().isNull());

  RecordingStarter starter;
  program.w().Starter = &starter;
  for (QToolButton* button : buttons) button->click();
  ASSERT_EQ(starter.Started.size(), buttons.size());
  for (std::size_t j = 0; j < buttons.size(); ++j)
    EXPECT_EQ(starter.Started[j], program.w().ExeToolsList[j].Path) << j;

  window->ribbon().Tabs()->setCurrentIndex(1);
  window->resize(gui::kStartWidth, gui::kStartHeight);
  window->StatusTimer().stop();
  test::SaveScreenshot(*window, "AddOnTools");
}

TEST_F(ToolsWindow, ARealToolStartsOnItsOwnAndADeletedOneSaysSo) {
  const fs::path mark = folder.Path() / "tool ran";
  AddTool("Marker; \"echo\"", "#!/bin/sh\necho ran > '" + mark.string() + "'\n");
  const fs::path gone = AddTool("Later deleted");
  Open();
  std::vector<QToolButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 2u);
  fs::remove(gone);
  MessageBoxAnswers answers;
  buttons[0]->click();
  EXPECT_EQ(answers.Texts, std::vector<std::string>{"Error starting Tool!"});
  buttons[1]->click();  // returns at once; the tool runs on its own
  EXPECT_TRUE(test::ProcessEventsUntil([&mark] { return fs::exists(mark) && fs::file_size(mark) > 0; }));
  EXPECT_EQ(answers.Texts.size(), 1u);
}

// An XPM picture of 16 x 16 pixels whose colour line is `padding` long.
std::string RedXpm(std::size_t padding) {
  std::string xpm = "/* XPM */\nstatic char * red[] = {\n\"16 16 1 1\",\n\". c #FF0000" +
                    std::string(padding, ' ') + "\",\n";
  for (int row = 0; row < 16; ++row) xpm += "\"................\"" + std::string(row < 15 ? ",\n" : "};\n");
  return xpm;
}

// The pictures beside the tools are read within their limits: one whose file is larger than a picture of
// a tool needs (a 16 x 16 header over a line of 2 MB) gives the standard icon without being read, one
// beyond the largest size too; a tool whose name is no valid UTF-8 shows its picture and starts from its
// button.
TEST_F(ToolsWindow, PicturesAreReadWithinTheirLimitsAndANameOfAnyBytesStarts) {
  const fs::path mark = folder.Path() / "ran";
  AddTool("Bad line");
  std::ofstream(ToolsFolder() / "Bad line.xpm") << RedXpm(2u << 20);
  AddTool("Huge");
  QImage huge(4000, 10, QImage::Format_RGB32);
  huge.fill(Qt::red);
  huge.save(QString::fromStdString((ToolsFolder() / "Huge.png").string()));
  ASSERT_LT(fs::file_size(ToolsFolder() / "Huge.png"),
            static_cast<std::uintmax_t>(gui::kMaxToolPictureBytes));
  AddTool("Red \xE9\xFF", "#!/bin/sh\necho ran > '" + mark.string() + "'\n");
  std::ofstream(ToolsFolder() / "Red \xE9\xFF.xpm") << RedXpm(0);
  Open();

  const std::vector<QToolButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 3u);
  const auto centre = [](QToolButton* button) {
    return button->icon().pixmap(24, 24).toImage().pixelColor(12, 12);
  };
  EXPECT_FALSE(buttons[0]->icon().isNull());
  EXPECT_NE(centre(buttons[0]), QColor(Qt::red));
  EXPECT_FALSE(buttons[1]->icon().isNull());
  EXPECT_NE(centre(buttons[1]), QColor(Qt::red));
  EXPECT_EQ(centre(buttons[2]), QColor(Qt::red));

  MessageBoxAnswers answers;
  buttons[2]->click();
  EXPECT_TRUE(test::ProcessEventsUntil([&mark] { return fs::exists(mark) && fs::file_size(mark) > 0; }));
  EXPECT_TRUE(answers.Texts.empty());
}

TEST_F(ToolsWindow, TheHelpButtonIsDocumentationAndTheWebPagesGoToTheDesktop) {
  Open();
  MessageBoxAnswers answers;
  QToolButton* help = window->ribbon().HelpButton();
  ASSERT_TRUE(help->isEnabled());
  help->click();
  EXPECT_EQ(answers.Texts, std::vector<std::string>{"File documentation.pdf not found"});
  EXPECT_NE(program.w().Opener, nullptr);  // the desktop's, installed by the window
}

// The environment variable `name` holds `value` for the life of the object, then what it held before.
class EnvironmentValue {
 public:
  EnvironmentValue(const char* name, const QByteArray& value)
      : name_(name), was_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    qputenv(name, value);
  }
  ~EnvironmentValue() {
    if (was_)
      qputenv(name_, old_);
    else
      qunsetenv(name_);
  }
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  const char* name_;
  bool was_;
  QByteArray old_;
};

// A machine without the desktop's opener (xdg-open: no program on the PATH opens a PDF file): the help
// button's box says so and gives the manual's path, to open it by hand, since the manual that explains
// the box is the one that does not open.
TEST_F(ToolsWindow, AManualTheDesktopCannotOpenIsToldWithTheCauseAndItsPath) {
  const fs::path manual = folder.Path() / "Zorvanelle Help" / "Documentation.pdf";
  fs::create_directories(manual.parent_path());
  std::ofstream(manual) << "%PDF-1.4\n";
  const fs::path noPrograms = folder.Path() / "no programs";
  fs::create_directories(noPrograms);
  Open();
  const EnvironmentValue path("PATH", QFile::encodeName(QString::fromStdString(noPrograms.string())));
  MessageBoxAnswers answers;
  window->ribbon().HelpButton()->click();
  EXPECT_EQ(answers.Texts, std::vector<std::string>{
                               "Could not open the manual: no program to open PDF files was found "
                               "(xdg-open, which opens files and web pages with the desktop's programs, "
                               "is not installed). Open it by hand with a PDF viewer: " +
                               manual.string()});
}

// What the program ships in "Zorvanelle Help": three manuals made from the project's documents; the fourth
// gives its message.
TEST(HelpFolder, ShipsTheGuideTheWarningsAndTheErrorMessages) {
  const fs::path help = fs::path(ZV_PROGRAM_DIR) / "Zorvanelle Help";
  for (const char* manual : {"Documentation.pdf", "warning.pdf", "Errorcodes.pdf"}) {
    std::ifstream in(help / manual, std::ios::binary);
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "%PDF-") << manual;
    EXPECT_GT(fs::file_size(help / manual), 10000u) << manual;
  }
  EXPECT_FALSE(fs::exists(help / "Torvexguide.pdf"));

  test::StartedProgram program;  // in the build's program folder
  InstallCommands(program.w());
  struct Recorder : DocumentOpener {
    std::optional<OpenFailure> OpenFile(const fs::path& file) override {
      opened.push_back(file);
      return std::nullopt;
    }
    std::optional<OpenFailure> OpenAddress(const std::string&) override { return std::nullopt; }
    std::vector<fs::path> opened;
  } opener;
  program.w().Opener = &opener;
  ExecuteAction(program.w(), "actDocumentation");
  ExecuteAction(program.w(), "actTorvex");
  EXPECT_EQ(opener.opened, std::vector<fs::path>{help / "Documentation.pdf"});
  EXPECT_EQ(program.Messages.Shown, std::vector<std::string>{"File Torvexguide.pdf not found"});
}

// The hints on the widgets of a page: tooltips that stay while the mouse is there, and the bands behind
// their columns; twice "&Show Hints*" leaves no tooltip and no band. The page is the heating group whose
// column headings carry hints, laid out from its table as a page shows it.
TEST(HintsView, ShowHintsSetsAndClearsTooltipsAndBands) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  forms::Form& form = started.m().form;
  QWidget page;
  auto* column = new QVBoxLayout(&page);
  auto* top = new QHBoxLayout;
  QWidget* fuelLosses = window.Bindings().Create(form.label("Label86"), &page);
  QWidget* autoButton = window.Bindings().Create(form.button("chp_thermal_cap_button"), &page);
  top->addWidget(fuelLosses);
  top->addWidget(autoButton);
  top->addStretch(1);
  column->addLayout(top);
  const HintBand& storage = HintBands()[4];
  auto* group = new QGroupBox(
      QString::fromUtf8(storage.Group.data(), static_cast<qsizetype>(storage.Group.size())), &page);
  auto* grid = new QGridLayout(group);
  int row = 0;
  for (const LayoutLine& line : LayoutOf(storage.Sheet)) {
    if (line.Kind == LayoutKind::Group) {
      if (row > 0) break;  // the group's grid is done
      if (line.Caption == storage.Group) row = 1;
      continue;
    }
    if (row == 0) continue;
    if (line.Kind == LayoutKind::Grid) {
      grid->addWidget(new QLabel(gui::FromModelText(line.Caption)), 0, 0);
      const std::vector<std::string_view> headings = ColumnsOf(line);
      const std::vector<std::string_view> labels = CellsOf(line);
      for (std::size_t c = 0; c < headings.size(); ++c) {
        QWidget* heading = c < labels.size() && labels[c] != "-"
                               ? window.Bindings().Create(*form.Find(labels[c]), group)
                               : new QLabel(gui::FromModelText(headings[c]));
        grid->addWidget(heading, 0, static_cast<int>(c) + 1);
      }
    } else if (line.Kind == LayoutKind::GridRow) {
      grid->addWidget(new QLabel(gui::FromModelText(line.Caption)), row, 0);
      const std::vector<std::string_view> cells = CellsOf(line);
      for (std::size_t c = 0; c < cells.size(); ++c)
        if (cells[c] != "-")
          grid->addWidget(window.Bindings().Create(*form.Find(cells[c]), group), row,
                          static_cast<int>(c) + 1);
      ++row;
    }
  }
  column->addWidget(group);
  page.resize(900, 420);
  page.show();
  window.SyncFromModel();
  EXPECT_TRUE(fuelLosses->toolTip().isEmpty());

  QAction* hints = window.ribbon().ActionsOf("actShowHint").front();
  hints->trigger();
  EXPECT_TRUE(hints->isChecked());
  EXPECT_EQ(fuelLosses->toolTip().toStdString(), HintRows()[0].Text);
  EXPECT_EQ(autoButton->toolTip().toStdString(), HintRows()[1].Text);
  EXPECT_EQ(fuelLosses->toolTipDuration(), kLongHintHidePause);
  const QWidget* limit = window.Bindings().WidgetOf(form.label("Label310"));
  ASSERT_NE(limit, nullptr);
  EXPECT_FALSE(limit->toolTip().isEmpty());
  std::vector<QFrame*> bands;
  for (const HintBand& band : HintBands().subspan(3)) {  // the two of the heating page
    auto* shown = group->findChild<QFrame*>(
        QString::fromUtf8(band.Name.data(), static_cast<qsizetype>(band.Name.size())));
    ASSERT_NE(shown, nullptr) << band.Name;
    EXPECT_TRUE(shown->isVisible()) << band.Name;
    for (std::string_view cell : BandCells(band))
      EXPECT_TRUE(shown->geometry().contains(window.Bindings().WidgetOf(*form.Find(cell))->geometry()))
          << cell;
    bands.push_back(shown);
  }
  EXPECT_FALSE(bands[0]->geometry().intersects(bands[1]->geometry()));      // the share's column stands apart
  EXPECT_EQ(window.findChild<QFrame*>(QStringLiteral("Shape7")), nullptr);  // its page has no widgets here
  test::SaveScreenshot(page, "HintsShown");

  hints->trigger();
  EXPECT_FALSE(hints->isChecked());
  EXPECT_TRUE(fuelLosses->toolTip().isEmpty());
  EXPECT_TRUE(autoButton->toolTip().isEmpty());
  for (QFrame* band : bands) EXPECT_FALSE(band->isVisible());
}

// The same on the window's own sheets: the heating sheet's marked column headings carry their hints and
// its two bands lie behind their columns; a sheet made after the hints were switched on gets them too.
TEST(HintsView, TheWindowsSheetsShowTheHintsAndBands) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  forms::Form& form = started.m().form;
  window.resize(gui::kStartWidth, gui::kStartHeight);
  window.StatusTimer().stop();
  window.ribbon().ActionsOf("actShowHint").front()->trigger();
  test::ShowSheet(form, "tsDemandHeating");
  window.SyncFromModel();
  for (const char* name : {"Label71", "Label308", "Label310"}) {
    const QWidget* heading = window.Bindings().WidgetOf(form.label(name));
    ASSERT_NE(heading, nullptr) << name;
    EXPECT_TRUE(heading->isVisible()) << name;
    EXPECT_EQ(heading->toolTip().toStdString(), form.label(name).Hint) << name;
  }
  for (const HintBand& band : HintBands().subspan(3)) {
    auto* shown = window.findChild<QFrame*>(
        QString::fromUtf8(band.Name.data(), static_cast<qsizetype>(band.Name.size())));
    ASSERT_NE(shown, nullptr) << band.Name;
    EXPECT_TRUE(shown->isVisible()) << band.Name;
  }
  QWidget* storage = window.Bindings().WidgetOf(form.label("Label308"));
  QApplication::processEvents();  // the sheet's layout, before it scrolls to the marked columns
  window.PageScrollArea()->ensureWidgetVisible(storage, 0, 260);
  test::SaveScreenshot(window, "HintsOnDemandHeating");
  // The mouse resting on a marked caption shows its hint, as the user guide says.
  QHelpEvent hover(QEvent::ToolTip, storage->rect().center(), storage->mapToGlobal(storage->rect().center()));
  QApplication::sendEvent(storage, &hover);
  EXPECT_EQ(QToolTip::text().toStdString(), form.label("Label308").Hint);
  QToolTip::hideText();
}

}  // namespace
}  // namespace zv
