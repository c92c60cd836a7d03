// The strtol-style reading of numbers in field texts: white space, signs, bases, the "0x" prefix
// and saturation at the 32-bit limits.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/checks/number_reading.h"

namespace {

// Out-of-range values saturate at the 32-bit limits, yet stop still moves past every digit (23 for
// the 23-digit text). "0x" is skipped only in base 16; in bases 10 and 8 reading ends after the
// "0". Letters of either case are digits below the base: 'j' is 19 in base 20, 'k' is none.
TEST(NumberReading, ReadsAsStrtolWithASigned32BitResult) {
  const struct {
    const char* text;
    int base;
    std::int32_t value;
    int stop;  // offset of the first character not read
  } cases[] = {
      {"42", 10, 42, 2},
      {"  -17x", 10, -17, 5},
      {"\t\n\v\f\r5", 10, 5, 6},
      {"+8", 10, 8, 2},
      {"007", 10, 7, 3},
      {"2147483647", 10, 2147483647, 10},
      {"2147483648", 10, 2147483647, 10},
      {"-2147483648", 10, -2147483647 - 1, 11},
      {"-2147483649", 10, -2147483647 - 1, 11},
      {"99999999999999999999999", 10, 2147483647, 23},
      {"-99999999999999999999999", 10, -2147483647 - 1, 24},
      {"ff", 16, 255, 2},
      {"0x1f", 16, 31, 4},
      {"0X1F", 16, 31, 4},
      {" -0x10", 16, -16, 6},
      {"0x1f", 10, 0, 1},
      {"0x1f", 8, 0, 1},
      {"z", 36, 35, 1},
      {"Z", 36, 35, 1},
      {"10", 2, 2, 2},
      {"12", 2, 1, 1},
      {"j", 20, 19, 1},
      {"k", 20, 0, 0},
  };
  for (const auto& c : cases) {
    const NumberReading read = ReadNumber(c.text, c.base);
    EXPECT_EQ(read.value, c.value) << '"' << c.text << "\" base " << c.base;
    // stop points into the text, so subtracting the text's start gives the offset.
    EXPECT_EQ(read.stop - c.text, c.stop) << '"' << c.text << "\" base " << c.base;
  }
}

// Bases outside 2..36 (1, 37, 0, -16) read nothing, as does a sign not directly followed by a
// digit.
TEST(NumberReading, WithoutADigitNothingIsReadAndTheStopIsTheStart) {
  const struct {
    const char* text;
    int base;
  } cases[] = {
      {"", 10},     {" ", 10},   {"+", 10},   {"-", 10},     {"- 5", 10}, {"--5", 10},
      {"+-5", 10},  {"x", 10},   {"\xe9", 10}, {"g", 16},    {"2", 2},    {"7", 1},
      {"7", 37},    {"7", 0},    {"7", -16},
  };
  for (const auto& c : cases) {
    const NumberReading read = ReadNumber(c.text, c.base);
    EXPECT_EQ(read.value, 0) << '"' << c.text << "\" base " << c.base;
    EXPECT_EQ(read.stop, c.text) << '"' << c.text << "\" base " << c.base;
  }
}

// When no hexadecimal digit follows "0x", only the "0" counts. The stop lands on the x, so a
// caller sees an unread character. The expected letter follows the text's case.
TEST(NumberReading, AHexadecimalPrefixWithoutDigitsReadsAsZeroStoppingAtTheX) {
  for (const char* text : {"0x", "0X", "0xg", "-0x", " 0x "}) {
    const NumberReading read = ReadNumber(text, 16);
    EXPECT_EQ(read.value, 0) << text;
    EXPECT_EQ(*read.stop, std::string(text).find('X') != std::string::npos ? 'X' : 'x') << text;
  }
}

// "0x"/"0X" selects base 16, another leading "0" base 8, anything else base 10. In "08", 8 is no
// octal digit, so reading stops after the 0 (value 0, stop 1). "0x80000000" saturates to
// 2147483647. Octal 040000000000 is 4·8^10 = 2^32, so its negative saturates to the minimum.
TEST(NumberReading, InItsOwnBaseAPrefixOfZeroOrZeroXChoosesOctalOrHexadecimal) {
  const struct {
    const char* text;
    std::int32_t value;
    int stop;  // offset of the first character not read; 0 when nothing was read
  } cases[] = {
      {"2", 2, 1},       {"11 5", 11, 2},   {"0x2 01", 2, 3}, {" 01", 1, 3},   {"0xb", 11, 3},
      {"0XB", 11, 3},    {"017", 15, 3},    {"08", 0, 1},     {"0x", 0, 1},    {"0xg", 0, 1},
      {"0", 0, 1},       {"-0x10", -16, 5}, {"+010", 8, 4},   {"\t-5", -5, 3}, {"1,2", 1, 1},
      {"", 0, 0},        {" ", 0, 0},       {"auto", 0, 0},   {"-", 0, 0},     {"- 1", 0, 0},
      {"x1", 0, 0},      {",2", 0, 0},
      {"0x7fffffff", 2147483647, 10},
      {"0x80000000", 2147483647, 10},
      {"-040000000000", -2147483647 - 1, 13},
  };
  for (const auto& c : cases) {
    const NumberReading read = ReadNumberInItsBase(c.text);
    EXPECT_EQ(read.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(read.stop - c.text, c.stop) << '"' << c.text << '"';
  }
}

}  // namespace
