// The test's end of the test network: a UDP socket in the host namespace bound as the utility's
// is (port 20035, broadcast allowed), which sends to 255.255.255.255 and hears only the lan side.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

namespace peertest {

using Bytes = std::vector<std::uint8_t>;

class HostSocket {
 public:
  HostSocket();  // fails the test when the socket cannot be set up
  ~HostSocket();
  HostSocket(const HostSocket&) = delete;
  HostSocket& operator=(const HostSocket&) = delete;

  void Broadcast(const Bytes& datagram);
  // The next datagram from the lan side within `timeout`; our own broadcasts coming back are
  // skipped.
  std::optional<Bytes> Receive(std::chrono::milliseconds timeout);
  // Datagrams from the lan side until `quiet` passes without one.
  std::vector<Bytes> ReceiveUntilQuiet(std::chrono::milliseconds quiet);

 private:
  int fd_ = -1;
  std::uint32_t lan_address_ = 0;  // network order
};

}  // namespace peertest
