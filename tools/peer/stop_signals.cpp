// The signal descriptor that ends the peer.
#include "peer/stop_signals.h"

#include <signal.h>
#include <sys/signalfd.h>

#include <cerrno>
#include <cstring>

namespace peer {

bool StopSignals::Open(StopSignals& signals, std::string& error) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGINT);
  // Blocked first: an unblocked SIGTERM or SIGINT would take its default action and end the
  // process instead of waiting, readable, on the descriptor.
  if (sigprocmask(SIG_BLOCK, &set, nullptr) != 0) {
    error = std::string("sigprocmask: ") + std::strerror(errno);
    return false;
  }
  // Passing -1 asks for a new descriptor rather than changing an existing one.
  UniqueFd fd(signalfd(-1, &set, SFD_CLOEXEC | SFD_NONBLOCK));
  if (!fd.valid()) {
    error = std::string("signalfd: ") + std::strerror(errno);
    return false;
  }
  signals.fd_ = std::move(fd);
  return true;
}

}  // namespace peer
