// Big-endian field access over byte spans, each access checked against the span's end.
#include "peer/byte_io.h"

#include <algorithm>

namespace peer {
namespace {

// Comparing width against size - offset, after checking offset <= size, avoids the wrap that
// offset + width could produce. With size 4, offset 3 and width 2, the test 2 <= 1 fails.
bool Fits(std::size_t size, std::size_t offset, std::size_t width) {
  return offset <= size && width <= size - offset;
}

}  // namespace

std::optional<std::uint8_t> LoadU8(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (!Fits(bytes.size(), offset, 1)) return std::nullopt;
  return bytes[offset];
}

std::optional<std::uint16_t> LoadBe16(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (!Fits(bytes.size(), offset, 2)) return std::nullopt;
  // High byte first: {0x12, 0x34} gives 0x1234.
  return static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
}

std::optional<std::uint32_t> LoadBe32(std::span<const std::uint8_t> bytes, std::size_t offset) {
  if (!Fits(bytes.size(), offset, 4)) return std::nullopt;
  // Each byte is widened to 32 bits before shifting. A shift by 24 of a byte promoted only to int
  // could reach the sign bit.
  return std::uint32_t{bytes[offset]} << 24 | std::uint32_t{bytes[offset + 1]} << 16 |
         std::uint32_t{bytes[offset + 2]} << 8 | std::uint32_t{bytes[offset + 3]};
}

bool StoreBe16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value) {
  if (!Fits(bytes.size(), offset, 2)) return false;
  bytes[offset] = static_cast<std::uint8_t>(value >> 8);
  bytes[offset + 1] = static_cast<std::uint8_t>(value);
  return true;
}

bool StoreBe32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value) {
  if (!Fits(bytes.size(), offset, 4)) return false;
  for (std::size_t i = 0; i < 4; ++i)
    bytes[offset + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  return true;
}

// Once the writer has failed, every later claim fails too, so position() stays where the first
// failing write began. A zero-byte claim returns an empty span even on success, so the callers'
// empty checks simply write nothing.
std::span<std::uint8_t> ByteWriter::Claim(std::size_t count) {
  if (!ok_ || !Fits(out_.size(), position_, count)) {
    ok_ = false;
    return {};
  }
  std::span<std::uint8_t> claimed = out_.subspan(position_, count);
  position_ += count;
  return claimed;
}

ByteWriter& ByteWriter::U8(std::uint8_t value) {
  if (auto field = Claim(1); !field.empty()) field[0] = value;
  return *this;
}

ByteWriter& ByteWriter::Be16(std::uint16_t value) {
  if (auto field = Claim(2); !field.empty()) StoreBe16(field, 0, value);
  return *this;
}

ByteWriter& ByteWriter::Be32(std::uint32_t value) {
  if (auto field = Claim(4); !field.empty()) StoreBe32(field, 0, value);
  return *this;
}

ByteWriter& ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
  if (auto field = Claim(bytes.size()); !field.empty())
    std::copy(bytes.begin(), bytes.end(), field.begin());
  return *this;
}

ByteWriter& ByteWriter::Zeros(std::size_t count) {
  if (auto field = Claim(count); !field.empty())
    std::fill(field.begin(), field.end(), std::uint8_t{0});
  return *this;
}

// "ab" in width 4 gives 'a','b',0,0. Width 0 writes nothing and does not fail.
ByteWriter& ByteWriter::Text(std::string_view text, std::size_t width) {
  std::span<std::uint8_t> field = Claim(width);
  if (field.empty()) return *this;
  const std::size_t used = std::min(text.size(), width);
  std::copy_n(text.begin(), used, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(used), field.end(), std::uint8_t{0});
  return *this;
}

}  // namespace peer
