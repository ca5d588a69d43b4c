// Stacked areas reduced to one span per pixel column.
#include <gtest/gtest.h>

#include <memory>

#include "forms/ChartColumns.h"

namespace zv::forms {
namespace {

std::unique_ptr<Chart> StackedChart(std::initializer_list<std::vector<double>> areas) {
  auto made = std::make_unique<Chart>("Chart", "page");
  Chart& chart = *made;
  chart.Kind = SeriesKind::Area;
  chart.Stacked = true;
  int n = 0;
  for (const std::vector<double>& values : areas) {
    ChartSeries& s = chart.AddSeries("S" + std::to_string(++n), 0);
    for (std::size_t i = 0; i < values.size(); ++i) s.Add(static_cast<double>(i + 1), values[i]);
  }
  return made;
}

void ExpectSpan(const ColumnSpan& span, double low, double high) {
  EXPECT_TRUE(span.Present);
  EXPECT_DOUBLE_EQ(span.Low, low);
  EXPECT_DOUBLE_EQ(span.High, high);
}

// Four points over x 1..4 on three columns of width 1: each column holds one straight piece of the area.
TEST(ChartColumns, AreasStackPointByPointPositiveUpNegativeDown) {
  const auto chart = StackedChart({{1, 2, 3, 4}, {10, -5, 10, 10}, {1, 1, -1, 1}});
  const std::vector<StackedBand> bands = StackedColumns(*chart, 3);
  ASSERT_EQ(bands.size(), 3u);
  // The second area stacks on the first where it is positive and hangs below zero where it is negative.
  ExpectSpan(bands[1].Columns[0], -5, 11);  // from (1..11) to (-5..0)
  ExpectSpan(bands[1].Columns[1], -5, 13);  // from (-5..0) to (3..13)
  ExpectSpan(bands[1].Columns[2], 3, 14);
  // The third area at point 3 is negative: below the negative values before it (none there: 0 .. -1).
  ExpectSpan(bands[2].Columns[1], -1, 3);  // from (2..3) to (-1..0)
  ExpectSpan(bands[2].Columns[2], -1, 15);
}

// A year on few pixels: a one-hour peak lies inside a column and still sets its top.
TEST(ChartColumns, APeakNarrowerThanAPixelStaysVisible) {
  std::vector<double> values(8784, 100);
  values[4000] = 900;
  const auto chart = StackedChart({values});
  const std::vector<StackedBand> bands = StackedColumns(*chart, 100);
  ASSERT_EQ(bands.size(), 1u);
  double highest = 0;
  int peaks = 0;
  for (const ColumnSpan& span : bands[0].Columns) {
    ASSERT_TRUE(span.Present);
    EXPECT_EQ(span.Low, 0);
    highest = std::max(highest, span.High);
    peaks += span.High == 900;
  }
  EXPECT_EQ(highest, 900);
  EXPECT_EQ(peaks, 1);
}

// An hour of 0 on top of the areas below covers nothing: over a column the area reaches only where it has
// thickness, and an area of zeros reaches no column at all (it would paint over the areas below).
TEST(ChartColumns, AnAreaReachesOnlyWhereItHasThickness) {
  const auto chart = StackedChart({{2, 8}, {0, 1}, {0, 0}});
  const std::vector<StackedBand> bands = StackedColumns(*chart, 1);
  ASSERT_EQ(bands.size(), 3u);
  ExpectSpan(bands[0].Columns[0], 0, 8);
  ExpectSpan(bands[1].Columns[0], 8, 9);  // not from 2, where its hour of 0 rides on the first area
  EXPECT_FALSE(bands[2].Columns[0].Present);
}

TEST(ChartColumns, InactiveAndEmptySeriesAreLeftOutAndDegenerateRangesDoNotDivide) {
  const auto chart = StackedChart({{5, 5}, {}, {7, 7}});
  chart->Series[2].Active = false;
  std::vector<StackedBand> bands = StackedColumns(*chart, 4);
  ASSERT_EQ(bands.size(), 1u);
  EXPECT_EQ(bands[0].Series, 0u);
  for (const ColumnSpan& span : bands[0].Columns) ExpectSpan(span, 0, 5);

  // One point only: a range of zero width puts it into the first column.
  const auto single = StackedChart({{3}});
  bands = StackedColumns(*single, 5);
  ASSERT_EQ(bands.size(), 1u);
  ExpectSpan(bands[0].Columns[0], 0, 3);
  EXPECT_FALSE(bands[0].Columns[1].Present);
  EXPECT_TRUE(StackedColumns(*single, 0).empty());

  // A fixed bottom axis wider than the points: columns outside them hold nothing.
  const auto wide = StackedChart({{2, 2}});
  wide->BottomAxis.SetMinMax(-2, 6);
  bands = StackedColumns(*wide, 4);
  EXPECT_FALSE(bands[0].Columns[0].Present);
  ExpectSpan(bands[0].Columns[1], 0, 2);
  ExpectSpan(bands[0].Columns[2], 0, 2);
  EXPECT_FALSE(bands[0].Columns[3].Present);
}

}  // namespace
}  // namespace zv::forms
