// Sizes and alignment of the generated pages' widgets, and the one-line labels cut with "...".
#include "gui/PageWidgets.h"

#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include "forms/Controls.h"
#include "gui/ElidedLabel.h"

namespace zv::gui {

namespace {

using forms::ControlKind;

// The widest a label of each role gets before its text is cut with "..." (a figure is never cut).
int LabelWidth(FieldRole role) {
  switch (role) {
    case FieldRole::CellUnit:
      return kColumnCaptionWidth;
    case FieldRole::Unit:
      return kUnitWidth;
    case FieldRole::Caption:
      return kCaptionWidth;
    default:
      return kTextLineWidth;
  }
}

void ShapeLabel(QLabel& label, FieldRole role, ElidingPainter& eliding) {
  if (role == FieldRole::Field) {
    // A figure: right-aligned under the numbers typed above and beside it.
    label.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label.setMinimumWidth(kFieldWidth);
    return;
  }
  if (role == FieldRole::CellUnit) label.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
  if (role == FieldRole::FileName) {
    // A distribution's name takes the room its line leaves (its column stretches to the group's edge)
    // and is cut only where that room ends; it asks for its whole width but makes nothing wider than the
    // page (its minimum is a few characters). It is cut in its middle: the shipped names of one page
    // share their start ("Hour_US2001_transportation_") and differ only at their end.
    label.setMinimumWidth(kFileNameMinWidth);
    label.setSizePolicy(QSizePolicy::Expanding, label.sizePolicy().verticalPolicy());
    eliding.Watch(label, Qt::ElideMiddle);
    return;
  }
  const int width = LabelWidth(role);
  const bool wraps = role == FieldRole::CellUnit || role == FieldRole::Caption || role == FieldRole::Text;
  if (wraps && label.fontMetrics().horizontalAdvance(label.text()) > width) {
    // A caption or a unit under a column that is already too long wraps in the full width, so nothing
    // of it is lost; later texts wrap there as well.
    label.setWordWrap(true);
    label.setFixedWidth(width);
    return;
  }
  label.setMaximumWidth(width);
  eliding.Watch(label);
}

}  // namespace

void ShapeField(QWidget& widget, const forms::Control& control, FieldRole role, bool isText,
                ElidingPainter& eliding) {
  switch (control.Kind()) {
    case ControlKind::Edit: {
      auto& edit = static_cast<QLineEdit&>(widget);
      edit.setFixedWidth(isText ? kTextFieldWidth : kFieldWidth);
      edit.setAlignment(isText ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
      break;
    }
    case ControlKind::Label:
      ShapeLabel(static_cast<QLabel&>(widget), role, eliding);
      break;
    case ControlKind::Button:
      // A switch in a grid cell is as wide as the fields of its column.
      if (role == FieldRole::Field) widget.setMinimumWidth(kFieldWidth);
      break;
    case ControlKind::ComboBox:
      widget.setFixedWidth(kComboWidth);
      break;
    case ControlKind::RichEdit:
      widget.setMinimumHeight(kMemoMinHeight);
      widget.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      break;
    case ControlKind::Chart:
      widget.setMinimumSize(kChartMinWidth, kChartMinHeight);
      widget.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
      break;
    default:
      break;
  }
}

QLabel* MakeCaption(const QString& text, QWidget* parent, int maxWidth) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  // Only a caption too long for its column wraps, in the column's full width (a wrapping label left to
  // choose its own width comes out narrow).
  if (label->fontMetrics().horizontalAdvance(text) > maxWidth) {
    label->setWordWrap(true);
    label->setFixedWidth(maxWidth);
  }
  return label;
}

namespace {

constexpr const char* kElideModeProperty = "elideMode";

}  // namespace

void ElidingPainter::Watch(QLabel& label, Qt::TextElideMode mode) {
  label.setProperty(kElideModeProperty, static_cast<int>(mode));
  label.installEventFilter(this);
}

QString ElidingPainter::ShownText(const QLabel& label) {
  const auto mode = static_cast<Qt::TextElideMode>(label.property(kElideModeProperty).toInt());
  return ElideToWidth(label.fontMetrics(), label.text(), mode, label.contentsRect().width());
}

bool ElidingPainter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Paint && event->type() != QEvent::ToolTip) return false;
  auto* label = qobject_cast<QLabel*>(watched);
  if (label == nullptr) return false;
  const QString shown = ShownText(*label);
  if (event->type() == QEvent::ToolTip) {
    // A label that shows its whole text has only its own tooltip (a hint), shown as any widget shows it.
    if (shown == label->text()) return false;
    // A cut one shows its whole text, followed by its hint when it has one.
    ShowWholeTextTip(*label, static_cast<QHelpEvent*>(event)->globalPos(), label->text());
    return true;
  }
  QPainter painter(label);
  label->style()->drawItemText(&painter, label->contentsRect(), static_cast<int>(label->alignment()),
                               label->palette(), label->isEnabled(), shown, label->foregroundRole());
  return true;
}

}  // namespace zv::gui
