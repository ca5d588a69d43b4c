// The window's error wrapper, wait cursor and modal dialogs.
#include "gui/Guard.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <exception>
#include <optional>
#include <string>

#include "gui/Text.h"

namespace zv::gui {

namespace {

// An override cursor for the life of a scope.
class CursorScope {
 public:
  // Qt keeps override cursors on a stack: the constructor pushes `shape` and the destructor pops
  // it, so nested scopes give back the cursor that was there before them.
  explicit CursorScope(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
  ~CursorScope() { QApplication::restoreOverrideCursor(); }
  CursorScope(const CursorScope&) = delete;
  CursorScope& operator=(const CursorScope&) = delete;
};

// Runs `work` and gives an error's text instead of letting it pass.
std::optional<std::string> Capture(const std::function<void()>& work) {
  try {
    work();
  } catch (const std::exception& error) {
    return std::string(error.what());
  }
  return std::nullopt;
}

}  // namespace

void RunGuarded(QWidget* parent, const std::function<void()>& work,
                const std::function<void()>& beforeError) {
  const auto error = Capture(work);
  if (!error) return;
  // `beforeError` runs through Capture as well, so an error it raises is dropped and the first
  // error's box still shows.
  if (beforeError) Capture(beforeError);
  ShowError(parent, *error);
}

void RunCommand(QWidget* parent, const std::function<void()>& work,
                const std::function<void()>& beforeError) {
  std::optional<std::string> error;
  {
    // The wait cursor lives only in this block, so it is popped before the error box shows.
    CursorScope wait(Qt::WaitCursor);
    error = Capture(work);
  }
  if (!error) return;
  if (beforeError) Capture(beforeError);
  ShowError(parent, *error);
}

void ShowError(QWidget* parent, const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QString::fromUtf8(kMessageTitle), FromAnyText(text), QMessageBox::Ok,
                  parent);
  box.setTextFormat(Qt::PlainText);
  ExecModal(box);
}

int ExecModal(QDialog& dialog) {
  // With no override cursor the dialog runs as is. Otherwise an arrow is pushed over the current
  // one, such as a command's wait cursor, and popped when exec returns, which brings that cursor
  // back.
  if (QApplication::overrideCursor() == nullptr) return dialog.exec();
  CursorScope arrow(Qt::ArrowCursor);
  return dialog.exec();
}

}  // namespace zv::gui
