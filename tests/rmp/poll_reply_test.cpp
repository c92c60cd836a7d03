// Which poll replies make a device record, and what the record holds.
#include "rmp/poll_reply.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A poll reply laid out by hand: data length at 44, data from 52.
Bytes PollReply(std::uint16_t declared, std::size_t data_bytes, std::uint16_t type = 0x0101,
                std::uint16_t vendor = 0x9000) {
  // The buffer is the 52 header bytes followed by data_bytes of data. The declared length at 44–45
  // is set separately, so a test can make the two disagree.
  Bytes r(52 + data_bytes, 0);
  r[8] = 0x0A, r[9] = 0, r[10] = 0, r[11] = 0x10;  // source RMP address 10.0.0.16
  r[20] = 0x31;
  r[44] = declared >> 8, r[45] = declared & 0xFF;
  // Data writes that fall past the buffer are dropped. PollReply(90, 90) is 142 bytes, so the
  // type, product and vendor at data 92–99 and the byte at 100 (buffer 144–152) never appear: the
  // 90-byte form carries no component.
  auto data = [&](std::size_t at, std::uint8_t v) {
    if (52 + at < r.size()) r[52 + at] = v;
  };
  // Word w gets high byte 0x80 and low byte w, so it reads as 0x8000 + w. The test of the whole
  // record uses this to show the words are read as unsigned values.
  for (int w = 0; w < 18; ++w) data(2 * w, 0x80), data(2 * w + 1, static_cast<std::uint8_t>(w));
  const std::string serial = "ZRB000123456";
  for (std::size_t i = 0; i < 12; ++i) data(36 + i, serial[i]);
  for (std::uint8_t i = 0; i < 6; ++i) data(48 + i, 0xA0 + i);
  data(54, 10), data(55, 0), data(56, 0), data(57, 2);
  const std::string station = "station-name-of-32-characters-xy";
  // The station name fills all 32 bytes of data 58–89 with no terminator. The record must still
  // give it back as a 32-character string.
  for (std::size_t i = 0; i < 32; ++i) data(58 + i, station[i]);
  // The type goes at 92–93, and the product at 96–97. A type of 0x0100 in place of the default
  // 0x0101 is refused.
  data(92, type >> 8), data(93, type & 0xFF);
  data(96, 0x80), data(97, 0x00);  // PR_COMP_STATION_ADAP
  data(98, vendor >> 8), data(99, vendor & 0xFF);
  data(100, 0xA0);
  return r;
}

TEST(PollReply, LongFormGivesTheWholeRecord) {
  const auto device = quor_read_poll_reply(PollReply(108, 108));
  ASSERT_TRUE(device.has_value());
  // The source address is read big-endian from bytes 8–11.
  EXPECT_EQ(device->rmp_address, 0x0A000010u);
  for (int w = 0; w < 18; ++w) EXPECT_EQ(device->words[w], 0x8000 + w);  // unsigned, widened
  EXPECT_STREQ(device->serial_number.data(), "ZRB000123456");
  EXPECT_EQ(device->mac_address, (std::array<std::uint8_t, 6>{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}));
  EXPECT_EQ(device->ip_address, (std::array<std::uint8_t, 4>{10, 0, 0, 2}));
  EXPECT_STREQ(device->station_name.data(), "station-name-of-32-characters-xy");
  EXPECT_EQ(std::strlen(device->station_name.data()), 32u);
}

TEST(PollReply, FormsAndFilters) {
  // This one declares 90 bytes but carries 200. It is accepted, so bytes past the declared length
  // are ignored.
  Bytes trailing = PollReply(90, 200);
  Bytes from_everyone = PollReply(108, 108);
  // A source of all ones is refused, but a source of zero is accepted.
  from_everyone[8] = from_everyone[9] = from_everyone[10] = from_everyone[11] = 0xFF;
  Bytes from_zero = PollReply(108, 108);
  from_zero[8] = from_zero[9] = from_zero[10] = from_zero[11] = 0x00;
  struct Case {
    const char* what;
    Bytes datagram;
    bool accepted;
  } cases[] = {
      {"108 bytes of this vendor", PollReply(108, 108), true},
      {"90 bytes, no component", PollReply(90, 90), true},
      {"more bytes than declared", trailing, true},
      {"108 bytes of another vendor", PollReply(108, 108, 0x0101, 0x9002), false},
      {"108 bytes, hardware component", PollReply(108, 108, 0x0100), false},
      {"declares 108 but carries 107", PollReply(108, 107), false},
      {"declares 90 but carries 89", PollReply(90, 89), false},
      {"another data length", PollReply(100, 108), false},
      {"the utility's own poll", PollReply(0, 108), false},
      {"from the every-device address 255.255.255.255", from_everyone, false},
      {"from the address 0", from_zero, true},
      {"45 bytes", Bytes(45, 0), false},
      {"empty", Bytes{}, false},
  };
  // A single bool per case keeps each reason in the failure message.
  for (const Case& c : cases)
    EXPECT_EQ(quor_read_poll_reply(c.datagram).has_value(), c.accepted) << c.what;
}

TEST(PollReply, OwnProductNamesTheVendor) {
  // The product's own component constant must match the product and vendor that the fixture writes
  // at data 96–99.
  EXPECT_EQ(extcomm_pr_component.type, PR_COMP);
  EXPECT_EQ(extcomm_pr_component.product(), PR_COMP_STATION_ADAP);
  EXPECT_EQ(extcomm_pr_component.vendor(), PR_VEND_TORWEND);
  EXPECT_EQ(extcomm_pr_component.options(), PR_OPTN_NONE);
}

}  // namespace
