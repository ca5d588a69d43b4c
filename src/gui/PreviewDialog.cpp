// The text preview window.
#include "gui/PreviewDialog.h"

#include <QFont>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "gui/Guard.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

// The report is a table of columns: a fixed-pitch font keeps them under their headings.
QFont FixedPitchFont(const QFont& base) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono"), font.family()});
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() : 9);
  return font;
}

// The lines as one text, converted from the model's code page in one go; every line is kept, the empty
// ones at the start included, as the clipboard and the results file keep them.
QString JoinedText(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string joined;
  joined.reserve(size);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += '\n';
    joined += lines[i];
  }
  return FromModelText(joined);
}

}  // namespace

PreviewDialog::PreviewDialog(const TextPreview& preview, QWidget* parent)
    : QDialog(parent), text_(new QPlainTextEdit(this)) {
  const QString caption = QString::fromStdString(preview.Caption);
  setObjectName(caption);
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(text_);
  text_->setObjectName(QStringLiteral("reReport"));
  // Report lines are up to 1,352 characters: they scroll sideways rather than wrap out of their columns.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  text_->setFont(FixedPitchFont(font()));
  text_->setPlainText(JoinedText(preview.Lines));
  text_->moveCursor(QTextCursor::Start);
  resize(kPreviewWidth, kPreviewHeight);
}

void ShowPreview(const TextPreview& preview, QWidget* parent) {
  PreviewDialog dialog(preview, parent);
  ExecModal(dialog);
}

}  // namespace zv::gui
