// The graphs page: navigation, the page's own run and its validity, redraws from the snapshot, palette.
#include <gtest/gtest.h>

#include "ReportFixture.h"
#include "app/FileCommands.h"
#include "dataset/Errors.h"
#include "report/GraphContents.h"
#include "report/GraphPage.h"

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

TEST(GraphPage, AFailingRunOrDrawingLeavesTheGraphsStaleAndEmpty) {
  ReportProgram p;
  Model& m = p.m();
  // The page runs the data set the form shows.
  forms::Label& demandFile = m.form.label("Hour_file_el");
  const std::string demand = demandFile.Caption;
  demandFile.Caption = "no such demand.txt";
  EXPECT_THROW(ButtonGraficNextClick(m, p.Hooks()), FileNotFoundError);
  EXPECT_EQ(Button20(m), "Calculate");
  EXPECT_TRUE(ChartsEmpty(m));
  EXPECT_FALSE(m.Busy);
  EXPECT_EQ(p.Record.Busy.back(), false);

  demandFile.Caption = demand;
  MarkNotRun(m);
  ButtonGraficNextClick(m, p.Hooks());
  EXPECT_TRUE(Ran(m));
  EXPECT_EQ(Button20(m), "Done!");

  // A value beyond the drawing range in the next window: nothing is half drawn, the page goes stale.
  const auto export_ = GraphDataIndex(GraphQuantity::ElExport);
  m.graphData[static_cast<std::size_t>(export_)][m.run.GraphHour + 200] = 1e12;
  const auto before = Chart(m, 1).Series[0].Points;
  EXPECT_THROW(ButtonGraficNextClick(m, p.Hooks()), RangeCheckError);
  EXPECT_EQ(Button20(m), "Calculate");
  EXPECT_TRUE(ChartsEmpty(m));
  MarkNotRun(m);
  ButtonGraficBackClick(m, p.Hooks());
  EXPECT_TRUE(Ran(m));
  EXPECT_FALSE(before.empty());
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
