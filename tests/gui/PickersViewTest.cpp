// The window's buttons as a user meets them, offscreen: every distribution picker and both cost data
// commands open the window's file dialogs (answered at the Qt dialog level, as a user would answer them),
// and the page and the data set take the chosen file; every button of every sheet opens its dialog or does
// its action; the tree marks its first node after start-up.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "GuiTestSupport.h"
#include "PagesViewSupport.h"
#include "app/Commands.h"
#include "app/PageRefresh.h"
#include "dataset/DataSetStorage.h"
#include "dataset/TextFile.h"
#include "gui/NavigationTree.h"
#include "gui/PageArea.h"
#include "pages/PageLayout.h"
#include "pages/Pickers.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::StartedWindow;

// Stands in for the user at every modal window that opens while it lives, at the Qt dialog level: each is
// recorded and answered. A file dialog takes the next planned answer (a file, or nothing: Cancel), a
// message box "Yes" when planned, else its "No" or "OK", any other window its close box.
class DialogRecorder {
 public:
  struct Opened {
    std::string Kind;  // "file", "message", or the window's class
    std::string Title;
    std::string Text;  // a message box's text
    fs::path Folder;   // the folder a file dialog opened in
    QStringList Filters;
    bool Save = false;
  };

  DialogRecorder() {
    poll_.setInterval(2);
    QObject::connect(&poll_, &QTimer::timeout, [this] { Handle(); });
    poll_.start();
  }

  // The answer to the next file dialog: a file to choose, or nothing for Cancel.
  void Answer(std::optional<fs::path> file) { answers_.push_back(std::move(file)); }
  bool AnswerYes = false;
  // Runs while a file dialog is open, before it is answered (a screenshot).
  std::function<void(QFileDialog&)> WhileOpen;
  std::vector<Opened> Seen;

 private:
  void Handle() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || busy_) return;
    busy_ = true;
    Opened opened{dialog->metaObject()->className(), dialog->windowTitle().toStdString(), {}, {}, {}, false};
    if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
      opened.Kind = "file";
      opened.Folder = fs::path(files->directory().absolutePath().toStdString());
      opened.Filters = files->nameFilters();
      opened.Save = files->acceptMode() == QFileDialog::AcceptSave;
      Seen.push_back(opened);
      if (WhileOpen) WhileOpen(*files);
      std::optional<fs::path> answer;
      if (!answers_.empty()) {
        answer = answers_.front();
        answers_.pop_front();
      }
      if (answer) {
        files->selectFile(QString::fromStdString(answer->string()));
        static_cast<QDialog*>(files)->accept();  // as its Open or Save button does (QFileDialog's own)
      }
      if (files->isVisible()) files->reject();
    } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
      opened.Kind = "message";
      opened.Text = box->text().toStdString();
      Seen.push_back(opened);
      QAbstractButton* button = box->button(AnswerYes ? QMessageBox::Yes : QMessageBox::No);
      if (button == nullptr) button = box->button(QMessageBox::Ok);
      if (button != nullptr) button->click();
      if (box->isVisible()) box->reject();
    } else {
      Seen.push_back(opened);
      dialog->reject();
    }
    busy_ = false;
  }

  std::deque<std::optional<fs::path>> answers_;
  QTimer poll_;
  bool busy_ = false;
};

gui::PageArea& Area(gui::MainWindowView& window) {
  return *dynamic_cast<gui::PageArea*>(window.PageArea());
}

using test::Steady;

// Shows the sheet whose path is `path` ("Demand/Electricity") and gives its built view.
gui::SheetView& ShowPath(StartedWindow& started, std::string_view path) {
  const forms::TabSheet* sheet = SheetOfPath(started.m().form, path);
  if (sheet == nullptr) throw std::logic_error("No sheet " + std::string(path));
  test::ShowSheet(started.m().form, sheet->Name());
  started.window().SyncFromModel();
  gui::SheetView* view = Area(started.window()).BuiltSheet(sheet->Name());
  if (view == nullptr) throw std::logic_error("Not built: " + std::string(path));
  return *view;
}

template <class T>
T* On(QWidget& view, std::string_view name) {
  return view.findChild<T*>(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
}

// A click on the real widget, scrolled into view first as the user would scroll to it.
void ClickInView(StartedWindow& started, QWidget& widget) {
  started.window().PageScrollArea()->ensureWidgetVisible(&widget);
  QTest::mouseClick(&widget, Qt::LeftButton);
  QApplication::processEvents();
}

// The buttons that open a panel holding hidden pickers: the storage market analysis panel.
const char* OpenerOf(std::string_view button) {
  return button == "Button24" || button == "Button25" ? "CAES" : nullptr;
}

// A distribution of the shipped folder under a name of its own, so a pick is seen to change something.
fs::path NewDistribution(const StartedWindow& started, const std::string& name) {
  const fs::path file = started.folder().Distributions() / name;
  fs::copy_file(started.folder().Distributions() / "Hour_electricity.txt", file);
  return file;
}

TEST(PickersView, EveryPickerOpensTheDistributionsFolderAndTheFileChosenIsShownAndStored) {
  StartedWindow started;
  Steady(started.window());
  const fs::path picked = NewDistribution(started, "Picked profile 2030.txt");
  const fs::path distributions = fs::canonical(started.folder().Distributions());
  DialogRecorder user;
  bool photographed = false;
  user.WhileOpen = [&photographed](QFileDialog& dialog) {
    if (photographed) return;
    QElapsedTimer listed;  // the folder is listed and sorted in the background
    listed.start();
    while (listed.elapsed() < 300) QApplication::processEvents(QEventLoop::AllEvents, 20);
    test::SaveScreenshot(dialog, "Picker dialog");
    // Names that differ only at their end can be told apart: the name column shows them whole.
    auto* list = dialog.findChild<QTreeView*>();
    ASSERT_NE(list, nullptr);
    EXPECT_GE(list->header()->sectionSize(0), list->fontMetrics().horizontalAdvance(
                                                  QStringLiteral("Hour_US2001_transportation_SEV_V2G.txt")));
    photographed = true;
  };
  for (const PickerRow& row : PickerRows()) {
    SCOPED_TRACE(row.Button);
    gui::SheetView& view = ShowPath(started, row.Page);
    auto* button = On<QPushButton>(view, row.Button);
    auto* file = On<QLabel>(view, row.CaptionControl);
    ASSERT_NE(button, nullptr);
    ASSERT_NE(file, nullptr);
    if (const char* opener = OpenerOf(row.Button); opener != nullptr && !button->isVisible())
      ClickInView(started, *On<QPushButton>(view, opener));
    ASSERT_TRUE(button->isVisible());
    const std::string before = started.m().input.*row.Variable;
    const QString shown = file->text();

    // Cancelled: nothing changes.
    const size_t opened = user.Seen.size();
    user.Answer(std::nullopt);
    ClickInView(started, *button);
    ASSERT_EQ(user.Seen.size(), opened + 1) << "no dialog";
    EXPECT_EQ(user.Seen.back().Kind, "file");
    EXPECT_FALSE(user.Seen.back().Save);
    EXPECT_EQ(user.Seen.back().Title, kDistributionDialogTitle);
    EXPECT_EQ(fs::canonical(user.Seen.back().Folder), distributions);
    EXPECT_EQ(user.Seen.back().Filters.front(), QStringLiteral("Distribution files (*.txt)"));
    EXPECT_EQ(started.m().input.*row.Variable, before);
    EXPECT_EQ(file->text(), shown);

    // A file chosen: its name is shown beside the button and stored in the data set.
    user.Answer(picked);
    ClickInView(started, *button);
    ASSERT_EQ(user.Seen.size(), opened + 2);
    EXPECT_EQ(started.m().input.*row.Variable, picked.filename().string());
    EXPECT_EQ(file->text().toStdString(), picked.filename().string());
    EXPECT_EQ(started.m().form.label(row.CaptionControl).Caption, picked.filename().string());
  }
  EXPECT_TRUE(photographed);
  // Every dialog was a file dialog and the picks raised no message.
  for (const DialogRecorder::Opened& opened : user.Seen) EXPECT_EQ(opened.Kind, "file") << opened.Text;
  EXPECT_EQ(user.Seen.size(), 2 * kPickerCount);
}

TEST(PickersView, TheFileNameBesideTheWindAndWaveButtonsOpensTheSamePicker) {
  StartedWindow started;
  const fs::path picked = NewDistribution(started, "wind_offshore.txt");
  DialogRecorder user;
  gui::SheetView& view = ShowPath(started, "Supply/Variable Renewable Electricity");
  for (const char* name : {"Hour_file_wind", "Hour_file_wave"}) {
    SCOPED_TRACE(name);
    auto* file = On<QLabel>(view, name);
    ASSERT_NE(file, nullptr);
    user.Answer(picked);
    ClickInView(started, *file);
    ASSERT_FALSE(user.Seen.empty());
    EXPECT_EQ(user.Seen.back().Title, kDistributionDialogTitle);
    EXPECT_EQ(file->text().toStdString(), picked.filename().string());
  }
  EXPECT_EQ(started.m().input.Filnavn_wind, picked.filename().string());
  EXPECT_EQ(started.m().input.Filnavn_wave, picked.filename().string());
}

// A file that cannot be read as a distribution keeps its name (the data set names it from now on) and the
// user is told why.
TEST(PickersView, AFileThatCannotBeReadIsStoredAndTheUserIsToldWhy) {
  StartedWindow started;
  struct Case {
    const char* Name;
    const char* Content;  // nullptr: the file lies outside the distributions folder
    std::string Says;
  };
  const Case cases[] = {
      {"elsewhere.txt", nullptr, "File not found: "},
      {"no numbers.txt", "/ a comment\r\nfifty\r\n", "'fifty'"},
      {"too short.txt", "1\r\n2\r\n3\r\n", "too short.txt"},
  };
  gui::SheetView& view = ShowPath(started, "Demand/Electricity");
  auto* button = On<QPushButton>(view, "Hour_El_Demand");
  ASSERT_NE(button, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const fs::path file =
        c.Content == nullptr ? started.folder().Path() / c.Name : started.folder().Distributions() / c.Name;
    std::ofstream(file, std::ios::binary) << (c.Content == nullptr ? "1\r\n" : c.Content);
    DialogRecorder user;
    user.Answer(file);
    ClickInView(started, *button);
    ASSERT_EQ(user.Seen.size(), 2u);
    EXPECT_EQ(user.Seen[1].Kind, "message");
    EXPECT_NE(user.Seen[1].Text.find(c.Says), std::string::npos) << user.Seen[1].Text;
    EXPECT_EQ(started.m().input.Filnavn_elbehov, c.Name);
    EXPECT_EQ(On<QLabel>(view, "Hour_file_el")->text().toStdString(), c.Name);
  }
  // The message names the file where the program looks for it.
  const std::string expected =
      "File not found: " + (started.folder().Distributions() / "elsewhere.txt").string();
  DialogRecorder user;
  user.Answer(started.folder().Path() / "elsewhere.txt");
  ClickInView(started, *button);
  ASSERT_EQ(user.Seen.size(), 2u);
  EXPECT_EQ(user.Seen[1].Text, expected);
}

// The labels of a sheet as the user reads them, by name.
std::map<std::string, std::string> LabelsOf(QWidget& sheet) {
  std::map<std::string, std::string> labels;
  for (const QLabel* label : sheet.findChildren<QLabel*>())
    if (!label->objectName().isEmpty())
      labels[label->objectName().toStdString()] = label->text().toStdString();
  return labels;
}

// A distribution file that is missing, short or malformed, picked for RES2 (the wind's button) and for the
// electricity demand (a picker without steps of its own): the name is stored, the user is told once, and
// the pages' summaries belong to the data set shown, as after a load of the same data set: the figures
// that need the file empty (RES2's, the two demand sums), not those of the file picked before, and the
// others filled (RES1's, whose file is good; the transport's electricity). A good file picked again
// brings the emptied figures back.
TEST(PickersView, AFileThatCannotBeUsedLeavesThePagesSummariesAsTheLoadShowsThem) {
  StartedWindow started;
  Model& m = started.m();
  ASSERT_GT(m.input.input_RES1_capacity, 0);
  ASSERT_GT(m.input.input_RES2_capacity, 0);
  const fs::path distributions = started.folder().Distributions();
  const fs::path earlier = NewDistribution(started, "earlier.txt");
  std::ofstream(distributions / "short.txt", std::ios::binary) << "1\r\n2\r\n3\r\n";
  std::ofstream(distributions / "malformed.txt", std::ios::binary) << "/ Unit: MW\r\n0.5\r\nfifty\r\n";
  // Chosen in another folder: the distributions folder has no file of its name.
  const fs::path elsewhere = started.folder().Path() / "missing.txt";
  fs::copy_file(earlier, elsewhere);
  const struct {
    fs::path Chosen;
    std::string Says;
  } cases[] = {
      {distributions / "short.txt",
       "Range check error: " + (distributions / "short.txt").string() + " holds 3 of 8784 hourly values"},
      {distributions / "malformed.txt", "'fifty' is not a valid floating point value: line 3 of " +
                                            (distributions / "malformed.txt").string()},
      {elsewhere, "File not found: " + (distributions / "missing.txt").string()},
  };
  const struct {
    const char* Page;
    const char* Button;
    std::string InputDataSet::*Variable;
    const char* Caption;
    std::vector<std::string> Emptied;
    std::vector<std::string> Kept;
  } pickers[] = {
      {"Supply/Variable Renewable Electricity",
       "Button7",
       &InputDataSet::Filnavn_wind,
       "Hour_file_wind",
       {"Prod_RES2", "Prod_RES2_cor", "CapFac2"},
       {"Prod_RES1", "Prod_RES1_cor", "CapFac1"}},
      {"Demand/Electricity",
       "Hour_El_Demand",
       &InputDataSet::Filnavn_elbehov,
       "Hour_file_el",
       {"Sum_eldemand_exclEB", "sum_eldemand"},
       {"StaticText33", "Demand_elec_heating2"}},
  };
  for (const auto& picker : pickers) {
    for (const auto& c : cases) {
      const std::string name = c.Chosen.filename().string();
      SCOPED_TRACE(std::string(picker.Button) + " " + name);
      gui::SheetView& view = ShowPath(started, picker.Page);
      auto* button = On<QPushButton>(view, picker.Button);
      ASSERT_NE(button, nullptr);
      DialogRecorder user;
      // First a file that can be used, whose figures the page then shows.
      user.Answer(earlier);
      ClickInView(started, *button);
      ASSERT_EQ(user.Seen.size(), 1u);
      started.window().SyncFromModel();
      const std::map<std::string, std::string> good = LabelsOf(view);
      for (const std::string& label : picker.Emptied) ASSERT_FALSE(good.at(label).empty()) << label;

      user.Answer(c.Chosen);
      ClickInView(started, *button);
      ASSERT_EQ(user.Seen.size(), 3u);  // the dialog and one message
      EXPECT_EQ(user.Seen[2].Kind, "message");
      EXPECT_EQ(user.Seen[2].Text, c.Says);
      EXPECT_EQ(m.input.*picker.Variable, name);
      started.window().SyncFromModel();
      const std::map<std::string, std::string> picked = LabelsOf(view);
      EXPECT_EQ(picked.at(picker.Caption), name);
      for (const std::string& label : picker.Emptied) EXPECT_EQ(picked.at(label), "") << label;
      for (const std::string& label : picker.Kept) EXPECT_NE(picked.at(label), "") << label;

      // The same data set saved and opened: the load shows the page as the pick left it.
      const fs::path saved = started.folder().DataSets() / "picked.txt";
      SaveDataSetFile(m.input, m.form, saved, m.fmt);
      user.Answer(saved);
      started.window().RunCommand([&] { ExecuteAction(started.w(), "FileOpen1"); });
      ASSERT_EQ(user.Seen.size(), 5u);
      EXPECT_EQ(user.Seen[4].Text, c.Says);
      gui::SheetView& loaded = ShowPath(started, picker.Page);
      EXPECT_EQ(LabelsOf(loaded), picked);

      // The good file again: its figures come back, as before the file that could not be used.
      user.Answer(earlier);
      ClickInView(started, *On<QPushButton>(loaded, picker.Button));
      ASSERT_EQ(user.Seen.size(), 6u);
      started.window().SyncFromModel();
      EXPECT_EQ(LabelsOf(loaded), good);
    }
  }
  test::SaveScreenshot(started.window(), "Electricity demand page after a good file picked again");
}

// "Save Cost Data" writes the cost inputs alone into the cost folder; "Load New Cost Data" puts them over
// another data set, whose name, file and other inputs stay.
TEST(CostDataView, SaveAndLoadGoThroughTheirDialogsInTheCostFolder) {
  StartedWindow started;
  Steady(started.window());
  Model& m = started.m();
  const fs::path costFolder = started.folder().Path() / "Zorvanelle Data" / "Cost";
  gui::SheetView& general = ShowPath(started, "Cost/General");
  auto* save = On<QPushButton>(general, "Button30");
  auto* load = On<QPushButton>(general, "Button31");
  ASSERT_NE(save, nullptr);
  ASSERT_NE(load, nullptr);
  EXPECT_EQ(save->text(), QStringLiteral("Save Cost Data"));
  EXPECT_EQ(load->text(), QStringLiteral("Load New Cost Data"));

  // A cost assumption of the plan, typed on the fuel page.
  gui::SheetView& fuel = ShowPath(started, "Cost/Fuel");
  auto* coal = On<QLineEdit>(fuel, "Price_Coal");
  ASSERT_NE(coal, nullptr);
  coal->selectAll();
  test::Type(*coal, QStringLiteral("2.5"));
  ShowPath(started, "Cost/General");

  const std::string caption = started.w().Caption;
  const std::string fileName = started.w().FileName;
  DialogRecorder user;
  user.Answer(std::nullopt);
  ClickInView(started, *save);
  ASSERT_EQ(user.Seen.size(), 1u);
  EXPECT_TRUE(user.Seen[0].Save);
  EXPECT_EQ(user.Seen[0].Title, kSaveCostDataTitle);
  EXPECT_EQ(fs::canonical(user.Seen[0].Folder), fs::canonical(costFolder));
  EXPECT_EQ(user.Seen[0].Filters.front(), QStringLiteral("Cost data (*.txt)"));
  const auto files = [&costFolder] { return std::distance(fs::directory_iterator(costFolder), {}); };
  EXPECT_EQ(files(), 1);  // cancelled: only the shipped file

  // A name with another extension saves nothing, and the user is told.
  user.Answer(costFolder / "coal v2.5");
  ClickInView(started, *save);
  ASSERT_EQ(user.Seen.back().Kind, "message");
  EXPECT_EQ(user.Seen.back().Text,
            "Not a data-set file (the name must end in .txt): " + (costFolder / "coal v2.5").string());
  EXPECT_FALSE(fs::exists(costFolder / "coal v2.5"));
  EXPECT_FALSE(m.input.CostDataSaveMode);

  // A name typed without extension gets ".txt".
  user.Answer(costFolder / "coal 2030");
  ClickInView(started, *save);
  const fs::path shared = costFolder / "coal 2030.txt";
  ASSERT_TRUE(fs::exists(shared));
  const std::vector<std::string> lines = ReadTextLines(shared);
  EXPECT_EQ(lines.size(), 920u);  // the header and the cost keys only
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Input_el_demand_Twh="), 0);
  EXPECT_FALSE(m.input.CostDataSaveMode);
  EXPECT_EQ(started.w().Caption, caption);
  EXPECT_EQ(started.w().FileName, fileName);

  // Saving over it asks first; "No" leaves the file as it was.
  const std::string bytes = ReadFileBytes(shared);
  coal->selectAll();
  test::Type(*coal, QStringLiteral("9"));
  user.Answer(shared);
  ClickInView(started, *save);
  ASSERT_EQ(user.Seen.back().Kind, "message");
  EXPECT_NE(user.Seen.back().Text.find("already exists"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(shared), bytes);

  // Another data set: its own name and demand, the coal price of the start-up data set.
  const fs::path other = started.folder().DataSets() / "Startdata.txt";
  user.Answer(other);
  started.window().RunCommand([&] { ExecuteAction(started.w(), "FileOpen1"); });
  EXPECT_EQ(m.input.DataSetName, "Startdata.txt");
  m.form.edit("El_demand_TWh").SetText("33");
  started.window().SyncFromModel();

  const size_t opened = user.Seen.size();
  user.Answer(std::nullopt);
  ClickInView(started, *load);
  ASSERT_EQ(user.Seen.size(), opened + 1);
  EXPECT_FALSE(user.Seen.back().Save);
  EXPECT_EQ(user.Seen.back().Title, kLoadCostDataTitle);
  EXPECT_EQ(fs::canonical(user.Seen.back().Folder), fs::canonical(costFolder));
  EXPECT_EQ(m.input.input_fuel_price[1], 0);  // cancelled: nothing changed

  user.Answer(shared);
  ClickInView(started, *load);
  EXPECT_EQ(m.input.input_fuel_price[1], 2.5);
  ShowPath(started, "Cost/Fuel");
  EXPECT_EQ(coal->text(), QStringLiteral("2.5"));
  EXPECT_EQ(m.form.edit("El_demand_TWh").Text(), "33");  // not a cost input: kept
  EXPECT_EQ(m.input.DataSetName, "Startdata.txt");
  EXPECT_EQ(m.input.CostDataState, "NoCostData");
  EXPECT_EQ(started.w().FileName, other.string());
  EXPECT_EQ(started.w().Caption, "Zorvanelle 15.1:  Startdata.txt");
  test::SaveScreenshot(started.window(), "Cost data loaded");
}

// The cost data file that ships next to the program loads over the start-up data set and changes nothing
// of it: it is the start-up data set's own cost data.
TEST(CostDataView, TheShippedCostDataFileLoads) {
  StartedWindow started;
  const fs::path shipped = started.folder().Path() / "Zorvanelle Data" / "Cost" / "Startdata_cost.txt";
  ASSERT_TRUE(fs::exists(shipped));
  const std::vector<std::string> before =
      WriteDataSetToInput(started.m().input, started.m().form, started.m().fmt);
  DialogRecorder user;
  user.Answer(shipped);
  ClickInView(started, *On<QPushButton>(ShowPath(started, "Cost/General"), "Button31"));
  ASSERT_EQ(user.Seen.size(), 1u);
  EXPECT_EQ(WriteDataSetToInput(started.m().input, started.m().form, started.m().fmt), before);
  EXPECT_EQ(started.m().input.DataSetName, "Startdata");
}

// The buttons that show a state or start a step and are no command of their own.
struct NoClick {
  std::string_view Button;
  std::string_view Why;
};
constexpr NoClick kNoClick[] = {
    {"wait", "shows the storage tool's progress and elapsed time; clicking it does nothing"},
    {"Button_Inform_Serie_Calculation", "a hidden twin of the serial mode's button, never shown"},
};

// Buttons shown only after another one was clicked more than once: the gas grid's storage diagram
// switch shows with the third graph kind.
struct ShownBy {
  std::string_view Button;
  std::string_view Clicked;
};
constexpr ShownBy kShownBy[] = {{"ButtonStorageBalanceChange", "ButtonGraficName"}};

// What a person sees of the window: the whole sheet (also what lies below the fold), the frame (status
// and warning texts) and the clipboard.
struct Seen {
  QImage Sheet;
  QImage Window;
  QString Clipboard;
  bool operator==(const Seen&) const = default;
};

Seen Look(StartedWindow& started, QWidget& sheet) {
  QApplication::processEvents();
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  QString clipboard = QGuiApplication::clipboard()->text();
  if (data != nullptr && data->hasImage()) clipboard += QStringLiteral("[image]");
  return Seen{sheet.grab().toImage(), started.window().grab().toImage(), clipboard};
}

// Every button that every sheet's table places, clicked through its real widget once it shows (a click
// may show others, as the storage tool's panel does): each opens a dialog or visibly does something.
TEST(PagesButtons, EveryButtonOfEverySheetOpensItsDialogOrDoesItsAction) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  Steady(window);
  const forms::Form& form = started.m().form;
  DialogRecorder user;
  size_t clickedCount = 0;
  for (const SheetLayout& layout : SheetLayouts()) {
    std::vector<std::string_view> buttons;
    for (const LayoutLine& line : layout.Lines)
      for (std::string_view name : NamesOf(line)) {
        const forms::Control* control = form.Find(name);
        if (control->Kind() != forms::ControlKind::Button || IsKeptHidden(*control)) continue;
        if (std::none_of(std::begin(kNoClick), std::end(kNoClick),
                         [&](const NoClick& n) { return n.Button == name; }))
          buttons.push_back(name);
      }
    if (buttons.empty()) continue;
    SCOPED_TRACE(layout.Sheet);
    std::set<std::string_view> clicked;
    for (bool more = true; more;) {
      more = false;
      // A button that still hides behind a cycle: the cycle's button again, until it shows.
      for (const ShownBy& shown : kShownBy) {
        if (clicked.count(shown.Button) > 0 || clicked.count(shown.Clicked) == 0) continue;
        gui::SheetView& view = ShowPath(started, layout.Sheet);
        auto* target = On<QPushButton>(view, shown.Button);
        for (int i = 0; i < 5 && target != nullptr && !target->isVisible(); ++i)
          ClickInView(started, *On<QPushButton>(view, shown.Clicked));
      }
      for (std::string_view name : buttons) {
        gui::SheetView& view = ShowPath(started, layout.Sheet);
        auto* button = On<QPushButton>(view, name);
        if (clicked.count(name) > 0 || button == nullptr || !button->isVisible()) continue;
        SCOPED_TRACE(name);
        more = true;
        clicked.insert(name);
        window.PageScrollArea()->ensureWidgetVisible(button);
        button->setFocus();  // the focus frame is no action of the button
        QGuiApplication::clipboard()->setText(QStringLiteral("before the click"));
        const Seen before = Look(started, view);
        const size_t opened = user.Seen.size();
        QTest::mouseClick(button, Qt::LeftButton);
        const bool dialog = user.Seen.size() > opened;
        // A message box would be an error of the button's work (no button here asks a question).
        for (size_t i = opened; i < user.Seen.size(); ++i)
          EXPECT_NE(user.Seen[i].Kind, "message") << user.Seen[i].Text;
        EXPECT_TRUE(dialog || !(Look(started, view) == before)) << "the click did nothing";
        if (PickerOf(name) != nullptr || name == "Button30" || name == "Button31") {
          ASSERT_TRUE(dialog);
          EXPECT_EQ(user.Seen[opened].Kind, "file");
        }
      }
    }
    for (std::string_view name : buttons) EXPECT_EQ(clicked.count(name), 1u) << name << " never shows";
    clickedCount += clicked.size();
  }
  // The buttons that are no command are never clicked: none of them shows with a command's look.
  for (const NoClick& none : kNoClick) {
    const forms::Control* control = form.Find(none.Button);
    ASSERT_NE(control, nullptr) << none.Button;
    EXPECT_FALSE(static_cast<const forms::Button*>(control)->OnClick && control->Visible) << none.Button;
  }
  EXPECT_GT(clickedCount, 140u);
}

// After start-up the Home page is shown and the tree's first node, where the inputs begin, is selected;
// a click on it shows its first sheet.
TEST(PickersView, StartUpSelectsTheFirstTreeNodeWhileHomeIsShown) {
  StartedWindow started;
  gui::MainWindowView& window = started.window();
  auto* tree = window.findChild<gui::NavigationTree*>(QStringLiteral("TreeView1"));
  ASSERT_NE(tree, nullptr);
  EXPECT_EQ(DeepestShownSheet(started.m().form)->Name(), "Hoveddata");
  ASSERT_NE(tree->currentItem(), nullptr);
  EXPECT_EQ(tree->currentItem(), tree->ItemOf(0));
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Demand"));
  EXPECT_TRUE(tree->currentItem()->isSelected());
  Steady(window);
  test::SaveScreenshot(window, "Start-up with the first node selected");
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(tree->currentItem()).center());
  EXPECT_EQ(DeepestShownSheet(started.m().form)->Name(), "tsDemandElectricity");
  EXPECT_EQ(tree->currentItem()->text(0), QStringLiteral("Demand"));
}

}  // namespace
}  // namespace zv
