// Any received datagram, read as a poll reply, against the reply's layout written out plainly
// here: whether it gives a device, and that the device's record holds the reply's bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "rmp/poll_reply.h"
#include "rmp/rmp_packet.h"

namespace {

std::uint16_t Be16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }
std::uint32_t Be32(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

// A data length of 90 or 108 at bytes 44-45 and that much data from byte 52. The 108-byte form
// ends in the device's product component (data offset 92): its type at bytes 0-1 must be the
// product type 0x101 and its vendor at bytes 6-7 this build's. The source at bytes 8-11 must not
// be the every-device address that the poll goes to.
bool Accepted(const std::uint8_t* d, std::size_t size) {
  if (size < 46) return false;
  const std::size_t n = Be16(d + 44);
  if ((n != 90 && n != 108) || size < 52 + n) return false;
  const std::uint8_t* product = d + 52 + 92;
  if (n == 108 && (Be16(product) != 0x101 || Be16(product + 6) != PR_VEND_TORWEND)) return false;
  return Be32(d + 8) != 0xFFFFFFFF;
}

// The text's bytes as the reply holds them, and a terminator after them.
template <std::size_t N>
bool HoldsText(const std::array<char, N>& text, const std::uint8_t* from) {
  return std::memcmp(text.data(), from, N - 1) == 0 && text[N - 1] == '\0';
}

// The data: 18 big-endian words, the serial number (12 bytes), the MAC address (6), the IPv4
// address (4) and the station name (32); the source address from bytes 8-11.
bool HoldsTheReply(const quor_device& device, const std::uint8_t* d) {
  const std::uint8_t* data = d + 52;
  for (std::size_t i = 0; i < device.words.size(); ++i)
    if (device.words[i] != Be16(data + 2 * i)) return false;
  return device.rmp_address == Be32(d + 8) && HoldsText(device.serial_number, data + 36) &&
         std::memcmp(device.mac_address.data(), data + 48, 6) == 0 &&
         std::memcmp(device.ip_address.data(), data + 54, 4) == 0 &&
         HoldsText(device.station_name, data + 58);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > RMP_RECEIVE_SIZE) return -1;
  const auto device = quor_read_poll_reply({data, size});
  if (device.has_value() != Accepted(data, size)) __builtin_trap();
  if (device && !HoldsTheReply(*device, data)) __builtin_trap();
  return 0;
}
