// Bytes as journal text: lower-case hex, or printable ASCII with every other byte (and the
// backslash) written \xNN, so that any bytes make valid JSON strings.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace peer {

std::string Hex(std::span<const std::uint8_t> bytes);
std::string PrintableText(std::span<const std::uint8_t> bytes);
std::string PrintableText(std::string_view text);

}  // namespace peer
