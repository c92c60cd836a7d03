// RMP packet framing as the device side sees it: header fields, both checksums, decoding of
// received datagrams and building of the replies a device sends.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace peer {

inline constexpr std::uint16_t kRmpPort = 20035;
inline constexpr std::array<std::uint8_t, 4> kMagic = {'K', 'V', 'Q', 'Z'};
inline constexpr std::uint32_t kEveryone = 0xFFFFFFFF;  // destination of the poll
// The most data one data reply can carry: the largest UDP payload less the reply's 32 header bytes.
inline constexpr std::size_t kMaxReplyData = 65'507 - 32;

namespace offset {
inline constexpr std::size_t magic = 0;
inline constexpr std::size_t destination = 4;
inline constexpr std::size_t source = 8;
inline constexpr std::size_t serial = 12;
inline constexpr std::size_t reserved = 16;
inline constexpr std::size_t type = 20;
inline constexpr std::size_t extension_length = 21;
inline constexpr std::size_t extension = 22;
}  // namespace offset

namespace packet_type {
inline constexpr std::uint8_t open_request = 2;
inline constexpr std::uint8_t open_ack = 3;
inline constexpr std::uint8_t data_reply = 4;
inline constexpr std::uint8_t poll = 0x30;
inline constexpr std::uint8_t poll_reply = 0x31;
}  // namespace packet_type

// The offset H of the data-length field: the extension end rounded up to a multiple of 4.
constexpr std::size_t HeaderEnd(std::size_t extension_length) {
  return (offset::extension + extension_length + 3) / 4 * 4;
}

// The open handshake packets carry no data-checksum field; every other packet does.
constexpr bool HasDataChecksum(std::uint8_t type) {
  return type != packet_type::open_request && type != packet_type::open_ack;
}

// Sum of the big-endian 16-bit words from byte 4 through byte header_end + 1 (the data-length
// field included), modulo 2^16. Empty when the packet is shorter than that.
std::optional<std::uint16_t> HeaderChecksum(std::span<const std::uint8_t> packet,
                                            std::size_t header_end);

// Sum of the data as big-endian 32-bit words modulo 2^32; a last partial word is zero-filled.
std::uint32_t DataChecksum(std::span<const std::uint8_t> data);

// The first 22 bytes, which every packet has.
struct FixedHeader {
  std::array<std::uint8_t, 4> magic{};
  std::uint32_t destination = 0;
  std::uint32_t source = 0;
  std::uint32_t serial = 0;
  std::uint32_t reserved = 0;
  std::uint8_t type = 0;
  std::uint8_t extension_length = 0;
};

// A received datagram, decoded as far as its bytes reach. Spans point into the datagram.
struct DecodedPacket {
  std::span<const std::uint8_t> bytes;
  std::optional<FixedHeader> header;
  std::span<const std::uint8_t> extension;  // as much of it as arrived
  std::size_t header_end = 0;               // H, once the header is known
  std::optional<std::uint16_t> data_length;
  std::optional<bool> header_sum_ok;
  std::optional<bool> data_sum_ok;     // only for packet types that carry the field
  std::span<const std::uint8_t> data;  // the declared data, cut to what arrived

  bool MagicOk() const { return header && header->magic == kMagic; }
};

DecodedPacket Decode(std::span<const std::uint8_t> datagram);

enum class PacketKind { poll, open, data, other };
inline constexpr std::size_t kPacketKindCount = 4;

PacketKind Classify(const DecodedPacket& packet);
std::string_view KindName(PacketKind kind);

// Everything a device puts in one packet it sends; the builder lays it out and sums it.
struct PacketFields {
  std::uint32_t destination = 0;
  std::uint32_t source = 0;
  std::uint32_t serial = 0;
  std::uint8_t type = 0;
  std::span<const std::uint8_t> extension;
  std::span<const std::uint8_t> data;
  std::uint16_t declared_length = 0;  // the data-length field; normally data.size()
};

std::vector<std::uint8_t> BuildPacket(const PacketFields& fields);

// Who a reply goes to and which request it answers: replies carry the request's serial number.
struct ReplyAddressing {
  std::uint32_t requester = 0;  // the request's source RMP address
  std::uint32_t device = 0;     // the answering device's RMP address
  std::uint32_t serial = 0;     // the request's serial number
};

// 28 bytes: type 3, L 2, the two extension bytes, data length 0, no data checksum.
std::vector<std::uint8_t> BuildOpenAck(const ReplyAddressing& to, std::uint8_t first,
                                       std::uint8_t second);

// 32 + data.size() bytes: type 4, L 2, the data-length field as declared, data checksum, data.
std::vector<std::uint8_t> BuildDataReply(const ReplyAddressing& to,
                                         std::span<const std::uint8_t> data,
                                         std::uint16_t declared_length);

// 52 + data.size() bytes: type 0x31, L 22 (zero extension), data length, both checksums, data.
std::vector<std::uint8_t> BuildPollReply(const ReplyAddressing& to,
                                         std::span<const std::uint8_t> data);

// Rewrites the destination and serial number of a built packet and sums its header again, so a
// reply built once can answer many requests. False when `packet` is no whole header.
bool Readdress(std::span<std::uint8_t> packet, std::uint32_t destination, std::uint32_t serial);

// Sums the header of a built packet again after one of its fields was patched.
bool RefreshHeaderChecksum(std::span<std::uint8_t> packet);

// Adds one to the header checksum of a built packet and, where it has one, to its data checksum:
// a packet that a receiver checking them would refuse.
void SpoilChecksums(std::span<std::uint8_t> packet);

}  // namespace peer
