// The baseline of the exchange benchmarks: one command's two datagram round trips (open request,
// then data packet) with a plain socket, packets built in advance and any reply taken, so that
// only the protocol logic of the product is measured against it. Also the guard every benchmark
// that broadcasts runs first.
#pragma once

#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <span>

#include "rmp_packet.h"

namespace bench {

// Exits with status 2 unless this process runs in the test network's host namespace.
void RequireTestNetwork();

class PlainExchange {
 public:
  PlainExchange(std::uint32_t device, std::uint8_t command, std::span<const std::uint8_t> request);
  ~PlainExchange();
  PlainExchange(const PlainExchange&) = delete;
  PlainExchange& operator=(const PlainExchange&) = delete;

  bool Run() { return RoundTrip(open_) && RoundTrip(data_); }

 private:
  bool RoundTrip(std::span<const std::uint8_t> packet);

  int fd_ = -1;
  sockaddr_in to_{};
  std::array<std::uint8_t, RMP_OPEN_REQUEST_SIZE> open_{};
  std::array<std::uint8_t, RMP_DATA_PACKET_SIZE> data_{};
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer_{};
};

}  // namespace bench
