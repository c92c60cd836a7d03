// Parsing the firmware request data.
#include "peer/firmware_requests.h"

#include "peer/byte_io.h"

namespace peer {
namespace {

// Bytes 8 to 1031 hold the 256 data words that are summed; the record's own checksum word follows
// them and is left out of the sum.
constexpr std::size_t kChecksumOffset = 1032;
constexpr std::size_t kTotalSize = 4;

}  // namespace

// Fields are read only after the exact size check, so each dereferenced LoadBe32 stays in range.
// The sum wraps modulo 2^32: address 0x10, length 0x400 and all-zero data words give computed
// 0x410. `bytes` is a view of the caller's buffer and is valid only as long as that buffer is.
std::optional<FlashRecord> ParseFlashRecord(std::span<const std::uint8_t> body) {
  if (body.size() != kFlashRecordSize) return std::nullopt;
  FlashRecord record;
  record.address = *LoadBe32(body, 0);
  record.length = *LoadBe32(body, 4);
  record.checksum = *LoadBe32(body, kChecksumOffset);
  record.computed = record.address + record.length;
  for (std::size_t at = 8; at < kChecksumOffset; at += 4) record.computed += *LoadBe32(body, at);
  record.bytes = body;
  return record;
}

std::optional<ComponentWords> ParseComponent(std::span<const std::uint8_t> body) {
  if (body.size() != kComponentSize) return std::nullopt;
  ComponentWords words{};
  for (std::size_t i = 0; i < words.size(); ++i) words[i] = *LoadBe16(body, 2 * i);
  return words;
}

// Any body other than exactly kTotalSize bytes yields no total.
std::optional<std::uint32_t> ParseTotal(std::span<const std::uint8_t> body) {
  if (body.size() != kTotalSize) return std::nullopt;
  return LoadBe32(body, 0);
}

std::optional<std::uint32_t> BlockChecksum(std::span<const std::uint8_t> block) {
  if (block.size() != kFlashRecordSize) return std::nullopt;
  return LoadBe32(block, kChecksumOffset);
}

}  // namespace peer
