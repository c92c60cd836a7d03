// RMP packets against the byte layouts: what the utility sends and which replies it takes.
#include "rmp/rmp_packet.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "rmp/rmpadmin.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// kOwn is the source address every built packet carries at bytes 8 to 11. kDevice is the
// destination at bytes 4 to 7, and it is also the source a reply must carry to match.
constexpr std::uint32_t kOwn = 0x46120001;     // 198.18.0.1 with its top bit cleared
constexpr std::uint32_t kDevice = 0x0A000002;  // 10.0.0.2

// Turns a fixed-size array into a vector, so EXPECT_EQ can compare it with the expected vectors
// and print both.
template <std::size_t N>
Bytes Of(const std::array<std::uint8_t, N>& a) {
  return Bytes(a.begin(), a.end());
}

// Filling with 0xEE first makes any byte the builder leaves unwritten show up, instead of passing
// as zero. Bytes 12 to 15 hold the serial 7 big-endian, byte 20 holds the type and byte 21 the
// extension length 22, which puts the header end at 44.
TEST(RmpPacket, PollIsExactly160Bytes) {
  std::array<std::uint8_t, RMP_POLL_SIZE> poll;
  poll.fill(0xEE);
  ASSERT_TRUE(rmp_build_poll(poll, {RMP_POLL_DESTINATION, kOwn, 7}));
  Bytes expected = {'K', 'V', 'Q', 'Z', 0xFF, 0xFF, 0xFF, 0xFF, 0x46, 0x12, 0x00, 0x01,
                    0, 0, 0, 7, 0, 0, 0, 0, 0x30, 22, 0, 0, 0, 0, 0, 1};
  expected.resize(44, 0);                                       // 16 zero extension bytes
  for (std::uint8_t b : {0x00, 0x00, 0x76, 0x2F, 0, 0, 0, 0}) expected.push_back(b);
  expected.resize(160, 0);
  EXPECT_EQ(Of(poll), expected);
}

// With an extension length of 4 the header is 28 bytes, and the request ends 4 bytes later at 32.
// The code passed in, 0x2A, lands at byte 22.
TEST(RmpPacket, OpenRequestIs32BytesWithoutDataChecksum) {
  std::array<std::uint8_t, RMP_OPEN_REQUEST_SIZE> open;
  ASSERT_TRUE(rmp_build_open_request(open, {kDevice, kOwn, 8}, 0x2A));
  const Bytes expected = {'K', 'V', 'Q', 'Z', 0x0A, 0, 0, 2, 0x46, 0x12, 0, 1, 0, 0, 0, 8,
                          0,   0,   0,   0,   2,    4, 0x2A, 1, 0, 5, 0, 0, 0, 0, 0x7C, 0x27};
  EXPECT_EQ(Of(open), expected);
}

// The code argument goes to byte 20 and the data length to byte 25. Bytes 28 to 31 hold the data
// checksum: for 1, 2, 3, 4, 5 it is 0x01020304 + 0x05000000 = 0x06020304.
TEST(RmpPacket, DataPacketIsAlways1468Bytes) {
  struct Case {
    Bytes data;
    std::uint32_t serial;
    Bytes header_tail;  // bytes 20 to 31
  } cases[] = {
      {{}, 10, {0x2A, 0, 0, 0, 0, 0, 0x7A, 0x1F, 0, 0, 0, 0}},
      // The fifth byte counts as the high byte of a second word whose other bytes are zero.
      {{1, 2, 3, 4, 5}, 9, {0x2A, 0, 0, 0, 0, 5, 0x7A, 0x23, 0x06, 0x02, 0x03, 0x04}},
  };
  for (const Case& c : cases) {
    std::array<std::uint8_t, RMP_DATA_PACKET_SIZE> packet;
    packet.fill(0xEE);
    ASSERT_TRUE(rmp_build_data_packet(packet, {kDevice, kOwn, c.serial}, 0x2A, c.data));
    Bytes expected = {'K', 'V', 'Q', 'Z', 0x0A, 0, 0, 2, 0x46, 0x12, 0, 1, 0, 0, 0,
                      static_cast<std::uint8_t>(c.serial), 0, 0, 0, 0};
    expected.insert(expected.end(), c.header_tail.begin(), c.header_tail.end());
    expected.insert(expected.end(), c.data.begin(), c.data.end());
    expected.resize(1468, 0);
    EXPECT_EQ(Of(packet), expected) << c.data.size() << " data bytes";
  }
}

// Data starts after a 32-byte header, so 1468 - 32 = 1436 bytes fit, the last of them in the
// packet's final byte. One byte more is refused.
TEST(RmpPacket, DataPacketRefusesMoreThan1436Bytes) {
  std::array<std::uint8_t, RMP_DATA_PACKET_SIZE> packet;
  EXPECT_TRUE(rmp_build_data_packet(packet, {kDevice, kOwn, 0}, 1, Bytes(1436, 0xAB)));
  EXPECT_EQ(packet.back(), 0xAB);
  EXPECT_FALSE(rmp_build_data_packet(packet, {kDevice, kOwn, 0}, 1, Bytes(1437, 0xAB)));
}

// The data checksum adds big-endian 32-bit words modulo 2^32, with a short last word padded with
// zeros on the right. The header checksum adds 16-bit words, so 0xFFFF + 0x0002 = 0x10001, kept to
// 16 bits, is 1. The header size is 22 plus the extension length, rounded up to a multiple of 4:
// 44, 28, 24 and 24.
TEST(RmpPacket, Checksums) {
  EXPECT_EQ(rmp_data_checksum(Bytes{}), 0u);
  EXPECT_EQ(rmp_data_checksum(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2}), 1u);  // modulo 2^32
  EXPECT_EQ(rmp_data_checksum(Bytes{0, 0, 0, 1, 0xAB}), 0xAB000001u);
  EXPECT_EQ(rmp_data_checksum(Bytes{0, 0, 0, 1, 0xAB, 0xCD, 0xEF}), 0xABCDEF01u);
  Bytes header(28, 0);
  header[4] = 0xFF, header[5] = 0xFF, header[26] = 0, header[27] = 2;  // word at H = 26 counts
  EXPECT_EQ(rmp_header_checksum(header, 26), 1);
  EXPECT_EQ(rmp_header_size(22), 44u);
  EXPECT_EQ(rmp_header_size(4), 28u);
  EXPECT_EQ(rmp_header_size(2), 24u);
  EXPECT_EQ(rmp_header_size(0), 24u);
}

// The tries are 15,000,000 µs divided by the timeout and rounded down. For example, 7,000,000
// gives 2, and a 1 µs timeout gives 15,000,000.
TEST(RmpPacket, DataTriesPerTimeout) {
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {100'000, 150}, {200'000, 75}, {500'000, 30}, {1'000'000, 15}, {7'000'000, 2},
      {15'000'000, 1}, {1, 15'000'000}};
  for (auto [timeout, tries] : cases) EXPECT_EQ(rmp_data_tries(timeout), tries) << timeout;
}

// Fills in only the fields that fit within length: the source at bytes 8 to 11, the type with
// extension length 2 at bytes 20 and 21, and the two extension bytes at 22 and 23. Shorter replies
// stay zero past their end.
Bytes Reply(std::size_t length, std::uint8_t type, std::uint32_t source, std::uint8_t ext0 = 1,
            std::uint8_t ext1 = 0) {
  Bytes r(length, 0);
  if (length >= 12) r[8] = source >> 24, r[9] = source >> 16, r[10] = source >> 8, r[11] = source;
  if (length > 21) r[20] = type, r[21] = 2;
  if (length > 23) r[22] = ext0, r[23] = ext1;
  return r;
}

// Only exactly 28 bytes of type 3, with extension length 2 from kDevice, count as an
// acknowledgement. Extension bytes 1, 0 accept, and the other pairs tested refuse.
TEST(RmpReply, OpenAcknowledgement) {
  Bytes wrong_extension_length = Reply(28, 3, kDevice);
  wrong_extension_length[21] = 4;
  struct Case {
    const char* what;
    Bytes received;
    rmp_ack expected;
  } cases[] = {
      {"accepted", Reply(28, 3, kDevice), rmp_ack::accepted},
      {"refused 0,0", Reply(28, 3, kDevice, 0, 0), rmp_ack::refused},
      {"refused 1,1", Reply(28, 3, kDevice, 1, 1), rmp_ack::refused},
      {"29 bytes", Reply(29, 3, kDevice), rmp_ack::not_an_ack},
      {"27 bytes", Reply(27, 3, kDevice), rmp_ack::not_an_ack},
      {"another source", Reply(28, 3, kDevice + 1), rmp_ack::not_an_ack},
      {"data reply type", Reply(28, 4, kDevice), rmp_ack::not_an_ack},
      {"extension length 4", wrong_extension_length, rmp_ack::not_an_ack},
      {"empty", Bytes{}, rmp_ack::not_an_ack},
  };
  for (const Case& c : cases) EXPECT_EQ(rmp_match_open_ack(c.received, kDevice), c.expected) << c.what;
}

// The count returned is the smallest of the declared length, the bytes carried after byte 32 and
// the buffer size. For example, 40 bytes declaring 1000 give 8, and 100 bytes declaring 68 into a
// 10-byte buffer give 10. Replies of 28 or 30 bytes still match, with 0 bytes, but 27 bytes do not
// match at all.
TEST(RmpReply, DataReplyIsCutToWhatArrivedAndWhatFits) {
  auto with = [](std::size_t length, std::uint16_t declared) {
    Bytes r = Reply(length, 4, kDevice);
    r[24] = declared >> 8, r[25] = declared & 0xFF;
    for (std::size_t i = 32; i < length; ++i) r[i] = static_cast<std::uint8_t>(i);
    return r;
  };
  struct Case {
    const char* what;
    Bytes received;
    std::size_t reply_size;
    std::optional<std::size_t> expected;
  } cases[] = {
      {"declared and carried", with(40, 8), 100, 8},
      {"declares less than carried", with(40, 3), 100, 3},
      {"declares more than carried", with(40, 1000), 100, 8},
      {"declares more than the buffer holds", with(100, 68), 10, 10},
      {"28 bytes, nothing after byte 32", with(28, 50), 100, 0},
      {"30 bytes", with(30, 50), 100, 0},
      {"27 bytes", with(27, 0), 100, std::nullopt},
      {"another source", Reply(40, 4, kDevice - 1), 100, std::nullopt},
      {"acknowledgement type", Reply(40, 3, kDevice), 100, std::nullopt},
  };
  for (const Case& c : cases) {
    Bytes reply(c.reply_size, 0xEE);
    const auto got = rmp_match_data_reply(c.received, kDevice, reply);
    EXPECT_EQ(got, c.expected) << c.what;
    // Received byte i holds i, so reply[k] must be 32 + k. Every byte past the count must still be
    // 0xEE, which shows nothing was written beyond it.
    if (got) {
      for (std::size_t i = 0; i < *got; ++i) EXPECT_EQ(reply[i], 32 + i) << c.what;
      for (std::size_t i = *got; i < reply.size(); ++i) EXPECT_EQ(reply[i], 0xEE) << c.what;
    }
  }
}

}  // namespace
