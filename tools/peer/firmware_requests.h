// The data of the firmware requests: the announced component, the 1036-byte flash record with its
// checksum (the address, the length and the 256 big-endian data words, summed modulo 2^32), the
// QD code block and the 4-byte closing totals. Each parser wants exactly its size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "peer/device_content.h"

namespace peer {

inline constexpr std::size_t kFlashRecordSize = 1036;
inline constexpr std::size_t kComponentSize = 16;

struct FlashRecord {
  std::uint32_t address = 0;
  std::uint32_t length = 0;
  std::uint32_t checksum = 0;           // as the record carries it
  std::uint32_t computed = 0;           // as its fields sum
  std::span<const std::uint8_t> bytes;  // the whole record

  bool ChecksumOk() const { return checksum == computed; }
};

std::optional<FlashRecord> ParseFlashRecord(std::span<const std::uint8_t> body);
std::optional<ComponentWords> ParseComponent(std::span<const std::uint8_t> body);
std::optional<std::uint32_t> ParseTotal(std::span<const std::uint8_t> body);
// A QD code block's checksum: the big-endian word at offset 1032.
std::optional<std::uint32_t> BlockChecksum(std::span<const std::uint8_t> block);

}  // namespace peer
