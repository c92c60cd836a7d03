// Any received datagram, read as a possible data reply into reply buffers of several sizes. The
// first byte picks the buffer size so that cutting to the buffer is exercised too.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rmp/rmp_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1 || size > RMP_RECEIVE_SIZE + 1) return -1;
  std::vector<std::uint8_t> reply(static_cast<std::size_t>(data[0]) * 8);
  const std::size_t received = size - 1;
  const auto got = rmp_match_data_reply({data + 1, received}, 0x0A000002, reply);
  const std::size_t carried = received > 32 ? received - 32 : 0;
  if (got && (*got > reply.size() || *got > carried)) __builtin_trap();
  return 0;
}
