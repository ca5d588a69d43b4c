// A one-line text that never widens its window: a text too long for the place it has is cut with "..."
// (at its end, or in its middle where the end tells one text from another); the tooltip always holds the
// full text.
#pragma once

#include <QFrame>
#include <QString>

class QFontMetrics;

namespace zv::gui {

// `text` as it shows in `width` px with `metrics`: whole where its advance fits, else cut with "..." by
// `mode`. The eliding label, the pages' eliding painter and their combo box cut by it.
QString ElideToWidth(const QFontMetrics& metrics, const QString& text, Qt::TextElideMode mode, int width);
// The tooltip of a widget that shows `whole` cut: the whole text, followed by the widget's own tooltip (a
// hint) when it has one.
void ShowWholeTextTip(QWidget& widget, const QPoint& globalPos, const QString& whole);

class ElidedLabel : public QFrame {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  void setBold(bool bold);
  bool bold() const { return font().bold(); }
  void setAlignment(Qt::Alignment alignment);
  // Where a text too long is cut: Qt::ElideRight (the default) or Qt::ElideMiddle.
  void setElideMode(Qt::TextElideMode mode);
  // Asks the layout for the whole text's width (it still takes less where the line has no more room);
  // by default it asks for a few characters and the layout decides the width.
  void setAsksForWholeText(bool whole);

  // Wide enough for a few characters, or for the whole text when asked: the layout decides the width.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The text as painted in the current width (cut by the elide mode where it does not fit).
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
  Qt::TextElideMode elideMode_ = Qt::ElideRight;
  bool asksForWholeText_ = false;
};

}  // namespace zv::gui
