// Big-endian reads and writes for the peer's own codec; none of them ever steps outside its buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace peer {

// Reads at a fixed offset; empty when the field does not lie wholly inside `bytes`.
std::optional<std::uint8_t> LoadU8(std::span<const std::uint8_t> bytes, std::size_t offset);
std::optional<std::uint16_t> LoadBe16(std::span<const std::uint8_t> bytes, std::size_t offset);
std::optional<std::uint32_t> LoadBe32(std::span<const std::uint8_t> bytes, std::size_t offset);

// Patches at a fixed offset; false (and nothing written) when the field would not fit.
bool StoreBe16(std::span<std::uint8_t> bytes, std::size_t offset, std::uint16_t value);
bool StoreBe32(std::span<std::uint8_t> bytes, std::size_t offset, std::uint32_t value);

// Fills a buffer front to back. A write that would pass the end writes nothing and leaves the
// writer failed, so a size computed wrongly shows up as !ok() instead of an overrun.
class ByteWriter {
 public:
  explicit ByteWriter(std::span<std::uint8_t> out) : out_(out) {}

  ByteWriter& U8(std::uint8_t value);
  ByteWriter& Be16(std::uint16_t value);
  ByteWriter& Be32(std::uint32_t value);
  ByteWriter& Bytes(std::span<const std::uint8_t> bytes);
  ByteWriter& Zeros(std::size_t count);
  // `text` in a field of `width` bytes, NUL padded; longer text is cut to the width.
  ByteWriter& Text(std::string_view text, std::size_t width);

  bool ok() const { return ok_; }
  std::size_t position() const { return position_; }

 private:
  std::span<std::uint8_t> Claim(std::size_t count);

  std::span<std::uint8_t> out_;
  std::size_t position_ = 0;
  bool ok_ = true;
};

}  // namespace peer
