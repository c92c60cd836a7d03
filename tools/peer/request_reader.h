// One cursor over the data of a request: NUL-terminated texts and runs of NUL bytes, each read
// checked against the bytes that arrived.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace peer {

class RequestReader {
 public:
  explicit RequestReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  // The text up to the next NUL, which is consumed too; empty when no NUL follows.
  std::optional<std::string_view> Text();
  // How many NUL bytes follow in a row, without consuming them.
  std::size_t NulsAhead() const;
  // Consumes `count` bytes; false (nothing consumed) when fewer are left.
  bool Skip(std::size_t count);
  // Everything not yet read, consumed.
  std::span<const std::uint8_t> Rest();

  bool AtEnd() const { return position_ == bytes_.size(); }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_ = 0;
};

}  // namespace peer
