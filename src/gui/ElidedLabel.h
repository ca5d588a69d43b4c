// A one-line text that never widens its window: a text too long for the place it has is cut with "...";
// the tooltip always holds the full text.
#pragma once

#include <QFrame>
#include <QString>

namespace zv::gui {

class ElidedLabel : public QFrame {
 public:
  explicit ElidedLabel(QWidget* parent = nullptr);

  void setText(const QString& text);
  const QString& text() const { return text_; }
  void setBold(bool bold);
  bool bold() const { return font().bold(); }
  void setAlignment(Qt::Alignment alignment);

  // Wide enough for a few characters, however long the text: the layout decides the width.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

  // The text as painted in the current width ("..." at the end when it does not fit).
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString text_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
};

}  // namespace zv::gui
