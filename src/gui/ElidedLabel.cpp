// A one-line text cut to its place.
#include "gui/ElidedLabel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QToolTip>
#include <cmath>

namespace zv::gui {

namespace {

constexpr int kMargin = 2;  // px between the text and the frame's edge

}  // namespace

// Returns the text unchanged when its whole advance fits; otherwise elides it, with a negative
// width held to 0 (a box narrower than its margins still gets just the ellipsis).
QString ElideToWidth(const QFontMetrics& metrics, const QString& text, Qt::TextElideMode mode, int width) {
  if (metrics.horizontalAdvance(text) <= width) return text;
  return metrics.elidedText(text, mode, width < 0 ? 0 : width);
}

// The tip shows the whole text first, then a blank line and the widget's own tooltip, if it has
// one.
void ShowWholeTextTip(QWidget& widget, const QPoint& globalPos, const QString& whole) {
  QString tip = whole;
  if (!widget.toolTip().isEmpty()) tip += QStringLiteral("\n\n") + widget.toolTip();
  QToolTip::showText(globalPos, tip, &widget, QRect(), widget.toolTipDuration());
}

ElidedLabel::ElidedLabel(QWidget* parent) : QFrame(parent) {
  // An ignored horizontal policy lets a layout give the label any width, even below its size hint;
  // the text is then elided to fit.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void ElidedLabel::setText(const QString& text) {
  // An unchanged text returns early, so no repaint or layout pass runs; the size hint depends on
  // the text only in whole-text mode.
  if (text == text_) return;
  text_ = text;
  setToolTip(text_);
  if (asksForWholeText_) updateGeometry();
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

void ElidedLabel::setElideMode(Qt::TextElideMode mode) {
  elideMode_ = mode;
  update();
}

void ElidedLabel::setAsksForWholeText(bool whole) {
  asksForWholeText_ = whole;
  // Keeps the vertical policy; a preferred width makes the layout honour the whole-text size hint.
  setSizePolicy(whole ? QSizePolicy::Preferred : QSizePolicy::Ignored, sizePolicy().verticalPolicy());
  updateGeometry();
}

QSize ElidedLabel::sizeHint() const {
  // Without whole-text mode the hint is eight average characters: at 7 px each, 56 + 4 margin px
  // plus the frame's margins.
  const QFontMetrics metrics(font());
  // The whole text's advance rounded up: a width rounded down would cut a text that just fits.
  const int width = asksForWholeText_
                        ? static_cast<int>(std::ceil(QFontMetricsF(font()).horizontalAdvance(text_)))
                        : metrics.averageCharWidth() * 8;
  const QMargins frame = contentsMargins();
  return {width + 2 * kMargin + frame.left() + frame.right(), metrics.height() + 2 * kMargin};
}

QSize ElidedLabel::minimumSizeHint() const {
  // A zero minimum width lets a layout shrink the label completely.
  return {0, QFontMetrics(font()).height()};
}

QString ElidedLabel::shownText() const {
  return ElideToWidth(QFontMetrics(font()), text_, elideMode_, contentsRect().width() - 2 * kMargin);
}

void ElidedLabel::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  // A disabled label paints in the palette's disabled text colour.
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  painter.drawText(contentsRect().adjusted(kMargin, 0, -kMargin, 0), static_cast<int>(alignment_),
                   shownText());
}

}  // namespace zv::gui
