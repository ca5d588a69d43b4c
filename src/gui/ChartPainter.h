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
  QRect ValueLabelRoom;     // where the left axis's labels stand, right-aligned against their ticks
  QStringList ValueLabels;  // the left axis's labels, bottom to top
  QStringList HourLabels;   // the bottom axis's labels, left to right
};

// The room a chart leaves beside its plot in the rectangle it is painted into, px: on the left the
// margin, the left axis's title, the value labels and their ticks; on the right half the widest hour label
// and the margin. Charts shown one above the other share the largest room of them all, so their plots
// start and end at one x.
struct PlotRoom {
  int Left = 0;
  int Right = 0;
  friend bool operator==(const PlotRoom&, const PlotRoom&) = default;
};

// The room `chart` needs beside its plot in `area` with `font` (measured for `device`).
PlotRoom PlotRoomOf(const forms::Chart& chart, const QRect& area, const QFont& font,
                    const QPaintDevice* device);
// The larger room on either side.
PlotRoom Widest(const PlotRoom& a, const PlotRoom& b);

// The layout of `chart` painted into `area` with `font` (measured for `device`), with at least `room`
// beside its plot.
ChartGeometry LayoutChart(const forms::Chart& chart, const QRect& area, const QFont& font,
                          const QPaintDevice* device, const PlotRoom& room = {});

// Paints `chart` into `area` of the painter's device, texts in `font`, with at least `room` beside its
// plot.
void PaintChart(QPainter& painter, const forms::Chart& chart, const QRect& area, const QFont& font,
                const PlotRoom& room = {});

// The chart painted into a picture of `size` pixels, as it goes to the clipboard.
QImage ChartImage(const forms::Chart& chart, QSize size, const QFont& font, const PlotRoom& room = {});

}  // namespace zv::gui
