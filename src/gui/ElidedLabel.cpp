// A one-line text cut to its place.
#include "gui/ElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>

namespace zv::gui {

namespace {

constexpr int kMargin = 2;  // px between the text and the frame's edge

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QFrame(parent) {
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  setToolTip(text_);
  update();
}

void ElidedLabel::setBold(bool bold) {
  if (bold == font().bold()) return;
  QFont changed = font();
  changed.setBold(bold);
  setFont(changed);
  update();
}

void ElidedLabel::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

QSize ElidedLabel::sizeHint() const {
  const QFontMetrics metrics(font());
  return {metrics.averageCharWidth() * 8 + 2 * kMargin, metrics.height() + 2 * kMargin};
}

QSize ElidedLabel::minimumSizeHint() const {
  return {0, QFontMetrics(font()).height()};
}

QString ElidedLabel::shownText() const {
  const int width = contentsRect().width() - 2 * kMargin;
  return QFontMetrics(font()).elidedText(text_, Qt::ElideRight, width < 0 ? 0 : width);
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(contentsRect().adjusted(kMargin, 0, -kMargin, 0), static_cast<int>(alignment_),
                   shownText());
}

}  // namespace zv::gui
