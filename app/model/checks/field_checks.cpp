// The field checks and the reasons they give.
#include "model/checks/field_checks.h"

#include <algorithm>
#include <cstring>

#include "model/checks/number_reading.h"

namespace {

// A code paired with the reason that Fail copies out. Several failures share code 1, so a caller
// tells them apart only by their reason.
struct CheckFailure {
  int code;
  const char* reason;
};

constexpr CheckFailure kIpNumberOutOfRange{1, "number out of range \n"};
constexpr CheckFailure kIpIllegalCharacter{2, "illegal character \n"};
constexpr CheckFailure kIpTooManyNumbers{3, "Too many bytes \n"};
constexpr CheckFailure kIpTooFewNumbers{4, "not enough bytes \n"};
constexpr CheckFailure kNumberOutOfRange{1, "out of range \n"};
constexpr CheckFailure kNumberInvalidCharacter{2, "invalid character \n"};
constexpr CheckFailure kPlainLeadingSign{1, "invalid characters \n"};
constexpr CheckFailure kPlainCharacterLeftOver{1, "invalid character \n"};

constexpr int kIpNumbers = 4;

int Fail(const CheckFailure& failure, std::span<char> reason) {
  if (!reason.empty()) {
    // The copy is cut to one byte less than the span so the terminator always fits: a 10-byte span
    // keeps 9 characters, then NUL.
    const std::size_t length = std::min(std::strlen(failure.reason), reason.size() - 1);
    std::memcpy(reason.data(), failure.reason, length);
    reason[length] = '\0';
  }
  return failure.code;
}

}  // namespace

int IsValidIp(const char* text, std::span<char> reason) {
  int numbers = 0;
  // An empty text never enters the loop and passes; each pass reads one number and steps past the
  // dot after it.
  for (const char* position = text; *position != '\0';) {
    const NumberReading number = ReadNumber(position, 10);
    // After a number only a dot or the end may follow: "1.2a.3.4" fails here with code 2.
    if (*number.stop != '\0' && *number.stop != '.') return Fail(kIpIllegalCharacter, reason);
    // The range is judged before the count, so a fifth number out of range reports the range.
    if (number.value < 0 || number.value > 255) return Fail(kIpNumberOutOfRange, reason);
    // Counted before the end test, so "1.2.3.4.5" fails with code 3 on its fifth number.
    if (++numbers > kIpNumbers) return Fail(kIpTooManyNumbers, reason);
    if (*number.stop == '\0')
      return numbers < kIpNumbers ? Fail(kIpTooFewNumbers, reason) : 0;
    position = number.stop + 1;
  }
  return 0;
}

int IsInvalidNumber(const char* text, std::int32_t minimum, std::int32_t maximum,
                    std::span<char> reason) {
  const NumberReading number = ReadNumber(text, 10);
  // Characters left after the digits fail before the range is judged, so "12x" is code 2 even when
  // 12 lies within the range.
  if (*number.stop != '\0') return Fail(kNumberInvalidCharacter, reason);
  if (number.value < minimum || number.value > maximum) return Fail(kNumberOutOfRange, reason);
  return 0;
}

int IsNotInPlainBase(const char* text, std::span<char> reason, int base, std::int32_t* value) {
  // Only the very first character is looked at: after white space, a sign is read as the
  // number's own.
  if (text[0] == '-' || text[0] == '+') return Fail(kPlainLeadingSign, reason);
  const NumberReading number = ReadNumber(text, base);
  if (*number.stop != '\0') return Fail(kPlainCharacterLeftOver, reason);
  // `value` is written only when the whole text was read.
  if (value) *value = number.value;
  return 0;
}

int IsNotAlphanumeric(const char* text, std::span<char> reason) {
  // In base 36 every letter and digit is a digit, so the text reads through to its end exactly
  // when it holds nothing else.
  return IsNotInPlainBase(text, reason, 36);
}
