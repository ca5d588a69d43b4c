// A chart of the control model on a page: the chart widget paints the content it took at the last sync
// in which the model's chart had changed.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <optional>
#include <vector>

#include "forms/Chart.h"
#include "gui/ChartPainter.h"

namespace zv::gui {

// The size a chart is laid out at (the three graphs and the cooling charts), px.
inline constexpr int kChartWidth = 1000;
inline constexpr int kChartHeight = 330;

class ChartWidget : public QWidget {
 public:
  // Shows `chart`, which must outlive the widget.
  explicit ChartWidget(const forms::Chart& chart, QWidget* parent = nullptr);

  // Takes the model chart's content when it differs from what the widget shows, and repaints; true when
  // it changed.
  bool SyncFromModel();
  const forms::Chart& ModelChart() const { return model_; }
  // What the widget paints: the model's chart as the last sync found it.
  const forms::Chart& ShownChart() const { return shown_; }
  // The model's chart as a picture of the widget's size (of its size hint while it is not shown), with
  // the plot where the widget paints it.
  QImage Picture() const;
  // Where the parts of the chart lie as the widget paints it.
  ChartGeometry Geometry() const;

  // Charts shown one above the other across one width: each paints its plot with the largest room any of
  // them needs beside it, so their plots share the left and right edges and every label has its room.
  friend void SharePlotEdges(const std::vector<ChartWidget*>& charts);

  QSize sizeHint() const override { return {kChartWidth, kChartHeight}; }
  QSize minimumSizeHint() const override { return {kChartWidth / 2, kChartHeight * 2 / 3}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The room this chart needs beside its plot as it shows now, kept until its content, size or font change;
  // then its partners repaint too.
  PlotRoom OwnRoom() const;
  void RoomChanged();
  // The room the model's content needs at the picture's size.
  PlotRoom PictureRoom() const;
  QSize PictureSize() const { return isVisible() ? size() : sizeHint(); }
  // The largest room of this chart and its partners, by `room`.
  PlotRoom SharedRoom(PlotRoom (ChartWidget::*room)() const) const;

  const forms::Chart& model_;
  forms::Chart shown_;
  std::vector<QPointer<ChartWidget>> partners_;
  mutable std::optional<PlotRoom> ownRoom_;
};

void SharePlotEdges(const std::vector<ChartWidget*>& charts);

// The chart as a picture of `size` (of the chart's laid-out size when empty), as the clipboard gets it,
// with at least `room` beside its plot.
QImage ChartPicture(const forms::Chart& chart, QSize size, const QFont& font, const PlotRoom& room = {});

}  // namespace zv::gui
