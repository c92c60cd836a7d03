// The strtol-style number reader of the field checks.
#include "model/checks/number_reading.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int kNoDigit = 36;  // above the digits of every base

constexpr bool IsWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Plain ASCII ranges rather than <cctype>: the toolkit may set a locale in which other bytes
// count as letters or blanks, and a typed field must read the same everywhere.
constexpr int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return kNoDigit;
}

// Where the number's own characters start: past the white space and one sign.
const char* PastWhiteSpaceAndSign(const char* text) {
  while (IsWhiteSpace(*text)) ++text;
  if (*text == '-' || *text == '+') ++text;
  return text;
}

// The prefix counts only when a hexadecimal digit follows it; "0x" alone reads as the number 0
// that stops at the "x", as strtol reads it.
bool StartsWithHexadecimalPrefix(const char* number) {
  return number[0] == '0' && (number[1] == 'x' || number[1] == 'X') && DigitValue(number[2]) < 16;
}

}  // namespace

NumberReading ReadNumber(const char* text, int base) {
  const NumberReading nothing_read{0, text};
  if (base < 2 || base > 36) return nothing_read;

  const char* p = PastWhiteSpaceAndSign(text);
  const bool negative = p != text && p[-1] == '-';
  if (base == 16 && StartsWithHexadecimalPrefix(p)) p += 2;

  // The magnitude stops growing just past the largest 32-bit one: it cannot overflow, and it
  // still tells which limit a long number saturates at.
  constexpr std::int64_t kPastLargest = std::int64_t{1} << 31;
  const char* const digits = p;
  std::int64_t magnitude = 0;
  for (; DigitValue(*p) < base; ++p)
    magnitude = std::min(magnitude * base + DigitValue(*p), kPastLargest);
  if (p == digits) return nothing_read;

  const std::int64_t value = negative ? -magnitude : magnitude;
  return {static_cast<std::int32_t>(std::clamp<std::int64_t>(
              value, std::numeric_limits<std::int32_t>::min(),
              std::numeric_limits<std::int32_t>::max())),
          p};
}

NumberReading ReadNumberInItsBase(const char* text) {
  const char* number = PastWhiteSpaceAndSign(text);
  if (number[0] != '0') return ReadNumber(text, 10);
  return ReadNumber(text, StartsWithHexadecimalPrefix(number) ? 16 : 8);
}
