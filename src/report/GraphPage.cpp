// The graphs page: navigation, validity, the page's own run, palette, copies and its controls.
#include "report/GraphPage.h"

#include <algorithm>

#include "binding/MainForm.h"
#include "engine/RunDriver.h"
#include "forms/Chart.h"
#include "pages/ResultGraph.h"
#include "report/GraphContents.h"
#include "results/RunRules.h"

namespace zv {

namespace {

using K = MainControlKind;

// Each chart and control this page adds is placed under this name, both by form.Add in
// AddGraphPageControls and through the rows of kGraphButtons.
constexpr std::string_view kGraphics = "Output/Graphics";
// The storage switch's caption names the mode the next click changes to. A click from "Storage" to
// "Balance" sets kToStorage, and the reverse sets kToBalance.
constexpr std::string_view kToStorage = "Change diagram to Storage Content";
constexpr std::string_view kToBalance = "Change diagram to Import/Export";
// The palette button's caption also names the next switch. While it reads kToMonochrome the charts
// are in colour, which is why ApplyGraphPalette is called with caption == kToMonochrome.
constexpr std::string_view kToMonochrome = "Color --> Monocrome";
constexpr std::string_view kToColour = "Monocrome --> Color";

// The design colours of the series positions (0xRRGGBB); Chart3 takes the first three.
constexpr std::uint32_t kDesignColours[] = {0x6487A0, 0xB4AF0A, 0x87876E, 0xE69619, 0xFAF096, 0xB4D2DC};

// One chart's design: its form name, the title it carries before any drawing, and its series names
// in position order. AddGraphPageControls stops at the first empty name, so Chart3 ends after
// three series.
struct GraphChartRow {
  std::string_view Chart;
  std::string_view DesignTitle;
  std::array<std::string_view, 6> Series;  // in position order; Chart3 has three
};
// clang-format off
constexpr GraphChartRow kGraphChartRows[] = {
  {"Chart1", "Demand: January Week",     {"Series4",  "Series3",  "Series2",  "Series14", "Series15", "Series1"}},
  {"Chart2", "Production: January Week", {"Series7",  "Series6",  "Series8",  "Series5",  "Series9",  "Series10"}},
  {"Chart3", "Demand: January Week",     {"Series11", "Series12", "Series13", "",         "",         ""}},
};

// The page's buttons and labels, each added only when the form lacks a control of that name. The
// district-heating group button and the storage switch are the only rows with false, and
// ButtonGraficNameClick shows them only for the graph kinds they serve.
constexpr MainControlRow kGraphButtons[] = {
  {K::Button, "Button20",                   kGraphics, "Calculate",     true,  -1},
  {K::Button, "ButtonGraficName",           kGraphics, "Electricity",   true,  -1},
  {K::Button, "ButtonGraficHours",          kGraphics, "Week",          true,  -1},
  {K::Button, "ButtonGraficNext",           kGraphics, "Forward",       true,  -1},
  {K::Button, "ButtonGraficBack",           kGraphics, "Back",          true,  -1},
  {K::Button, "ButtonGraficDHGroup",        kGraphics, "All groups",    false, -1},
  {K::Button, "ButtonStorageBalanceChange", kGraphics, kToStorage,      false, -1},
  {K::Button, "buColorMonocrome",           kGraphics, kToMonochrome,   true,  -1},
  {K::Button, "CopyChart1",                 kGraphics, "ClipBoard",     true,  -1},
  {K::Button, "CopyChart2",                 kGraphics, "Clipboard",     true,  -1},
  {K::Button, "CopyChart3",                 kGraphics, "Clipboard",     true,  -1},
  // The explanation lines start with those of the electricity graphs, the kind the page opens with.
  {K::Label,  "Label275", kGraphics, "CHP: CHP in group 2 and 3 + industrial CHP, micro CHP and CHP-Waste", true, -1},
  {K::Label,  "Label276", kGraphics, "RES12: Renewable Energy Source 1 and 2",                               true, -1},
  {K::Label,  "Label277", kGraphics, "RES34: Renewable Energy Source 3 and 4",                               true, -1},
  {K::Label,  "Label278", kGraphics, "PP+: PowerPlant(PP+PP2) + Nuclear + Geothermal + Hydro Power",         true, -1},
  {K::Label,  "Label279", kGraphics, "Storage: Electricity production from storage plus from Transport (V2G)", true, -1},
  {K::Label,  "Label667", kGraphics, "Electrolysors: H2 production and CO2 sequestration for hydrogenation", true, -1},
};

// The platform's standard colours.
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kNavy = 0x000080;
constexpr std::uint32_t kGreen = 0x008000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kLime = 0x00FF00;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kGrey = 0x808080;
constexpr std::uint32_t kSilver = 0xC0C0C0;
constexpr std::uint32_t kWhite = 0xFFFFFF;
// This is the chart background in the colour palette and when a chart is created; the monochrome
// palette uses white.
constexpr std::uint32_t kButtonFace = 0xF0F0F0;

// The palette of one series: its colour for the colour palette, and its colour and brush for
// monochrome. In colour every listed series is drawn with a solid brush, so the colour palette
// needs no brush field.
struct PaletteRow {
  std::string_view Series;
  std::uint32_t Colour;
  std::uint32_t Monochrome;
  forms::SeriesBrush MonochromeBrush;
};
constexpr forms::SeriesBrush kSolid = forms::SeriesBrush::Solid;
constexpr forms::SeriesBrush kHatched = forms::SeriesBrush::ForwardDiagonal;
// Series14 and Series15 keep their colours in both palettes.
constexpr PaletteRow kPalette[] = {
  {"Series1",  kYellow, kBlack,  kSolid},
  {"Series5",  kYellow, kBlack,  kSolid},
  {"Series2",  kNavy,   kGrey,   kSolid},
  {"Series6",  kNavy,   kGrey,   kSolid},
  {"Series3",  kGreen,  kWhite,  kSolid},
  {"Series7",  kGreen,  kWhite,  kSolid},
  {"Series4",  kRed,    kSilver, kSolid},
  {"Series8",  kRed,    kSilver, kSolid},
  {"Series9",  kLime,   kSilver, kHatched},
  {"Series10", kBlack,  kGrey,   kHatched},
  {"Series11", kYellow, kGrey,   kSolid},
  {"Series12", kNavy,   kWhite,  kSolid},
  {"Series13", kGreen,  kSilver, kSolid},
};
// clang-format on

// The month of an hour: the first whose last hour counted from 0 lies above it; -1 from 8784 on.
int MonthOfHour(int hour) {
  // The running sum of month lengths is the first hour of the next month. The test is strict, so
  // an hour equal to the first month's length already falls in month 1.
  int bound = 0;
  for (int k = 0; k < kMonths; ++k) {
    bound += kMonthHours[static_cast<std::size_t>(k)];
    if (hour < bound) return k;
  }
  return -1;
}

// An unknown month name keeps the current period length unchanged instead of failing.
int MonthLength(const RunOptions& run) {
  const int month = GraphMonthIndex(run.GraphMonthName);
  return month < 0 ? run.GraphPeriodHours : kMonthHours[static_cast<std::size_t>(month)];
}

// The step of the day, three-day and week periods; 0 for the others.
int PeriodStep(std::string_view period) {
  // "Month" and "Year" step 0 here. MoveGraphForward and MoveGraphBack move a month through its
  // own lengths, and a year does not move.
  if (period == "Day") return 24;
  if (period == "3 Days") return 72;
  if (period == "Week") return 168;
  return 0;
}

// A graph command: the page's run first when the graphs are stale, then the command's own work. Nothing
// happens while another command works.
template <class Work>
void RunGraphCommand(Model& m, const ReportHooks& hooks, Work&& work) {
  // The stale check sits inside the busy section, so the run and the command's drawing form one
  // command. If CalculateGraphs throws, the exception leaves before work runs.
  RunBusy(m, hooks, [&] {
    if (m.run.GraphState == GraphValidity::Stale) CalculateGraphs(m);
    work();
  });
}

}  // namespace

// This gives the position in kGraphMonthNames, or -1 when the name is absent. Callers treat -1 as
// "no month" and leave hours unchanged.
int GraphMonthIndex(std::string_view name) {
  const auto it = std::find(kGraphMonthNames.begin(), kGraphMonthNames.end(), name);
  return it == kGraphMonthNames.end() ? -1 : static_cast<int>(it - kGraphMonthNames.begin());
}

void SetGraphMonthName(RunOptions& run) {
  // From 8784 on, MonthOfHour gives -1, and the previous month name stays.
  const int month = MonthOfHour(run.GraphHour);
  if (month >= 0) run.GraphMonthName = kGraphMonthNames[static_cast<std::size_t>(month)];
}

// The period cycles Day, 3 Days, Week, Month, Year and back to Day. An unknown name changes
// nothing, and the caller redraws the same view.
void NextGraphPeriod(RunOptions& run) {
  std::string& period = run.GraphPeriodName;
  if (period == "Day") {
    period = "3 Days";
    run.GraphPeriodHours = 72;
  } else if (period == "3 Days") {
    period = "Week";
    run.GraphPeriodHours = 168;
  } else if (period == "Week") {
    period = "Month";
    SetGraphMonthName(run);
    const int month = GraphMonthIndex(run.GraphMonthName);
    // Entering the month view snaps the start to the first hour of the month that holds the
    // current hour. For example, a week starting mid-March shows all of March.
    if (month >= 0) run.GraphHour = kMonthFirstHour[static_cast<std::size_t>(month)];
    run.GraphPeriodHours = MonthLength(run);
  } else if (period == "Month") {
    period = "Year";
    // The start is saved so that Year back to Day returns to the position held before the year
    // view, which is the month's first hour.
    run.GraphSavedHour = run.GraphHour;
    run.GraphHour = 1;
    run.GraphPeriodHours = kHoursPerYear;
  } else if (period == "Year") {
    period = "Day";
    run.GraphHour = run.GraphSavedHour;
    run.GraphPeriodHours = 24;
  }
}

// The start wraps to hour 1 once it passes the year. For example, a week starting 100 hours before
// the year's end steps past it and restarts at 1.
void MoveGraphForward(RunOptions& run) {
  run.GraphHour += PeriodStep(run.GraphPeriodName);
  if (run.GraphHour > kHoursPerYear) run.GraphHour = 1;
  // For a month the step above is 0. Adding the current month's length moves to the next month,
  // and the last month wraps to hour 1. The name and length are then re-read from the new hour.
  if (run.GraphPeriodName == "Month") {
    const int month = GraphMonthIndex(run.GraphMonthName);
    if (month == kMonths - 1)
      run.GraphHour = 1;
    else if (month >= 0)
      run.GraphHour += kMonthHours[static_cast<std::size_t>(month)];
    SetGraphMonthName(run);
    run.GraphPeriodHours = MonthLength(run);
  }
}

// A negative start adds a year. For example, a day starting at hour 10 goes to 10 - 24 = -14, then
// to -14 + kHoursPerYear.
void MoveGraphBack(RunOptions& run) {
  run.GraphHour -= PeriodStep(run.GraphPeriodName);
  if (run.GraphHour < 0) run.GraphHour += kHoursPerYear;
  if (run.GraphPeriodName == "Month") {
    const int month = GraphMonthIndex(run.GraphMonthName);
    // The month view jumps to the first hour of the previous month. Month 0 wraps to month kMonths
    // - 1 through the modulo.
    if (month >= 0)
      run.GraphHour = kMonthFirstHour[static_cast<std::size_t>((month + kMonths - 1) % kMonths)];
    SetGraphMonthName(run);
    run.GraphPeriodHours = MonthLength(run);
  }
}

// The run reads the form first, as the other run commands do: a run mode of the results text (serial
// steps, price levels) leaves inputs of the data set changed until the next form read, and the pictures
// are to show the data set the form shows. The rules of every run follow (the CHP3 cut and its message),
// before the page counts as running: the cut's field change invalidates the graphs as any edit does.
void CalculateGraphs(Model& m) {
  // Any failure resets the result graph and rethrows. The state becomes Current only when the form
  // read, the run and the snapshot all succeed.
  try {
    ReadFormForRun(m);
    SetGraphValidity(m, GraphValidity::Running);
    RunSimulation(m);
    TakeGraphSnapshot(m);
  } catch (...) {
    ResetResultGraph(m);
    throw;
  }
  SetGraphValidity(m, GraphValidity::Current);
}

void DrawGraphs(Model& m) {
  // On a failed drawing the points are cleared, so no half-drawn picture remains, and the
  // exception passes on.
  try {
    DrawSelectedGraphs(m);
  } catch (...) {
    ClearResultGraphPoints(m);
    throw;
  }
}

void CalculateAndDrawGraphs(Model& m) {
  CalculateGraphs(m);
  DrawGraphs(m);
}

void GraphicsEnter(Model& m, const ReportHooks& hooks) {
  // This is the "Calculate" button. Unlike the other commands it runs the page even when the
  // graphs are current.
  RunBusy(m, hooks, [&m] { CalculateAndDrawGraphs(m); });
}

// From the gas grid back to electricity the storage switch is hidden again: its mode means nothing there.
void ButtonGraficNameClick(Model& m, const ReportHooks& hooks) {
  // Every branch, and an unknown kind as well, ends by redrawing. SelectedGraphView treats any
  // kind other than the first two as the gas graphs.
  RunGraphCommand(m, hooks, [&m] {
    std::string& kind = m.run.GraphKind;
    auto& group = m.form.button("ButtonGraficDHGroup");
    auto& storage = m.form.button("ButtonStorageBalanceChange");
    if (kind == "Electricity") {
      kind = "District Heating";
      group.Visible = true;
      storage.Visible = false;
    } else if (kind == "District Heating") {
      kind = "GridGas";
      group.Visible = false;
      storage.Visible = true;
    } else if (kind == "GridGas") {
      kind = "Electricity";
      storage.Visible = false;
    }
    // The caption shows the kind now selected, not the next one.
    m.form.button("ButtonGraficName").Caption = kind;
    DrawGraphs(m);
  });
}

void ButtonGraficHoursClick(Model& m, const ReportHooks& hooks) {
  RunGraphCommand(m, hooks, [&m] {
    NextGraphPeriod(m.run);
    m.form.button("ButtonGraficHours").Caption = m.run.GraphPeriodName;
    DrawGraphs(m);
  });
}

void ButtonGraficNextClick(Model& m, const ReportHooks& hooks) {
  RunGraphCommand(m, hooks, [&m] {
    MoveGraphForward(m.run);
    DrawGraphs(m);
  });
}

void ButtonGraficBackClick(Model& m, const ReportHooks& hooks) {
  RunGraphCommand(m, hooks, [&m] {
    MoveGraphBack(m.run);
    DrawGraphs(m);
  });
}

void ButtonGraficDHGroupClick(Model& m, const ReportHooks& hooks) {
  RunGraphCommand(m, hooks, [&m] {
    // The group cycles through the three groups and "All groups". GraphDhGroupIndex maps any other
    // text, as it does "All groups", to kAllDhGroups.
    std::string& group = m.run.GraphDHGroup;
    if (group == "Group 1")
      group = "Group 2";
    else if (group == "Group 2")
      group = "Group 3";
    else if (group == "Group 3")
      group = "All groups";
    else if (group == "All groups")
      group = "Group 1";
    m.form.button("ButtonGraficDHGroup").Caption = group;
    DrawGraphs(m);
  });
}

void ButtonStorageBalanceChangeClick(Model& m, const ReportHooks& hooks) {
  RunGraphCommand(m, hooks, [&m] {
    // An unknown mode is left as it is. The drawing still follows, and SelectedGraphView treats
    // any mode other than "Storage" as the balance view.
    std::string& mode = m.run.StorageDiagramMode;
    auto& button = m.form.button("ButtonStorageBalanceChange");
    if (mode == "Storage") {
      mode = "Balance";
      button.Caption = kToStorage;
    } else if (mode == "Balance") {
      mode = "Storage";
      button.Caption = kToBalance;
    }
    DrawGraphs(m);
  });
}

// On a stale page the palette's click also draws the page's run; the colours do not depend on the points.
void buColorMonocromeClick(Model& m, const ReportHooks& hooks) {
  // Staleness is read before RunGraphCommand, because its recalculation clears the stale state
  // before the work runs. The captured value tells the work whether the fresh run still needs
  // drawing.
  const bool stale = m.run.GraphState == GraphValidity::Stale;
  RunGraphCommand(m, hooks, [&m, stale] {
    auto& button = m.form.button("buColorMonocrome");
    button.Caption = button.Caption == kToColour ? kToMonochrome : kToColour;
    // The palette is applied whether or not the graphs were redrawn, since it touches only colours
    // and brushes.
    ApplyGraphPalette(m.form, button.Caption == kToMonochrome);
    if (stale) DrawGraphs(m);
  });
}

// Chart numbers outside 1 to 3 are ignored, as is a missing copy hook. No busy section or
// recalculation wraps the copy, so it takes the chart as it stands.
void CopyChartClick(Model& m, const ReportHooks& hooks, int chart) {
  if (chart < 1 || chart > 3) return;
  if (hooks.CopyChartPicture)
    hooks.CopyChartPicture(m.form.Get<forms::Chart>(kGraphCharts[static_cast<std::size_t>(chart - 1)]));
}

// A series whose name is not in kPalette keeps its current colour and brush. The background
// switches in both palettes.
void ApplyGraphPalette(forms::Form& form, bool colour) {
  for (std::string_view name : kGraphCharts) {
    auto& chart = form.Get<forms::Chart>(name);
    chart.BackColor = colour ? kButtonFace : kWhite;
    for (forms::ChartSeries& series : chart.Series) {
      const auto row = std::find_if(std::begin(kPalette), std::end(kPalette),
                                    [&](const PaletteRow& r) { return r.Series == series.Name; });
      if (row == std::end(kPalette)) continue;
      series.Color = colour ? row->Colour : row->Monochrome;
      series.Brush = colour ? kSolid : row->MonochromeBrush;
    }
  }
}

// Controls already on the form are skipped by name, so a second call adds nothing. Existing charts
// are not reset to the design either.
void AddGraphPageControls(forms::Form& form) {
  for (const GraphChartRow& row : kGraphChartRows) {
    if (form.Has(row.Chart)) continue;
    auto& chart = form.Add<forms::Chart>(std::string(row.Chart), std::string(kGraphics));
    chart.Kind = forms::SeriesKind::Area;
    chart.Stacked = true;
    chart.BackColor = kButtonFace;
    chart.Title = row.DesignTitle;
    for (std::size_t p = 0; p < row.Series.size() && !row.Series[p].empty(); ++p)
      chart.AddSeries(std::string(row.Series[p]), kDesignColours[p]);
  }
  for (const MainControlRow& row : kGraphButtons)
    if (!form.Has(row.Name)) AddMainControl(form, row);
}

// The handlers keep a raw pointer to m, so the model must outlive the form's buttons. Each handler
// holds its own copy of the shared hooks, which keeps them alive.
void WireGraphPage(Model& m, std::shared_ptr<const ReportHooks> hooks) {
  AddGraphPageControls(m.form);
  Model* model = &m;
  using Command = void (*)(Model&, const ReportHooks&);
  const std::pair<std::string_view, Command> commands[] = {
      {"Button20", GraphicsEnter},
      {"ButtonGraficName", ButtonGraficNameClick},
      {"ButtonGraficHours", ButtonGraficHoursClick},
      {"ButtonGraficNext", ButtonGraficNextClick},
      {"ButtonGraficBack", ButtonGraficBackClick},
      {"ButtonGraficDHGroup", ButtonGraficDHGroupClick},
      {"ButtonStorageBalanceChange", ButtonStorageBalanceChangeClick},
      {"buColorMonocrome", buColorMonocromeClick},
  };
  for (const auto& [name, command] : commands)
    m.form.button(name).OnClick = [model, hooks, command](forms::Button&) { command(*model, *hooks); };
  // Each copy button passes its own chart number, from 1 to 3, to CopyChartClick.
  for (int chart = 1; chart <= 3; ++chart)
    m.form.button("CopyChart" + std::to_string(chart)).OnClick = [model, hooks, chart](forms::Button&) {
      CopyChartClick(*model, *hooks, chart);
    };
}

}  // namespace zv
