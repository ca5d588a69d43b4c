// Stacked areas of the chart model as per-pixel-column spans.
#include "forms/ChartColumns.h"

#include <algorithm>
#include <limits>

namespace zv::forms {

namespace {

bool Drawn(const ChartSeries& series) {
  return series.Active && !series.Points.empty();
}

// The stacked base and top of one area at each of its points.
struct StackedLine {
  std::vector<double> Base;
  std::vector<double> Top;
};

// Stacks `points` on the running sums of the areas below: positive values on `up`, negative ones on
// `down`; both grow to the longest area.
StackedLine Stack(const std::vector<ChartPoint>& points, std::vector<double>& up, std::vector<double>& down) {
  if (up.size() < points.size()) {
    up.resize(points.size(), 0.0);
    down.resize(points.size(), 0.0);
  }
  StackedLine line;
  line.Base.resize(points.size());
  line.Top.resize(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    const double v = points[i].Y;
    if (v >= 0) {
      line.Base[i] = up[i];
      up[i] += v;
      line.Top[i] = up[i];
    } else {
      line.Top[i] = down[i];
      down[i] += v;
      line.Base[i] = down[i];
    }
  }
  return line;
}

// Widens `span` by the area's stretch from `base` to `top`. Where the area has no thickness (a value of 0
// riding on the areas below) it covers nothing, so it never paints over them.
void Reach(ColumnSpan& span, double base, double top) {
  if (!(top > base)) return;
  span.Low = std::min(span.Low, base);
  span.High = std::max(span.High, top);
}

// Widens `span` by the stacked line where x cuts it, between point k and the next one.
void TakeCut(const std::vector<ChartPoint>& points, const StackedLine& line, std::size_t k, double x,
             ColumnSpan& span) {
  double base = line.Base[k];
  double top = line.Top[k];
  if (k + 1 < points.size() && points[k + 1].X > points[k].X && x > points[k].X) {
    const double t = (x - points[k].X) / (points[k + 1].X - points[k].X);
    base += (line.Base[k + 1] - base) * t;
    top += (line.Top[k + 1] - top) * t;
  }
  Reach(span, base, top);
}

// A column where the area has no thickness holds nothing of it.
void KeepIfCovered(ColumnSpan& span) {
  if (!(span.High > span.Low)) span = {};
}

std::vector<ColumnSpan> SpansOf(const std::vector<ChartPoint>& points, const StackedLine& line,
                                const ColumnRange& range, int widthPx) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  std::vector<ColumnSpan> columns(static_cast<std::size_t>(widthPx));
  if (range.Last <= range.First) {
    ColumnSpan& all = columns.front();
    all = {kInf, -kInf, true};
    for (std::size_t i = 0; i < points.size(); ++i) Reach(all, line.Base[i], line.Top[i]);
    KeepIfCovered(all);
    return columns;
  }
  const double step = (range.Last - range.First) / widthPx;
  const double firstX = points.front().X;
  const double lastX = points.back().X;
  std::size_t k = 0;  // the point where the line through the column's left edge starts
  for (int c = 0; c < widthPx; ++c) {
    const double left = range.First + step * c;
    const double right = c + 1 == widthPx ? range.Last : range.First + step * (c + 1);
    if (right < firstX || left > lastX) continue;
    const double from = std::max(left, firstX);
    const double to = std::min(right, lastX);
    ColumnSpan& span = columns[static_cast<std::size_t>(c)];
    span = {kInf, -kInf, true};
    while (k + 1 < points.size() && points[k + 1].X <= from) ++k;
    TakeCut(points, line, k, from, span);
    std::size_t i = k + 1;
    for (; i < points.size() && points[i].X < to; ++i) Reach(span, line.Base[i], line.Top[i]);
    std::size_t end = k;
    while (end + 1 < points.size() && points[end + 1].X <= to) ++end;
    TakeCut(points, line, end, to, span);
    KeepIfCovered(span);
  }
  return columns;
}

}  // namespace

ColumnRange StackedColumnRange(const Chart& chart) {
  if (!chart.BottomAxis.Automatic) return {chart.BottomAxis.Minimum, chart.BottomAxis.Maximum};
  ColumnRange range;
  bool any = false;
  for (const ChartSeries& series : chart.Series) {
    if (!Drawn(series)) continue;
    for (const ChartPoint& p : series.Points) {
      range.First = any ? std::min(range.First, p.X) : p.X;
      range.Last = any ? std::max(range.Last, p.X) : p.X;
      any = true;
    }
  }
  return range;
}

std::vector<StackedBand> StackedColumns(const Chart& chart, int widthPx) {
  std::vector<StackedBand> bands;
  if (widthPx < 1) return bands;
  const ColumnRange range = StackedColumnRange(chart);
  std::vector<double> up;
  std::vector<double> down;
  for (std::size_t s = 0; s < chart.Series.size(); ++s) {
    const ChartSeries& series = chart.Series[s];
    if (!Drawn(series)) continue;
    if (!chart.Stacked) {  // every area from zero
      up.clear();
      down.clear();
    }
    const StackedLine line = Stack(series.Points, up, down);
    bands.push_back({s, SpansOf(series.Points, line, range, widthPx)});
  }
  return bands;
}

}  // namespace zv::forms
