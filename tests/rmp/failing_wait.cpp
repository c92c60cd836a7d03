// The failing wait in the transport's place, and the replaced wait back.
#include "failing_wait.h"

#include <cerrno>
#include <utility>

namespace testsupport {

FailingWait::FailingWait(std::function<bool()> when)
    : when_(std::move(when)), replaced_(RMP_ReplaceSocketWait(*this)) {}

FailingWait::~FailingWait() { RMP_ReplaceSocketWait(replaced_); }

int FailingWait::Readable(int socket, const timespec& wait) {
  if (!when_()) return replaced_.Readable(socket, wait);
  errno = EINTR;
  return -1;
}

}  // namespace testsupport
