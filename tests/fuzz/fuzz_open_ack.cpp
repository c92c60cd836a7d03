// Any received datagram, read as a possible open acknowledgement, against the acknowledgement
// rule written out plainly here: a crash and a wrong classification are both findings.
#include <cstddef>
#include <cstdint>

#include "rmp/rmp_packet.h"

namespace {

constexpr std::uint32_t kDevice = 0x0A000002;

// Exactly 28 bytes, type 3 at byte 20, extension length 2 at byte 21 and the device's address as
// source at bytes 8 to 11; then extension bytes 1, 0 accept and any other pair refuses.
rmp_ack ExpectedAnswer(const std::uint8_t* d, std::size_t size) {
  if (size != 28 || d[20] != 3 || d[21] != 2) return rmp_ack::not_an_ack;
  const std::uint32_t source = std::uint32_t{d[8]} << 24 | std::uint32_t{d[9]} << 16 |
                               std::uint32_t{d[10]} << 8 | d[11];
  if (source != kDevice) return rmp_ack::not_an_ack;
  return d[22] == 1 && d[23] == 0 ? rmp_ack::accepted : rmp_ack::refused;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > RMP_RECEIVE_SIZE) return -1;
  if (rmp_match_open_ack({data, size}, kDevice) != ExpectedAnswer(data, size)) __builtin_trap();
  return 0;
}
