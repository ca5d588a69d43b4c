// The file writer's table of system calls and its replacement for tests.
#include "dataset/WriterSystemCalls.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace zv {

namespace {

const WriterSystemCalls kSystemCalls{
    .OpenAt = [](int folder, const char* name, int flags,
                 mode_t mode) { return ::openat(folder, name, flags, mode); },
    .PRead = ::pread,
    .PWrite = ::pwrite,
    .FTruncate = ::ftruncate,
    .FSync = ::fsync,
    .Close = ::close,
    .FChown = ::fchown,
    .FChmod = ::fchmod,
    .RenameAt = ::renameat,
    .FStatFs = ::fstatfs,
};

std::atomic<const WriterSystemCalls*> current{&kSystemCalls};

}  // namespace

const WriterSystemCalls& SystemWriterCalls() {
  return kSystemCalls;
}

const WriterSystemCalls& CurrentWriterCalls() {
  return *current.load(std::memory_order_acquire);
}

ReplacedWriterCalls::ReplacedWriterCalls(const WriterSystemCalls& calls)
    : before_(current.exchange(&calls, std::memory_order_acq_rel)) {}

ReplacedWriterCalls::~ReplacedWriterCalls() {
  current.store(before_, std::memory_order_release);
}

}  // namespace zv
