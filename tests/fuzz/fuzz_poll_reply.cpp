// Any received datagram, read as a poll reply.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "rmp/poll_reply.h"
#include "rmp/rmp_packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > RMP_RECEIVE_SIZE) return -1;
  const auto device = quor_read_poll_reply({data, size});
  if (device && (std::strlen(device->serial_number.data()) > 12 ||
                 std::strlen(device->station_name.data()) > 32))
    __builtin_trap();
  return 0;
}
