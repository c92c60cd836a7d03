// Parsing request data: the password, the row lists of configuration reads and writes (the layouts
// written out byte by byte), and the firmware requests, with every truncation refused.
#include <gtest/gtest.h>

#include "command_support.h"
#include "peer/config_requests.h"
#include "peer/firmware_requests.h"
#include "peer/password_field.h"

namespace {

using commandtest::B;
using commandtest::Z;
using samples::Bytes;
using samples::Concat;

using Row = peer::RowAddress;

TEST(PeerRequests, PasswordEndsAtItsNul) {
  const struct {
    std::string name;
    Bytes request;
    std::optional<std::string> password;
    Bytes body;
  } cases[] = {
      {"empty password alone", {0}, "", {}},
      {"empty password and a selector", {0, 84}, "", {84}},
      {"password and data", Concat({Z("secret"), {1, 2}}), "secret", {1, 2}},
      {"no NUL", B("secret"), std::nullopt, {}},
      {"nothing", {}, std::nullopt, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything before the first NUL is the password and everything after it is the body. Without
    // a NUL, even empty input is refused.
    const auto split = peer::SplitPassword(c.request);
    ASSERT_EQ(split.has_value(), c.password.has_value());
    // A refused split has no body to compare.
    if (!split) continue;
    EXPECT_EQ(split->password, *c.password);
    EXPECT_EQ(Bytes(split->body.begin(), split->body.end()), c.body);
  }
}

TEST(PeerRequests, CommandsCarryingThePassword) {
  // All 256 codes are checked, so a code that gains or loses the password by mistake fails here;
  // for example, 28, 33 and 37 must not carry one.
  for (int code = 0; code < 256; ++code) {
    const bool expected = code == 0 || code == 16 || code == 17 || code == 20 || code == 36 ||
                          code == 49 || code == 52 || code == 80 || code == 81 || code == 82 ||
                          code == 83 || code == 129;
    EXPECT_EQ(peer::CarriesPassword(static_cast<std::uint8_t>(code)), expected) << code;
  }
}

// uart0/hardware/baud, uart0/hardware/data bits, lan0/ip/ip address, after the password's NUL.
const Bytes kThreeRowRead = Concat({Z("uart0"),
                                    Z("hardware"),
                                    Z("baud"),
                                    Z("data bits"),
                                    {0, 0},
                                    Z("lan0"),
                                    Z("ip"),
                                    Z("ip address")});

TEST(PeerRequests, ReadRowsFollowInterfaceAndSectionChanges) {
  const Bytes section_change =
      Concat({Z("uart0"), Z("hardware"), Z("baud"), {0}, Z("software"), Z("line length")});
  const struct {
    std::string name;
    Bytes body;
    std::vector<Row> rows;
  } cases[] = {
      {"three rows over two interfaces",
       kThreeRowRead,
       {{"uart0", "hardware", "baud"},
        {"uart0", "hardware", "data bits"},
        {"lan0", "ip", "ip address"}}},
      {"section change",
       section_change,
       {{"uart0", "hardware", "baud"}, {"uart0", "software", "line length"}}},
      {"no rows", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty body is a valid list with no rows.
    const auto rows = peer::ParseReadRows(c.body);
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, c.rows);
  }
}

// uart0/hardware/baud = 9600 and uart0/software/line length = 128, no qualifiers.
const Bytes kTwoRowWrite = Concat({Z("uart0"),
                                   Z("hardware"),
                                   {0},
                                   Z("baud"),
                                   Z("9600"),
                                   {0, 0, 0},
                                   Z("software"),
                                   {0},
                                   Z("line length"),
                                   Z("128")});

TEST(PeerRequests, WriteRowsCarryQualifierKeyAndValue) {
  const Bytes interface_change = Concat({Z("uart0"),
                                         Z("hardware"),
                                         Z("q"),
                                         Z("baud"),
                                         Z("9600"),
                                         {0, 0, 0, 0},
                                         Z("lan0"),
                                         Z("ip"),
                                         {0},
                                         Z("ip address"),
                                         Z("10.0.0.9"),
                                         {0},
                                         Z("netmask"),
                                         Z("")});
  const auto two = peer::ParseWriteRows(kTwoRowWrite);
  ASSERT_TRUE(two);
  ASSERT_EQ(two->size(), 2u);
  EXPECT_EQ((*two)[0].address, (Row{"uart0", "hardware", "baud"}));
  EXPECT_EQ((*two)[0].qualifier, "");
  EXPECT_EQ((*two)[0].value, "9600");
  EXPECT_EQ((*two)[1].address, (Row{"uart0", "software", "line length"}));
  EXPECT_EQ((*two)[1].value, "128");

  const auto changed = peer::ParseWriteRows(interface_change);
  ASSERT_TRUE(changed);
  ASSERT_EQ(changed->size(), 3u);
  EXPECT_EQ((*changed)[0].qualifier, "q");
  EXPECT_EQ((*changed)[1].address, (Row{"lan0", "ip", "ip address"}));
  EXPECT_EQ((*changed)[1].value, "10.0.0.9");
  EXPECT_EQ((*changed)[2].address, (Row{"lan0", "ip", "netmask"}));
  EXPECT_EQ((*changed)[2].value, "");
}

// Every proper prefix that does not end on a row's last NUL leaves a text without its NUL.
TEST(PeerRequests, RowListsCutAnywhereButAtARowEndAreRefused) {
  const struct {
    std::string name;
    Bytes body;
    std::vector<std::size_t> row_ends;
    bool write;
  } cases[] = {
      {"read", kThreeRowRead, {20, 30}, false},
      {"write", kTwoRowWrite, {26}, true},
  };
  for (const auto& c : cases) {
    // Every prefix from one byte up to one short of the whole body is tried; the whole body is
    // covered by the tests above.
    for (std::size_t cut = 1; cut < c.body.size(); ++cut) {
      SCOPED_TRACE(c.name + " cut at " + std::to_string(cut));
      const Bytes prefix(c.body.begin(), c.body.begin() + static_cast<std::ptrdiff_t>(cut));
      const bool whole = std::ranges::find(c.row_ends, cut) != c.row_ends.end();
      const bool parsed = c.write ? peer::ParseWriteRows(prefix).has_value()
                                  : peer::ParseReadRows(prefix).has_value();
      EXPECT_EQ(parsed, whole);
    }
  }
}

// A record of address 0x100, length 1024 and data words 1, 2, ..., 256: its checksum is
// 0x100 + 0x400 + 256 * 257 / 2 = 0x500 + 0x8080 = 0x8580.
Bytes Record(std::uint32_t checksum) {
  // The record starts with the big-endian address 0x00000100 and length 0x00000400.
  Bytes record = {0, 0, 0x01, 0x00, 0, 0, 0x04, 0x00};
  for (std::uint32_t word = 1; word <= 256; ++word) samples::PutBe(record, word, 4);
  samples::PutBe(record, checksum, 4);
  return record;
}

TEST(PeerRequests, FlashRecordChecksumSumsAddressLengthAndDataWords) {
  const auto good = peer::ParseFlashRecord(Record(0x8580));
  ASSERT_TRUE(good);
  EXPECT_EQ(good->address, 0x100u);
  EXPECT_EQ(good->length, 0x400u);
  EXPECT_EQ(good->checksum, 0x8580u);
  EXPECT_TRUE(good->ChecksumOk());
  EXPECT_FALSE(peer::ParseFlashRecord(Record(0x8581))->ChecksumOk());
  // The sum wraps modulo 2^32.
  Bytes wrapping(1036, 0xFF);
  // All 258 summed words are 0xFFFFFFFF, so the sum is 258 * 2^32 - 258, which modulo 2^32 is
  // 0xFFFFFEFE. It is written big-endian into the last four bytes.
  const std::uint32_t wrapped = 258u * 0xFFFFFFFFu;
  wrapping[1032] = static_cast<std::uint8_t>(wrapped >> 24);
  wrapping[1033] = static_cast<std::uint8_t>(wrapped >> 16);
  wrapping[1034] = static_cast<std::uint8_t>(wrapped >> 8);
  wrapping[1035] = static_cast<std::uint8_t>(wrapped);
  EXPECT_TRUE(peer::ParseFlashRecord(wrapping)->ChecksumOk());
}

TEST(PeerRequests, FirmwareRequestsWantTheirExactSize) {
  // Sizes on either side of each exact size (4, 16 and 1036) are tried, and only the exact size is
  // accepted.
  for (std::size_t size : {0u, 3u, 4u, 5u, 15u, 16u, 17u, 1035u, 1036u, 1037u}) {
    SCOPED_TRACE(size);
    const Bytes data(size, 0);
    EXPECT_EQ(peer::ParseTotal(data).has_value(), size == 4);
    EXPECT_EQ(peer::ParseComponent(data).has_value(), size == 16);
    EXPECT_EQ(peer::ParseFlashRecord(data).has_value(), size == 1036);
    EXPECT_EQ(peer::BlockChecksum(data).has_value(), size == 1036);
  }
  EXPECT_EQ(peer::ParseTotal(Bytes{0x12, 0x34, 0x56, 0x78}), 0x12345678u);
  // The 16 bytes become eight big-endian 16-bit words; for example 0x80, 0x01 gives 0x8001.
  EXPECT_EQ(peer::ParseComponent(
                Bytes{0x01, 0x02, 0, 0, 0x80, 0x01, 0x90, 0, 0xA0, 0, 0, 0, 0, 0, 0, 0x09}),
            (peer::ComponentWords{0x0102, 0, 0x8001, 0x9000, 0xA000, 0, 0, 9}));
  // BlockChecksum returns the record's last word whether or not it matches the sum.
  EXPECT_EQ(peer::BlockChecksum(Record(0xCAFEF00D)), 0xCAFEF00Du);
}

}  // namespace
