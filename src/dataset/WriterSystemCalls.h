// The system calls through which the file writer changes files, in a table that a test may replace to
// make any one of them fail.
#pragma once

#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>

#include "dataset/ThreadChoice.h"

namespace zv {

struct WriterSystemCalls {
  int (*OpenAt)(int folder, const char* name, int flags, mode_t mode);
  ssize_t (*PRead)(int file, void* bytes, size_t size, off_t offset);
  ssize_t (*PWrite)(int file, const void* bytes, size_t size, off_t offset);
  int (*FTruncate)(int file, off_t length);
  int (*FSync)(int file);  // of a file or of a folder
  int (*Close)(int file);
  int (*FChown)(int file, uid_t owner, gid_t group);
  int (*FChmod)(int file, mode_t mode);
  int (*RenameAt)(int fromFolder, const char* from, int toFolder, const char* to);
  int (*FStatFs)(int file, struct statfs* status);
  // The replaced file's access ACL and extended attributes, read through a path (the file's descriptor
  // under /proc/self/fd: the file may be one the user may not open), and given to the new file.
  acl_t (*AclGetFile)(const char* path);  // the access ACL
  int (*AclSetFd)(int file, acl_t acl);   // the access ACL
  ssize_t (*ListXattr)(const char* path, char* names, size_t size);
  ssize_t (*GetXattr)(const char* path, const char* name, void* value, size_t size);
  int (*FSetXattr)(int file, const char* name, const void* value, size_t size, int flags);
  // The file's inode flags (chattr: +d, +A, +c, ...; FS_IOC_GETFLAGS, FS_IOC_SETFLAGS), of a file open for
  // reading or writing.
  int (*GetInodeFlags)(int file, int* flags);
  int (*SetInodeFlags)(int file, const int* flags);
  // The lock that lets writers in place take turns, and the pause between two tries for it.
  int (*Flock)(int file, int operation);
  void (*PauseMilliseconds)(int milliseconds);
};

// The system's own calls.
const WriterSystemCalls& SystemWriterCalls();

// The calls the writer makes on this thread: the system's own unless a test has replaced them.
const WriterSystemCalls& CurrentWriterCalls();

template <>
const WriterSystemCalls*& ThreadChoice<const WriterSystemCalls*>::Current();

// Makes the writer use other calls on this thread for as long as it lives (for tests that make one of
// them fail).
using ReplacedWriterCalls = ThreadChoice<const WriterSystemCalls*>;

}  // namespace zv
