// The request cursor.
#include "peer/request_reader.h"

#include <algorithm>

namespace peer {

// On no NUL, `position_` is left unchanged. The returned view points into the request bytes
// themselves. Example: bytes 'a','b',0,'c' give "ab" and leave the cursor at 3.
std::optional<std::string_view> RequestReader::Text() {
  const std::span<const std::uint8_t> left = bytes_.subspan(position_);
  const auto nul = std::find(left.begin(), left.end(), std::uint8_t{0});
  if (nul == left.end()) return std::nullopt;
  const auto length = static_cast<std::size_t>(nul - left.begin());
  position_ += length + 1;
  return std::string_view(reinterpret_cast<const char*>(left.data()), length);
}

// Counts zeros from the cursor up to the first non-zero byte; when only zeros remain, this is the
// whole remaining length.
std::size_t RequestReader::NulsAhead() const {
  const std::span<const std::uint8_t> left = bytes_.subspan(position_);
  const auto first_other =
      std::find_if(left.begin(), left.end(), [](std::uint8_t byte) { return byte != 0; });
  return static_cast<std::size_t>(first_other - left.begin());
}

bool RequestReader::Skip(std::size_t count) {
  // The count is compared with the remaining length rather than added to `position_`, so a huge
  // count cannot wrap the sum.
  if (count > bytes_.size() - position_) return false;
  position_ += count;
  return true;
}

// Moving to the end makes AtEnd() true and makes any later Text() or Rest() see nothing.
std::span<const std::uint8_t> RequestReader::Rest() {
  const std::span<const std::uint8_t> rest = bytes_.subspan(position_);
  position_ = bytes_.size();
  return rest;
}

}  // namespace peer
