// A played device while the peer runs: its configuration and what it keeps between packets.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "peer/device_config.h"

namespace peer {

// Opened by an accepted open request; the data packets of that command are answered in it. A
// retried data packet (its reply was lost) gets the same reply again instead of running the
// command twice.
struct Session {
  std::uint32_t requester = 0;
  std::uint8_t command = 0;
  std::optional<std::vector<std::uint8_t>> answered_request;
  std::vector<std::uint8_t> reply;
};

struct DeviceState {
  DeviceConfig config;
  std::vector<std::uint8_t> poll_reply;  // built once, readdressed for every poll
  std::optional<Session> session;
  std::mt19937_64 random;  // drives drop_fraction, seeded per device
};

}  // namespace peer
