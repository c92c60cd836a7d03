// A poll reply is read at fixed places whatever its type, extension length, magic or destination:
// the data length at bytes 44-45 and the data from byte 52, in a 90- or a 108-byte form.
#include "rmp/poll_reply.h"

#include <algorithm>

#include "records/byte_order.h"
#include "rmp/rmp_packet.h"

const component extcomm_pr_component = {PR_COMP, 0, PR_COMP_STATION_ADAP, PR_VEND_TORWEND,
                                        PR_OPTN_NONE, 0, 0};

namespace {

constexpr std::size_t kShortForm = 90;
constexpr std::size_t kLongForm = 108;
constexpr std::size_t kComponentAt = 92;

bool VendorAccepted(std::span<const std::uint8_t> data) {
  if (data.size() == kShortForm)
    return extcomm_pr_component.vendor() == comp_str_to_val("PR_VEND_TORWEND");
  const component product = comp_ntoh_comp(data.subspan(kComponentAt).first<COMP_WIRE_SIZE>());
  return product.type == PR_COMP && product.vendor() == extcomm_pr_component.vendor();
}

template <std::size_t N>
void CopyText(bytes::In from, std::array<char, N>& to) {
  std::copy_n(from.begin(), N - 1, to.begin());
  to[N - 1] = '\0';
}

}  // namespace

bool quor_has_poll_reply_form(std::span<const std::uint8_t> datagram) {
  const std::optional<std::uint16_t> n = bytes::get16(datagram, 44);
  return n && (*n == kShortForm || *n == kLongForm);
}

std::optional<quor_device> quor_read_poll_reply(std::span<const std::uint8_t> datagram) {
  if (!quor_has_poll_reply_form(datagram)) return std::nullopt;
  const std::uint16_t n = *bytes::get16(datagram, 44);
  if (datagram.size() < QUOR_POLL_DATA_OFFSET + n) return std::nullopt;
  const bytes::In data = datagram.subspan(QUOR_POLL_DATA_OFFSET, n);
  if (!VendorAccepted(data)) return std::nullopt;

  quor_device device;
  device.rmp_address = *bytes::get32(datagram, 8);
  // The poll's own destination names every device: a row with that address would send every
  // command, a factory reset or a write among them, to all devices on the LAN.
  if (device.rmp_address == RMP_POLL_DESTINATION) return std::nullopt;
  bytes::Reader in(data);
  for (std::int32_t& word : device.words) {
    std::uint16_t w = 0;
    in.u16(w);
    word = w;
  }
  bytes::In field;
  in.view(QUOR_SERIAL_LENGTH, field);
  CopyText(field, device.serial_number);
  in.view(device.mac_address.size(), field);
  std::copy(field.begin(), field.end(), device.mac_address.begin());
  in.view(device.ip_address.size(), field);
  std::copy(field.begin(), field.end(), device.ip_address.begin());
  in.view(QUOR_STATION_NAME_LENGTH, field);
  CopyText(field, device.station_name);
  return device;
}
