// The texts of the device list's address columns and of device-supplied names.
#include <gtest/gtest.h>

#include <array>

#include "device_texts.h"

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

TEST(DeviceTexts, BytesAreUtf8WhenTheyAreElseOneCharacterPerByte) {
  EXPECT_EQ(BytesToText("Station 1"), "Station 1");
  EXPECT_EQ(BytesToText("\xc3\xa9t\xc3\xa9").utf8_string(), "\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(BytesToText("\xe9t\xe9").utf8_string(), "\xc3\xa9t\xc3\xa9");
  EXPECT_EQ(BytesToText(""), "");
}

}  // namespace
