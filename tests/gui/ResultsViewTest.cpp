// The results display in the window, offscreen: the ribbon's run commands with the clipboard and the
// preview window, the busy state, the Output page's report switches and graphs built from their tables.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GuiTestSupport.h"
#include "PagesViewSupport.h"
#include "dataset/TextFile.h"
#include "dataset/ZorvaUtils.h"
#include "gui/ChartPainter.h"
#include "gui/ChartWidget.h"
#include "gui/ElidedLabel.h"
#include "gui/PreviewDialog.h"
#include "gui/ResultsView.h"
#include "gui/Ribbon.h"
#include "report/GraphContents.h"
#include "report/OutputSettings.h"
#include "results/ResultsText.h"
#include "support/LargeKwDataSet.h"

namespace zv {
namespace {

using test::MessageBoxAnswers;
using test::StartedWindow;

void Trigger(StartedWindow& started, const char* action) {
  started.window().ribbon().ActionsOf(action).front()->trigger();
}

// What the preview window showed while it was open, and the window's state meanwhile; the preview is
// closed as soon as it is seen, after `edit` (when given) typed into it and its picture saved as
// `screenshot` (when named).
struct PreviewSeen {
  explicit PreviewSeen(StartedWindow& started, QString edit = {}, std::string screenshot = {}) {
    poll_.setInterval(5);
    QObject::connect(&poll_, &QTimer::timeout, [this, &started, edit, screenshot] {
      auto* dialog = dynamic_cast<gui::PreviewDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr || !dialog->isVisible()) return;
      poll_.stop();  // the screenshot processes events: no second look from within
      QPlainTextEdit& text = *dialog->Text();
      Title = dialog->windowTitle();
      FixedPitch = QFontInfo(text.font()).fixedPitch();
      Caret = text.textCursor().position();
      Wraps = text.lineWrapMode() != QPlainTextEdit::NoWrap;
      ReadOnly = text.isReadOnly();
      Size = dialog->size();
      Lines = text.blockCount();
      RunCommandEnabled = started.window().ribbon().ActionsOf("actRunCalc").front()->isEnabled();
      GraphButtonEnabled = started.m().form.button("Button20").Enabled;
      if (!screenshot.empty()) test::SaveScreenshot(*dialog, screenshot);
      if (!edit.isEmpty()) text.insertPlainText(edit);
      dialog->reject();
    });
    poll_.start();
  }
  std::optional<QString> Title;
  bool FixedPitch = false;
  int Caret = -1;
  bool Wraps = true;
  bool ReadOnly = true;
  QSize Size;
  int Lines = 0;
  bool RunCommandEnabled = true;
  bool GraphButtonEnabled = true;

 private:
  QTimer poll_;
};

// The sheet at `path` shown in the window's page area as the tree would show it, synced; the window
// `height` px tall.
QWidget& ShowSheet(StartedWindow& started, std::string_view path, int height) {
  gui::MainWindowView& window = started.window();
  window.resize(gui::kStartWidth + 200, height);
  const forms::TabSheet* sheet = SheetOfPath(started.m().form, path);
  if (sheet == nullptr) throw std::logic_error("No sheet " + std::string(path));
  test::ShowSheet(started.m().form, sheet->Name());
  window.SyncFromModel();
  return *window.PageArea();
}

// The window as it stands, for review, without the status line's timer running on.
void SaveWindow(StartedWindow& started, const std::string& name) {
  started.window().StatusTimer().stop();
  test::SaveScreenshot(started.window(), name);
}

// After a command: no wait cursor, nothing busy, the run commands enabled again.
void ExpectReleased(StartedWindow& started) {
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_FALSE(started.m().Busy);
  EXPECT_TRUE(started.window().ribbon().ActionsOf("actRunCalc").front()->isEnabled());
  EXPECT_TRUE(started.m().form.button("Button20").Enabled);
}

TEST(ResultsView, RibbonClipboardCommandPutsTheWholeReportOnTheClipboard) {
  StartedWindow started;
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  Trigger(started, "actClipboard");
  const QString text = QGuiApplication::clipboard()->text();
  ExpectReleased(started);

  // The report of the same data set with the clipboard's separator.
  std::vector<std::string> lines;
  FindLines(started.m(), lines);
  const QStringList shown = text.split(QStringLiteral("\r\n"));
  ASSERT_EQ(shown.size(), static_cast<qsizetype>(lines.size()) + 1);  // every line ends in CR LF
  EXPECT_TRUE(shown.back().isEmpty());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(':') == std::string::npos) {  // lines with a time of day may differ
      ASSERT_EQ(shown[static_cast<qsizetype>(i)], gui::ClipboardString(lines[i])) << i;
    }
  }
  EXPECT_TRUE(text.contains(QLatin1Char('\t')));
  EXPECT_EQ(gui::ClipboardString("2 \x80 \xB0"), QStringLiteral("2 \u20AC \u00B0"));  // Windows-1252
}

// "&Run (Screen)" shows the report in a modal, editable preview in a fixed-pitch font, without wrapping,
// the caret at the start; meanwhile the run and graph commands are disabled.
TEST(ResultsView, RunScreenShowsTheReportInTheFixedPitchPreview) {
  StartedWindow started;
  PreviewSeen seen(started, {}, "results-preview");
  Trigger(started, "actRunCalc");
  ASSERT_TRUE(seen.Title.has_value());
  EXPECT_EQ(*seen.Title, QStringLiteral("Results"));
  EXPECT_TRUE(seen.FixedPitch);
  EXPECT_EQ(seen.Caret, 0);
  EXPECT_FALSE(seen.Wraps);
  EXPECT_FALSE(seen.ReadOnly);
  EXPECT_EQ(seen.Size, QSize(gui::kPreviewWidth, gui::kPreviewHeight));
  EXPECT_GT(seen.Lines, 100);
  EXPECT_FALSE(seen.RunCommandEnabled);
  EXPECT_FALSE(seen.GraphButtonEnabled);
  ExpectReleased(started);
}

// "View Input" shows the data set's 2,100 file lines; what the user types there never reaches the data set.
TEST(ResultsView, ViewInputShowsTheDataSetTextAndEditsAreDiscarded) {
  StartedWindow started;
  PreviewSeen seen(started, QStringLiteral("typed in the preview"));
  Trigger(started, "actEditInput");
  ASSERT_TRUE(seen.Title.has_value());
  EXPECT_EQ(*seen.Title, QStringLiteral("InputData"));
  EXPECT_EQ(seen.Lines, 2100);
  const std::vector<std::string>& input = started.m().form.richEdit("Input").Lines;
  ASSERT_EQ(input.size(), 2100u);
  for (const std::string& line : input) ASSERT_EQ(line.find("typed in the preview"), std::string::npos);
}

// A run that fails shows its message and leaves nothing busy, no wait cursor and the clipboard as it was.
TEST(ResultsView, FailingRunIsShownAndReleasesTheBusyState) {
  StartedWindow started;
  started.m().form.label("Hour_file_el").Caption = "no such demand.txt";
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  MessageBoxAnswers answers;
  Trigger(started, "actClipboard");
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_TRUE(answers.Texts[0].ends_with("no such demand.txt")) << answers.Texts[0];
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  ExpectReleased(started);
}

// A power plant efficiency of 0 typed on its page: the run the ribbon starts is refused with the message
// that names the plant and its key, and the clipboard keeps what it held.
TEST(ResultsView, ARunWithAPowerPlantOfEfficiency0ShowsItsRefusal) {
  StartedWindow started;
  QWidget& sheet = ShowSheet(started, "Supply/Heat and Electricity", 1400);
  auto* efficiency = sheet.findChild<QLineEdit*>(QStringLiteral("eff_pp_el"));
  ASSERT_NE(efficiency, nullptr);
  efficiency->setFocus();
  efficiency->selectAll();
  QTest::keyClicks(efficiency, QStringLiteral("0"));
  ASSERT_EQ(started.m().form.edit("eff_pp_el").Text(), "0");
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  MessageBoxAnswers answers;
  Trigger(started, "actClipboard");
  ASSERT_EQ(answers.Texts.size(), 1u);
  EXPECT_EQ(answers.Texts[0], "Power plant PP1 makes electricity, but input_eff_pp_el= is 0");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
  ExpectReleased(started);
}

// A data set whose PP1 capacity is below 0 beside CHP3's 1500 MW, opened and run by the ribbon's buttons as
// a planner clicks them: every run command refuses it with the PP1 message alone, before any field changes
// and before any window opens (the print dialog of "R&un (Print)" too); CHP3's field keeps 1500, and Save
// writes the data set as it was opened.
TEST(ResultsView, ADataSetTheRulesRefuseIsRefusedBeforeAnyFieldChangesOrAnyDialogOpens) {
  StartedWindow started;
  test::Steady(started.window());
  const auto plan = test::VariantOfStartdata(started, "PP1 below 0.txt", {{"input_cap_pp_el", "-500"}});
  ASSERT_TRUE(test::OpenThroughTheDialog(started, plan));
  QWidget& sheet = ShowSheet(started, "Supply/Heat and Electricity", 1400);
  auto* chp3 = sheet.findChild<QLineEdit*>(QStringLiteral("cap_chp3_el"));
  ASSERT_NE(chp3, nullptr);
  ASSERT_EQ(chp3->text(), QStringLiteral("1500"));
  MessageBoxAnswers boxes;
  test::WindowAnswers windows;
  const std::string refused =
      "input_cap_pp_el= is -500, below its limits 0 to 999999: no run takes a negative value there";
  for (const char* command : {"actClipboard", "actRunCalc", "actRunPrint", "actOutput"}) {
    SCOPED_TRACE(command);
    boxes.Texts.clear();
    test::ClickCommand(started, command);
    EXPECT_EQ(boxes.Texts, std::vector<std::string>{refused});
    EXPECT_TRUE(windows.Shown.empty()) << windows.Shown.front();
    EXPECT_EQ(chp3->text(), QStringLiteral("1500"));
    EXPECT_EQ(started.m().input.input_cap_chp3_el, 1500);
    ExpectReleased(started);
  }
  SaveWindow(started, "results-refused-PP1-below-0");
  boxes.Texts.clear();
  test::ClickCommand(started, "SaveFile");
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();
  const std::vector<std::string> saved = ReadTextLines(plan);
  for (const auto& [key, value] : {std::pair{"input_cap_chp3_el=", "1500"}, {"input_cap_pp_el=", "-500"}}) {
    const auto at = std::find(saved.begin(), saved.end(), key);
    ASSERT_NE(at, saved.end()) << key;
    EXPECT_EQ(*(at + 1), value) << key;
  }
}

// A data set whose technical hydro operation pumps its reservoir full where its year-end level is 50 %:
// after a run the window's warning line says where the year ended and the target.
TEST(ResultsView, TheHydroYearEndWarningShowsTheLevelReachedAndTheTarget) {
  StartedWindow started;
  const auto plan = test::VariantOfStartdata(started, "pumped hydro.txt",
                                             {{"input_RES1_capacity", "8000"},
                                              {"input_stabilisation_share_min", "0.1"},
                                              {"input_hydro_cap", "300"},
                                              {"input_hydro_eff", "0.85"},
                                              {"input_hydro_watersupply", "0.03"},
                                              {"input_hydro_storage", "100"},
                                              {"input_hydro_pump_cap", "1000"},
                                              {"input_hydro_pump_eff", "0.8"},
                                              {"input_HydroPowerContentButton", "1"},
                                              {"input_HydroPowerStorageYearBegin", "0.1"},
                                              {"input_HydroPowerStorageYearEnd", "0.5"}});
  ASSERT_TRUE(test::OpenThroughTheDialog(started, plan));
  Trigger(started, "actClipboard");
  const QString line = started.window().WarningLine().toolTip();
  EXPECT_TRUE(
      line.endsWith(QStringLiteral(" (9) Hydro year-end level not reached (ends at 100.0 %, target 50.0 %)")))
      << line.toStdString();
  SaveWindow(started, "results-hydro-year-end-warning");
  ExpectReleased(started);
}

// TabScreen from its table: the 57 report switches with their labels; a click reaches the model and the
// sync shows its caption.
TEST(ResultsView, TabScreenHoldsTheReportSwitchesAndAClickReachesTheModel) {
  StartedWindow started;
  QWidget& sheet = ShowSheet(started, "Output/TabScreen", 1400);
  int switches = 0;
  for (const ReportFlagRow& row : ReportFlagRows()) {
    auto* button = sheet.findChild<QPushButton*>(QString::fromUtf8(row.Button.data(), row.Button.size()));
    ASSERT_NE(button, nullptr) << row.Button;
    ++switches;
  }
  EXPECT_EQ(switches, 57);
  auto* electricity = sheet.findChild<QPushButton*>(QStringLiteral("Button_Eldemand"));
  EXPECT_EQ(electricity->text(), QStringLiteral("Yes"));
  electricity->click();
  EXPECT_FALSE(started.m().run.ReportColumnFlags[3]);
  EXPECT_EQ(electricity->text(), QStringLiteral("No"));
  // The hour switch shows the hour edits, and the ribbon's "S&how Hourly Values" shows the same switch.
  auto* hours = sheet.findChild<QWidget*>(QStringLiteral("EditStartHour"));
  QAction* hourly = started.window().ribbon().ActionsOf("Action1").front();
  EXPECT_TRUE(hours->isHidden());
  EXPECT_FALSE(hourly->isChecked());
  sheet.findChild<QPushButton*>(QStringLiteral("Buttonhour"))->click();
  EXPECT_FALSE(hours->isHidden());
  EXPECT_TRUE(hourly->isChecked());
  SaveWindow(started, "results-TabScreen");
}

// The graphs from their table: the first command runs and the chart widgets show the drawing at the
// sync; a copy button puts the chart's picture of the widget's size on the clipboard.
TEST(ResultsView, GraphicsSheetShowsTheChartsAndCopiesAPicture) {
  StartedWindow started;
  QWidget& sheet = ShowSheet(started, "Output/Graphics", 1300);
  auto* chart = sheet.findChild<gui::ChartWidget*>(QStringLiteral("Chart1"));
  ASSERT_NE(chart, nullptr);
  EXPECT_NE(sheet.findChild<gui::ChartWidget*>(QStringLiteral("Chart3")), nullptr);
  EXPECT_FALSE(chart->SyncFromModel());  // nothing changed yet
  sheet.findChild<QPushButton*>(QStringLiteral("ButtonGraficNext"))->click();
  EXPECT_EQ(started.m().form.button("Button20").Caption, "Done!");
  EXPECT_EQ(sheet.findChild<QPushButton*>(QStringLiteral("Button20"))->text(), QStringLiteral("Done!"));
  EXPECT_FALSE(chart->SyncFromModel());  // the window's sync took the drawing already
  EXPECT_EQ(started.m().run.GraphHour, 169);

  QGuiApplication::clipboard()->clear();
  sheet.findChild<QPushButton*>(QStringLiteral("CopyChart1"))->click();
  const QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), chart->size());
  EXPECT_EQ(started.m().run.GraphHour, 169);
  SaveWindow(started, "results-Graphics");
}

// What a chart widget shows: its picture and where the plot and the legend lie in it.
struct ChartShown {
  QImage Picture;
  gui::ChartGeometry Geometry;
};
ChartShown Shown(gui::ChartWidget& chart) {
  return {chart.grab().toImage(), chart.Geometry()};
}

// A pixel of an area: not the chart's back colour, grid, axis or text.
bool AreaPixel(const ChartShown& shown, const forms::Chart& chart, QPoint at) {
  const QRgb pixel = shown.Picture.pixel(at) | 0xFF000000u;
  return pixel != (chart.BackColor | 0xFF000000u) && pixel != gui::kChartGridColour &&
         pixel != gui::kChartAxisColour && pixel != gui::kChartTextColour;
}

int PixelsOf(const ChartShown& shown, const QRect& rect, QRgb colour) {
  int count = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x)
      if ((shown.Picture.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u)) ++count;
  return count;
}

gui::ChartWidget& ChartOn(QWidget& sheet, const char* name) {
  auto* chart = sheet.findChild<gui::ChartWidget*>(QString::fromUtf8(name));
  if (chart == nullptr) throw std::logic_error(std::string("No chart widget ") + name);
  return *chart;
}

// Through the kinds and back, the electricity balance keeps its "Exp EEEP" area and legend entry after
// the gas balance switched its first position off. Then "&Run (Screen)" runs the engine: the graphs go
// stale ("Calculate") and show empty plots until the next graph command draws the page's own run again.
TEST(ResultsView, GraphsKeepEveryAreaAcrossKindsAndGoStaleAfterAnotherRun) {
  StartedWindow started;
  QWidget& sheet = ShowSheet(started, "Output/Graphics", 1300);
  auto* calculate = sheet.findChild<QPushButton*>(QStringLiteral("Button20"));
  auto* kind = sheet.findChild<QPushButton*>(QStringLiteral("ButtonGraficName"));
  test::Click(*calculate);
  for (const char* next : {"District Heating", "GridGas", "Electricity"}) {
    test::Click(*kind);
    EXPECT_EQ(kind->text(), QString::fromUtf8(next));
  }
  gui::ChartWidget& balance = ChartOn(sheet, "Chart3");
  const forms::ChartSeries& eeep = balance.ModelChart().Series[0];
  EXPECT_EQ(eeep.Title, "Exp EEEP");
  EXPECT_TRUE(eeep.Active);
  SaveWindow(started, "results-Graphics-electricity-after-gas");
  const ChartShown shown = Shown(balance);
  EXPECT_GT(PixelsOf(shown, shown.Geometry.Legend, eeep.Color), 20) << "the legend's swatch of Exp EEEP";

  PreviewSeen seen(started);
  Trigger(started, "actRunCalc");
  ASSERT_TRUE(seen.Title.has_value());
  ExpectReleased(started);
  EXPECT_EQ(calculate->text(), QStringLiteral("Calculate"));
  for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
    gui::ChartWidget& chart = ChartOn(sheet, name);
    const ChartShown stale = Shown(chart);
    const QRect& plot = stale.Geometry.Plot;
    int painted = 0;
    for (int y = plot.top(); y <= plot.bottom(); ++y)
      for (int x = plot.left(); x <= plot.right(); ++x)
        painted += AreaPixel(stale, chart.ModelChart(), {x, y});
    EXPECT_EQ(painted, 0) << name;
  }
  SaveWindow(started, "results-Graphics-stale-after-run-screen");

  test::Click(*sheet.findChild<QPushButton*>(QStringLiteral("ButtonGraficNext")));
  EXPECT_EQ(calculate->text(), QStringLiteral("Done!"));
  EXPECT_EQ(started.m().run.GraphHour, 169);
  EXPECT_FALSE(ChartOn(sheet, "Chart1").ModelChart().Series[0].Points.empty());
}

// The painted area pixels of a chart's plot.
int AreaPixels(gui::ChartWidget& chart) {
  const ChartShown shown = Shown(chart);
  const QRect& plot = shown.Geometry.Plot;
  int painted = 0;
  for (int y = plot.top(); y <= plot.bottom(); ++y)
    for (int x = plot.left(); x <= plot.right(); ++x) painted += AreaPixel(shown, chart.ModelChart(), {x, y});
  return painted;
}

// A national kW data set, opened through the dialog, whose heat stores pass 2^31 kWh: its graphs through
// the page's buttons as a person clicks them, District Heating by month (where the page once stopped with
// a bare "Range check error" and every button after it raised the same), the year, each group, Back and
// Forward, the gas grid: no message box, and the heat store chart paints its areas under an axis beyond
// 2^31 kWh. Then a view with a value that cannot be drawn: its message names the view and the value, and
// the next button draws again.
TEST(ResultsView, GraphsOfANationalKwDataSetAndAViewThatCannotBeDrawn) {
  StartedWindow started;
  const std::filesystem::path file = test::VariantOfStartdata(started, "national.txt", test::kLargeKwDataSet);
  ASSERT_TRUE(test::OpenThroughTheDialog(started, file));
  ASSERT_EQ(started.m().input.CapacityUnit, "kW");
  QWidget& sheet = ShowSheet(started, "Output/Graphics", 1300);
  auto button = [&sheet](const char* name) -> QPushButton& {
    auto* found = sheet.findChild<QPushButton*>(QString::fromUtf8(name));
    if (found == nullptr) throw std::logic_error(std::string("No button ") + name);
    return *found;
  };
  gui::ChartWidget& store = ChartOn(sheet, "Chart3");
  MessageBoxAnswers boxes;
  test::Click(button("Button20"));
  test::Click(button("ButtonGraficName"));   // District Heating
  test::Click(button("ButtonGraficHours"));  // Month
  EXPECT_EQ(started.m().run.GraphPeriodName, "Month");
  EXPECT_GT(store.ModelChart().LeftAxis.Maximum, 2147483647.0);
  EXPECT_EQ(store.ModelChart().LeftAxis.Title, "kWh");
  EXPECT_GT(AreaPixels(store), 1000);
  SaveWindow(started, "results-Graphics-national-kW-heat-month");
  test::Click(button("ButtonGraficHours"));  // Year
  for (int group = 0; group < 4; ++group) {
    test::Click(button("ButtonGraficDHGroup"));
    EXPECT_EQ(button("Button20").text(), QStringLiteral("Done!"));
  }
  test::Click(button("ButtonGraficHours"));  // Day
  test::Click(button("ButtonGraficBack"));
  test::Click(button("ButtonGraficNext"));
  test::Click(button("ButtonGraficHours"));  // 3 Days
  test::Click(button("ButtonGraficHours"));  // Week
  test::Click(button("ButtonGraficHours"));  // Month
  EXPECT_GT(AreaPixels(store), 1000);
  test::Click(button("ButtonGraficName"));  // GridGas
  test::Click(button("ButtonStorageBalanceChange"));
  test::Click(button("ButtonGraficName"));  // Electricity
  EXPECT_GT(AreaPixels(ChartOn(sheet, "Chart1")), 1000);
  SaveWindow(started, "results-Graphics-national-kW-electricity-month");
  EXPECT_TRUE(boxes.Texts.empty()) << boxes.Texts.front();

  // Wind beyond any number in every hour of the run: the electricity views cannot be drawn.
  THourlySeries& wind =
      started.m().graphData[static_cast<std::size_t>(GraphDataIndex(GraphQuantity::ElRes12))];
  wind.Fill(std::numeric_limits<double>::infinity());
  test::Click(button("ButtonGraficNext"));
  ASSERT_EQ(boxes.Texts.size(), 1u);
  EXPECT_EQ(
      boxes.Texts[0],
      "Graphs, \"Electricity Production: Month in February\", \"RES12\", hour 745: the value INF is not a "
      "finite number");
  EXPECT_EQ(button("Button20").text(), QStringLiteral("Done!"));
  EXPECT_EQ(ChartOn(sheet, "Chart2").ModelChart().Title, "Electricity Production: Month in February");
  EXPECT_EQ(AreaPixels(ChartOn(sheet, "Chart2")), 0);
  SaveWindow(started, "results-Graphics-a-view-that-cannot-be-drawn");
  ExpectReleased(started);
  test::Click(button("ButtonGraficName"));  // District Heating, from the same run
  EXPECT_EQ(boxes.Texts.size(), 1u);
  EXPECT_GT(AreaPixels(store), 1000);
  test::Click(button("Button20"));  // a new run replaces the snapshot
  test::Click(button("ButtonGraficName"));
  test::Click(button("ButtonGraficName"));  // Electricity again
  EXPECT_EQ(boxes.Texts.size(), 1u);
  EXPECT_GT(AreaPixels(ChartOn(sheet, "Chart2")), 1000);
}

// The three graphs of the page share one plot left edge and width in the window, and so do their
// clipboard pictures (the axis line at one x), in every kind, for the start-up data set (labels of a few
// digits) and a national kW data set (labels of nine and ten digits, "-400000000" on the balance chart
// only); every value label fits the room left of its ticks.
TEST(ResultsView, TheThreeGraphsShareTheirPlotEdgesAndEveryLabelFits) {
  StartedWindow started;
  const std::filesystem::path national =
      test::VariantOfStartdata(started, "national.txt", test::kLargeKwDataSet);
  std::size_t widest = 0;
  for (const char* dataSet : {"start-up", "national-kW"}) {
    if (std::string_view(dataSet) == "national-kW") {
      ASSERT_TRUE(test::OpenThroughTheDialog(started, national));
    }
    QWidget& sheet = ShowSheet(started, "Output/Graphics", 1300);
    test::Click(*sheet.findChild<QPushButton*>(QStringLiteral("Button20")));
    for (const char* kind : {"Electricity", "District Heating", "GridGas"}) {
      const std::string view = std::string(dataSet) + " " + kind;
      std::optional<QRect> first;
      int axisX = -1;
      for (const char* name : {"Chart1", "Chart2", "Chart3"}) {
        gui::ChartWidget& chart = ChartOn(sheet, name);
        const gui::ChartGeometry shown = chart.Geometry();
        const QRect plot(chart.mapTo(&sheet, shown.Plot.topLeft()), shown.Plot.size());
        if (!first) first = plot;
        EXPECT_EQ(plot.left(), first->left()) << view << " " << name;
        EXPECT_EQ(plot.right(), first->right()) << view << " " << name;

        const QFontMetrics metrics(chart.font(), &chart);
        const QRect& room = shown.ValueLabelRoom;
        EXPECT_GE(room.left(), 0) << view << " " << name;
        EXPECT_LT(room.right(), shown.Plot.left()) << view << " " << name;
        ASSERT_FALSE(shown.ValueLabels.isEmpty()) << view << " " << name;
        for (const QString& label : shown.ValueLabels) {
          widest = std::max(widest, static_cast<std::size_t>(label.size()));
          EXPECT_LE(metrics.horizontalAdvance(label), room.width())
              << view << " " << name << " " << label.toStdString();
          EXPECT_LE(metrics.boundingRect(label).width(), room.width())
              << view << " " << name << " " << label.toStdString();
        }

        // The picture on the clipboard has the widget's size and its axis line where the widget has it.
        QGuiApplication::clipboard()->clear();
        test::Click(*sheet.findChild<QPushButton*>(QStringLiteral("Copy") + QString::fromUtf8(name)));
        const QImage picture = QGuiApplication::clipboard()->image();
        ASSERT_EQ(picture.size(), chart.size()) << view << " " << name;
        const int middle = shown.Plot.center().y();
        EXPECT_EQ(picture.pixel(shown.Plot.left() - 1, middle) | 0xFF000000u, gui::kChartAxisColour)
            << view << " " << name;
        if (axisX < 0) axisX = chart.mapTo(&sheet, QPoint(shown.Plot.left() - 1, 0)).x();
        EXPECT_EQ(chart.mapTo(&sheet, QPoint(shown.Plot.left() - 1, 0)).x(), axisX) << view << " " << name;
      }
      std::string file = "results-Graphics-plot-edges-" + view;
      std::replace(file.begin(), file.end(), ' ', '-');
      SaveWindow(started, file);
      test::Click(*sheet.findChild<QPushButton*>(QStringLiteral("ButtonGraficName")));
    }
  }
  EXPECT_GE(widest, 10u) << "the national data set's balance labels, \"-400000000\"";
}

// Household heat pumps whose units cover 60 % of the peak, the rest by electric top-up, typed on
// Demand > Heating: on the electricity graphs the demand stack (export included) and the production stack
// (import included) reach the same height in every pixel column of the plots.
TEST(ResultsView, ElectricityDemandAndProductionStacksReachTheSameHeight) {
  StartedWindow started;
  QWidget& heating = ShowSheet(started, "Demand/Heating", 1400);
  for (const auto& [name, value] : {std::pair{"HH_HP_heat", "2"}, std::pair{"HH_HP_CapLimit", "0.6"}}) {
    auto* line = heating.findChild<QLineEdit*>(QString::fromUtf8(name));
    ASSERT_NE(line, nullptr) << name;
    line->setFocus();
    line->selectAll();
    line->insert(QString::fromUtf8(value));  // typing
  }
  EXPECT_EQ(started.m().input.input_HH_HP_CapLimit, 0.6);
  QWidget& sheet = ShowSheet(started, "Output/Graphics", 1300);
  test::Click(*sheet.findChild<QPushButton*>(QStringLiteral("Button20")));
  ASSERT_GT(MaxOfHours(started.m().engine.hourarray_hh_hp_eb_el_result), 0);
  SaveWindow(started, "results-Graphics-household-heat-pumps");

  // The highest value an area reaches in each plot column, read from the picture.
  auto tops = [](gui::ChartWidget& chart) {
    const ChartShown shown = Shown(chart);
    const QRect& plot = shown.Geometry.Plot;
    const forms::ChartAxis& axis = chart.ModelChart().LeftAxis;
    std::vector<double> values;
    for (int x = plot.left(); x <= plot.right(); ++x) {
      int y = plot.top();
      while (y <= plot.bottom() && !AreaPixel(shown, chart.ModelChart(), {x, y})) ++y;
      values.push_back(axis.Maximum - (axis.Maximum - axis.Minimum) * (y - plot.top()) / plot.height());
    }
    return std::pair{values, (axis.Maximum - axis.Minimum) / plot.height()};
  };
  const auto [demand, pixel] = tops(ChartOn(sheet, "Chart1"));
  const auto [production, pixel2] = tops(ChartOn(sheet, "Chart2"));
  ASSERT_EQ(demand.size(), production.size());
  for (std::size_t x = 0; x < demand.size(); ++x)
    ASSERT_NEAR(demand[x], production[x], 1.5 * std::max(pixel, pixel2)) << "plot column " << x;
}

// Demand > Cooling: the two cooling charts are chart widgets, and a keystroke in a cooling demand redraws
// both in their series' colours.
TEST(ResultsView, CoolingChartsFollowAKeystroke) {
  StartedWindow started;
  QWidget& sheet = ShowSheet(started, "Demand/Cooling", 1400);
  auto* demand = sheet.findChild<gui::ChartWidget*>(QStringLiteral("Chart4"));
  auto* supply = sheet.findChild<gui::ChartWidget*>(QStringLiteral("Chart5"));
  ASSERT_NE(demand, nullptr);
  ASSERT_NE(supply, nullptr);
  QApplication::processEvents();
  const auto holds = [](gui::ChartWidget& chart, QRgb colour) {
    const QImage picture = chart.grab().toImage();
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x)
        if ((picture.pixel(x, y) | 0xFF000000u) == (colour | 0xFF000000u)) return true;
    return false;
  };
  const QRgb dhGroup1 = 0xD62728;  // demand of group 1 and the supply's heat of group 1
  const std::pair<const char*, const char*> inputs[] = {
      {"Cooling_el_demand", "2"}, {"Cooling_DHgr1_demand", "1.5"}, {"Cooling_Chillers_demand", "1.2"}};
  for (const auto& [name, value] : inputs) {
    auto* line = sheet.findChild<QLineEdit*>(QString::fromUtf8(name));
    ASSERT_NE(line, nullptr) << name;
    line->setFocus();
    line->selectAll();
    line->insert(QString::fromUtf8(value));  // typing
  }
  EXPECT_EQ(started.m().form.edit("Cooling_el_demand").Text(), "2");
  EXPECT_FALSE(demand->SyncFromModel());  // the window's sync took the drawing already
  EXPECT_FALSE(supply->SyncFromModel());
  EXPECT_FALSE(demand->ModelChart().series("AreaSeries5").Points.empty());
  EXPECT_TRUE(holds(*demand, dhGroup1));
  EXPECT_TRUE(holds(*supply, dhGroup1));
  SaveWindow(started, "results-Cooling");
}

}  // namespace
}  // namespace zv
