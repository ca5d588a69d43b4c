// The standard streams the shell closed, held by /dev/null so that no file of the program takes them.
#include "dataset/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace zv {

namespace {

constexpr int kStandardStreams = 3;
bool held[kStandardStreams] = {};

}  // namespace

void HoldClosedStandardStreams() {
  for (int stream = 0; stream < kStandardStreams; ++stream) {
    if (held[stream] || ::fcntl(stream, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is this one, the lower streams being open by now. Where /dev/null cannot
    // be opened (a bare chroot), a look-up of the root folder holds the number: no byte can be written
    // through it either.
    int opened = ::open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
    if (opened < 0) opened = ::open("/", O_PATH | O_DIRECTORY);
    if (opened < 0) continue;
    if (opened != stream) {
      ::dup2(opened, stream);
      ::close(opened);
    }
    held[stream] = true;
  }
}

bool ClosedAtStart(int stream) {
  return stream >= 0 && stream < kStandardStreams && held[stream];
}

void ReleaseClosedStandardStreams() {
  for (int stream = 0; stream < kStandardStreams; ++stream)
    if (held[stream]) {
      ::close(stream);
      held[stream] = false;
    }
}

}  // namespace zv
