// The graphs page: navigation, the page's own run and its validity, redraws from the snapshot, palette.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ReportFixture.h"
#include "app/FileCommands.h"
#include "dataset/Errors.h"
#include "dataset/TextFile.h"
#include "dataset/ZorvaUtils.h"
#include "forms/ChartColumns.h"
#include "report/GraphContents.h"
#include "report/GraphPage.h"
#include "support/LargeKwDataSet.h"
#include "support/TempFolder.h"

namespace zv {
namespace {

using test::MarkNotRun;
using test::Ran;
using test::ReportProgram;

const forms::Chart& Chart(const Model& m, int k) {
  return m.form.Get<forms::Chart>(kGraphCharts[static_cast<std::size_t>(k - 1)]);
}

bool ChartsEmpty(const Model& m) {
  for (int k = 1; k <= 3; ++k)
    for (const forms::ChartSeries& s : Chart(m, k).Series)
      if (!s.Points.empty()) return false;
  return true;
}

const std::string& Button20(const Model& m) {
  return m.form.button("Button20").Caption;
}

enum class Command { Forward, Back, Period };

void Execute(Model& m, const ReportHooks& hooks, Command c) {
  switch (c) {
    case Command::Forward:
      ButtonGraficNextClick(m, hooks);
      break;
    case Command::Back:
      ButtonGraficBackClick(m, hooks);
      break;
    case Command::Period:
      ButtonGraficHoursClick(m, hooks);
      break;
  }
}

TEST(GraphPage, TheFirstForwardRunsOnceAndShowsTheSecondWeek) {
  ReportProgram p;
  Model& m = p.m();
  EXPECT_EQ(Button20(m), "Calculate");
  EXPECT_EQ(Chart(m, 1).Title, "Demand: January Week");
  MarkNotRun(m);
  m.form.button("ButtonGraficNext").Click();
  EXPECT_TRUE(Ran(m));
  EXPECT_EQ(Button20(m), "Done!");
  EXPECT_EQ(m.run.GraphHour, 169);
  EXPECT_EQ(m.run.GraphEndHour, 337);
  const auto& points = Chart(m, 1).Series[0].Points;
  ASSERT_EQ(points.size(), 169u);
  EXPECT_EQ(points.front().X, 169);
  EXPECT_EQ(points.back().X, 337);
  EXPECT_EQ(Chart(m, 1).Title, "Electricity Demand: Week in January");
  EXPECT_EQ(Chart(m, 2).Title, "Electricity Production: Week in January");
  MarkNotRun(m);
  m.form.button("ButtonGraficNext").Click();
  EXPECT_FALSE(Ran(m));
  EXPECT_EQ(m.run.GraphHour, 337);
  EXPECT_EQ(p.Record.Busy, (std::vector<bool>{true, false, true, false}));
}

TEST(GraphPage, Navigation) {
  struct Case {
    const char* Period;
    int Hour;
    const char* Month;  // the month of the state (as the last drawing left it)
    Command Do;
    const char* NewPeriod;
    int NewHour;
    const char* NewMonth;
    int First, Last;  // the points drawn
  };
  const Case cases[] = {
      {"Day", 8737, "December", Command::Forward, "Day", 8761, "December", 8761, 8784},
      {"Day", 8761, "December", Command::Forward, "Day", 1, "January", 1, 25},
      {"3 Days", 8737, "December", Command::Forward, "3 Days", 1, "January", 1, 73},
      {"Week", 1, "January", Command::Back, "Week", 8617, "December", 8617, 8784},
      {"Week", 2353, "April", Command::Period, "Month", 2185, "April", 2185, 2905},
      {"Month", 2185, "April", Command::Forward, "Month", 2905, "May", 2905, 3649},
      {"Month", 2905, "May", Command::Back, "Month", 2185, "April", 2185, 2905},
      {"Month", 1, "January", Command::Back, "Month", 8041, "December", 8041, 8784},
      {"Month", 8041, "December", Command::Forward, "Month", 1, "January", 1, 745},
      {"Month", 2185, "April", Command::Period, "Year", 1, "January", 1, 8784},
      {"Year", 1, "January", Command::Forward, "Year", 1, "January", 1, 8784},
      {"Year", 1, "January", Command::Back, "Year", 1, "January", 1, 8784},
  };
  ReportProgram p;
  Model& m = p.m();
  GraphicsEnter(m, p.Hooks());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.Period) + " " + std::to_string(c.Hour));
    RunOptions& run = m.run;
    run.GraphPeriodName = c.Period;
    m.form.button("ButtonGraficHours").Caption = c.Period;
    run.GraphHour = c.Hour;
    run.GraphMonthName = c.Month;
    const int month = GraphMonthIndex(c.Month);
    run.GraphPeriodHours = std::string_view(c.Period) == "Day"      ? 24
                           : std::string_view(c.Period) == "3 Days" ? 72
                           : std::string_view(c.Period) == "Week"   ? 168
                           : std::string_view(c.Period) == "Year"
                               ? kHoursPerYear
                               : kMonthHours[static_cast<std::size_t>(month)];
    MarkNotRun(m);
    Execute(m, p.Hooks(), c.Do);
    EXPECT_FALSE(Ran(m));
    EXPECT_EQ(run.GraphPeriodName, c.NewPeriod);
    EXPECT_EQ(m.form.button("ButtonGraficHours").Caption, c.NewPeriod);
    EXPECT_EQ(run.GraphHour, c.NewHour);
    EXPECT_EQ(run.GraphMonthName, c.NewMonth);
    const auto& points = Chart(m, 2).Series[0].Points;
    ASSERT_FALSE(points.empty());
    EXPECT_EQ(points.front().X, c.First);
    EXPECT_EQ(points.back().X, c.Last);
    EXPECT_EQ(points.size(), static_cast<std::size_t>(c.Last - c.First + 1));
  }
}

// Month, Year, then Day: the day starts at the month's first hour; the year's titles name no month.
TEST(GraphPage, TheYearRemembersTheMonthForTheDayAfterIt) {
  ReportProgram p;
  Model& m = p.m();
  m.run.GraphHour = 2353;  // a week in April
  for (int k = 0; k < 2; ++k) ButtonGraficHoursClick(m, p.Hooks());
  EXPECT_EQ(m.run.GraphPeriodName, "Year");
  EXPECT_EQ(m.run.GraphSavedHour, 2185);
  EXPECT_EQ(Chart(m, 1).Title, "Electricity Demand: Year");
  ButtonGraficHoursClick(m, p.Hooks());
  EXPECT_EQ(m.run.GraphPeriodName, "Day");
  EXPECT_EQ(m.run.GraphHour, 2185);
  EXPECT_EQ(Chart(m, 3).Series[0].Points.size(), 25u);
  EXPECT_EQ(Chart(m, 1).Title, "Electricity Demand: Day in April");
  ButtonGraficHoursClick(m, p.Hooks());
  EXPECT_EQ(m.run.GraphPeriodHours, 72);
  EXPECT_EQ(m.run.GraphHour, 2185);
}

TEST(GraphPage, ValidityRunsWhenStaleAndNeverOtherwise) {
  ReportProgram p;
  Model& m = p.m();
  // Copying a stale page runs nothing.
  MarkNotRun(m);
  m.form.button("CopyChart2").Click();
  EXPECT_FALSE(Ran(m));
  EXPECT_EQ(p.Record.CopiedCharts, std::vector<std::string>{"Chart2"});

  m.form.button("Button20").Click();
  EXPECT_TRUE(Ran(m));
  EXPECT_EQ(Button20(m), "Done!");
  EXPECT_FALSE(ChartsEmpty(m));

  // An accepted edit: stale and cleared; the next command runs.
  m.form.edit("cap_pp_el").SetText("2900");
  EXPECT_EQ(Button20(m), "Calculate");
  EXPECT_TRUE(ChartsEmpty(m));
  MarkNotRun(m);
  ButtonGraficDHGroupClick(m, p.Hooks());
  EXPECT_TRUE(Ran(m));
  EXPECT_EQ(Button20(m), "Done!");

  // The calculate button always runs.
  MarkNotRun(m);
  GraphicsEnter(m, p.Hooks());
  EXPECT_TRUE(Ran(m));

  // A load, and New, leave the graphs stale whatever the data set changed.
  ASSERT_TRUE(LoadInputFile(p.w(), test::ShippedDataSetFolder() / "Startdata.txt"));
  EXPECT_EQ(Button20(m), "Calculate");
  EXPECT_TRUE(ChartsEmpty(m));
  GraphicsEnter(m, p.Hooks());
  actFileNewExecute(p.w());
  EXPECT_EQ(Button20(m), "Calculate");
}

TEST(GraphPage, AFailingRunLeavesTheGraphsStaleAndEmpty) {
  ReportProgram p;
  Model& m = p.m();
  // The page runs the data set the form shows.
  forms::Label& demandFile = m.form.label("Hour_file_el");
  const std::string demand = demandFile.Caption;
  demandFile.Caption = "no such demand.txt";
  EXPECT_THROW(ButtonGraficNextClick(m, p.Hooks()), FileNotFoundError);
  EXPECT_EQ(Button20(m), "Calculate");
  EXPECT_TRUE(ChartsEmpty(m));
  EXPECT_EQ(m.run.GraphHour, 1);  // the command's own step waits for a run
  EXPECT_FALSE(m.Busy);
  EXPECT_EQ(p.Record.Busy.back(), false);

  demandFile.Caption = demand;
  MarkNotRun(m);
  ButtonGraficNextClick(m, p.Hooks());
  EXPECT_TRUE(Ran(m));
  EXPECT_EQ(Button20(m), "Done!");
}

// A view that cannot be drawn (a value that is no finite number) says which view and value, leaves the
// charts empty and keeps the run: every command of the page goes on to another view without a new run,
// and the failing view fails alone.
TEST(GraphPage, AViewThatCannotBeDrawnNamesItselfAndEveryButtonKeepsWorking) {
  struct Case {
    const char* Name;
    GraphQuantity Quantity;
    int DhGroup;
    double Value;
    const char* Kind;  // the kind whose next week the value lies in, drawn by "Forward"
    const char* Message;
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"a point", GraphQuantity::ElRes12, 0, -inf, "Electricity",
       "Graphs, \"Electricity Production: Week in January\", \"RES12\", hour 200: the value -INF is not a "
       "finite number"},
      {"a heat store's point", GraphQuantity::DhHeatStorage, kAllDhGroups, std::nan(""), "District Heating",
       "Graphs, \"Heat Storage Content: Week in January\", All groups, \"CHP/HP Thermal Storage\", hour 200: "
       "the value NAN is not a finite number"},
      {"an axis bound", GraphQuantity::GasImport, 0, inf, "GridGas",
       "Graphs, \"GridGas Balance: Week in January\", import and export, the axis minimum: the value -INF is "
       "not a finite number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ReportProgram p;
    Model& m = p.m();
    GraphicsEnter(m, p.Hooks());
    while (m.run.GraphKind != c.Kind) ButtonGraficNameClick(m, p.Hooks());
    m.graphData[static_cast<std::size_t>(GraphDataIndex(c.Quantity, c.DhGroup))][200] = c.Value;
    MarkNotRun(m);
    try {
      ButtonGraficNextClick(m, p.Hooks());
      ADD_FAILURE() << "no error";
    } catch (const GraphDrawingError& error) {
      EXPECT_STREQ(error.what(), c.Message);
    }
    EXPECT_EQ(Button20(m), "Done!");
    EXPECT_TRUE(ChartsEmpty(m));
    EXPECT_FALSE(m.Busy);
    EXPECT_EQ(m.run.GraphHour, 169);

    // Back draws the week before, unless the whole year's axis bound is what fails; then the next kind and
    // every other button of the page draw from the same run, and nothing runs.
    if (c.Quantity == GraphQuantity::GasImport) {
      EXPECT_THROW(ButtonGraficBackClick(m, p.Hooks()), GraphDrawingError);
    } else {
      ButtonGraficBackClick(m, p.Hooks());
      EXPECT_FALSE(ChartsEmpty(m));
    }
    EXPECT_EQ(m.run.GraphHour, 1);
    for (void (*command)(Model&, const ReportHooks&) :
         {ButtonGraficNameClick, ButtonGraficHoursClick, ButtonGraficNextClick, ButtonGraficDHGroupClick,
          ButtonStorageBalanceChangeClick, buColorMonocromeClick})
      EXPECT_NO_THROW(command(m, p.Hooks())) << "the view after " << c.Name;
    EXPECT_FALSE(ChartsEmpty(m));
    EXPECT_FALSE(Ran(m));
    // "Calculate" runs again and replaces the value.
    GraphicsEnter(m, p.Hooks());
    EXPECT_TRUE(Ran(m));
    EXPECT_EQ(Button20(m), "Done!");
  }
}

// The largest stacked value a chart shows in its window, and whether every stack stays within its axis.
double StackedTop(const forms::Chart& chart) {
  double top = 0;
  for (const forms::StackedBand& band : forms::StackedColumns(chart, 2000))
    for (const forms::ColumnSpan& span : band.Columns)
      if (span.Present) top = std::max(top, span.High);
  return top;
}
bool StacksWithinAxis(const forms::Chart& chart) {
  for (const forms::StackedBand& band : forms::StackedColumns(chart, 2000))
    for (const forms::ColumnSpan& span : band.Columns)
      if (span.Present && (span.High > chart.LeftAxis.Maximum || span.Low < chart.LeftAxis.Minimum))
        return false;
  return true;
}

// A national kW data set whose heat stores hold more than 2^31 kWh: every kind, period, group and gas chart
// mode draws through the page's buttons, the heat store's points as the run computed them.
TEST(GraphPage, ANationalKwDataSetDrawsInEveryKindAndPeriod) {
  ReportProgram p;
  Model& m = p.m();
  std::vector<std::string> lines = ReadTextLines(test::ShippedDataSetFolder() / "Startdata.txt");
  for (const auto& [key, value] : test::kLargeKwDataSet) {
    const auto at = std::find(lines.begin() + 2, lines.end(), key + "=");
    ASSERT_NE(at, lines.end()) << key;
    *(at + 1) = value;
  }
  test::TempFolder folder;
  WriteTextLines(folder.Path() / "national.txt", lines);
  ASSERT_TRUE(LoadInputFile(p.w(), folder.Path() / "national.txt"));
  ASSERT_EQ(m.input.CapacityUnit, "kW");

  GraphicsEnter(m, p.Hooks());
  const double store = MaxOfHours(m.engine.hourarray_storage2_heat);
  ASSERT_GT(store, 2147483647.0) << "a heat store the case must fill";
  std::vector<std::string> drawn;
  for (const char* kind : {"Electricity", "District Heating", "GridGas"}) {
    while (m.run.GraphKind != kind) ButtonGraficNameClick(m, p.Hooks());
    for (int period = 0; period < 5; ++period) {
      ButtonGraficHoursClick(m, p.Hooks());
      for (int variant = 0; variant < 4; ++variant) {
        const std::string view = m.run.GraphKind + ", " + m.run.GraphPeriodName + ", " + m.run.GraphDHGroup +
                                 ", " + m.run.StorageDiagramMode;
        SCOPED_TRACE(view);
        for (std::string_view name : kGraphCharts)
          EXPECT_TRUE(StacksWithinAxis(m.form.Get<forms::Chart>(name))) << name;
        if (m.run.GraphKind != "GridGas" && m.run.GraphDHGroup != "Group 1") {
          EXPECT_GT(StackedTop(m.form.Get<forms::Chart>("Chart1")), 1e8);
        }
        // The view the data set once stopped at: the heat stores of January, 2^31 kWh passed.
        if (m.run.GraphKind == "District Heating" && m.run.GraphDHGroup == "All groups" &&
            (m.run.GraphPeriodName == "Month" || m.run.GraphPeriodName == "Year")) {
          EXPECT_GT(StackedTop(m.form.Get<forms::Chart>("Chart3")), 2147483647.0);
        }
        drawn.push_back(view);
        if (m.run.GraphKind == "District Heating")
          ButtonGraficDHGroupClick(m, p.Hooks());
        else if (m.run.GraphKind == "GridGas" && variant < 1)
          ButtonStorageBalanceChangeClick(m, p.Hooks());
        else
          break;
      }
      ButtonGraficNextClick(m, p.Hooks());
      ButtonGraficBackClick(m, p.Hooks());
    }
  }
  EXPECT_EQ(drawn.size(), 5u * (1 + 4 + 2));
  EXPECT_EQ(Button20(m), "Done!");

  // Group 2's heat store over the year: its points are the run's content, rounded, well past 2^31.
  while (m.run.GraphKind != "District Heating") ButtonGraficNameClick(m, p.Hooks());
  while (m.run.GraphDHGroup != "Group 2") ButtonGraficDHGroupClick(m, p.Hooks());
  while (m.run.GraphPeriodName != "Year") ButtonGraficHoursClick(m, p.Hooks());
  const forms::Chart& storage = m.form.Get<forms::Chart>("Chart3");
  EXPECT_EQ(storage.LeftAxis.Title, "kWh");
  EXPECT_EQ(storage.LeftAxis.Maximum, RoundUpperBound(store));
  const auto& points = storage.Series[1].Points;
  ASSERT_EQ(points.size(), static_cast<std::size_t>(kHoursPerYear));
  for (const forms::ChartPoint& point : points)
    ASSERT_EQ(point.Y, std::nearbyint(m.engine.hourarray_storage2_heat[static_cast<long>(point.X)]));
}

// A redraw shows the page's own run, not what a later run of another command left in the engine.
TEST(GraphPage, RedrawsReadTheSnapshotNotTheEngine) {
  ReportProgram p;
  Model& m = p.m();
  GraphicsEnter(m, p.Hooks());
  const auto exported = Chart(m, 1).Series[5].Points;
  m.engine.hourarray_export.Fill(777777);
  m.engine.hourarray_eldemand.Fill(-5);
  ButtonGraficNextClick(m, p.Hooks());
  ButtonGraficBackClick(m, p.Hooks());
  EXPECT_EQ(Button20(m), "Done!");
  const auto& again = Chart(m, 1).Series[5].Points;
  ASSERT_EQ(again.size(), exported.size());
  for (std::size_t i = 0; i < again.size(); ++i) EXPECT_EQ(again[i].Y, exported[i].Y);
  EXPECT_GE(Chart(m, 1).Series[0].Points[0].Y, 0);
}

// The points of the three charts, chart by chart and series by series.
std::vector<std::vector<forms::ChartPoint>> Pictures(const Model& m) {
  std::vector<std::vector<forms::ChartPoint>> points;
  for (int k = 1; k <= 3; ++k)
    for (const forms::ChartSeries& s : Chart(m, k).Series) points.push_back(s.Points);
  return points;
}

// Every other command that runs the engine leaves the graphs stale and empty, whatever its run mode; the
// next graph command runs the page again on the data set the form shows. The serial steps leave the
// varied capacity in the data set, and a redraw from that run would show a system the form does not.
TEST(GraphPage, NoPictureOutlivesAnotherCommandsRun) {
  struct Case {
    const char* Name;
    void (*Command)(Model&, const ReportHooks&);
    bool Serial;  // runs the serial steps (the printed report makes one run)
  };
  const Case cases[] = {
      {"Run (Screen)", actRunCalcExecute, true},  {"Run (Clipboard)", buCopytoClipbrdClick, true},
      {"Ascii, cancelled", buAsciiClick, true},   {"Export Costs to Clipboard", buCostClpBrdClick, true},
      {"Run (Print)", actRunPrintExecute, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ReportProgram p;
    Model& m = p.m();
    m.run.SerialMode = "On";
    m.run.SerialInput = "RES1";
    m.run.SerialCount = 2;
    m.form.edit("TS_input_1").SetText("100");
    m.form.edit("TS_input_2").SetText("9000");
    const double shown = m.input.input_RES1_capacity;
    ASSERT_NE(shown, 9000);
    GraphicsEnter(m, p.Hooks());
    const auto pictures = Pictures(m);
    ASSERT_FALSE(ChartsEmpty(m));

    c.Command(m, p.Hooks());
    EXPECT_EQ(Button20(m), "Calculate");
    EXPECT_TRUE(ChartsEmpty(m));
    EXPECT_EQ(m.input.input_RES1_capacity, c.Serial ? 9000 : shown);  // the data set the last run left

    MarkNotRun(m);
    ButtonGraficBackClick(m, p.Hooks());
    EXPECT_TRUE(Ran(m));
    EXPECT_EQ(Button20(m), "Done!");
    EXPECT_EQ(m.input.input_RES1_capacity, shown);
    ButtonGraficNextClick(m, p.Hooks());
    EXPECT_EQ(m.run.GraphHour, 1);
    EXPECT_TRUE(Pictures(m) == pictures) << "the week the page drew before, of the data set the form shows";
  }
}

TEST(GraphPage, KindsCycleWithTheirButtons) {
  ReportProgram p;
  Model& m = p.m();
  forms::Button& group = m.form.button("ButtonGraficDHGroup");
  forms::Button& storage = m.form.button("ButtonStorageBalanceChange");
  EXPECT_FALSE(group.Visible);
  EXPECT_FALSE(storage.Visible);
  struct Step {
    const char* Kind;
    bool Group, Storage;
    const char* Title;
  };
  for (const Step& s : {Step{"District Heating", true, false, "District Heating Demand: Week in January"},
                        Step{"GridGas", false, true, "GridGas Demand: Week in January"},
                        Step{"Electricity", false, false, "Electricity Demand: Week in January"}}) {
    m.form.button("ButtonGraficName").Click();
    EXPECT_EQ(m.run.GraphKind, s.Kind);
    EXPECT_EQ(m.form.button("ButtonGraficName").Caption, s.Kind);
    EXPECT_EQ(group.Visible, s.Group);
    EXPECT_EQ(storage.Visible, s.Storage);
    EXPECT_EQ(Chart(m, 1).Title, s.Title);
  }
  for (const char* next : {"Group 1", "Group 2", "Group 3", "All groups"}) {
    group.Click();
    EXPECT_EQ(m.run.GraphDHGroup, next);
    EXPECT_EQ(group.Caption, next);
  }
  storage.Click();
  EXPECT_EQ(m.run.StorageDiagramMode, "Storage");
  EXPECT_EQ(storage.Caption, "Change diagram to Import/Export");
  storage.Click();
  EXPECT_EQ(m.run.StorageDiagramMode, "Balance");
  EXPECT_EQ(storage.Caption, "Change diagram to Storage Content");
}

TEST(GraphPage, PaletteSwitchesColoursAndBrushesAndRunsAStalePageFirst) {
  ReportProgram p;
  Model& m = p.m();
  forms::Button& palette = m.form.button("buColorMonocrome");
  EXPECT_EQ(palette.Caption, "Color --> Monocrome");
  EXPECT_EQ(Chart(m, 1).series("Series4").Color, 0x6487A0u);  // the design colours until the first click
  EXPECT_EQ(Chart(m, 2).series("Series10").Color, 0xB4D2DCu);
  MarkNotRun(m);
  palette.Click();
  EXPECT_TRUE(Ran(m));
  EXPECT_FALSE(ChartsEmpty(m));
  struct Row {
    int Chart;
    const char* Series;
    std::uint32_t Colour, Monochrome;
    forms::SeriesBrush MonochromeBrush;
  };
  constexpr auto kSolid = forms::SeriesBrush::Solid;
  constexpr auto kHatched = forms::SeriesBrush::ForwardDiagonal;
  const Row rows[] = {
      {1, "Series1", 0xFFFF00, 0x000000, kSolid},    {2, "Series5", 0xFFFF00, 0x000000, kSolid},
      {1, "Series2", 0x000080, 0x808080, kSolid},    {2, "Series7", 0x008000, 0xFFFFFF, kSolid},
      {1, "Series4", 0xFF0000, 0xC0C0C0, kSolid},    {2, "Series9", 0x00FF00, 0xC0C0C0, kHatched},
      {2, "Series10", 0x000000, 0x808080, kHatched}, {3, "Series11", 0xFFFF00, 0x808080, kSolid},
      {3, "Series12", 0x000080, 0xFFFFFF, kSolid},   {3, "Series13", 0x008000, 0xC0C0C0, kSolid}};
  for (bool colour : {false, true}) {
    EXPECT_EQ(palette.Caption, colour ? "Color --> Monocrome" : "Monocrome --> Color");
    for (const Row& r : rows) {
      SCOPED_TRACE(r.Series);
      const forms::ChartSeries& s = Chart(m, r.Chart).series(r.Series);
      EXPECT_EQ(s.Color, colour ? r.Colour : r.Monochrome);
      EXPECT_EQ(s.Brush, colour ? kSolid : r.MonochromeBrush);
    }
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(Chart(m, k).BackColor, colour ? 0xF0F0F0u : 0xFFFFFFu);
    // Series14 and Series15 keep their design colours in both palettes.
    EXPECT_EQ(Chart(m, 1).series("Series14").Color, 0xE69619u);
    EXPECT_EQ(Chart(m, 1).series("Series15").Color, 0xFAF096u);
    MarkNotRun(m);
    palette.Click();
    EXPECT_FALSE(Ran(m));
  }
}

}  // namespace
}  // namespace zv
