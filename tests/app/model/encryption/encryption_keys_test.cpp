// The encryption keys without a display: the hexadecimal form of a typed key, the check of a mask,
// the two key forms and their digit counts, the lengths a card's level takes, the value a key is
// stored as, and the words of the enable and transmit-key rows.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "model/encryption/encryption_keys.h"
#include "model/rows/row_text.h"

namespace {

// Cycles through the sixteen lower-case hexadecimal digits, so Digits(18) is "0123456789abcdef01";
// every character is a valid digit, so only the count decides a check.
std::string Digits(std::size_t count) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits.push_back("0123456789abcdef"[i % 16]);
  return digits;
}

// The hexadecimal form of `text`, in a value buffer filled with '#' beforehand.
std::array<char, QUOR_VALUE_SIZE> Hex(const std::string& text) {
  std::array<char, QUOR_VALUE_SIZE> destination;
  // The '#' filling shows which bytes TrAsciiToHex left alone, and reading the result as a C
  // string relies on it writing a terminating NUL.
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
  for (const auto& c : cases) EXPECT_EQ(std::string(Hex(c.text).data()), c.hex) << c.text;
}

// From 200 input bytes only 126 are converted: "0x" plus 252 digits is 254 characters, the NUL
// sits at index 254, and index 255 keeps its '#'.
TEST(TrAsciiToHex, ConvertsAtMostTheFirst126Bytes) {
  const std::array<char, QUOR_VALUE_SIZE> hex = Hex(std::string(200, 'J'));
  const std::string result(hex.data());
  ASSERT_EQ(result.size(), 2u + 252u);
  EXPECT_EQ(result.substr(0, 2), "0x");
  for (std::size_t i = 2; i < result.size(); i += 2) EXPECT_EQ(result.substr(i, 2), "4a") << i;
  EXPECT_EQ(hex[255], '#') << "the last byte of the buffer is not needed";

  // Input of 126 bytes gives 254 characters and 125 bytes gives 252, so the cut-off lies exactly
  // at 126 bytes.
  EXPECT_EQ(std::string(Hex(std::string(126, 'J')).data()).size(), 254u);
  EXPECT_EQ(std::string(Hex(std::string(125, 'J')).data()).size(), 252u);
}

// The result is 0 only when the text is exactly `count` asterisks. A negative count matches no
// text, not even the empty one.
TEST(IsNotAllAsterisks, IsZeroOnlyForExactlyCountAsterisks) {
  const struct {
    const char* text;
    int count;
    int result;
  } cases[] = {
      {"***", 3, 0}, {"**", 3, 1}, {"****", 3, 1}, {"*a*", 3, 1}, {"abc", 3, 1},
      {"", 0, 0},    {"", -2, 1},  {"*", -1, 1},   {"*", 1, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(IsNotAllAsterisks(c.text, c.count), c.result) << '"' << c.text << "\" " << c.count;
}

// Only a lower-case "0x" at the very start makes a key hexadecimal, and its digit count is its
// length less two. Any other text counts two digits per character, so "abcde" has 10.
TEST(EncryptionKeys, AKeyStartingWithZeroXIsHexadecimalAndAnyOtherTextCountsTwoDigitsPerCharacter) {
  const struct {
    std::string key;
    bool hex;
    std::size_t digits;
  } cases[] = {
      {"0x", true, 0},
      {"", false, 0},
      {"0x" + Digits(10), true, 10},
      {"0x" + Digits(26), true, 26},
      {"abcde", false, 10},
      {"0", false, 2},
      {"x", false, 2},
      // A first "0" not followed by "x", and an "x" not after a "0": characters.
      {"0y12", false, 8},
      {"1x23", false, 8},
      {"0X12", false, 8},
      {" 0x1", false, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsHexKey(c.key), c.hex) << c.key;
    EXPECT_EQ(KeyDigitCount(c.key), c.digits) << c.key;
  }
}

TEST(EncryptionKeys, TheDigitCountMustBeOneTheLevelTakes) {
  // The levels are bit flags: 6 is k40 | k104 and 14 takes all three. Keys of 10, 26 and 32 digits
  // are taken as 40, 104 and 128 bits.
  constexpr std::uint8_t k40 = 2, k104 = 4, k128 = 8;
  const struct {
    std::string key;
    std::uint8_t level;
    const char* reason;  // none: accepted
  } cases[] = {
      {"", 0, nullptr},
      {"0x", 0, nullptr},
      {"0x" + Digits(10), k40, nullptr},
      {"0x" + Digits(10), k104 | k128, "40 bits not supported\n"},
      {"0x" + Digits(26), k104, nullptr},
      {"0x" + Digits(26), k40 | k128, "104 bits not supported\n"},
      {"0x" + Digits(32), k128, nullptr},
      {"0x" + Digits(32), k40 | k104, "128 bits not supported\n"},
      // Level 6 takes 40- and 104-bit keys, typed either way, and no 128-bit key.
      {"0x" + Digits(10), 6, nullptr},
      {"0x" + Digits(26), 6, nullptr},
      {"12345", 6, nullptr},
      {"thirteen char", 6, nullptr},
      {"0x" + Digits(32), 6, "128 bits not supported\n"},
      {"sixteen chars!!!", 6, "128 bits not supported\n"},
      {"sixteen chars!!!", 14, nullptr},
      // Characters count double: five of them are a 40-bit key, whatever they are.
      {"0pass", k40, nullptr},
      {"ax123", k40, nullptr},
      {"0y" + Digits(8), 14, "wrong number of characters.\n"},
      {"0x" + Digits(3), 14, "wrong number of characters.\n"},
      {"0x" + Digits(11), 14, "wrong number of characters.\n"},
      {"abcd", 14, "wrong number of characters.\n"},
      // The digits after "0x" must all be hexadecimal.
      {"0x-" + Digits(9), 14, "invalid characters \n"},
      {"0x+" + Digits(9), 14, "invalid characters \n"},
      {"0x" + Digits(9) + "g", 14, "invalid character \n"},
      {"0x" + Digits(4) + " " + Digits(5), 14, "invalid character \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + " level " + std::to_string(c.level));
    // Filled with '#' so that a passing check can be shown to have written no reason at all.
    std::array<char, 100> reason;
    reason.fill('#');
    // CheckKey returns 1 with a reason, or 0 without one. For example, "0y" plus 8 digits is ten
    // characters, which count as 20 digits; that matches no key length, so the reason is "wrong
    // number of characters". A '-' or '+' right after "0x" gives the plural "invalid characters"
    // wording, while any other non-hexadecimal digit gives the singular.
    const int result = CheckKey(c.key.c_str(), c.level, reason);
    if (!c.reason) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(reason[0], '#') << "a passing check writes no reason";
    } else {
      EXPECT_EQ(result, 1);
      EXPECT_STREQ(reason.data(), c.reason);
    }
  }
}

// MaskLength is the remembered key's length less two, so "0x" plus 26 digits gives 26 and "" gives
// -2. IsUntouched holds only when the field shows exactly that many asterisks, so a negative mask
// matches no text. A remembered text of 26 asterisks gives a mask of 24.
TEST(EncryptionKeys, AFieldIsUntouchedWhileItShowsOneAsteriskPerDigitOfItsRememberedKey) {
  const struct {
    std::string remembered;
    int mask;
    std::string shown;
    bool untouched;
  } cases[] = {
      {"0x", 0, "", true},
      {"0x", 0, "*", false},
      {"0x" + Digits(26), 26, std::string(26, '*'), true},
      {"0x" + Digits(26), 26, std::string(25, '*'), false},
      {"0x" + Digits(26), 26, std::string(27, '*'), false},
      {"0x" + Digits(26), 26, std::string(25, '*') + "a", false},
      {"0x" + Digits(26), 26, "0x" + Digits(26), false},
      // Shorter than "0x": no text is its mask, the empty one neither.
      {"", -2, "", false},
      {"0", -1, "", false},
      // A text entered with Enter: its length less two, whatever it is.
      {std::string(26, '*'), 24, std::string(24, '*'), true},
      {std::string(26, '*'), 24, std::string(26, '*'), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.remembered + " / " + c.shown);
    EXPECT_EQ(MaskLength(c.remembered), c.mask);
    EXPECT_EQ(IsUntouched(c.shown.c_str(), c.remembered), c.untouched);
  }
}

// StoreKey keeps any text that starts with "0x" without checking its digits, as "0x-zz" shows.
// Other text becomes "0x" and two lower-case digits per byte, with the same 126-byte limit as
// TrAsciiToHex. A hexadecimal key of 302 bytes keeps its first 255.
TEST(EncryptionKeys, AHexadecimalKeyIsStoredAsItStandsAndAnyOtherInTheDevicesForm) {
  const struct {
    std::string source;
    std::string stored;
  } cases[] = {
      {"", "0x"},
      {"0x", "0x"},
      {"0x1A2b", "0x1A2b"},
      {"0x-zz", "0x-zz"},
      {"abcde", "0x6162636465"},
      {"thirteen char", "0x746869727465656e2063686172"},
      {"sixteen chars!!!", "0x7369787465656e206368617273212121"},
      {"0abc", "0x30616263"},
      {"x0", "0x7830"},
      {"0X12", "0x30583132"},
      {"\xe9\x01", "0xe901"},
      {"0x" + std::string(300, 'f'), "0x" + std::string(253, 'f')},
      {std::string(200, 'J'), "0x" + [] {
         std::string pairs;
         for (int i = 0; i < 126; ++i) pairs += "4a";
         return pairs;
       }()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.source);
    quor_config row{};
    // The row holds an earlier value first, which proves that StoreKey replaces the value rather
    // than adding to it.
    StoreRowBytes(row, "old value");
    StoreKey(c.source, row);
    EXPECT_EQ(RowValue(row), c.stored);
  }
}

TEST(EncryptionKeys, OnlyYesTicksTheEnableBoxAndTheBoxStoresYesOrNo) {
  EXPECT_EQ(EnableWord(true), "yes");
  EXPECT_EQ(EnableWord(false), "no");
  // Only the exact word "yes" counts: a change of case, a surrounding space or "1" all leave the
  // box unticked.
  for (const char* value : {"yes"}) EXPECT_TRUE(IsEnabledWord(value)) << value;
  for (const char* value : {"no", "Yes", "yes ", " yes", "YES", "1", ""})
    EXPECT_FALSE(IsEnabledWord(value)) << '"' << value << '"';
}

TEST(EncryptionKeys, TheTransmitKeyNumbersOneToFourSelectTheEntriesAndAreStoredInDecimal) {
  const struct {
    const char* value;
    std::optional<int> entry;
  } cases[] = {
      {"1", 0},          {"4", 3},          {" 2", 1},          {"+3", 2},
      {"2 and more", 1}, {"0", std::nullopt}, {"5", std::nullopt}, {"", std::nullopt},
      {"-1", std::nullopt}, {"key 1", std::nullopt}, {"4294967297", std::nullopt},
  };
  // The numbers "1" to "4" map to entries 0 to 3. Leading spaces and '+' are accepted and trailing
  // text is ignored, while 0, 5, negatives, a leading word and the oversized number are rejected.
  // TransmitKeyValue maps back, so entry 2 stores "3".
  for (const auto& c : cases) EXPECT_EQ(TransmitKeyEntry(c.value), c.entry) << '"' << c.value << '"';
  for (int entry = 0; entry < 4; ++entry)
    EXPECT_EQ(TransmitKeyValue(entry), std::to_string(entry + 1));
}

}  // namespace
