// Hex and printable renderings of bytes for the journal.
#include "peer/journal_text.h"

namespace peer {
namespace {

constexpr char kDigits[] = "0123456789abcdef";

// High nibble first: 0xA7 appends "a7".
void AppendHex(std::string& text, std::uint8_t byte) {
  text.push_back(kDigits[byte >> 4]);
  text.push_back(kDigits[byte & 0xF]);
}

}  // namespace

std::string Hex(std::span<const std::uint8_t> bytes) {
  std::string text;
  text.reserve(2 * bytes.size());
  for (std::uint8_t byte : bytes) AppendHex(text, byte);
  return text;
}

// Bytes outside 0x20 to 0x7E, and the backslash itself, become \x escapes, so the output is pure
// ASCII and a literal backslash can never look like the start of an escape: bytes 41 5C 00 give
// A\x5c\x00.
std::string PrintableText(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::uint8_t byte : bytes) {
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      text.push_back(static_cast<char>(byte));
    } else {
      text += "\\x";
      AppendHex(text, byte);
    }
  }
  return text;
}

// The chars are taken as raw bytes, so any UTF-8 beyond ASCII is escaped byte by byte.
std::string PrintableText(std::string_view text) {
  return PrintableText(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace peer
