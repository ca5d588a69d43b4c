// The window's view of a write that waits for another program's lock.
#include "gui/LockWaitView.h"

#include <QApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <algorithm>
#include <string>

#include "engine/core/MainWindowTexts.h"
#include "gui/Guard.h"
#include "gui/MainWindowView.h"
#include "gui/Text.h"

namespace zv::gui {

namespace {

std::string& StatusText(TZorvaMainMenu& w) {
  return w.m.form.Get<forms::StatusBar>("StatusBar1").Panels.at(3);
}

QString DialogText(const std::filesystem::path& file, int waitedMs, int limitMs) {
  return QStringLiteral(
             "Another program keeps \"%1\" locked.\nWaiting for it to be released: %2 s of at "
             "most %3 s.\nCancel leaves the file as it was.")
      .arg(FromAnyText(file.filename().string()))
      .arg(waitedMs / 1000)
      .arg(limitMs / 1000);
}

}  // namespace

LockWaitView::LockWaitView(MainWindowView& window) : window_(window), installed_(this) {}

LockWaitView::~LockWaitView() {
  delete dialog_.data();
}

void LockWaitView::SetStatus(std::string_view text) {
  StatusTxt(window_.w().m.form, text);
  window_.SyncFromModel();
}

void LockWaitView::Begin() {
  waiting_ = true;
  statusBefore_ = StatusText(window_.w());
  // The arrow with the hourglass: the program is busy, yet the Cancel of the dialog can be clicked.
  QApplication::setOverrideCursor(Qt::BusyCursor);
  SetStatus(kWaitingForLockStatus);
}

void LockWaitView::ShowDialog(const std::filesystem::path& file, int limitMs) {
  dialog_ = new QProgressDialog(DialogText(file, 0, limitMs), QStringLiteral("Cancel"), 0, limitMs, &window_);
  dialog_->setObjectName(QStringLiteral("LockWaitDialog"));
  dialog_->setWindowTitle(QString::fromUtf8(kMessageTitle));
  dialog_->setWindowModality(Qt::WindowModal);
  dialog_->setAutoClose(false);
  dialog_->setAutoReset(false);
  dialog_->setMinimumDuration(0);
  // The bar fills towards the bound; the seconds are in the text, a percentage would say nothing more.
  auto* bar = new QProgressBar(dialog_);
  bar->setTextVisible(false);
  dialog_->setBar(bar);
  dialog_->setRange(0, limitMs);
  dialog_->show();
}

bool LockWaitView::KeepWaiting(const std::filesystem::path& file, int waitedMs, int limitMs) {
  // A write started by an event handled during the wait waits as a batch does.
  if (inside_) return true;
  if (!waiting_) Begin();
  if (dialog_ == nullptr && waitedMs >= kLockDialogDelayMilliseconds) ShowDialog(file, limitMs);
  if (dialog_ != nullptr) {
    dialog_->setLabelText(DialogText(file, waitedMs, limitMs));
    dialog_->setValue(std::min(waitedMs, limitMs));
  }
  // The window repaints and its timers run; the user's input goes to the dialog only, which blocks
  // the window (before it shows, the input waits).
  inside_ = true;
  QApplication::processEvents(dialog_ != nullptr ? QEventLoop::AllEvents
                                                 : QEventLoop::ExcludeUserInputEvents);
  inside_ = false;
  return dialog_ == nullptr || !dialog_->wasCanceled();
}

void LockWaitView::WaitEnded(bool locked) {
  if (!waiting_) return;
  waiting_ = false;
  if (dialog_ != nullptr) {
    dialog_->hide();
    dialog_->deleteLater();
    dialog_ = nullptr;
  }
  QApplication::restoreOverrideCursor();
  SetStatus(locked ? statusBefore_ : std::string(kNotWrittenStatus));
}

}  // namespace zv::gui
