// The chart widget: the model's chart copied at sync, painted by the chart painter.
#include "gui/ChartWidget.h"

#include <QEvent>
#include <QPainter>

#include "gui/ChartPainter.h"

namespace zv::gui {

namespace {

// Compares only the content fields, never the name or page; it must list the same fields as
// CopyContent, or a sync would miss a change or repaint every time.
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

// An unchanged chart returns false without a repaint; a changed one drops the cached room and
// repaints itself and its partners.
bool ChartWidget::SyncFromModel() {
  if (SameContent(model_, shown_)) return false;
  CopyContent(model_, shown_);
  RoomChanged();
  update();
  return true;
}

void ChartWidget::RoomChanged() {
  // Partners repaint because their shared room is the widest of all, this one's included.
  ownRoom_.reset();
  for (ChartWidget* partner : partners_)  // the room beside their plots may change with this one's
    if (partner != nullptr) partner->update();
}

PlotRoom ChartWidget::OwnRoom() const {
  // Measured once, at the current size and font, until RoomChanged clears the cache.
  if (!ownRoom_) ownRoom_ = PlotRoomOf(shown_, rect(), font(), this);
  return *ownRoom_;
}

PlotRoom ChartWidget::PictureRoom() const {
  // The cached room fits only when the picture has the widget's size and the model still matches
  // what is shown; a hidden widget is measured at its 1000×330 size hint instead.
  if (PictureSize() == size() && SameContent(model_, shown_)) return OwnRoom();
  return PlotRoomOf(model_, QRect(QPoint(), PictureSize()), font(), this);
}

// `room` chooses OwnRoom or PictureRoom for this chart and for each partner that still exists.
PlotRoom ChartWidget::SharedRoom(PlotRoom (ChartWidget::*room)() const) const {
  PlotRoom shared = (this->*room)();
  for (const ChartWidget* partner : partners_)
    if (partner != nullptr) shared = Widest(shared, (partner->*room)());
  return shared;
}

QImage ChartWidget::Picture() const {
  return ChartPicture(model_, PictureSize(), font(), SharedRoom(&ChartWidget::PictureRoom));
}

ChartGeometry ChartWidget::Geometry() const {
  return LayoutChart(shown_, rect(), font(), this, SharedRoom(&ChartWidget::OwnRoom));
}

void ChartWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  PaintChart(painter, shown_, rect(), font(), SharedRoom(&ChartWidget::OwnRoom));
}

void ChartWidget::resizeEvent(QResizeEvent* event) {
  RoomChanged();
  QWidget::resizeEvent(event);
}

void ChartWidget::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) RoomChanged();
  QWidget::changeEvent(event);
}

void SharePlotEdges(const std::vector<ChartWidget*>& charts) {
  for (ChartWidget* chart : charts) {
    // Calling it again replaces each listed chart's partners with the others in the new list.
    chart->partners_.clear();
    for (ChartWidget* partner : charts)
      if (partner != chart) chart->partners_.emplace_back(partner);
    chart->update();
  }
}

QImage ChartPicture(const forms::Chart& chart, QSize size, const QFont& font, const PlotRoom& room) {
  // An empty size falls back to the laid-out 1000×330.
  if (size.isEmpty()) size = QSize(kChartWidth, kChartHeight);
  return ChartImage(chart, size, font, room);
}

}  // namespace zv::gui
