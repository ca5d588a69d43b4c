// The chart widget: the model's chart copied at sync, painted by the chart painter.
#include "gui/ChartWidget.h"

#include <QPainter>

#include "gui/ChartPainter.h"

namespace zv::gui {

namespace {

bool SameContent(const forms::Chart& a, const forms::Chart& b) {
  return a.Title == b.Title && a.BackColor == b.BackColor && a.LeftAxis == b.LeftAxis &&
         a.BottomAxis == b.BottomAxis && a.Kind == b.Kind && a.Stacked == b.Stacked && a.Series == b.Series;
}

void CopyContent(const forms::Chart& from, forms::Chart& to) {
  to.Title = from.Title;
  to.BackColor = from.BackColor;
  to.LeftAxis = from.LeftAxis;
  to.BottomAxis = from.BottomAxis;
  to.Kind = from.Kind;
  to.Stacked = from.Stacked;
  to.Series = from.Series;
}

}  // namespace

ChartWidget::ChartWidget(const forms::Chart& chart, QWidget* parent)
    : QWidget(parent), model_(chart), shown_(chart.Name(), chart.Page()) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  setAttribute(Qt::WA_OpaquePaintEvent);  // the painter fills every pixel
  CopyContent(model_, shown_);
}

bool ChartWidget::SyncFromModel() {
  if (SameContent(model_, shown_)) return false;
  CopyContent(model_, shown_);
  update();
  return true;
}

QImage ChartWidget::Picture() const {
  return ChartPicture(model_, isVisible() ? size() : sizeHint(), font());
}

void ChartWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintChart(painter, shown_, rect(), font());
}

QImage ChartPicture(const forms::Chart& chart, QSize size, const QFont& font) {
  if (size.isEmpty()) size = QSize(kChartWidth, kChartHeight);
  return ChartImage(chart, size, font);
}

}  // namespace zv::gui
