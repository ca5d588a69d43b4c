// What a write in place shows while another program keeps the file locked: an observer of the wait,
// chosen per thread (the window's shows it and lets the user give up; a batch has none and just waits).
#pragma once

#include <filesystem>

#include "dataset/ThreadChoice.h"

namespace zv {

// How long a writer in place waits for another one's lock on the file, in milliseconds: far longer
// than a write of any file the program makes takes.
inline constexpr int kLockWaitMilliseconds = 60000;

class LockWaitObserver {
 public:
  virtual ~LockWaitObserver() = default;
  // Called after each pause while another program keeps `file` locked, with the time waited so far and
  // the bound of the wait (ms). False gives up: the writer then raises "Writing cancelled ..." and leaves
  // the file as it was.
  virtual bool KeepWaiting(const std::filesystem::path& file, int waitedMs, int limitMs) = 0;
  // Called once when a wait that KeepWaiting was told of ends: `locked` when the write goes on (the lock
  // is taken), false when it was given up or the bound was reached.
  virtual void WaitEnded(bool locked) = 0;
};

template <>
LockWaitObserver*& ThreadChoice<LockWaitObserver*>::Current();

// Makes the writer tell `observer` of its lock waits on this thread while it lives (none by default).
using ObservedLockWaits = ThreadChoice<LockWaitObserver*>;

}  // namespace zv
