// SIGTERM and SIGINT as a readable descriptor, so the server's one poll loop sees them without a
// race between checking a flag and going to sleep.
#pragma once

#include <string>

#include "peer/unique_fd.h"

namespace peer {

class StopSignals {
 public:
  // Blocks both signals for the process and opens the descriptor; false with `error` set.
  static bool Open(StopSignals& signals, std::string& error);

  int fd() const { return fd_.get(); }

 private:
  UniqueFd fd_;
};

}  // namespace peer
