// The plain two-round-trip baseline.
#include "plain_exchange.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "guard.h"

namespace bench {

// Exits instead of returning, so callers need no check.
void RequireTestNetwork() {
  const std::string why = testnet::WhyNotInTestNamespace(testnet::Side::host);
  if (why.empty()) return;
  std::fprintf(stderr, "refusing to run: %s\n", why.c_str());
  std::exit(2);
}

namespace {

// Its own RMP address differs from the product's, and its own port keeps its replies apart.
constexpr std::uint32_t kOwnAddress = 0x46120002;

}  // namespace

PlainCommand::PlainCommand(std::uint32_t device, std::uint8_t command,
                           std::span<const std::uint8_t> request, std::uint32_t serial) {
  // The data packet takes serial + 1, so each command uses two consecutive serials.
  rmp_build_open_request(open, {device, kOwnAddress, serial}, command);
  rmp_build_data_packet(data, {device, kOwnAddress, serial + 1}, command, request);
}

PlainExchange::PlainExchange() {
  fd_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  const int on = 1;
  // SO_BROADCAST is needed for sendto to the broadcast address to be accepted.
  setsockopt(fd_, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
  sockaddr_in any{};
  any.sin_family = AF_INET;
  any.sin_port = htons(RMP_PORT + 1);
  // Binding to RMP_PORT + 1 on every address keeps the replies to this socket apart from the
  // product's port.
  bind(fd_, reinterpret_cast<sockaddr*>(&any), sizeof any);
  to_.sin_family = AF_INET;
  to_.sin_port = htons(RMP_PORT);
  to_.sin_addr.s_addr = htonl(INADDR_BROADCAST);
}

PlainExchange::~PlainExchange() { close(fd_); }

bool PlainExchange::RoundTrip(std::span<const std::uint8_t> packet) {
  sendto(fd_, packet.data(), packet.size(), 0, reinterpret_cast<const sockaddr*>(&to_), sizeof to_);
  for (;;) {
    pollfd p{fd_, POLLIN, 0};
    // Each wait for a datagram lasts up to one second, and the wait starts over after every
    // datagram that is skipped.
    if (poll(&p, 1, 1000) <= 0) return false;
    const ssize_t n = recv(fd_, buffer_.data(), buffer_.size(), 0);
    // A datagram of the sent packet's length is taken as the socket's own broadcast and skipped,
    // as are empty or failed reads.
    if (n > 0 && static_cast<std::size_t>(n) != packet.size()) {  // not our own broadcast
      reply_length_ = static_cast<std::size_t>(n);
      return true;
    }
  }
}

}  // namespace bench
