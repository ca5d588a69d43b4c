// The file writer's table of system calls and its replacement for tests.
#include "dataset/WriterSystemCalls.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <time.h>
#include <unistd.h>

namespace zv {

namespace {

// The lambdas adapt calls whose system form differs from the field: openat's mode is a variadic
// argument, the ACL type is fixed to the access ACL, and ioctl gets its request.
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
    .AclGetFile = [](const char* path) { return ::acl_get_file(path, ACL_TYPE_ACCESS); },
    .AclSetFd = ::acl_set_fd,
    .ListXattr = ::listxattr,
    .GetXattr = ::getxattr,
    .FSetXattr = ::fsetxattr,
    .GetInodeFlags = [](int file, int* flags) { return ::ioctl(file, FS_IOC_GETFLAGS, flags); },
    .SetInodeFlags = [](int file, const int* flags) { return ::ioctl(file, FS_IOC_SETFLAGS, flags); },
    .Flock = ::flock,
    .PauseMilliseconds =
        [](int milliseconds) {
          // For 1500 ms this gives 1 s and 500000000 ns; the remainder keeps the nanoseconds below
          // one second.
          const timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
          ::nanosleep(&pause, nullptr);
        },
};

}  // namespace

// Unlike CurrentWriterCalls, this ignores any replacement made on the thread.
const WriterSystemCalls& SystemWriterCalls() {
  return kSystemCalls;
}

template <>
const WriterSystemCalls*& ThreadChoice<const WriterSystemCalls*>::Current() {
  // Each thread starts at the system table; ReplacedWriterCalls sets and restores this pointer
  // through the returned reference.
  thread_local const WriterSystemCalls* calls = &kSystemCalls;
  return calls;
}

const WriterSystemCalls& CurrentWriterCalls() {
  // A replacing table must stay alive for as long as it is the current one, since only its address
  // is kept.
  return *ThreadChoice<const WriterSystemCalls*>::Current();
}

}  // namespace zv
