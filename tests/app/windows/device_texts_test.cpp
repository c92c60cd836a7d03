// The texts of the device list's address columns and of device-supplied names.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "windows/device_texts.h"

namespace {

TEST(DeviceTexts, IpAddressInDecimalWithoutLeadingZeros) {
  const struct {
    std::array<std::uint8_t, 4> bytes;
    const char* text;
  } cases[] = {
      {{10, 0, 0, 5}, "10.0.0.5"},
      {{192, 168, 1, 20}, "192.168.1.20"},
      {{0, 0, 0, 0}, "0.0.0.0"},
      {{255, 255, 255, 255}, "255.255.255.255"},
  };
  for (const auto& c : cases) EXPECT_EQ(IpAddressText(c.bytes), c.text);
}

TEST(DeviceTexts, MacAddressAsLowerCaseHexPairs) {
  const struct {
    std::array<std::uint8_t, 6> bytes;
    const char* text;
  } cases[] = {
      {{0x00, 0x1a, 0x2b, 0x0c, 0xd4, 0xef}, "00:1a:2b:0c:d4:ef"},
      {{0xff, 0xff, 0xff, 0xff, 0xff, 0xff}, "ff:ff:ff:ff:ff:ff"},
      {{0, 0, 0, 0, 0, 1}, "00:00:00:00:00:01"},
  };
  for (const auto& c : cases) EXPECT_EQ(MacAddressText(c.bytes), c.text);
}

// Surrogates and code points past U+10FFFF are not UTF-8: shown one character per byte, as any
// other text that is not, they never reach the toolkit's text fields and drawing, which refuse
// them.
TEST(DeviceTexts, BytesAreUtf8WhenTheyStrictlyAreElseOneCharacterPerByte) {
  const struct {
    const char* what;
    std::string_view bytes;
    std::wstring shown;
  } cases[] = {
      {"ASCII", "Station 1", L"Station 1"},
      {"UTF-8", "\xc3\xa9t\xc3\xa9", L"\u00e9t\u00e9"},
      {"the last code point", "\xf4\x8f\xbf\xbf", L"\U0010ffff"},
      {"a NUL inside", std::string_view("a\0b", 3), std::wstring(L"a\0b", 3)},
      {"empty", "", L""},
      {"Latin-1", "\xe9t\xe9", L"\u00e9t\u00e9"},
      {"an overlong form", "\xc0\x80", L"\u00c0\u0080"},
      {"a surrogate", "log \xed\xa0\x80", L"log \u00ed\u00a0\u0080"},
      {"past U+10FFFF", "\xf4\x90\x80\x80", L"\u00f4\u0090\u0080\u0080"},
  };
  for (const auto& c : cases) EXPECT_EQ(BytesToText(c.bytes).ToStdWstring(), c.shown) << c.what;
}

}  // namespace
