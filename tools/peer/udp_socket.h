// The peer's UDP socket: bound to the RMP port on every address, allowed to broadcast, with large
// buffers so that a burst of a thousand replies neither blocks long nor drops.
#pragma once

#include <netinet/in.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "peer/datagram.h"
#include "peer/unique_fd.h"

namespace peer {

std::string AddressText(const sockaddr_in& address);  // "198.18.0.1:20035"

class UdpSocket {
 public:
  // False with `error` naming the failed call.
  static bool Open(std::uint16_t port, UdpSocket& socket, std::string& error);

  int fd() const { return fd_.get(); }

  static constexpr std::size_t kReceiveBatch = 16;

  // The datagrams queued right now, at most kReceiveBatch; empty when none is.
  std::vector<Datagram> ReceiveBatch();

  // Sends every datagram in as few system calls as possible; a datagram that cannot be sent is
  // reported on standard error and skipped.
  void SendAll(std::span<const Outgoing> datagrams);

 private:
  UniqueFd fd_;
  std::vector<std::uint8_t> buffers_;
};

}  // namespace peer
