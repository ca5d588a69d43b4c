// Paints a chart of the control model onto any paint device (the chart widget, an image for the clipboard,
// a printed page): its title, the left axis with its title and value labels, the bottom axis of hours with
// ticks at day or month starts, the stacked areas and the legend of the active series below the plot.
#pragma once

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRgb>
#include <QStringList>

#include "forms/Chart.h"

class QPainter;
class QPaintDevice;

namespace zv::gui {

// Colours of the chart's own lines and texts; none is a colour of any series palette, so the plot's
// pixels tell the areas apart from the frame.
inline constexpr QRgb kChartTextColour = 0xFF1D2733;
inline constexpr QRgb kChartAxisColour = 0xFF5C6570;
inline constexpr QRgb kChartGridColour = 0xFFD5DBE3;

// Where the parts of a chart lie inside the rectangle it is painted into.
struct ChartGeometry {
  QRect Plot;               // the areas, clipped to it; its width is the number of pixel columns
  QRect Legend;             // the legend below the bottom axis's labels; empty without an active series
  QStringList ValueLabels;  // the left axis's labels, bottom to top
  QStringList HourLabels;   // the bottom axis's labels, left to right
};

// The layout of `chart` painted into `area` with `font` (measured for `device`).
ChartGeometry LayoutChart(const forms::Chart& chart, const QRect& area, const QFont& font,
                          const QPaintDevice* device);

// Paints `chart` into `area` of the painter's device, texts in `font`.
void PaintChart(QPainter& painter, const forms::Chart& chart, const QRect& area, const QFont& font);

// The chart painted into a picture of `size` pixels, as it goes to the clipboard.
QImage ChartImage(const forms::Chart& chart, QSize size, const QFont& font);

}  // namespace zv::gui
