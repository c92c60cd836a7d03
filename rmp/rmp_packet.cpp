// RMP packet layout and reply recognition.
#include "rmp/rmp_packet.h"

#include <algorithm>
#include <array>

#include "records/byte_order.h"

namespace {

// The first four bytes of every packet built here.
constexpr std::array<std::uint8_t, 4> kMagic = {'K', 'V', 'Q', 'Z'};

// Writes the common header, the data-length field and, when `with_data_checksum`, the data
// checksum and the data; then the header checksum over it all. The rest of `out` is zero.
bool BuildPacket(std::span<std::uint8_t> out, const rmp_addressing& a, std::uint8_t type,
                 std::span<const std::uint8_t> extension, bool with_data_checksum,
                 std::span<const std::uint8_t> data) {
  // The checksum slot and all padding must be zero before the header checksum is summed.
  std::fill(out.begin(), out.end(), 0);
  const std::size_t h = rmp_header_size(extension.size());
  bytes::Writer w(out);
  // Bytes 0-3 hold the magic, then destination, source and serial at 4, 8 and 12, and a zero word
  // at 16. The type is at 20, the extension length at 21 and the extension from 22. Zeros pad the
  // header up to h.
  w.raw(kMagic).u32(a.destination).u32(a.source).u32(a.serial).u32(0);
  w.u8(type).u8(static_cast<std::uint8_t>(extension.size())).raw(extension);
  // The data length sits at h and the header checksum at h+2. With data, the data checksum is at
  // h+4 and the data starts at h+8.
  w.zeros(h - 22 - extension.size()).u16(static_cast<std::uint16_t>(data.size()));
  w.u16(0);  // header checksum, filled in below
  if (with_data_checksum) w.u32(rmp_data_checksum(data)).raw(data);
  // Returns false when the packet overran out or a length does not fit its one-byte or two-byte
  // field.
  if (!w.ok() || extension.size() > 255 || data.size() > 0xFFFF) return false;
  // The checksum is summed while its own slot still holds zero.
  return bytes::put16(out, h + 2, rmp_header_checksum(out, h));
}

// The reply tables name the lengths, types and extension lengths; the source must be the device.
bool IsReplyFrom(std::span<const std::uint8_t> received, std::uint8_t type,
                 std::uint32_t device) {
  // A reply is accepted only with the given type at byte 20, an extension length of 2 at byte 21,
  // and the device as the source at bytes 8-11.
  return bytes::get8(received, 20) == type && bytes::get8(received, 21) == 2 &&
         bytes::get32(received, 8) == device;
}

}  // namespace

std::uint16_t rmp_header_checksum(std::span<const std::uint8_t> packet, std::size_t header_size) {
  std::uint16_t sum = 0;
  // The sum covers the 16-bit words from byte 4 up to and including the data length at
  // header_size. With h = 22 those are the words at 4, 6 and so on up to 22. The checksum slot at
  // h+2 is left out.
  for (std::size_t at = 4; at <= header_size; at += 2)
    sum = static_cast<std::uint16_t>(sum + bytes::get16(packet, at).value_or(0));
  return sum;
}

std::uint32_t rmp_data_checksum(std::span<const std::uint8_t> data) {
  std::uint32_t sum = 0;
  // Any tail is padded with zeros to a whole word. For 10 bytes, whole is 8, and bytes 8-9 go into
  // one padded word.
  const std::size_t whole = data.size() / 4 * 4;
  for (std::size_t at = 0; at < whole; at += 4) sum += *bytes::get32(data, at);
  if (whole < data.size()) {
    std::array<std::uint8_t, 4> last{};
    std::copy(data.begin() + static_cast<std::ptrdiff_t>(whole), data.end(), last.begin());
    sum += *bytes::get32(last, 0);
  }
  return sum;
}

bool rmp_build_poll(std::span<std::uint8_t, RMP_POLL_SIZE> out, const rmp_addressing& addressing) {
  std::array<std::uint8_t, 22> extension{};
  // Only bytes 2-5 of the poll extension are set; all the others are zero.
  bytes::put32(extension, 2, 1);
  return BuildPacket(out, addressing, RMP_TYPE_POLL, extension, true, {});
}

bool rmp_build_open_request(std::span<std::uint8_t, RMP_OPEN_REQUEST_SIZE> out,
                            const rmp_addressing& addressing, std::uint8_t command) {
  const std::array<std::uint8_t, 4> extension = {command, 1, 0, 5};
  return BuildPacket(out, addressing, RMP_TYPE_OPEN_REQUEST, extension, false, {});
}

bool rmp_build_data_packet(std::span<std::uint8_t, RMP_DATA_PACKET_SIZE> out,
                           const rmp_addressing& addressing, std::uint8_t command,
                           std::span<const std::uint8_t> data) {
  // Checked before building, so an oversized request never reaches BuildPacket.
  if (data.size() > RMP_MAX_REQUEST_DATA) return false;
  return BuildPacket(out, addressing, command, {}, true, data);
}

rmp_ack rmp_match_open_ack(std::span<const std::uint8_t> received, std::uint32_t device) {
  // The reply must be exactly 28 bytes. Any such reply from the device whose bytes 22-23 are not 1
  // and 0 counts as a refusal.
  if (received.size() != 28 || !IsReplyFrom(received, RMP_TYPE_OPEN_ACK, device))
    return rmp_ack::not_an_ack;
  return received[22] == 1 && received[23] == 0 ? rmp_ack::accepted : rmp_ack::refused;
}

std::optional<std::size_t> rmp_match_data_reply(std::span<const std::uint8_t> received,
                                                std::uint32_t device,
                                                std::span<std::uint8_t> reply) {
  if (received.size() < 28 || !IsReplyFrom(received, RMP_TYPE_DATA_REPLY, device))
    return std::nullopt;
  // This is 0 when the datagram ends before the data offset.
  const std::size_t arrived = received.size() > RMP_DATA_OFFSET ? received.size() - RMP_DATA_OFFSET : 0;
  // The length is the least of the declared length at byte 24, the bytes that arrived and the
  // reply's room. Declared 100, arrived 60 and room 20 gives 20.
  const std::size_t n = std::min({std::size_t{*bytes::get16(received, 24)}, arrived, reply.size()});
  if (n > 0) std::copy_n(received.subspan(RMP_DATA_OFFSET).begin(), n, reply.begin());
  return n;
}
