// A chart of the control model on a page: the chart widget paints the content it took at the last sync
// in which the model's chart had changed.
#pragma once

#include <QImage>
#include <QWidget>

#include "forms/Chart.h"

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
  // The model's chart as a picture of the widget's size (of its size hint while it is not shown).
  QImage Picture() const;

  QSize sizeHint() const override { return {kChartWidth, kChartHeight}; }
  QSize minimumSizeHint() const override { return {kChartWidth / 2, kChartHeight * 2 / 3}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const forms::Chart& model_;
  forms::Chart shown_;
};

// The chart as a picture of `size` (of the chart's laid-out size when empty), as the clipboard gets it.
QImage ChartPicture(const forms::Chart& chart, QSize size, const QFont& font);

}  // namespace zv::gui
