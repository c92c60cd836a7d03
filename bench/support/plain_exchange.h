// The baseline of the exchange benchmarks: commands' two datagram round trips (open request,
// then data packet) with a plain socket, packets built in advance and any reply taken, so that
// only the protocol logic of the product is measured against it. Also the guard every benchmark
// that broadcasts runs first.
#pragma once

#include <netinet/in.h>

#include <array>
#include <cstdint>
#include <span>

#include "rmp/rmp_packet.h"

namespace bench {

// Exits with status 2 unless this process runs in the test network's host namespace.
void RequireTestNetwork();

// One command's open request and data packet to one device, each with a serial of its own.
struct PlainCommand {
  PlainCommand(std::uint32_t device, std::uint8_t command, std::span<const std::uint8_t> request,
               std::uint32_t serial);

  std::array<std::uint8_t, RMP_OPEN_REQUEST_SIZE> open{};
  std::array<std::uint8_t, RMP_DATA_PACKET_SIZE> data{};
};

// The socket that runs plain commands.
class PlainExchange {
 public:
  PlainExchange();
  ~PlainExchange();
  PlainExchange(const PlainExchange&) = delete;
  PlainExchange& operator=(const PlainExchange&) = delete;

  // Whether both packets were answered.
  bool Run(const PlainCommand& command) {
    return RoundTrip(command.open) && RoundTrip(command.data);
  }
  // The answer to the last packet.
  std::span<const std::uint8_t> LastReply() const { return {buffer_.data(), reply_length_}; }

 private:
  bool RoundTrip(std::span<const std::uint8_t> packet);

  int fd_ = -1;
  sockaddr_in to_{};
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer_{};
  std::size_t reply_length_ = 0;
};

}  // namespace bench
