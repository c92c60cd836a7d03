// Any received datagram, read as a possible data reply into reply buffers of several sizes, against
// the reply rule written out plainly here: whether it is the device's data reply, how many bytes
// it carries, that those are the bytes from byte 32 on, and that the rest of the buffer stays.
// The first byte picks the buffer size so that cutting to the buffer is exercised too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "rmp/rmp_packet.h"

namespace {

constexpr std::uint32_t kDevice = 0x0A000002;
constexpr std::uint8_t kUntouched = 0xA5;

// At least 28 bytes, type 4 at byte 20, extension length 2 at byte 21 and the device's address
// as source at bytes 8 to 11; then as many bytes as bytes 24-25 declare, no more than arrived
// after byte 32 and no more than the buffer holds.
std::optional<std::size_t> ExpectedCount(const std::uint8_t* d, std::size_t size,
                                         std::size_t buffer) {
  if (size < 28 || d[20] != 4 || d[21] != 2) return std::nullopt;
  const std::uint32_t source = std::uint32_t{d[8]} << 24 | std::uint32_t{d[9]} << 16 |
                               std::uint32_t{d[10]} << 8 | d[11];
  if (source != kDevice) return std::nullopt;
  const std::size_t declared = std::size_t{d[24]} << 8 | d[25];
  return std::min({declared, size > 32 ? size - 32 : 0, buffer});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > RMP_RECEIVE_SIZE + 1) return -1;
  std::vector<std::uint8_t> reply(static_cast<std::size_t>(data[0]) * 8, kUntouched);
  const std::uint8_t* received = data + 1;
  const std::size_t length = size - 1;
  const auto got = rmp_match_data_reply({received, length}, kDevice, reply);
  const auto expected = ExpectedCount(received, length, reply.size());
  if (got != expected) __builtin_trap();
  const std::size_t copied = expected.value_or(0);
  if (!std::equal(reply.begin(), reply.begin() + static_cast<std::ptrdiff_t>(copied),
                  received + 32))
    __builtin_trap();
  if (std::any_of(reply.begin() + static_cast<std::ptrdiff_t>(copied), reply.end(),
                  [](std::uint8_t b) { return b != kUntouched; }))
    __builtin_trap();
  return 0;
}
