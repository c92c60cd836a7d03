// The one clock of the peer: replies wait on it and devices restart by it.
#pragma once

#include <chrono>

namespace peer {

using Clock = std::chrono::steady_clock;

}  // namespace peer
