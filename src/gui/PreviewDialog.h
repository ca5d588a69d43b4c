// The text preview window: the results report of "&Run (Screen)" or the data set's file text of "View
// Input", shown modally in a fixed-pitch font without wrapping; what the user edits there is discarded.
#pragma once

#include <QDialog>

#include "report/RunCommands.h"

class QPlainTextEdit;

namespace zv::gui {

// The window's first client size, px.
inline constexpr int kPreviewWidth = 744;
inline constexpr int kPreviewHeight = 529;

class PreviewDialog : public QDialog {
 public:
  // The window titled and named by the preview's caption ("Results", "InputData"), its lines shown with
  // the caret at the start.
  PreviewDialog(const TextPreview& preview, QWidget* parent);
  QPlainTextEdit* Text() const { return text_; }

 private:
  QPlainTextEdit* text_;
};

// Shows the preview modally and returns when the user has closed it; the window goes with its text.
void ShowPreview(const TextPreview& preview, QWidget* parent);

}  // namespace zv::gui
