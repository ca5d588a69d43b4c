// The window while a write waits for another program's lock on its file: a status text, the busy
// cursor and, after a moment, a progress dialog whose Cancel gives the write up; the window repaints
// and its timers run meanwhile.
#pragma once

#include <QPointer>
#include <memory>
#include <string_view>

#include "dataset/LockWait.h"

class QProgressDialog;

namespace zv::gui {

class MainWindowView;

// The status texts of a wait: while it lasts, and after one that did not end with the lock.
constexpr std::string_view kWaitingForLockStatus = "Waiting for locked file";
constexpr std::string_view kNotWrittenStatus = "Not saved: file locked";
// How long a wait lasts before its dialog shows (ms): a lock that goes within it shows only the status.
constexpr int kLockDialogDelayMilliseconds = 300;

class LockWaitView : public LockWaitObserver {
 public:
  // Observes the lock waits of the writes on this (the window's) thread while it lives.
  explicit LockWaitView(MainWindowView& window);
  ~LockWaitView() override;
  LockWaitView(const LockWaitView&) = delete;
  LockWaitView& operator=(const LockWaitView&) = delete;

  bool KeepWaiting(const std::filesystem::path& file, int waitedMs, int limitMs) override;
  void WaitEnded(bool locked) override;

 private:
  void Begin();
  void ShowDialog(const std::filesystem::path& file, int limitMs);
  void SetStatus(std::string_view text);

  MainWindowView& window_;
  ObservedLockWaits installed_;
  bool waiting_ = false;
  bool inside_ = false;  // events are being processed: a write they start waits without this view
  std::string statusBefore_;
  QPointer<QProgressDialog> dialog_;
};

}  // namespace zv::gui
