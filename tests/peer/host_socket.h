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
  // `count` datagrams from the lan side, each waited for up to `each`; fewer when one does not
  // come.
  std::vector<Bytes> ReceiveCount(std::size_t count, std::chrono::milliseconds each = kPatience);
  // Polls `device`, which must answer polls, and returns what arrived before its reply. The peer
  // answers packets in order, so everything it sent at once in reply to earlier packets has
  // arrived by then: nothing more is on its way. Fails the test when the reply does not come.
  std::vector<Bytes> Fence(std::uint32_t device);

  // How long a datagram that is sure to come may take, however busy the machine.
  static constexpr std::chrono::milliseconds kPatience{5000};

 private:
  int fd_ = -1;
  std::uint32_t lan_address_ = 0;  // network order
  std::uint32_t fence_serial_ = 0xFE000000;
};

}  // namespace peertest
