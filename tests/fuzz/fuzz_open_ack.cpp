// Any received datagram, read as a possible open acknowledgement.
#include <cstddef>
#include <cstdint>

#include "rmp_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > RMP_RECEIVE_SIZE) return -1;
  rmp_match_open_ack({data, size}, 0x0A000002);
  return 0;
}
