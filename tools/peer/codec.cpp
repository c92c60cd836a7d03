// RMP packet framing: checksums, decoding of received datagrams, building of device replies.
#include "peer/codec.h"

#include <algorithm>
#include <cassert>

#include "peer/byte_io.h"

namespace peer {
namespace {

// A datagram shorter than the part before the extension is left undecoded, with no header.
constexpr std::size_t kFixedHeaderSize = offset::extension;
// These are offsets from the header end. The data length is at end, the header sum at end+2, the
// 32-bit data sum at end+4, and the data starts at end+8.
constexpr std::size_t kHeaderSumOffsetFromEnd = 2;
constexpr std::size_t kDataSumOffsetFromEnd = 4;
constexpr std::size_t kDataOffsetFromEnd = 8;

// KindName indexes this by the PacketKind value, so the order must follow that enum.
constexpr std::array<std::string_view, kPacketKindCount> kKindNames = {"poll", "open", "data",
                                                                       "other"};

// The loads are dereferenced unchecked, so the caller must pass at least kFixedHeaderSize bytes.
// The magic is copied but not checked.
FixedHeader ReadFixedHeader(std::span<const std::uint8_t> bytes) {
  FixedHeader header;
  std::copy_n(bytes.begin(), header.magic.size(), header.magic.begin());
  header.destination = *LoadBe32(bytes, offset::destination);
  header.source = *LoadBe32(bytes, offset::source);
  header.serial = *LoadBe32(bytes, offset::serial);
  header.reserved = *LoadBe32(bytes, offset::reserved);
  header.type = *LoadU8(bytes, offset::type);
  header.extension_length = *LoadU8(bytes, offset::extension_length);
  return header;
}

}  // namespace

// This is a 16-bit wrapping sum of big-endian words from the destination through the word at
// header_end. It covers the data length field but not the stored sum after it. For example, words
// 0x0001 and 0xFFFF sum to 0x0000.
std::optional<std::uint16_t> HeaderChecksum(std::span<const std::uint8_t> packet,
                                            std::size_t header_end) {
  if (packet.size() < header_end + 2) return std::nullopt;
  std::uint16_t sum = 0;
  for (std::size_t at = offset::destination; at <= header_end; at += 2)
    sum = static_cast<std::uint16_t>(sum + *LoadBe16(packet, at));
  return sum;
}

// This is a 32-bit wrapping sum of big-endian words, with a short tail zero-padded on the right.
// {1,2,3,4,5} gives 0x01020304 + 0x05000000 = 0x06020304, and empty data gives 0.
std::uint32_t DataChecksum(std::span<const std::uint8_t> data) {
  std::uint32_t sum = 0;
  for (std::size_t at = 0; at < data.size(); at += 4) {
    std::array<std::uint8_t, 4> word{};
    std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(at),
                std::min<std::size_t>(4, data.size() - at), word.begin());
    sum += *LoadBe32(word, 0);
  }
  return sum;
}

// Each part is filled only when its bytes are present. A truncated datagram therefore yields a
// partly filled packet rather than an error, and nothing outside the datagram is read.
DecodedPacket Decode(std::span<const std::uint8_t> datagram) {
  DecodedPacket packet;
  packet.bytes = datagram;
  if (datagram.size() < kFixedHeaderSize) return packet;
  packet.header = ReadFixedHeader(datagram);
  const std::size_t extension_length = packet.header->extension_length;
  // The extension is clipped to what arrived, even if the length byte claims more.
  packet.extension = datagram.subspan(
      offset::extension, std::min(extension_length, datagram.size() - offset::extension));
  const std::size_t end = HeaderEnd(extension_length);
  packet.header_end = end;
  packet.data_length = LoadBe16(datagram, end);
  // A present stored sum at end+2 means the datagram holds at least end+4 bytes. That is enough
  // for HeaderChecksum, so its dereference is sound.
  if (const auto stored = LoadBe16(datagram, end + kHeaderSumOffsetFromEnd))
    packet.header_sum_ok = *HeaderChecksum(datagram, end) == *stored;
  // Types without a data checksum carry no data section.
  if (!HasDataChecksum(packet.header->type)) return packet;
  // A present data sum at end+4 implies the data length at end was read, so dereferencing it is
  // sound. The data is clipped to what was received, so a short datagram is summed over fewer
  // bytes than declared.
  if (const auto stored = LoadBe32(datagram, end + kDataSumOffsetFromEnd)) {
    const std::size_t data_at = end + kDataOffsetFromEnd;
    packet.data = datagram.subspan(
        data_at, std::min<std::size_t>(*packet.data_length, datagram.size() - data_at));
    packet.data_sum_ok = DataChecksum(packet.data) == *stored;
  }
  return packet;
}

// A datagram without a full fixed header is other. Types besides poll and open count as data only
// when their extension is empty.
PacketKind Classify(const DecodedPacket& packet) {
  if (!packet.header) return PacketKind::other;
  switch (packet.header->type) {
    case packet_type::poll:
      return PacketKind::poll;
    case packet_type::open_request:
      return PacketKind::open;
    default:
      return packet.header->extension_length == 0 ? PacketKind::data : PacketKind::other;
  }
}

std::string_view KindName(PacketKind kind) { return kKindNames[static_cast<std::size_t>(kind)]; }

// The buffer holds the header, then data length and header sum, then a 4-byte data sum and the
// data only for summed types. The header sum is written as 0 and patched once everything is in
// place, because it covers the length field. declared_length is written as given, not taken from
// the data size.
std::vector<std::uint8_t> BuildPacket(const PacketFields& fields) {
  assert(fields.extension.size() <= 0xFF);
  const bool summed = HasDataChecksum(fields.type);
  assert(summed || fields.data.empty());
  const std::size_t end = HeaderEnd(fields.extension.size());
  std::vector<std::uint8_t> packet(end + kDataSumOffsetFromEnd +
                                   (summed ? 4 + fields.data.size() : 0));

  ByteWriter writer(packet);
  writer.Bytes(kMagic)
      .Be32(fields.destination)
      .Be32(fields.source)
      .Be32(fields.serial)
      .Be32(0)
      .U8(fields.type)
      .U8(static_cast<std::uint8_t>(fields.extension.size()))
      .Bytes(fields.extension)
      .Zeros(end - offset::extension - fields.extension.size())
      .Be16(fields.declared_length)
      .Be16(0);  // header checksum, summed below once the length field is in place
  if (summed) writer.Be32(DataChecksum(fields.data)).Bytes(fields.data);
  // This catches any mismatch between the computed size and the bytes actually written.
  assert(writer.ok() && writer.position() == packet.size());
  StoreBe16(packet, end + kHeaderSumOffsetFromEnd, *HeaderChecksum(packet, end));
  return packet;
}

// Carries the two given bytes as its extension, with no data.
std::vector<std::uint8_t> BuildOpenAck(const ReplyAddressing& to, std::uint8_t first,
                                       std::uint8_t second) {
  const std::array<std::uint8_t, 2> extension = {first, second};
  return BuildPacket({.destination = to.requester,
                      .source = to.device,
                      .serial = to.serial,
                      .type = packet_type::open_ack,
                      .extension = extension,
                      .data = {},
                      .declared_length = 0});
}

std::vector<std::uint8_t> BuildDataReply(const ReplyAddressing& to,
                                         std::span<const std::uint8_t> data,
                                         std::uint16_t declared_length) {
  constexpr std::array<std::uint8_t, 2> extension = {0, 0};
  return BuildPacket({.destination = to.requester,
                      .source = to.device,
                      .serial = to.serial,
                      .type = packet_type::data_reply,
                      .extension = extension,
                      .data = data,
                      .declared_length = declared_length});
}

std::vector<std::uint8_t> BuildPollReply(const ReplyAddressing& to,
                                         std::span<const std::uint8_t> data) {
  // The same extension length as the poll, so that the data length sits where discovery reads it.
  constexpr std::array<std::uint8_t, 22> extension{};
  return BuildPacket({.destination = to.requester,
                      .source = to.device,
                      .serial = to.serial,
                      .type = packet_type::poll_reply,
                      .extension = extension,
                      .data = data,
                      .declared_length = static_cast<std::uint16_t>(data.size())});
}

// Recomputes the sum after in-place edits. It returns false when the length byte, the summed words
// or the sum field do not fit in the packet.
bool RefreshHeaderChecksum(std::span<std::uint8_t> packet) {
  const auto extension_length = LoadU8(packet, offset::extension_length);
  if (!extension_length) return false;
  const std::size_t end = HeaderEnd(*extension_length);
  const auto sum = HeaderChecksum(packet, end);
  return sum && StoreBe16(packet, end + kHeaderSumOffsetFromEnd, *sum);
}

// The size check runs before any store, so a packet too short to hold its header sum is left
// unchanged.
bool Readdress(std::span<std::uint8_t> packet, std::uint32_t destination, std::uint32_t serial) {
  const auto extension_length = LoadU8(packet, offset::extension_length);
  if (!extension_length || packet.size() < HeaderEnd(*extension_length) + kDataSumOffsetFromEnd)
    return false;
  StoreBe32(packet, offset::destination, destination);
  StoreBe32(packet, offset::serial, serial);
  return RefreshHeaderChecksum(packet);
}

// Adds 1 to each stored sum that is present, so it no longer matches; 0xFFFF wraps to 0. Missing
// fields are skipped, and the data sum is touched only for types that have one.
void SpoilChecksums(std::span<std::uint8_t> packet) {
  const auto extension_length = LoadU8(packet, offset::extension_length);
  const auto type = LoadU8(packet, offset::type);
  if (!extension_length || !type) return;
  const std::size_t end = HeaderEnd(*extension_length);
  if (const auto sum = LoadBe16(packet, end + kHeaderSumOffsetFromEnd))
    StoreBe16(packet, end + kHeaderSumOffsetFromEnd, static_cast<std::uint16_t>(*sum + 1));
  if (!HasDataChecksum(*type)) return;
  if (const auto sum = LoadBe32(packet, end + kDataSumOffsetFromEnd))
    StoreBe32(packet, end + kDataSumOffsetFromEnd, *sum + 1);
}

}  // namespace peer
