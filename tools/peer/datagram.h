// A datagram as received (sender and bytes) and as queued for sending (receiver and bytes).
#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <span>
#include <vector>

namespace peer {

struct Datagram {
  sockaddr_in from{};
  std::span<const std::uint8_t> bytes;  // valid until the socket's next receive
};

struct Outgoing {
  sockaddr_in to{};
  std::vector<std::uint8_t> bytes;
};

}  // namespace peer
