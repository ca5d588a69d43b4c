// The chart painter: layout, value and hour scales, stacked areas by pixel column, axes and legend.
#include "gui/ChartPainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <vector>

#include "dataset/ZorvaUtils.h"
#include "forms/ChartColumns.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

constexpr int kMargin = 6;             // px around the chart
constexpr int kTick = 4;               // px, an axis tick
constexpr int kGap = 3;                // px between a tick and its label, a swatch and its title
constexpr int kLegendGap = 16;         // px between two legend entries
constexpr int kLabelGap = 10;          // px at least between two hour labels
constexpr double kLongView = 24 * 62;  // h: a longer window ticks at month starts, a shorter one at days
constexpr double kShortView = 72;      // h: up to three days a tick every six hours

QColor Colour(std::uint32_t rgb) {
  return QColor::fromRgb(0xFF000000u | rgb);
}

// ---- value axis ----

// From this magnitude on the labels take the exponent form: a double holds no more digits, and a chart of
// any finite size keeps labels of a few characters.
constexpr double kExponentLabels = 1e15;

struct ValueScale {
  double Min = 0;
  double Max = 0;
  int Decimals = 0;  // -1: the exponent form
  std::vector<double> Ticks;
  bool HasSpan() const { return Max > Min; }
};

// A step of 1, 2, 2.5 or 5 times a power of ten that cuts `span` into at most `count` intervals.
double NiceStep(double span, int count) {
  const double raw = span / std::max(count, 1);
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  for (double factor : {1.0, 2.0, 2.5, 5.0})
    if (raw <= factor * power * (1 + 1e-9)) return factor * power;
  return 10 * power;
}

// The decimals a multiple of `step` needs.
int DecimalsOf(double step) {
  for (int decimals = 0; decimals < 6; ++decimals) {
    const double scaled = step * std::pow(10.0, decimals);
    if (std::abs(scaled - std::round(scaled)) <= 1e-6 * scaled) return decimals;
  }
  return 6;
}

// A value label; a value that rounds to zero reads "0", never "-0". Decimals -1: "2.5e+15".
QString ValueText(double value, int decimals) {
  if (decimals < 0) return value == 0 ? QStringLiteral("0") : QString::number(value, 'g', 6);
  if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
  return QString::number(value, 'f', decimals);
}

// The extremes of the stacked areas (and zero) for an axis that follows the points.
std::pair<double, double> StackedExtremes(const forms::Chart& chart) {
  double low = 0;
  double high = 0;
  for (const forms::StackedBand& band : forms::StackedColumns(chart, 1))
    for (const forms::ColumnSpan& span : band.Columns)
      if (span.Present) {
        low = std::min(low, span.Low);
        high = std::max(high, span.High);
      }
  return {low, high};
}

// The left axis's bounds and labelled values: steps of 1, 2, 2.5 or 5, labels at least 1.6 label heights
// apart.
// An axis of zero span (or one without finite bounds) has the one value.
ValueScale MakeValueScale(const forms::Chart& chart, int plotHeight, int lineHeight) {
  ValueScale scale;
  if (chart.LeftAxis.Automatic)
    std::tie(scale.Min, scale.Max) = StackedExtremes(chart);
  else
    std::tie(scale.Min, scale.Max) = std::pair(chart.LeftAxis.Minimum, chart.LeftAxis.Maximum);
  if (!std::isfinite(scale.Min) || !std::isfinite(scale.Max)) scale.Min = scale.Max = 0;
  if (!scale.HasSpan()) {
    scale.Max = scale.Min;
    scale.Decimals = std::abs(scale.Min) >= kExponentLabels       ? -1
                     : std::abs(scale.Min) >= 1 || scale.Min == 0 ? 0
                                                                  : 2;
    scale.Ticks = {scale.Min};
    return scale;
  }
  const double step = NiceStep(scale.Max - scale.Min, std::max(1, plotHeight * 5 / (8 * lineHeight)));
  const bool huge = std::max(std::abs(scale.Min), std::abs(scale.Max)) >= kExponentLabels;
  scale.Decimals = huge ? -1 : DecimalsOf(step);
  // A span far below the values' own precision stops the steps where they no longer move on.
  const double first = std::ceil(scale.Min / step - 1e-9);
  for (double k = first; k * step <= scale.Max + 1e-9 * step; ++k) {
    if (!scale.Ticks.empty() && k * step <= scale.Ticks.back()) break;
    scale.Ticks.push_back(k * step);
  }
  return scale;
}

// ---- hour axis ----

struct HourScale {
  forms::ColumnRange Range;
  std::vector<double> Ticks;
  int LabelEvery = 1;  // every n-th tick has its label, so none overlap
  bool HasSpan() const { return Range.Last > Range.First; }
};

// Ticks at month starts for more than two months, at day starts down to three days, else every six
// hours; the hours counted from 1, as the x values are.
std::vector<double> HourTicks(const forms::ColumnRange& range) {
  std::vector<double> ticks;
  const double span = range.Last - range.First;
  if (!(span > 0) || !std::isfinite(span)) return ticks;
  if (span > kLongView) {
    for (int first : kMonthFirstHour)
      if (first >= range.First && first <= range.Last) ticks.push_back(first);
    return ticks;
  }
  const double step = span <= kShortView ? 6 : 24;
  for (double h = 1 + std::ceil((range.First - 1) / step) * step; h <= range.Last + 1e-9; h += step)
    ticks.push_back(h);
  return ticks;
}

QString HourText(double hour) {
  return QString::number(std::llround(hour));
}

// ---- legend ----

struct LegendItem {
  std::size_t Series = 0;
  QRect Swatch;
  QRect Text;
  QString Title;
};

// The entries of the active series, flowed left to right in centred rows within `width`.
std::vector<LegendItem> FlowLegend(const forms::Chart& chart, const QFontMetrics& metrics, int width,
                                   int& rows) {
  std::vector<LegendItem> items;
  const int swatch = metrics.ascent();
  const int rowHeight = metrics.height() + 2;
  std::vector<std::vector<std::size_t>> lines(1);
  std::vector<int> lineWidths(1, 0);
  for (std::size_t s = 0; s < chart.Series.size(); ++s) {
    const forms::ChartSeries& series = chart.Series[s];
    if (!series.Active) continue;
    LegendItem item;
    item.Series = s;
    item.Title = FromModelText(series.Title);
    const int textWidth = metrics.horizontalAdvance(item.Title);
    const int entry = swatch + kGap + textWidth;
    int& used = lineWidths.back();
    if (used > 0 && used + kLegendGap + entry > width) {
      lines.emplace_back();
      lineWidths.push_back(0);
    }
    lineWidths.back() += (lineWidths.back() > 0 ? kLegendGap : 0) + entry;
    item.Swatch = QRect(0, 0, swatch, swatch);
    item.Text = QRect(0, 0, textWidth, metrics.height());
    lines.back().push_back(items.size());
    items.push_back(item);
  }
  rows = items.empty() ? 0 : static_cast<int>(lines.size());
  for (std::size_t line = 0; line < lines.size(); ++line) {
    int x = std::max(0, (width - lineWidths[line]) / 2);
    const int y = static_cast<int>(line) * rowHeight;
    for (std::size_t index : lines[line]) {
      LegendItem& item = items[index];
      item.Swatch.moveTo(x, y + (metrics.height() - item.Swatch.height()) / 2);
      item.Text.moveTo(x + item.Swatch.width() + kGap, y);
      x = item.Text.right() + 1 + kLegendGap;
    }
  }
  return items;
}

// ---- the whole layout ----

QFont TitleFont(const QFont& font) {
  QFont title = font;
  title.setBold(true);
  if (title.pointSizeF() > 0) title.setPointSizeF(title.pointSizeF() + 1);
  return title;
}

struct ChartLayout {
  ChartGeometry Geometry;
  QRect Title;
  QRect AxisTitle;  // the left axis's title, before its rotation: centred left of the labels
  ValueScale Values;
  HourScale Hours;
  std::vector<LegendItem> Legend;  // positions relative to Geometry.Legend's top left
};

// The layout with at least `room` beside the plot.
ChartLayout Layout(const forms::Chart& chart, const QRect& area, const QFont& font,
                   const QPaintDevice* device, const PlotRoom& room) {
  ChartLayout layout;
  const QFontMetrics metrics(font, device);
  const QFontMetrics titleMetrics(TitleFont(font), device);
  const QRect inner = area.adjusted(kMargin, kMargin, -kMargin, -kMargin);

  int top = inner.top();
  if (!chart.Title.empty()) {
    layout.Title = QRect(inner.left(), top, inner.width(), titleMetrics.height());
    top += titleMetrics.height() + kGap;
  }
  top += metrics.height() / 2;  // the top value label is centred on the plot's top edge

  int legendRows = 0;
  layout.Legend = FlowLegend(chart, metrics, inner.width(), legendRows);
  const int legendHeight = legendRows * (metrics.height() + 2);
  const int legendTop = inner.bottom() + 1 - legendHeight;
  layout.Geometry.Legend =
      legendRows > 0 ? QRect(inner.left(), legendTop, inner.width(), legendHeight) : QRect();

  const int hourLabels = kTick + kGap + metrics.height();
  const int bottom = legendTop - (legendRows > 0 ? kGap * 2 : 0) - hourLabels - 1;  // below: the axis line
  const int height = std::max(0, bottom - top);
  layout.Values = MakeValueScale(chart, height, metrics.height());

  // At least the width of "-00000", so the plot keeps its place while labels of a few digits change; a
  // label's width is its advance or its ink, whichever is wider.
  int labelWidth = metrics.horizontalAdvance(QStringLiteral("-00000"));
  for (double value : layout.Values.Ticks) {
    const QString label = ValueText(value, layout.Values.Decimals);
    labelWidth =
        std::max({labelWidth, metrics.horizontalAdvance(label), metrics.boundingRect(label).width()});
  }
  int labelsLeft = inner.left();
  if (!chart.LeftAxis.Title.empty()) {
    layout.AxisTitle = QRect(labelsLeft, top, metrics.height(), height);
    labelsLeft += metrics.height() + kGap;
  }
  // The axis line stands left of the plot; a shared room moves the plot right, the labels with it.
  const int left = std::max(labelsLeft + labelWidth + kGap + kTick + 1, area.left() + room.Left);

  layout.Hours.Range = forms::StackedColumnRange(chart);
  layout.Hours.Ticks = HourTicks(layout.Hours.Range);
  int hourWidth = 0;
  for (double hour : layout.Hours.Ticks)
    hourWidth = std::max(hourWidth, metrics.horizontalAdvance(HourText(hour)));
  const int right = std::min(inner.right() - hourWidth / 2, area.right() - room.Right);
  layout.Geometry.Plot = QRect(left, top, std::max(0, right - left + 1), height);
  layout.Geometry.ValueLabelRoom =
      QRect(QPoint(labelsLeft, top - metrics.height() / 2),
            QPoint(left - 1 - kTick - kGap - 1, top + height + metrics.height() / 2));

  // Labels far enough apart: every n-th tick by the closest two ticks.
  const auto& ticks = layout.Hours.Ticks;
  if (layout.Hours.HasSpan() && ticks.size() > 1) {
    double closest = ticks[1] - ticks[0];
    for (std::size_t i = 2; i < ticks.size(); ++i) closest = std::min(closest, ticks[i] - ticks[i - 1]);
    const double pixels =
        closest / (layout.Hours.Range.Last - layout.Hours.Range.First) * layout.Geometry.Plot.width();
    if (pixels > 0)
      layout.Hours.LabelEvery = std::max(1, static_cast<int>(std::ceil((hourWidth + kLabelGap) / pixels)));
  }
  for (double value : layout.Values.Ticks)
    layout.Geometry.ValueLabels.push_back(ValueText(value, layout.Values.Decimals));
  if (layout.Hours.HasSpan())
    for (std::size_t i = 0; i < ticks.size(); i += static_cast<std::size_t>(layout.Hours.LabelEvery))
      layout.Geometry.HourLabels.push_back(HourText(ticks[i]));
  return layout;
}

// ---- painting ----

// The y of a value in the plot, in pixels (fractional).
double RowOf(const ValueScale& values, const QRect& plot, double value) {
  return plot.top() + (values.Max - value) / (values.Max - values.Min) * plot.height();
}

int ColumnOf(const HourScale& hours, const QRect& plot, double hour) {
  const double share = (hour - hours.Range.First) / (hours.Range.Last - hours.Range.First);
  return plot.left() + static_cast<int>(std::lround(share * plot.width()));
}

// One rectangle per pixel column of a band, neighbours of the same extent joined.
QVector<QRect> BandRects(const forms::StackedBand& band, const ValueScale& values, const QRect& plot) {
  QVector<QRect> rects;
  const double plotTop = plot.top();
  const double plotBottom = plot.top() + plot.height();  // the edge below the last row
  for (std::size_t c = 0; c < band.Columns.size(); ++c) {
    const forms::ColumnSpan& span = band.Columns[c];
    if (!span.Present || !(span.High > span.Low) || !std::isfinite(span.High) || !std::isfinite(span.Low))
      continue;
    const double yHigh = RowOf(values, plot, span.High);
    const double yLow = RowOf(values, plot, span.Low);
    if (yLow <= plotTop || yHigh >= plotBottom) continue;  // wholly beyond the axis: clipped away
    int y0 = static_cast<int>(std::lround(std::max(yHigh, plotTop)));
    int y1 = static_cast<int>(std::lround(std::min(yLow, plotBottom)));
    if (y1 <= y0) {  // thinner than a pixel: one pixel, so a small area stays visible
      y1 = std::min(y0 + 1, static_cast<int>(plotBottom));
      y0 = y1 - 1;
    }
    const int x = plot.left() + static_cast<int>(c);
    if (!rects.isEmpty()) {
      QRect& last = rects.last();
      if (last.right() + 1 == x && last.top() == y0 && last.bottom() + 1 == y1) {
        last.setRight(x);
        continue;
      }
    }
    rects.push_back(QRect(x, y0, 1, y1 - y0));
  }
  return rects;
}

// Solid: the series colour. Hatched: the back colour under lines of the series colour going up to the
// right.
void FillWithSeriesBrush(QPainter& painter, const forms::Chart& chart, const forms::ChartSeries& series,
                         const QVector<QRect>& rects) {
  if (series.Brush == forms::SeriesBrush::ForwardDiagonal) {
    painter.setBrush(Colour(chart.BackColor));
    painter.drawRects(rects);
    painter.setBrush(QBrush(Colour(series.Color), Qt::BDiagPattern));
  } else {
    painter.setBrush(Colour(series.Color));
  }
  painter.drawRects(rects);
}

void PaintAreas(QPainter& painter, const forms::Chart& chart, const ChartLayout& layout) {
  const QRect& plot = layout.Geometry.Plot;
  if (!layout.Values.HasSpan() || plot.isEmpty()) return;  // a zero span has no height to fill
  painter.setPen(Qt::NoPen);
  for (const forms::StackedBand& band : forms::StackedColumns(chart, plot.width()))
    FillWithSeriesBrush(painter, chart, chart.Series[band.Series], BandRects(band, layout.Values, plot));
}

void PaintValueAxis(QPainter& painter, const ChartLayout& layout, const QFontMetrics& metrics) {
  const QRect& plot = layout.Geometry.Plot;
  const ValueScale& values = layout.Values;
  const int axisX = plot.left() - 1;
  for (double value : values.Ticks) {
    const int y = values.HasSpan() ? static_cast<int>(std::lround(RowOf(values, plot, value)))
                                   : plot.top() + plot.height();  // a zero span: its value at the bottom
    const int row = y;
    if (values.HasSpan() && value != values.Min && value != values.Max) {
      painter.setPen(QColor::fromRgb(value == 0 ? kChartAxisColour : kChartGridColour));
      painter.drawLine(plot.left(), row, plot.right(), row);
    }
    painter.setPen(QColor::fromRgb(kChartAxisColour));
    painter.drawLine(axisX - kTick, row, axisX, row);
    painter.setPen(QColor::fromRgb(kChartTextColour));
    // The room is as wide as the widest label; a glyph's overhang is not cut either.
    const QRect& room = layout.Geometry.ValueLabelRoom;
    const QRect label(room.left(), row - metrics.height() / 2, room.width(), metrics.height());
    painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip,
                     ValueText(value, values.Decimals));
  }
}

void PaintHourAxis(QPainter& painter, const ChartLayout& layout, const QFontMetrics& metrics) {
  const QRect& plot = layout.Geometry.Plot;
  const HourScale& hours = layout.Hours;
  if (!hours.HasSpan()) return;
  const int axisY = plot.top() + plot.height();
  for (std::size_t i = 0; i < hours.Ticks.size(); ++i) {
    const int x = std::min(ColumnOf(hours, plot, hours.Ticks[i]), plot.right());
    painter.setPen(QColor::fromRgb(kChartAxisColour));
    painter.drawLine(x, axisY, x, axisY + kTick);
    if (i % static_cast<std::size_t>(hours.LabelEvery) != 0) continue;
    painter.setPen(QColor::fromRgb(kChartTextColour));
    const QRect label(x - 100, axisY + kTick + kGap, 200, metrics.height());
    painter.drawText(label, Qt::AlignHCenter | Qt::AlignTop, HourText(hours.Ticks[i]));
  }
}

void PaintLegend(QPainter& painter, const forms::Chart& chart, const ChartLayout& layout) {
  const QPoint origin = layout.Geometry.Legend.topLeft();
  for (const LegendItem& item : layout.Legend) {
    const forms::ChartSeries& series = chart.Series[item.Series];
    const QRect swatch = item.Swatch.translated(origin);
    painter.setPen(Qt::NoPen);
    FillWithSeriesBrush(painter, chart, series, {swatch});
    painter.setPen(QColor::fromRgb(kChartAxisColour));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.setPen(QColor::fromRgb(kChartTextColour));
    painter.drawText(item.Text.translated(origin), Qt::AlignLeft | Qt::AlignVCenter, item.Title);
  }
}

void PaintTitles(QPainter& painter, const forms::Chart& chart, const ChartLayout& layout, const QFont& font) {
  painter.setPen(QColor::fromRgb(kChartTextColour));
  if (!layout.Title.isEmpty()) {
    const QFont title = TitleFont(font);
    painter.setFont(title);
    const QString text = QFontMetrics(title, painter.device())
                             .elidedText(FromModelText(chart.Title), Qt::ElideRight, layout.Title.width());
    painter.drawText(layout.Title, Qt::AlignHCenter | Qt::AlignVCenter, text);
    painter.setFont(font);
  }
  if (!layout.AxisTitle.isEmpty()) {
    const QRect& r = layout.AxisTitle;
    painter.save();
    painter.translate(r.left(), r.top() + r.height() / 2);
    painter.rotate(-90);
    painter.drawText(QRect(-r.height() / 2, 0, r.height(), r.width()), Qt::AlignCenter,
                     FromModelText(chart.LeftAxis.Title));
    painter.restore();
  }
}

}  // namespace

PlotRoom PlotRoomOf(const forms::Chart& chart, const QRect& area, const QFont& font,
                    const QPaintDevice* device) {
  const QRect plot = Layout(chart, area, font, device, {}).Geometry.Plot;
  return {plot.left() - area.left(), area.right() - plot.right()};
}

PlotRoom Widest(const PlotRoom& a, const PlotRoom& b) {
  return {std::max(a.Left, b.Left), std::max(a.Right, b.Right)};
}

ChartGeometry LayoutChart(const forms::Chart& chart, const QRect& area, const QFont& font,
                          const QPaintDevice* device, const PlotRoom& room) {
  return Layout(chart, area, font, device, room).Geometry;
}

void PaintChart(QPainter& painter, const forms::Chart& chart, const QRect& area, const QFont& font,
                const PlotRoom& room) {
  const ChartLayout layout = Layout(chart, area, font, painter.device(), room);
  const QFontMetrics metrics(font, painter.device());
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);  // areas in their exact colours
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  painter.setFont(font);
  painter.fillRect(area, Colour(chart.BackColor));
  PaintValueAxis(painter, layout, metrics);  // the grid lies under the areas
  painter.save();
  painter.setClipRect(layout.Geometry.Plot);
  PaintAreas(painter, chart, layout);
  painter.restore();
  const QRect& plot = layout.Geometry.Plot;
  painter.setPen(QColor::fromRgb(kChartAxisColour));
  painter.drawLine(plot.left() - 1, plot.top(), plot.left() - 1, plot.top() + plot.height());
  painter.drawLine(plot.left() - 1, plot.top() + plot.height(), plot.right(), plot.top() + plot.height());
  PaintHourAxis(painter, layout, metrics);
  PaintTitles(painter, chart, layout, font);
  PaintLegend(painter, chart, layout);
  painter.restore();
}

QImage ChartImage(const forms::Chart& chart, QSize size, const QFont& font, const PlotRoom& room) {
  if (size.isEmpty()) return {};
  QImage image(size, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintChart(painter, chart, image.rect(), font, room);
  return image;
}

}  // namespace zv::gui
