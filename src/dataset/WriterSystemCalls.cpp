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

}  // namespace

const WriterSystemCalls& SystemWriterCalls() {
  return kSystemCalls;
}

template <>
const WriterSystemCalls*& ThreadChoice<const WriterSystemCalls*>::Current() {
  thread_local const WriterSystemCalls* calls = &kSystemCalls;
  return calls;
}

const WriterSystemCalls& CurrentWriterCalls() {
  return *ThreadChoice<const WriterSystemCalls*>::Current();
}

}  // namespace zv
