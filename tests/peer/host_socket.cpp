// The host-side socket of the peer's network test.
#include "host_socket.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "request_builder.h"

namespace peertest {
namespace {

// The socket binds the same port it broadcasts to, so its own broadcasts come back to it, and
// Receive skips them.
constexpr std::uint16_t kPort = 20035;
// SO_RCVBUFFORCE can go above the system's rmem_max limit but needs CAP_NET_ADMIN on Linux.
// Without that capability set-up fails.
constexpr int kReceiveBuffer = 8 * 1024 * 1024;  // a thousand poll replies at once

// `network_order` is used as given, while `port` is converted with htons.
sockaddr_in Address(std::uint32_t network_order, std::uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = network_order;
  return address;
}

}  // namespace

// On a missing or unparsable address the test fails but nothing throws. fd_ stays -1, so later
// sends and polls fail as well.
HostSocket::HostSocket() {
  const char* lan = std::getenv("RMP_TESTNET_LAN_ADDR");
  if (lan == nullptr || inet_pton(AF_INET, lan, &lan_address_) != 1) {
    ADD_FAILURE() << "RMP_TESTNET_LAN_ADDR is not set: run this test through scripts/testnet";
    return;
  }
  // SOCK_CLOEXEC keeps the descriptor from being inherited across exec.
  fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  const sockaddr_in any = Address(htonl(INADDR_ANY), kPort);
  // The && chain stops at the first step that fails, so errno below still describes that step.
  const bool ready =
      fd_ >= 0 && setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on) == 0 &&
      setsockopt(fd_, SOL_SOCKET, SO_RCVBUFFORCE, &kReceiveBuffer, sizeof kReceiveBuffer) == 0 &&
      bind(fd_, reinterpret_cast<const sockaddr*>(&any), sizeof any) == 0;
  if (!ready) ADD_FAILURE() << "host socket set-up failed: " << std::strerror(errno);
}

HostSocket::~HostSocket() {
  if (fd_ >= 0) close(fd_);
}

void HostSocket::Broadcast(const Bytes& datagram) {
  const sockaddr_in everyone = Address(htonl(INADDR_BROADCAST), kPort);
  const ssize_t sent = sendto(fd_, datagram.data(), datagram.size(), 0,
                              reinterpret_cast<const sockaddr*>(&everyone), sizeof everyone);
  EXPECT_EQ(sent, static_cast<ssize_t>(datagram.size())) << "sendto: " << std::strerror(errno);
}

// The time left is worked out again on each pass, so skipped looped-back datagrams do not stretch
// the total wait beyond `timeout`.
std::optional<Bytes> HostSocket::Receive(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd readable = {fd_, POLLIN, 0};
    // A timeout (0) and a poll error (-1) both give no datagram.
    if (left.count() < 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0)
      return std::nullopt;
    // 65536 bytes is enough for any UDP datagram, so nothing is truncated. The buffer is shrunk to
    // the received size below.
    Bytes buffer(65536);
    sockaddr_in from{};
    socklen_t from_size = sizeof from;
    const ssize_t n = recvfrom(fd_, buffer.data(), buffer.size(), 0,
                               reinterpret_cast<sockaddr*>(&from), &from_size);
    if (n < 0) {
      ADD_FAILURE() << "recvfrom: " << std::strerror(errno);
      return std::nullopt;
    }
    if (from.sin_addr.s_addr != lan_address_) continue;  // our own broadcast, looped back
    buffer.resize(static_cast<std::size_t>(n));
    return buffer;
  }
}

// Stops at the first datagram that does not come within `each`, so the result can hold fewer than
// `count` datagrams.
std::vector<Bytes> HostSocket::ReceiveCount(std::size_t count, std::chrono::milliseconds each) {
  std::vector<Bytes> datagrams;
  while (datagrams.size() < count) {
    std::optional<Bytes> datagram = Receive(each);
    if (!datagram) break;
    datagrams.push_back(std::move(*datagram));
  }
  return datagrams;
}

std::vector<Bytes> HostSocket::Fence(std::uint32_t device) {
  // Each fence uses a fresh serial, so a late reply to an earlier fence cannot end this one.
  const std::uint32_t serial = ++fence_serial_;
  Broadcast(samples::PollRequest(device, serial));
  std::vector<Bytes> before;
  while (std::optional<Bytes> datagram = Receive(kPatience)) {
    const Bytes& d = *datagram;
    // The fence reply is recognised by its big-endian serial at bytes 12..15. Shorter datagrams
    // and all other datagrams go into `before`.
    const bool fence = d.size() >= 16 && (std::uint32_t{d[12]} << 24 | std::uint32_t{d[13]} << 16 |
                                          std::uint32_t{d[14]} << 8 | d[15]) == serial;
    if (fence) return before;
    before.push_back(std::move(*datagram));
  }
  ADD_FAILURE() << "the fence poll to " << device << " was not answered";
  return before;
}

}  // namespace peertest
