// The key-field helpers: the hexadecimal form of a key, rows of asterisks and their check.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "key_fields.h"

namespace {

// The hexadecimal form of `text`, in a value buffer filled with '#' beforehand.
std::array<char, QUOR_VALUE_SIZE> Hex(const std::string& text) {
  std::array<char, QUOR_VALUE_SIZE> destination;
  // Filling the buffer with '#' beforehand shows which bytes the conversion leaves untouched, and
  // the check on hex[255] below relies on that.
  destination.fill('#');
  TrAsciiToHex(text.c_str(), destination);
  return destination;
}

TEST(TrAsciiToHex, GivesZeroXAndTwoLowerCaseDigitsPerByte) {
  const struct {
    std::string text;
    const char* hex;
  } cases[] = {
      {"abc", "0x616263"},
      {"", "0x"},
      {"\xe9", "0xe9"},
      {"\x01\x7f\x80\xff", "0x017f80ff"},
      {"A Key!", "0x41204b657921"},
  };
  // Each result is read as a C string, so the conversion must end its digits with a zero byte;
  // empty text still gives "0x", and a byte above 0x7f gives just its two digits.
  for (const auto& c : cases) EXPECT_EQ(std::string(Hex(c.text).data()), c.hex) << c.text;
}

TEST(TrAsciiToHex, ConvertsAtMostTheFirst126Bytes) {
  const std::array<char, QUOR_VALUE_SIZE> hex = Hex(std::string(200, 'J'));
  const std::string result(hex.data());
  // Of the 200 bytes given, only 126 are converted: "0x" plus 2 × 126 digits makes 254 characters,
  // so the zero byte lands at index 254 and index 255 keeps its '#'.
  ASSERT_EQ(result.size(), 2u + 252u);
  EXPECT_EQ(result.substr(0, 2), "0x");
  for (std::size_t i = 2; i < result.size(); i += 2) EXPECT_EQ(result.substr(i, 2), "4a") << i;
  EXPECT_EQ(hex[255], '#') << "the last byte of the buffer is not needed";

  // 126 bytes reach the same 254-character cap, while 125 give 2 + 250 = 252, so the limit sits
  // exactly at 126 bytes.
  EXPECT_EQ(std::string(Hex(std::string(126, 'J')).data()).size(), 254u);
  EXPECT_EQ(std::string(Hex(std::string(125, 'J')).data()).size(), 252u);
}

TEST(WriteAsterisks, MakesTheStringCountAsterisks) {
  const struct {
    int count;
    const char* result;
  } cases[] = {{3, "***"}, {1, "*"}, {0, ""}, {-2, ""}};
  for (const auto& c : cases) {
    wxString string = "old text";
    WriteAsterisks(string, c.count);
    EXPECT_EQ(string, c.result) << c.count;
  }
}

TEST(IsNotAllAsterisks, IsZeroOnlyForExactlyCountAsterisks) {
  const struct {
    const char* text;
    int count;
    int result;
  } cases[] = {
      {"***", 3, 0}, {"**", 3, 1}, {"****", 3, 1}, {"*a*", 3, 1}, {"abc", 3, 1},
      {"", 0, 0},    {"", -2, 1},  {"*", -1, 1},   {"*", 1, 0},
  };
  // A result of zero means the text is exactly count asterisks: "" matches a count of 0, but no
  // text matches a negative count.
  for (const auto& c : cases)
    EXPECT_EQ(IsNotAllAsterisks(c.text, c.count), c.result) << '"' << c.text << "\" " << c.count;
}

}  // namespace
