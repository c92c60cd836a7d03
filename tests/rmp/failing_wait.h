// A failing socket for the tests of failed scans: the transport's waits for a datagram fail.
#pragma once

#include <functional>

#include "rmp/socket_wait.h"

namespace testsupport {

// While it lives, each wait of the transport's receive that finds `when` true fails as a wait
// cut short by a signal does, the one failure a wait on an open socket meets ("select:
// Interrupted system call" on standard error); the other waits are the wait it replaced. That
// wait is back in place when it goes.
class FailingWait final : public SocketWait {
 public:
  explicit FailingWait(std::function<bool()> when = [] { return true; });
  ~FailingWait() override;
  FailingWait(const FailingWait&) = delete;
  FailingWait& operator=(const FailingWait&) = delete;

  int Readable(int socket, const timespec& wait) override;

 private:
  std::function<bool()> when_;
  SocketWait& replaced_;
};

}  // namespace testsupport
