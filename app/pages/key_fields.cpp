// The key-field helpers.
#include "key_fields.h"

#include <cstddef>
#include <string_view>

namespace {

// "0x", two digits per byte and the terminator within the value buffer.
constexpr std::size_t kBytesConverted = (QUOR_VALUE_SIZE - 4) / 2;
static_assert(2 + 2 * kBytesConverted + 1 <= QUOR_VALUE_SIZE);

constexpr char kHexDigits[] = "0123456789abcdef";

}  // namespace

void TrAsciiToHex(const char* text, std::span<char, QUOR_VALUE_SIZE> destination) {
  char* out = destination.data();
  *out++ = '0';
  *out++ = 'x';
  for (std::size_t i = 0; i < kBytesConverted && text[i] != '\0'; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    *out++ = kHexDigits[byte >> 4];
    *out++ = kHexDigits[byte & 0xf];
  }
  *out = '\0';
}

void WriteAsterisks(wxString& string, int count) {
  string.clear();
  if (count > 0) string.Append('*', static_cast<std::size_t>(count));
}

int IsNotAllAsterisks(const char* text, int count) {
  const std::string_view typed(text);
  if (count < 0 || typed.size() != static_cast<std::size_t>(count)) return 1;
  return typed.find_first_not_of('*') == std::string_view::npos ? 0 : 1;
}
