// Open, New and Save in the window as a person uses them: a data set whose distribution file cannot be
// used still loads whole (caption, summaries and Save all belong to it), and a Save that waits for
// another program's lock shows it, keeps the window painting and can be given up.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "GuiTestSupport.h"
#include "app/FileCommands.h"
#include "dataset/FileDescriptor.h"
#include "dataset/TextFile.h"
#include "dataset/WriterSystemCalls.h"
#include "gui/LockWaitView.h"
#include "pages/Units.h"
#include "report/ReportFixture.h"

namespace zv {
namespace {

namespace fs = std::filesystem;
using test::MessageBoxAnswers;
using test::StartedWindow;

// The value line after `key` in a saved data set ("" when the key is missing).
std::string SavedValue(const fs::path& file, const std::string& key) {
  const std::vector<std::string> lines = ReadTextLines(file);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i)
    if (lines[i] == key + "=") return lines[i + 1];
  return "";
}

// A summary's caption as Demand > Electricity shows it.
QString ShownOnElectricityPage(StartedWindow& started, const char* label) {
  test::Show(started, "tsDemandElectricity");
  auto* widget = started.window().PageArea()->findChild<QLabel*>(QString::fromLatin1(label));
  return widget == nullptr ? QStringLiteral("(no widget)") : widget->text().trimmed();
}

void TriggerCommand(StartedWindow& started, const char* action) {
  started.window().ribbon().ActionsOf(action).front()->trigger();
}

// The electricity distribution files a planner may get wrong: one too short, one with a line that is no
// number, and one not there at all.
struct DistributionFault {
  const char* Name;
  const char* File;
  const char* Message;  // the start of the box's text
};
const DistributionFault kFaults[] = {
    {"Short", "short demand.txt", "Range check error: "},
    {"Malformed", "malformed demand.txt", "'1.2.3' is not a valid floating point value: line 8 of "},
    {"Missing", "no such demand.txt", "File not found: "},
};

void WriteFaultyDistributions(const test::ProgramFolder& folder) {
  WriteTextLines(folder.Distributions() / "short demand.txt", std::vector<std::string>(8000, "0.5"));
  std::vector<std::string> malformed(kHoursPerYear, "0.5");
  malformed[7] = "1.2.3";
  WriteTextLines(folder.Distributions() / "malformed demand.txt", malformed);
}

// Open a data set after another, its electricity demand distribution unusable: one box names the file,
// and then the caption, every summary and Save belong to the data set opened. The summary figures are
// those of the same data set with a usable file, and only the ones that need the file are empty.
TEST(LoadSaveWindow, OpenWithAnUnusableDistributionLoadsTheDataSetWhole) {
  StartedWindow started;
  WriteFaultyDistributions(started.folder());
  const fs::path previous =
      test::VariantOfStartdata(started, "previous.txt", {{"Input_el_demand_Twh", "20"}});
  const fs::path usable = test::VariantOfStartdata(started, "usable.txt", {{"Input_el_demand_Twh", "33"}});
  // The figures of the data set with its file, as a reference.
  ASSERT_TRUE(test::OpenThroughTheDialog(started, usable));
  const std::vector<std::string> needTheFile = {"Sum_eldemand_exclEB", "sum_eldemand"};
  std::map<std::string, std::string> reference;
  for (const auto& control : started.m().form.Controls())
    if (const auto* label = dynamic_cast<const forms::Label*>(control.get()))
      reference[label->Name()] = label->Caption;
  ASSERT_EQ(ShownOnElectricityPage(started, "sum_eldemand").toStdString(), "33.00");

  for (const DistributionFault& fault : kFaults) {
    SCOPED_TRACE(fault.Name);
    ASSERT_TRUE(test::OpenThroughTheDialog(started, previous));
    ASSERT_EQ(ShownOnElectricityPage(started, "sum_eldemand").toStdString(), "20.00");
    const fs::path opened =
        test::VariantOfStartdata(started, std::string(fault.Name) + ".txt",
                                 {{"Filnavn_elbehov", fault.File}, {"Input_el_demand_Twh", "33"}});
    const std::string previousBytes = ReadFileBytes(previous);
    {
      MessageBoxAnswers answers;
      ASSERT_TRUE(test::OpenThroughTheDialog(started, opened));
      ASSERT_EQ(answers.Texts.size(), 1u);
      EXPECT_TRUE(answers.Texts[0].starts_with(fault.Message)) << answers.Texts[0];
      EXPECT_NE(answers.Texts[0].find(fault.File), std::string::npos) << answers.Texts[0];
    }
    EXPECT_EQ(started.window().windowTitle().toStdString(),
              "Zorvanelle 15.1:  " + opened.filename().string());
    EXPECT_EQ(started.w().FileName, opened.string());
    EXPECT_TRUE(started.window().StatusPanel(3).text().startsWith(QStringLiteral("Loading Time  =  ")));
    // Every caption is the opened data set's, or empty where it needs the file.
    for (const auto& control : started.m().form.Controls()) {
      const auto* label = dynamic_cast<const forms::Label*>(control.get());
      if (label == nullptr || label->Caption == reference[label->Name()]) continue;
      if (label->Name() == "Hour_file_el" || label->Name() == "HomeDataSetName") continue;  // the names
      EXPECT_EQ(label->Caption, "") << label->Name() << " shows " << label->Caption << " instead of "
                                    << reference[label->Name()];
    }
    for (const std::string& name : needTheFile)
      EXPECT_EQ(ShownOnElectricityPage(started, name.c_str()).toStdString(), "") << name;
    EXPECT_EQ(ShownOnElectricityPage(started, "StaticText33").toStdString(),
              QString::fromStdString(reference["StaticText33"]).trimmed().toStdString());

    // Save writes the data set shown to the file the caption names, and nothing else.
    MessageBoxAnswers saveAnswers;
    TriggerCommand(started, "SaveFile");
    EXPECT_TRUE(saveAnswers.Texts.empty());
    EXPECT_EQ(SavedValue(opened, "Input_el_demand_Twh"), "33");
    EXPECT_EQ(SavedValue(opened, "Filnavn_elbehov"), fault.File);
    EXPECT_EQ(ReadFileBytes(previous), previousBytes);
  }
}

// Every unit and currency caption of the three caption tables, by label.
std::map<std::string, std::string> UnitCaptions(StartedWindow& started) {
  std::map<std::string, std::string> captions;
  for (std::span<const CaptionRow> rows : {UnitCaptionRows(), CurrencyCaptionRows(), OwnUnitCaptionRows()})
    for (const CaptionRow& row : rows)
      captions[std::string(row.Label)] = started.m().form.label(row.Label).Caption;
  return captions;
}

// A data set whose capacity unit is none of kW, MW and GW keeps the captions that pick by that unit as
// the start-up data set shows them (the MW texts), opened after any other data set: each caption the same
// as when it is opened first. The kilometre unit of Demand > Transport, whose view "Help to design inputs"
// stays open through a load, kept the kW text "Million km/year" of the data set before.
TEST(LoadSaveWindow, AfterALoadEveryUnitCaptionFollowsTheDataSetOpened) {
  StartedWindow started;
  const fs::path kw =
      test::VariantOfStartdata(started, "kw.txt", {{"CapacityUnit", "kW"}, {"EnergyUnit", "GWh/year"}});
  const fs::path other = test::VariantOfStartdata(started, "other.txt", {{"CapacityUnit", "MWe"}});
  ASSERT_TRUE(test::OpenThroughTheDialog(started, other));
  const std::map<std::string, std::string> alone = UnitCaptions(started);
  ASSERT_EQ(alone.at("Label259"), "Billion km/year");
  ASSERT_EQ(alone.at("Label270"), "GWh");

  ASSERT_TRUE(test::OpenThroughTheDialog(started, kw));
  test::Show(started, "tsDemandTransport");
  auto& help = test::Widget<QPushButton>(started, "Help");
  started.window().PageScrollArea()->ensureWidgetVisible(&help);
  QTest::mouseClick(&help, Qt::LeftButton);
  QApplication::processEvents();
  auto& distance = test::Widget<QLabel>(started, "Label259");
  ASSERT_TRUE(distance.isVisible());
  EXPECT_EQ(distance.text().toStdString(), "Million km/year");
  EXPECT_EQ(test::Widget<QLabel>(started, "Label270").text().toStdString(), "MWh");

  ASSERT_TRUE(test::OpenThroughTheDialog(started, other));
  test::Show(started, "tsDemandTransport");
  const std::map<std::string, std::string> after = UnitCaptions(started);
  for (const auto& [label, caption] : alone) EXPECT_EQ(after.at(label), caption) << label;
  EXPECT_TRUE(distance.isVisible());  // the view stays open
  EXPECT_EQ(distance.text().toStdString(), "Billion km/year");
  EXPECT_EQ(test::Widget<QLabel>(started, "Label270").text().toStdString(), "GWh");
  EXPECT_EQ(test::Widget<QLineEdit>(started, "Km_Diesel").text().toStdString(),
            started.m().form.edit("Km_Diesel").Text());
  test::SaveScreenshot(started.window(), "Transport kilometres of a data set in MWe");
}

// What the window shows behind a box: its caption, the status text, the annual electricity demand and
// three summaries of Demand > Electricity.
struct BehindTheBox {
  std::string Caption, Status, Demand, WithoutHeating, Total, Transport;
  bool operator==(const BehindTheBox&) const = default;
};
std::ostream& operator<<(std::ostream& out, const BehindTheBox& b) {
  return out << b.Caption << " | " << b.Status << " | " << b.Demand << " | " << b.WithoutHeating << " | "
             << b.Total << " | " << b.Transport;
}

// A data set whose electricity distribution file holds 497 of 8,784 values and whose RES2 file has a line
// that is no number, opened over another data set: each box shows once the window shows the data set
// opened whole (its name in the caption, the load's time in the status, its demand and summaries, those
// that need the short file empty), never half-way through the load. Only the figures that need a file
// that cannot be used are emptied: RES1's, whose own file is good, stay.
TEST(LoadSaveWindow, TheBoxesOfUnusableFilesShowOverTheDataSetOpenedWhole) {
  StartedWindow started;
  test::Steady(started.window());
  const fs::path distributions = started.folder().Distributions();
  WriteTextLines(distributions / "short electricity.txt", std::vector<std::string>(497, "0.5"));
  std::vector<std::string> wind(kHoursPerYear, "0.5");
  wind[1000] = "12,5x";
  WriteTextLines(distributions / "bad wind.txt", wind);
  const fs::path previous =
      test::VariantOfStartdata(started, "previous.txt", {{"Input_el_demand_Twh", "41.25"}});
  const fs::path opened = test::VariantOfStartdata(started, "unusable.txt",
                                                   {{"Filnavn_elbehov", "short electricity.txt"},
                                                    {"Filnavn_wind", "bad wind.txt"},
                                                    {"Input_el_demand_Twh", "33"},
                                                    {"input_transport_TWh", "7"}});
  ASSERT_TRUE(test::OpenThroughTheDialog(started, previous));
  ASSERT_EQ(ShownOnElectricityPage(started, "sum_eldemand").toStdString(), "41.25");

  const auto behind = [&] {
    QWidget& page = *started.window().PageArea();
    const auto text = [&](const char* name) {
      if (auto* label = page.findChild<QLabel*>(QString::fromLatin1(name)))
        return label->text().trimmed().toStdString();
      if (auto* field = page.findChild<QLineEdit*>(QString::fromLatin1(name)))
        return field->text().toStdString();
      return std::string("(no widget)");
    };
    return BehindTheBox{started.window().windowTitle().toStdString(),
                        started.window().StatusPanel(3).text().left(16).toStdString(),
                        text("El_demand_TWh"),
                        text("Sum_eldemand_exclEB"),
                        text("sum_eldemand"),
                        text("StaticText33")};
  };
  std::vector<BehindTheBox> seen;
  MessageBoxAnswers answers;
  answers.WhileOpen = [&] {
    seen.push_back(behind());
    test::SaveScreenshot(started.window(), "Box of an unusable file over the data set opened");
  };
  ASSERT_TRUE(test::OpenThroughTheDialog(started, opened));
  ASSERT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(answers.Texts[0], "'12,5x' is not a valid floating point value: line 1001 of " +
                                  (distributions / "bad wind.txt").string());
  EXPECT_EQ(answers.Texts[1], "Range check error: " + (distributions / "short electricity.txt").string() +
                                  " holds 497 of 8784 hourly values");
  const BehindTheBox whole{"Zorvanelle 15.1:  unusable.txt", "Loading Time  = ", "33", "", "", "7.00"};
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], whole);
  EXPECT_EQ(seen[1], whole);

  test::Show(started, "tsSupplyVariableRes");
  for (const char* kind : {"Prod_RES", "Prod_RES_cor", "CapFac"}) {
    const auto name = [&](int source) {
      std::string n = kind;
      if (n == "Prod_RES_cor") return "Prod_RES" + std::to_string(source) + "_cor";
      return n + std::to_string(source);
    };
    auto* res1 = started.window().PageArea()->findChild<QLabel*>(QString::fromStdString(name(1)));
    auto* res2 = started.window().PageArea()->findChild<QLabel*>(QString::fromStdString(name(2)));
    ASSERT_NE(res1, nullptr);
    ASSERT_NE(res2, nullptr);
    EXPECT_FALSE(res1->text().trimmed().isEmpty()) << name(1);  // RES1's own file is good
    EXPECT_TRUE(res2->text().trimmed().isEmpty()) << name(2) << " shows " << res2->text().toStdString();
  }
}

// New from a template whose distribution cannot be used, or whose summaries fail for another reason: the
// new data set is shown under its new name, and Save writes the new file, never the template.
TEST(LoadSaveWindow, NewFromATemplateWhosePagesFailStillNamesTheNewDataSet) {
  StartedWindow started;
  WriteFaultyDistributions(started.folder());
  const fs::path folder = started.folder().DataSets();
  struct Case {
    const char* Name;
    std::vector<std::pair<std::string, std::string>> Values;
    const char* Message;
  };
  const Case cases[] = {
      {"short distribution", {{"Filnavn_elbehov", "short demand.txt"}}, "Range check error: "},
      // Individual heat pumps and no heat demand per house: the cost pages cannot count the houses.
      {"no heat demand per house",
       {{"input_Heatdemand_PerHouse", "0"}, {"input_HH_HP_heat", "5"}},
       "The heat demand per house (input_Heatdemand_PerHouse) is 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    fs::remove(folder / "initalize.txt");
    test::VariantOfStartdata(started, "initalize.txt", c.Values);
    const std::string templateBytes = ReadFileBytes(folder / "initalize.txt");
    fs::remove(folder / "zorvanelle_new.txt");
    {
      MessageBoxAnswers answers;
      TriggerCommand(started, "actFiileNew");
      ASSERT_EQ(answers.Texts.size(), 1u);
      EXPECT_TRUE(answers.Texts[0].starts_with(c.Message)) << answers.Texts[0];
    }
    EXPECT_EQ(started.window().windowTitle().toStdString(), "Zorvanelle 15.1: zorvanelle_new.txt");
    EXPECT_EQ(started.w().FileName, (folder / "zorvanelle_new.txt").string());
    MessageBoxAnswers saveAnswers;
    TriggerCommand(started, "SaveFile");
    EXPECT_TRUE(saveAnswers.Texts.empty());
    EXPECT_EQ(ReadFileBytes(folder / "initalize.txt"), templateBytes);
    ASSERT_TRUE(fs::exists(folder / "zorvanelle_new.txt"));
    EXPECT_EQ(SavedValue(folder / "zorvanelle_new.txt", c.Values.front().first), c.Values.front().second);
  }
}

// Open of a data set whose pages fail for a reason of their own (not a distribution file): the error is
// shown, and the caption and Save still belong to the data set opened.
TEST(LoadSaveWindow, OpenWhosePagesFailStillNamesTheOpenedDataSet) {
  StartedWindow started;
  const fs::path opened = test::VariantOfStartdata(
      started, "no houses.txt", {{"input_Heatdemand_PerHouse", "0"}, {"input_HH_HP_heat", "5"}});
  MessageBoxAnswers answers;
  ASSERT_TRUE(test::OpenThroughTheDialog(started, opened));
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_TRUE(answers.Texts[0].starts_with("The heat demand per house")) << answers.Texts[0];
  EXPECT_EQ(started.window().windowTitle().toStdString(), "Zorvanelle 15.1:  no houses.txt");
  EXPECT_TRUE(started.window().StatusPanel(3).text().startsWith(QStringLiteral("Loading Time  =  ")));
  ASSERT_FALSE(started.w().RecentFiles.empty());
  EXPECT_EQ(started.w().RecentFiles.front(), RecentEntryOf(started.w(), opened));
}

// ---- Save while another program keeps the file locked ----

// A data set in a folder without write bits, opened in the window: Save writes it in place, under the
// file's lock. The folder gets its bits back at the end, so that it can be removed.
class LockedSave : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directory(folder);
    fs::copy_file(started.folder().DataSets() / "Startdata.txt", file);
    ASSERT_TRUE(test::OpenThroughTheDialog(started, file));
    ::chmod(folder.c_str(), 0555);
    // The planner changes a figure, so that a Save has something new to write.
    test::Show(started, "tsDemandElectricity");
    auto* field = started.window().PageArea()->findChild<QLineEdit*>(QStringLiteral("El_demand_TWh"));
    ASSERT_NE(field, nullptr);
    started.window().PageScrollArea()->ensureWidgetVisible(field);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, QStringLiteral("44"));
    QTest::keyClick(field, Qt::Key_Tab);
    ASSERT_EQ(started.m().input.Input_el_demand_Twh, 44);
    before = ReadFileBytes(file);
    // Another program's lock: an open file description of its own.
    other.Reset(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_EQ(::flock(other.Get(), LOCK_EX), 0);
  }
  void TearDown() override {
    other.Reset();
    ::chmod(folder.c_str(), 0755);
  }

  // A Save that did not get the lock: the file as it was, the window as before the wait, and the status
  // saying so.
  void ExpectNotSaved() {
    EXPECT_EQ(ReadFileBytes(file), before);
    EXPECT_EQ(started.window().StatusPanel(3).text().toStdString(), gui::kNotWrittenStatus);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(LockDialog(), nullptr);
  }

  QProgressDialog* LockDialog() {
    auto* dialog = started.window().findChild<QProgressDialog*>(QStringLiteral("LockWaitDialog"));
    return dialog != nullptr && dialog->isVisible() ? dialog : nullptr;
  }

  // What the window shows while Save waits, seen from the event loop the wait keeps running.
  struct Seen {
    bool Dialog = false;
    QString DialogText;
    QString Status;
    Qt::CursorShape Cursor = Qt::ArrowCursor;
    int StatusPaints = 0;  // paints of the status text after it changed to the wait's
  };

  // Runs Save; `during` is called from the wait's event loop once the dialog shows (again and again
  // while it returns false).
  Seen SaveWhileLocked(const std::function<bool(QProgressDialog&)>& during) {
    Seen seen;
    QLabel& status = started.window().StatusPanel(3);
    PaintCounter counter;
    status.installEventFilter(&counter);
    QTimer poll;
    poll.setInterval(20);
    bool done = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QProgressDialog* dialog = LockDialog();
      if (done || dialog == nullptr) return;
      if (!seen.Dialog) {
        seen.Dialog = true;
        seen.DialogText = dialog->labelText();
        seen.Status = status.text();
        seen.Cursor =
            QApplication::overrideCursor() ? QApplication::overrideCursor()->shape() : Qt::ArrowCursor;
        counter.Paints = 0;
        status.update();
        test::SaveScreenshot(*dialog, "LoadSave-LockWaitDialog");
        test::SaveScreenshot(started.window(), "LoadSave-LockWaitWindow");
        return;
      }
      seen.StatusPaints = std::max(seen.StatusPaints, counter.Paints);
      done = during(*dialog);
    });
    poll.start();
    TriggerCommand(started, "SaveFile");
    poll.stop();
    status.removeEventFilter(&counter);
    return seen;
  }

  class PaintCounter : public QObject {
   public:
    int Paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Paint) ++Paints;
      return false;
    }
  };

  StartedWindow started;
  fs::path folder = started.folder().Path() / "read-only folder";
  fs::path file = folder / "x.txt";
  std::string before;
  FileDescriptor other;
};

// The lock goes while Save waits: the window showed the wait (status, busy cursor, dialog) and kept
// painting, and then the data set is saved whole.
TEST_F(LockedSave, TheWindowShowsTheWaitAndSavesOnceTheLockGoes) {
  const Seen seen = SaveWhileLocked([&](QProgressDialog&) {
    other.Reset();  // the other program ends
    return true;
  });
  EXPECT_TRUE(seen.Dialog);
  EXPECT_EQ(seen.Status.toStdString(), gui::kWaitingForLockStatus);
  EXPECT_EQ(seen.Cursor, Qt::BusyCursor);
  EXPECT_GT(seen.StatusPaints, 0);
  EXPECT_TRUE(seen.DialogText.contains(QStringLiteral("\"x.txt\""))) << seen.DialogText.toStdString();
  EXPECT_EQ(LockDialog(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(started.window().StatusPanel(3).text().startsWith(QStringLiteral("Saving Time  =  ")));
  EXPECT_EQ(SavedValue(file, "Input_el_demand_Twh"), "44");
  EXPECT_EQ(ReadTextLines(file).size(), SplitLines(before).size());
}

// Cancel gives the Save up: the file is as it was, a box says so, and the next Save (the lock gone) works.
TEST_F(LockedSave, CancelLeavesTheFileAsItWasAndSaysSo) {
  MessageBoxAnswers answers;
  const Seen seen = SaveWhileLocked([&](QProgressDialog& dialog) {
    QPushButton* cancel = dialog.findChild<QPushButton*>();
    if (cancel == nullptr) return false;
    QTest::mouseClick(cancel, Qt::LeftButton);
    return true;
  });
  EXPECT_TRUE(seen.Dialog);
  EXPECT_EQ(answers.Texts, std::vector<std::string>{"Writing cancelled while another program kept the file "
                                                    "locked (the file is left as it was): " +
                                                    file.string()});
  ExpectNotSaved();

  other.Reset();
  TriggerCommand(started, "SaveFile");
  EXPECT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(SavedValue(file, "Input_el_demand_Twh"), "44");
}

// A lock kept past the wait's bound ends the Save with the bound's message, in the window as in a batch.
// (The pauses are left out, so that the bound is reached at once.)
TEST_F(LockedSave, ALockKeptPastTheBoundEndsTheSaveWithItsMessage) {
  WriterSystemCalls calls = SystemWriterCalls();
  calls.PauseMilliseconds = [](int) {};
  const ReplacedWriterCalls quick(&calls);
  MessageBoxAnswers answers;
  TriggerCommand(started, "SaveFile");
  EXPECT_EQ(answers.Texts,
            std::vector<std::string>{
                "File is being written by another program (it stayed locked for 60 s): " + file.string()});
  ExpectNotSaved();
}

// A data set whose district-heating distribution file is missing: Open tells it once, with the icon of an
// error, as a run that needs the file tells it; visits of the pages whose figures need it (Supply >
// Variable Renewable Electricity, Cost, Demand > Electricity) and an edit there say nothing more (its box
// came back at every visit, with the error icon where the load's had the information icon). Run
// (Clipboard), which needs the file, tells it again, and so does the next Open.
TEST(LoadSaveWindow, AMissingDistributionFileIsToldOncePerLoadAndAgainByARun) {
  StartedWindow started;
  test::Steady(started.window());
  const fs::path opened =
      test::VariantOfStartdata(started, "no heat file.txt", {{"Filnavn_dh", "no such heat.txt"}});
  MessageBoxAnswers answers;
  ASSERT_TRUE(test::OpenThroughTheDialog(started, opened));
  ASSERT_EQ(answers.Texts.size(), 1u);
  const std::string told = answers.Texts[0];
  EXPECT_TRUE(told.starts_with("File not found: ")) << told;
  EXPECT_NE(told.find("no such heat.txt"), std::string::npos) << told;
  EXPECT_EQ(answers.Icons[0], QMessageBox::Critical);

  for (const char* sheet : {"tsSupplyVariableRes", "tsCostGeneral", "tsInvRenewable", "tsDemandElectricity",
                            "tsSupplyVariableRes"})
    test::ClickNode(started, sheet);
  auto& capacity = test::Widget<QLineEdit>(started, "RES1_capacity");
  QTest::mouseClick(&capacity, Qt::LeftButton);
  capacity.selectAll();
  QTest::keyClicks(&capacity, QStringLiteral("1500"));
  QTest::keyClick(&capacity, Qt::Key_Tab);
  EXPECT_EQ(started.m().input.input_RES1_capacity, 1500);
  EXPECT_EQ(answers.Texts.size(), 1u) << answers.Texts.back();
  test::SaveScreenshot(started.window(), "Renewable page without its district-heating file");

  TriggerCommand(started, "actClipboard");
  ASSERT_EQ(answers.Texts.size(), 2u);
  EXPECT_EQ(answers.Texts[1], told);
  EXPECT_EQ(answers.Icons[1], QMessageBox::Critical);
  test::ClickNode(started, "tsCostGeneral");
  EXPECT_EQ(answers.Texts.size(), 2u) << answers.Texts.back();

  ASSERT_TRUE(test::OpenThroughTheDialog(started, opened));
  ASSERT_EQ(answers.Texts.size(), 3u);
  EXPECT_EQ(answers.Texts[2], told);
}

// What a file dialog of the window showed, and the answer given in it as a person gives it: the file
// typed and accepted, or Cancel without a file.
struct FileDialogSeen {
  std::string Title, Folder;
  QStringList Filters;
};
void AnswerFileDialog(const std::optional<fs::path>& file, FileDialogSeen& seen) {
  QTimer::singleShot(0, [file, &seen] {
    QFileDialog* dialog = test::ShownModal<QFileDialog>();
    if (dialog == nullptr) return;
    seen = {dialog->windowTitle().toStdString(), dialog->directory().absolutePath().toStdString(),
            dialog->nameFilters()};
    if (!file) return dialog->reject();
    dialog->selectFile(QString::fromStdString(file->string()));
    static_cast<QDialog*>(dialog)->accept();
  });
}

// The window's outputs as a person gives them. "Ascii" (Output > Overview) opens its own dialog in the
// current folder with the filter of results files; the start-up data set typed there is refused with the
// batch's message, before any replace question, and stays as it was; a new name gets the results, and the
// next dialog opens in its folder. Save As over a profile of the data set, and Run (Print) to a PDF file
// (typed into the print dialog) over the template of New, are refused alike.
TEST(LoadSaveWindow, TheWindowsOutputsRefuseTheFilesARunReads) {
  StartedWindow started;
  const fs::path startup = started.folder().DataSets() / "Startdata.txt";
  const fs::path profile = started.folder().Distributions() / "Hour_electricity.txt";
  const fs::path templateOfNew = started.folder().DataSets() / "initalize.txt";
  std::map<fs::path, std::string> before;
  for (const fs::path& file : {startup, profile, templateOfNew}) before[file] = ReadFileBytes(file);

  test::Show(started, "tsOutputOverview");
  auto& ascii = test::Widget<QPushButton>(started, "buAscii");
  started.window().PageScrollArea()->ensureWidgetVisible(&ascii);
  FileDialogSeen seen;
  const auto clickAscii = [&](const std::optional<fs::path>& file) {
    MessageBoxAnswers answers;
    AnswerFileDialog(file, seen);
    QTest::mouseClick(&ascii, Qt::LeftButton);
    QApplication::processEvents();
    return answers.Texts;
  };
  EXPECT_EQ(clickAscii(startup),
            std::vector<std::string>{"The output of Ascii would be written over the start-up data set: " +
                                     startup.string()});
  EXPECT_EQ(seen.Title, "Save Results File");
  EXPECT_EQ(seen.Folder, fs::current_path().string());
  EXPECT_EQ(seen.Filters,
            QStringList({QStringLiteral("Results files (*.txt)"), QStringLiteral("All files (*)")}));

  const fs::path results = started.folder().Path() / "results" / "plan.txt";
  fs::create_directories(results.parent_path());
  EXPECT_TRUE(clickAscii(results).empty());
  EXPECT_NE(ReadFileBytes(results).find(';'), std::string::npos);
  EXPECT_TRUE(clickAscii(std::nullopt).empty());
  EXPECT_EQ(seen.Folder, results.parent_path().string());

  {
    MessageBoxAnswers answers;
    AnswerFileDialog(profile, seen);
    TriggerCommand(started, "actFileSaveAs");
    EXPECT_EQ(answers.Texts, std::vector<std::string>{"The output of Save As would be written over a "
                                                      "distribution file: " +
                                                      profile.string()});
    EXPECT_TRUE(started.w().FileName.empty());
  }
  {
    MessageBoxAnswers answers;
    bool printed = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible() || printed) return;
      printed = true;
      auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
      auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      if (printers == nullptr || fileName == nullptr) return dialog->reject();
      printers->setCurrentIndex(printers->count() - 1);  // "Print to File (PDF)"
      fileName->setText(QString::fromStdString(templateOfNew.string()));
      dialog->accept();
    });
    poll.start();
    test::MarkNotRun(started.m());
    TriggerCommand(started, "actRunPrint");
    ASSERT_TRUE(printed);
    EXPECT_EQ(answers.Texts, std::vector<std::string>{"The output of Run (Print) would be written over the "
                                                      "template of New: " +
                                                      templateOfNew.string()});
    EXPECT_FALSE(test::Ran(started.m()));
  }
  for (const auto& [file, bytes] : before) EXPECT_EQ(ReadFileBytes(file), bytes) << file;
}

}  // namespace
}  // namespace zv
