// How the generated input pages size and align their widgets: fixed widths for fields so that columns
// line up, captions that wrap instead of widening the window, and one-line texts (file names) that end in
// "..." with the full text as tooltip.
#pragma once

#include <QObject>
#include <QString>

class QLabel;
class QWidget;

namespace zv::forms {
class Control;
}

namespace zv::gui {

// Widths and sizes of the page widgets, px.
constexpr int kFieldWidth = 80;          // a number field or figure: ten digits
constexpr int kNarrowFieldWidth = 62;    // a field of a grid of many columns: seven digits
constexpr int kNarrowGridColumns = 8;    // a grid of more columns than this has narrow fields
constexpr int kTextFieldWidth = 180;     // a name or a note of one line
constexpr int kCaptionWidth = 260;       // the widest row caption before it wraps
constexpr int kColumnCaptionWidth = 90;  // a grid's column caption wraps beyond this
constexpr int kUnitWidth = 150;          // a unit beside its field wraps beyond this
constexpr int kFileNameMinWidth = 60;    // a distribution's file name: shortened to this at most
constexpr int kFileNameWidth = 210;      // the room a file name is planned with beside a row's fields
constexpr int kComboWidth = 136;         // the longest type of a renewable source
constexpr int kTextLineWidth = 520;      // a line of explaining text (a note, a strategy's caption)
constexpr int kChartMinWidth = 600;
constexpr int kChartMinHeight = 300;
constexpr int kMemoMinHeight = 240;

// What a control is in its line, which decides its size and alignment.
enum class FieldRole {
  Field,     // an input or a figure in a row, a grid cell or a summary
  CellUnit,  // a unit label standing in a grid cell under a column caption
  Unit,      // the unit beside a row's fields
  Caption,   // a label control that captions its line
  Text,      // a label of explaining text, a switch or a command button in a flow
  FileName,  // the name of a distribution file
  Wide,      // a chart or a memo across the group
};

class ElidingPainter;

// Sizes and aligns the bound widget of `control` for its role. `isText` marks an edit that holds a name
// rather than a number (left-aligned and wider). A label other than a figure stays on one line, cut by
// `eliding` beyond the width of its role (its text comes from the model and may grow); a caption, a
// column's unit or a note already longer than that wraps in it instead.
void ShapeField(QWidget& widget, const forms::Control& control, FieldRole role, bool isText,
                ElidingPainter& eliding);

// A caption written by the layout table: plain text, wrapped in `maxWidth` px when longer.
QLabel* MakeCaption(const QString& text, QWidget* parent, int maxWidth = kCaptionWidth);

// Paints the labels it watches on one line, cut with "..." where the label is narrower than its text (at
// its end, or in its middle for a name whose end tells it from others), and shows the full text as tooltip
// then, followed by the label's own tooltip (its hint) when it has one; a label shown whole keeps its own
// tooltip. The label's own text (what the model says) stays.
class ElidingPainter : public QObject {
 public:
  explicit ElidingPainter(QObject* parent) : QObject(parent) {}
  void Watch(QLabel& label, Qt::TextElideMode mode = Qt::ElideRight);
  // The text a watched label paints in its present width.
  static QString ShownText(const QLabel& label);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace zv::gui
