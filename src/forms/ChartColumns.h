// The stacked areas of a chart reduced to one vertical span per pixel column and area, as the painter
// fills them: a year of 8,784 hours on a chart a thousand pixels wide is then a thousand spans per area
// instead of a polygon with thousands of zig-zag edges.
#pragma once

#include <cstddef>
#include <vector>

#include "forms/Chart.h"

namespace zv::forms {

// What one area covers in one pixel column, in the left axis's units: from the lowest base to the
// highest top it reaches anywhere in the column, so a peak narrower than a pixel stays visible. Only
// where the area has thickness: a value of 0 on top of the areas below reaches nothing.
struct ColumnSpan {
  double Low = 0;
  double High = 0;
  bool Present = false;  // the area covers something in the column (then High > Low)
};

// One area of the stack: the index of its series in Chart::Series and its span in every pixel column.
struct StackedBand {
  std::size_t Series = 0;
  std::vector<ColumnSpan> Columns;  // widthPx entries, left to right
};

// The horizontal range the columns divide: the bottom axis's fixed bounds, or with an automatic axis
// the first and last x of the drawn points. Empty (First == Last) when nothing is drawn.
struct ColumnRange {
  double First = 0;
  double Last = 0;
};
ColumnRange StackedColumnRange(const Chart& chart);

// The active series with points, in their stacking order (the chart's series order), each as one band
// of `widthPx` column spans. Values are stacked by point index: a positive value goes up from the
// positive values of the series before it at that point, a negative value down from their negative
// values (without Chart::Stacked every area starts from zero). Between two points an area runs straight, so a
// column also takes the stacked values where its edges cut that line. A range of zero width puts everything
// into the first column; a width below one pixel gives no bands.
std::vector<StackedBand> StackedColumns(const Chart& chart, int widthPx);

}  // namespace zv::forms
