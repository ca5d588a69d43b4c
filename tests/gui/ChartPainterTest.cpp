// The chart painter on images: the default data set's graphs and cooling charts in their colours, stale
// and zero-span charts, hatched areas and the axes' labels. The pictures go to test-output/ for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <map>
#include <string>
#include <vector>

#include "gui/ChartPainter.h"
#include "pages/Refreshers.h"
#include "pages/ResultGraph.h"
#include "report/GraphPage.h"
#include "report/ReportFixture.h"

// Labels read as text in a failure's message.
inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

namespace zv {
namespace {

constexpr QSize kChartSize(1000, 330);

struct Painted {
  QImage Image;
  gui::ChartGeometry Geometry;
};

Painted Paint(const forms::Chart& chart, QSize size = kChartSize) {
  Painted painted;
  painted.Image = gui::ChartImage(chart, size, QApplication::font());
  painted.Geometry = gui::LayoutChart(chart, painted.Image.rect(), QApplication::font(), &painted.Image);
  return painted;
}

QRgb Opaque(std::uint32_t rgb) {
  return 0xFF000000u | rgb;
}

// How many pixels of each colour a rectangle of the picture holds.
std::map<QRgb, int> ColoursIn(const QImage& image, const QRect& rect) {
  std::map<QRgb, int> counts;
  for (int y = rect.top(); y <= rect.bottom(); ++y)
    for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y) | 0xFF000000u];
  return counts;
}

// The share of the plot that shows anything but the back colour and the grid.
double DrawnShare(const forms::Chart& chart, const Painted& painted) {
  const QRect& plot = painted.Geometry.Plot;
  auto counts = ColoursIn(painted.Image, plot);
  const int blank =
      counts[Opaque(chart.BackColor)] + counts[gui::kChartGridColour] + counts[gui::kChartAxisColour];
  return 1.0 - static_cast<double>(blank) / (plot.width() * plot.height());
}

// A series that reaches at least a pixel or two on its chart's axis.
bool Visible(const forms::Chart& chart, const forms::ChartSeries& series) {
  const double span = chart.LeftAxis.Maximum - chart.LeftAxis.Minimum;
  double largest = 0;
  for (const forms::ChartPoint& p : series.Points) largest = std::max(largest, std::abs(p.Y));
  return series.Active && span > 0 && largest >= 0.02 * span;
}

// The three charts one above the other, as the page shows them, for review.
void SaveCharts(const std::vector<const forms::Chart*>& charts, const std::string& name) {
  QImage sheet(kChartSize.width(), kChartSize.height() * static_cast<int>(charts.size()),
               QImage::Format_RGB32);
  gui::PlotRoom room;  // the page's charts share their plot's edges
  for (const forms::Chart* chart : charts)
    room =
        gui::Widest(room, gui::PlotRoomOf(*chart, QRect(QPoint(), kChartSize), QApplication::font(), &sheet));
  QPainter painter(&sheet);
  for (std::size_t i = 0; i < charts.size(); ++i)
    gui::PaintChart(painter, *charts[i],
                    QRect(QPoint(0, kChartSize.height() * static_cast<int>(i)), kChartSize),
                    QApplication::font(), room);
  painter.end();
  QDir().mkpath(QStringLiteral(ZV_TEST_OUTPUT_DIR));
  sheet.save(QStringLiteral(ZV_TEST_OUTPUT_DIR "/") + QString::fromStdString(name) + ".png");
}

std::vector<const forms::Chart*> GraphCharts(Model& m) {
  std::vector<const forms::Chart*> charts;
  for (std::string_view name : kGraphCharts) charts.push_back(&m.form.Get<forms::Chart>(name));
  return charts;
}

struct GraphCase {
  const char* Kind;
  const char* Period;
  int Hour;
  int PeriodHours;
  const char* File;
};

// The default data set's graphs: the areas fill a good part of the demand and production plots, every
// series that reaches a pixel shows in its exact colour inside the plot, and no series colour appears
// outside the plot but in the legend's swatches.
TEST(ChartPainter, DefaultDataSetGraphsShowEveryActiveSeriesInItsColour) {
  const GraphCase cases[] = {
      {"Electricity", "Year", 1, kHoursPerYear, "graph-electricity-year"},
      {"GridGas", "Week", 1, 168, "graph-gridgas-week"},
      {"District Heating", "Month", 2185, 720, "graph-districtheating-month"},
  };
  for (const GraphCase& c : cases) {
    SCOPED_TRACE(c.File);
    test::ReportProgram p;
    RunOptions& run = p.m().run;
    run.GraphKind = c.Kind;
    run.GraphPeriodName = c.Period;
    run.GraphHour = c.Hour;
    run.GraphPeriodHours = c.PeriodHours;
    GraphicsEnter(p.m(), p.Hooks());
    ASSERT_EQ(run.GraphState, GraphValidity::Current);
    for (const forms::Chart* chart : GraphCharts(p.m())) {
      SCOPED_TRACE(chart->Name());
      const Painted painted = Paint(*chart);
      if (chart->Name() != "Chart3") {
        EXPECT_GT(DrawnShare(*chart, painted), 0.05);
      }
      const auto inPlot = ColoursIn(painted.Image, painted.Geometry.Plot);
      for (const forms::ChartSeries& series : chart->Series) {
        if (Visible(*chart, series)) {
          EXPECT_GT(inPlot.count(Opaque(series.Color)), 0u) << series.Title;
        }
      }
      // Outside the plot and the legend: texts and frame only.
      for (int y = 0; y < painted.Image.height(); ++y)
        for (int x = 0; x < painted.Image.width(); ++x) {
          const QPoint at(x, y);
          if (painted.Geometry.Plot.contains(at) || painted.Geometry.Legend.contains(at)) continue;
          for (const forms::ChartSeries& series : chart->Series)
            ASSERT_NE(painted.Image.pixel(at) | 0xFF000000u, Opaque(series.Color)) << x << "," << y;
        }
    }
    SaveCharts(GraphCharts(p.m()), c.File);
  }
}

// A stale page (an input changed) has charts without points: every plot is blank, axes and legend stay.
TEST(ChartPainter, StaleGraphsPaintBlankPlots) {
  test::ReportProgram p;
  GraphicsEnter(p.m(), p.Hooks());
  ResetResultGraph(p.m());
  for (const forms::Chart* chart : GraphCharts(p.m())) {
    const Painted painted = Paint(*chart);
    EXPECT_EQ(DrawnShare(*chart, painted), 0.0) << chart->Name();
    EXPECT_FALSE(painted.Geometry.Legend.isEmpty());
  }
  SaveCharts(GraphCharts(p.m()), "graph-stale");
}

// The monochrome palette on the default data set's electricity in a summer week with import: white charts
// whose hatched areas show their lines over the white.
TEST(ChartPainter, MonochromeGraphsShowTheirHatchedAreas) {
  test::ReportProgram p;
  p.m().run.GraphHour = 4705;
  GraphicsEnter(p.m(), p.Hooks());
  p.m().form.button("buColorMonocrome").Click();
  ASSERT_EQ(p.m().run.GraphState, GraphValidity::Current);
  int hatchedShown = 0;
  for (const forms::Chart* chart : GraphCharts(p.m())) {
    SCOPED_TRACE(chart->Name());
    EXPECT_EQ(chart->BackColor, 0xFFFFFFu);
    const Painted painted = Paint(*chart);
    const auto inPlot = ColoursIn(painted.Image, painted.Geometry.Plot);
    for (const forms::ChartSeries& series : chart->Series) {
      if (series.Brush != forms::SeriesBrush::ForwardDiagonal || !Visible(*chart, series)) continue;
      EXPECT_GT(inPlot.count(Opaque(series.Color)), 0u) << series.Title;
      ++hatchedShown;
    }
  }
  EXPECT_GT(hatchedShown, 0);
  SaveCharts(GraphCharts(p.m()), "graph-electricity-week-monochrome");
}

// Axis labels on a chart of the page's size: steps of 1, 2, 2.5 or 5, never "-0"; a zero span
// (no gas grid, storage or cooling) has the one label and an empty plot, whatever the points say.
TEST(ChartPainter, AxisLabelsAreRoundAndAZeroSpanPaintsAnEmptyPlot) {
  struct Case {
    double Min;
    double Max;
    QStringList Labels;
  };
  const Case cases[] = {
      {0, 0, {"0"}},
      {-0.0, -0.0, {"0"}},
      {-3000, 7000, {"-3000", "-2000", "-1000", "0", "1000", "2000", "3000", "4000", "5000", "6000", "7000"}},
      {0, 12000, {"0", "2000", "4000", "6000", "8000", "10000", "12000"}},
      {-0.4, 1.6, {"-0.4", "-0.2", "0.0", "0.2", "0.4", "0.6", "0.8", "1.0", "1.2", "1.4", "1.6"}},
      // Beyond 2^31 (a national kW data set's heat stores) in digits; from 10^15 on in the exponent form.
      {0,
       5e9,
       {"0", "500000000", "1000000000", "1500000000", "2000000000", "2500000000", "3000000000", "3500000000",
        "4000000000", "4500000000", "5000000000"}},
      {0, 3e20, {"0", "5e+19", "1e+20", "1.5e+20", "2e+20", "2.5e+20", "3e+20"}},
      {-1e300,
       1e300,
       {"-1e+300", "-8e+299", "-6e+299", "-4e+299", "-2e+299", "0", "2e+299", "4e+299", "6e+299", "8e+299",
        "1e+300"}},
      {1e20, 1e20 + 65536, {"1e+20"}},  // a span below the steps' precision: no endless steps
  };
  for (const Case& c : cases) {
    forms::Chart chart("Chart", "Test");
    chart.Kind = forms::SeriesKind::Area;
    chart.Stacked = true;
    chart.LeftAxis.SetMinMax(c.Min, c.Max);
    forms::ChartSeries& area = chart.AddSeries("Area", 0xFF0000);
    for (int h = 1; h <= 169; ++h) area.Add(h, 500);
    const Painted painted = Paint(chart);
    EXPECT_EQ(painted.Geometry.ValueLabels, c.Labels) << c.Min << ".." << c.Max;
    if (c.Max == c.Min) {
      EXPECT_EQ(DrawnShare(chart, painted), 0.0);
    }
  }
}

TEST(ChartPainter, HourTicksFallOnDayOrMonthStarts) {
  struct Case {
    int First;
    int Last;
    QStringList Labels;
  };
  const Case cases[] = {
      {8761, 8784, {"8761", "8767", "8773", "8779"}},  // a day: every six hours
      {169, 337, {"169", "193", "217", "241", "265", "289", "313", "337"}},
      {1, 8784, {"1", "745", "1441", "2185", "2905", "3649", "4369", "5113", "5857", "6577", "7321", "8041"}},
  };
  for (const Case& c : cases) {
    forms::Chart chart("Chart", "Test");
    chart.Stacked = true;
    forms::ChartSeries& area = chart.AddSeries("Area", 0xFF0000);
    for (int h = c.First; h <= c.Last; ++h) area.Add(h, 1);
    EXPECT_EQ(Paint(chart).Geometry.HourLabels, c.Labels) << c.First;
  }
}

// A hatched area (the monochrome palette's) shows lines of its colour over the back colour, in the plot
// and in its legend swatch; an inactive series is neither drawn nor in the legend.
TEST(ChartPainter, HatchedAreaShowsItsLinesOverTheBackColour) {
  forms::Chart chart("Chart", "Test");
  chart.Stacked = true;
  chart.BackColor = 0xFFFFFF;
  chart.LeftAxis.SetMinMax(0, 100);
  chart.AddSeries("Hatched", 0x808080);
  chart.AddSeries("Hidden", 0xFF0000);
  forms::ChartSeries& hatched = chart.series("Hatched");
  hatched.Brush = forms::SeriesBrush::ForwardDiagonal;
  hatched.Title = "Storage";
  forms::ChartSeries& hidden = chart.series("Hidden");
  hidden.Active = false;
  for (int h = 1; h <= 169; ++h) {
    hatched.Add(h, 80);
    hidden.Add(h, 10);
  }
  const Painted painted = Paint(chart);
  painted.Image.save(QStringLiteral(ZV_TEST_OUTPUT_DIR "/chart-hatched.png"));
  const QRect& plot = painted.Geometry.Plot;
  const auto band = ColoursIn(painted.Image, plot.adjusted(0, plot.height() / 2, 0, 0));
  EXPECT_GT(band.count(Opaque(0x808080)), 0u);
  EXPECT_GT(band.count(Opaque(0xFFFFFF)), 0u);
  EXPECT_EQ(band.count(Opaque(0xFF0000)), 0u);
  const auto legend = ColoursIn(painted.Image, painted.Geometry.Legend);
  EXPECT_GT(legend.count(Opaque(0x808080)), 0u);
  EXPECT_EQ(legend.count(Opaque(0xFF0000)), 0u);
}

// Demand > Cooling with every route in use: both charts show their five areas in their colours; the
// inactive sixth series (grey) is neither drawn nor in the legend.
TEST(ChartPainter, CoolingChartsShowTheirFiveColoursAndNotTheInactiveGrey) {
  test::ReportProgram p;
  forms::Form& form = p.m().form;
  const std::pair<const char*, const char*> inputs[] = {
      {"Cooling_el_demand", "2"},
      {"Cooling_DHgr1_demand", "1.5"},
      {"Cooling_DHgr2_demand", "1"},
      {"Cooling_DHgr3_demand", "0.8"},
      {"Cooling_Chillers_demand", "1.2"},
      {"NaturalCooling_DHgr1_Input", "0.5"},
      {"NaturalCooling_Chillers_Input", "0.4"},
  };
  for (const auto& [name, value] : inputs) form.edit(name).SetText(value);
  RefreshCoolingSummary(p.m());
  const std::pair<const char*, std::vector<std::uint32_t>> charts[] = {
      {"Chart4", {0xD62728, 0xFF7F0E, 0xBCBD22, 0x1F77B4, 0x17BECF}},
      {"Chart5", {0x2CA02C, 0xD62728, 0xFF7F0E, 0xBCBD22, 0x1F77B4}},
  };
  for (const auto& [name, colours] : charts) {
    SCOPED_TRACE(name);
    const auto& chart = form.Get<forms::Chart>(name);
    const Painted painted = Paint(chart);
    const auto plot = ColoursIn(painted.Image, painted.Geometry.Plot);
    const auto legend = ColoursIn(painted.Image, painted.Geometry.Legend);
    for (std::uint32_t colour : colours) {
      EXPECT_GT(plot.count(Opaque(colour)), 0u) << std::hex << colour;
      EXPECT_GT(legend.count(Opaque(colour)), 0u) << std::hex << colour;
    }
    EXPECT_EQ(plot.count(Opaque(0x808080)), 0u);
    EXPECT_EQ(legend.count(Opaque(0x808080)), 0u);
    QDir().mkpath(QStringLiteral(ZV_TEST_OUTPUT_DIR));
    painted.Image.save(QStringLiteral(ZV_TEST_OUTPUT_DIR "/cooling-chart-") + QString(name).right(1) +
                       ".png");
  }
}

}  // namespace
}  // namespace zv
