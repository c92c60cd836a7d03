// The four field checks as tables of texts, codes and reasons; passing checks leave the reason
// buffer untouched, failing ones never write past its end.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>

#include "model/checks/field_checks.h"

namespace {

// The 32-bit limits serve as range bounds to show that overlong numbers saturate: "99999999999"
// passes against kMax but fails against kMax - 1, so it was read as exactly kMax, and likewise at
// kMin.
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
// The buffer holds this text before every check, so a case that expects it back shows the check
// wrote nothing at all, not even a terminator at the buffer's start.
constexpr char kUntouched[] = "untouched";

// The code and the reason are copied out, so the std::array in Check can go out of scope.
struct Outcome {
  int code;
  std::string reason;  // what the buffer holds afterwards
};

// Runs a check with a 22-byte reason buffer that holds kUntouched beforehand.
Outcome Check(const std::function<int(std::span<char>)>& check) {
  // Zero-filled first, so every byte after kUntouched's terminator is also zero.
  std::array<char, kReasonBufferSize> reason{};
  std::strcpy(reason.data(), kUntouched);
  // The array converts to a std::span<char> over all kReasonBufferSize bytes, the size the checks
  // are given in use.
  const int code = check(reason);
  return {code, reason.data()};
}

// Shared by the IsValidIp and IsNotAlphanumeric tables. `reason` is the whole text the buffer
// holds afterwards, not just a prefix.
struct Case {
  const char* text;
  int code;
  const char* reason;  // kUntouched for an acceptable text
};

TEST(IsValidIp, JudgesDottedAddresses) {
  const Case cases[] = {
      {"192.168.1.10", 0, kUntouched},
      {"0.0.0.0", 0, kUntouched},
      {"255.255.255.255", 0, kUntouched},
      {"", 0, kUntouched},
      {"10.0.0.", 0, kUntouched},
      {"10.0.0", 4, "not enough bytes \n"},
      {"10", 4, "not enough bytes \n"},
      {"1.2.3.4.5", 3, "Too many bytes \n"},
      {"1.2.3.4.", 0, kUntouched},
      {"1.2.3.4..", 3, "Too many bytes \n"},
      {"1..2.3", 0, kUntouched},
      {"....", 0, kUntouched},
      {".....", 3, "Too many bytes \n"},
      {" 1.2.3.4", 0, kUntouched},
      {"1. 2.\t3.4", 0, kUntouched},
      {"1.2.3.4 ", 2, "illegal character \n"},
      {"1 .2.3.4", 2, "illegal character \n"},
      {"1.2.3.256", 1, "number out of range \n"},
      {"-1.2.3.4", 1, "number out of range \n"},
      {"1.2.-3.4", 1, "number out of range \n"},
      {"99999999999.1.1.1", 1, "number out of range \n"},
      {"+1.2.3.4", 0, kUntouched},
      {"1.2.3.x", 2, "illegal character \n"},
      {"0x1.2.3.4", 2, "illegal character \n"},
      {"1,2,3,4", 2, "illegal character \n"},
      {"1.2.3.4.300", 1, "number out of range \n"},
  };
  // Texts are quoted in the failure message, so an empty text or white space stays visible.
  for (const Case& c : cases) {
    const Outcome got = Check([&](std::span<char> reason) { return IsValidIp(c.text, reason); });
    EXPECT_EQ(got.code, c.code) << '"' << c.text << '"';
    EXPECT_EQ(got.reason, c.reason) << '"' << c.text << '"';
  }
}

// Both bounds pass ("14" in 0..14, "2347" in 1..2347). An empty text reads as 0, so it passes in
// 0..14 and fails with 1 in 1..65535. " " alone gives 2, because no digit was read. The reason
// texts differ from IsValidIp's ("invalid", with no "number").
TEST(IsInvalidNumber, JudgesDecimalNumbersInAClosedRange) {
  const struct {
    const char* text;
    std::int32_t minimum, maximum;
    int code;
    const char* reason;
  } cases[] = {
      {"14", 0, 14, 0, kUntouched},
      {"0", 0, 14, 0, kUntouched},
      {"15", 0, 14, 1, "out of range \n"},
      {"2347", 1, 2347, 0, kUntouched},
      {"2348", 1, 2347, 1, "out of range \n"},
      {"0", 1, 2347, 1, "out of range \n"},
      {"", 1, 65535, 1, "out of range \n"},
      {"", 0, 14, 0, kUntouched},
      {"12 ", 0, 14, 2, "invalid character \n"},
      {" 12", 0, 14, 0, kUntouched},
      {"\t\n\v\f\r12", 0, 14, 0, kUntouched},
      {"+12", 0, 14, 0, kUntouched},
      {"-0", 0, 14, 0, kUntouched},
      {"-1", 0, kMax, 1, "out of range \n"},
      {" ", 0, 14, 2, "invalid character \n"},
      {"- 1", kMin, kMax, 2, "invalid character \n"},
      {"0x10", 0, 100, 2, "invalid character \n"},
      {"12a", 0, 100, 2, "invalid character \n"},
      {"99999999999", 0, kMax, 0, kUntouched},
      {"99999999999", 0, kMax - 1, 1, "out of range \n"},
      {"-99999999999", kMin, 0, 0, kUntouched},
      {"-99999999999", kMin + 1, 0, 1, "out of range \n"},
  };
  // The bounds are printed with the text, because the same text appears under several ranges.
  for (const auto& c : cases) {
    const Outcome got = Check([&](std::span<char> reason) {
      return IsInvalidNumber(c.text, c.minimum, c.maximum, reason);
    });
    EXPECT_EQ(got.code, c.code) << '"' << c.text << "\" " << c.minimum << ".." << c.maximum;
    EXPECT_EQ(got.reason, c.reason) << '"' << c.text << "\" " << c.minimum << ".." << c.maximum;
  }
}

// The value is written only when the code is 0. "0123456789ab" is too large for 32 bits and stores
// kMax. A sign at the very start gives the plural "invalid characters". After leading white space,
// a sign is read instead (" -5" stores -5). "0x" is taken as a prefix only in base 16, and alone
// it fails.
TEST(IsNotInPlainBase, TakesOneUnsignedNumberOfTheBaseAndStoresItOnSuccess) {
  constexpr std::int32_t kBefore = 12345;
  const struct {
    const char* text;
    int base;
    int code;
    const char* reason;
    std::int32_t value;  // kBefore when nothing is stored
  } cases[] = {
      {"0123456789ab", 16, 0, kUntouched, kMax},
      {"0123456789ag", 16, 1, "invalid character \n", kBefore},
      {"-5", 16, 1, "invalid characters \n", kBefore},
      {"+5", 16, 1, "invalid characters \n", kBefore},
      {" 5", 16, 0, kUntouched, 5},
      {" -5", 16, 0, kUntouched, -5},
      {"0x1f", 16, 0, kUntouched, 31},
      {"0X1F", 16, 0, kUntouched, 31},
      {"1f", 16, 0, kUntouched, 31},
      {"0x", 16, 1, "invalid character \n", kBefore},
      {"", 16, 0, kUntouched, 0},
      {"5 ", 16, 1, "invalid character \n", kBefore},
      {"0x1f", 10, 1, "invalid character \n", kBefore},
      {"j", 20, 0, kUntouched, 19},
      {"J", 20, 0, kUntouched, 19},
      {"k", 20, 1, "invalid character \n", kBefore},
      {"101", 2, 0, kUntouched, 5},
      {"102", 2, 1, "invalid character \n", kBefore},
  };
  for (const auto& c : cases) {
    // Preset to kBefore so a stored result can be told from an untouched value.
    std::int32_t value = kBefore;
    const Outcome got = Check([&](std::span<char> reason) {
      return IsNotInPlainBase(c.text, reason, c.base, &value);
    });
    EXPECT_EQ(got.code, c.code) << '"' << c.text << "\" base " << c.base;
    EXPECT_EQ(got.reason, c.reason) << '"' << c.text << "\" base " << c.base;
    EXPECT_EQ(value, c.value) << '"' << c.text << "\" base " << c.base;
  }
}

// With the reason span empty and the value pointer left at its default, only the code comes back.
TEST(IsNotInPlainBase, WorksWithoutAValue) {
  EXPECT_EQ(IsNotInPlainBase("0123456789ab", {}, 16), 0);
  EXPECT_EQ(IsNotInPlainBase("0123456789ag", {}, 16), 1);
}

// A leading sign gets the plural message, as in IsNotInPlainBase. Any other non-alphanumeric
// character gets the singular one.
TEST(IsNotAlphanumeric, PassesLettersAndDigitsAndTheEmptyText) {
  const Case cases[] = {
      {"Abc123", 0, kUntouched},
      {"ZZZZZZZZZZZZ", 0, kUntouched},
      {"", 0, kUntouched},
      {" abc", 0, kUntouched},  // leading white space is skipped as in every number
      {"abc 1", 1, "invalid character \n"},
      {"abc_", 1, "invalid character \n"},
      {"p\xe9", 1, "invalid character \n"},
      {"+abc", 1, "invalid characters \n"},
      {"-abc", 1, "invalid characters \n"},
  };
  for (const Case& c : cases) {
    const Outcome got =
        Check([&](std::span<char> reason) { return IsNotAlphanumeric(c.text, reason); });
    EXPECT_EQ(got.code, c.code) << '"' << c.text << '"';
    EXPECT_EQ(got.reason, c.reason) << '"' << c.text << '"';
  }
}

// The reason argument has a default, so these calls report only through the returned code.
TEST(FieldChecks, WithoutAReasonBufferOnlyTheCodeComesBack) {
  EXPECT_EQ(IsValidIp("1.2.3.256"), 1);
  EXPECT_EQ(IsValidIp("1.2.3.4"), 0);
  EXPECT_EQ(IsInvalidNumber("15", 0, 14), 1);
  EXPECT_EQ(IsInvalidNumber("12 ", 0, 14), 2);
  EXPECT_EQ(IsNotAlphanumeric("+abc"), 1);
}

// An 8-byte span at offset 4 of a 16-byte '#' array. "number out of range \n" is cut to its first
// 7 characters, "number ", and the 8th byte gets the terminator. The 4 bytes on each side stay
// '#'.
TEST(FieldChecks, AShortReasonBufferIsCutAndTerminatedAndNeverOverrun) {
  std::array<char, 16> memory;
  memory.fill('#');
  const std::span<char> reason = std::span(memory).subspan(4, 8);
  EXPECT_EQ(IsValidIp("1.2.3.256", reason), 1);
  EXPECT_EQ(std::string(reason.data()), "number ");
  EXPECT_EQ(std::string(memory.begin(), memory.begin() + 4), "####");
  EXPECT_EQ(std::string(memory.begin() + 12, memory.end()), "####");

  memory.fill('#');
  // A 1-byte span has room only for the terminator, so memory[4] becomes '\0' and its neighbours
  // stay '#'.
  EXPECT_EQ(IsInvalidNumber("x", 0, 1, std::span(memory).subspan(4, 1)), 2);
  EXPECT_EQ(memory[4], '\0');
  EXPECT_EQ(memory[3], '#');
  EXPECT_EQ(memory[5], '#');
}

// The second reason (18 characters) is shorter than the first (21). Reading it back exactly shows
// that it was terminated and that nothing of the earlier one is left. A later pass writes nothing,
// so the last reason stays.
TEST(FieldChecks, AFailureOverwritesAnEarlierReasonFromItsStart) {
  std::array<char, kReasonBufferSize> reason{};
  EXPECT_EQ(IsValidIp("1.2.3.256", reason), 1);
  EXPECT_EQ(IsValidIp("1.2.3", reason), 4);
  EXPECT_EQ(std::string(reason.data()), "not enough bytes \n");
  EXPECT_EQ(IsValidIp("1.2.3.4", reason), 0);
  EXPECT_EQ(std::string(reason.data()), "not enough bytes \n");
}

}  // namespace
