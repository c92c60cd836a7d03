// RMP packet layout: building the packets the utility sends, their two checksums, and recognising
// the replies it accepts. Pure functions over byte spans; the transport does the socket work.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

inline constexpr std::uint16_t RMP_PORT = 20035;
inline constexpr std::size_t RMP_RECEIVE_SIZE = 1500;  // every receive reads into this many bytes
inline constexpr std::size_t RMP_POLL_SIZE = 160;
inline constexpr std::size_t RMP_OPEN_REQUEST_SIZE = 32;
inline constexpr std::size_t RMP_DATA_PACKET_SIZE = 1468;
inline constexpr std::size_t RMP_DATA_OFFSET = 32;  // data of a data packet or reply
inline constexpr std::size_t RMP_MAX_REQUEST_DATA = RMP_DATA_PACKET_SIZE - RMP_DATA_OFFSET;
inline constexpr std::uint32_t RMP_POLL_DESTINATION = 0xFFFFFFFF;

inline constexpr std::uint8_t RMP_TYPE_OPEN_REQUEST = 2;
inline constexpr std::uint8_t RMP_TYPE_OPEN_ACK = 3;
inline constexpr std::uint8_t RMP_TYPE_DATA_REPLY = 4;
inline constexpr std::uint8_t RMP_TYPE_POLL = 0x30;

// Offset of the data-length field for an extension of `extension_length` bytes.
constexpr std::size_t rmp_header_size(std::size_t extension_length) {
  return (22 + extension_length + 3) / 4 * 4;
}

// Sum of the big-endian 16-bit words from byte 4 up to and including byte H + 1, modulo 2^16.
std::uint16_t rmp_header_checksum(std::span<const std::uint8_t> packet, std::size_t header_size);
// Sum of the data as big-endian 32-bit words, a partial last word padded with zero bytes.
std::uint32_t rmp_data_checksum(std::span<const std::uint8_t> data);

struct rmp_addressing {
  std::uint32_t destination;
  std::uint32_t source;
  std::uint32_t serial;
};

// Each builder fills the whole span (which must have exactly the packet's size) and returns false
// when it does not fit.
bool rmp_build_poll(std::span<std::uint8_t, RMP_POLL_SIZE> out, const rmp_addressing& addressing);
bool rmp_build_open_request(std::span<std::uint8_t, RMP_OPEN_REQUEST_SIZE> out,
                            const rmp_addressing& addressing, std::uint8_t command);
bool rmp_build_data_packet(std::span<std::uint8_t, RMP_DATA_PACKET_SIZE> out,
                           const rmp_addressing& addressing, std::uint8_t command,
                           std::span<const std::uint8_t> data);

enum class rmp_ack { not_an_ack, accepted, refused };

// Whether a received datagram is the open acknowledgement of `device`, and its answer.
rmp_ack rmp_match_open_ack(std::span<const std::uint8_t> received, std::uint32_t device);

// When the datagram is a data reply of `device`: copies its data into `reply` (no more than the
// reply declares, than arrived after byte 32, or than `reply` holds) and returns the count.
std::optional<std::size_t> rmp_match_data_reply(std::span<const std::uint8_t> received,
                                                std::uint32_t device, std::span<std::uint8_t> reply);
