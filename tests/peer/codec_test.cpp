// The peer's packet codec against packets written out by hand: checksums, decoding (also of every
// truncation), classification and the replies it builds.
#include "peer/codec.h"

#include <gtest/gtest.h>

#include <string>

#include "request_builder.h"
#include "wire_samples.h"

namespace {

using samples::Bytes;

// One written-out sample with the offset where its header ends (44 for the poll, 28 for the open
// request, 24 for the data packet and the open ack) and the header checksum it must give.
struct SumCase {
  std::string name;
  Bytes packet;
  std::size_t header_end;
  std::uint16_t sum;
};

// Flipping byte 0 and the checksum field at header_end + 2 must leave the sum unchanged, which
// shows both lie outside the summed range.
TEST(PeerCodec, HeaderChecksumCoversBytesFourToTheDataLength) {
  const SumCase cases[] = {
      {"poll", samples::Poll(), 44, 0x762F},
      {"open request", samples::OpenRequest(), 28, 0x6227},
      {"data packet", samples::DataPacket(), 24, 0x6023},
      {"open ack", samples::OpenAck(), 24, 0x541F},
  };
  for (const SumCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(peer::HeaderChecksum(c.packet, c.header_end), c.sum);
    // The magic and the checksum fields themselves are outside the sum.
    Bytes changed = c.packet;
    changed[0] ^= 0xFF;
    changed[c.header_end + 2] ^= 0xFF;
    EXPECT_EQ(peer::HeaderChecksum(changed, c.header_end), c.sum);
  }
}

// With header_end 44 the data length occupies bytes 44 and 45, so a 45-byte cut holds only half of
// it and gives no sum, while 46 bytes give the full 0x762F.
TEST(PeerCodec, HeaderChecksumNeedsTheWholeHeader) {
  const Bytes poll = samples::Poll();
  EXPECT_EQ(peer::HeaderChecksum(Bytes(poll.begin(), poll.begin() + 45), 44), std::nullopt);
  EXPECT_EQ(peer::HeaderChecksum(Bytes(poll.begin(), poll.begin() + 46), 44), 0x762F);
}

// Big-endian words are summed with the last partial word padded by zeros; for five bytes 1 to 5
// that is 0x01020304 + 0x05000000 = 0x06020304, and for "hello" 0x68656C6C + 0x6F000000 =
// 0xD7656C6C.
TEST(PeerCodec, DataChecksumZeroFillsTheLastWord) {
  const struct {
    Bytes data;
    std::uint32_t sum;
  } cases[] = {
      {{}, 0},
      {{0x01}, 0x01000000},
      {{0x01, 0x02, 0x03}, 0x01020300},
      {{0x01, 0x02, 0x03, 0x04, 0x05}, 0x06020304},
      {{'h', 'e', 'l', 'l', 'o'}, 0xD7656C6C},
      {{0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x02}, 0x00000001},  // modulo 2^32
  };
  for (const auto& c : cases)
    EXPECT_EQ(peer::DataChecksum(c.data), c.sum) << c.data.size() << " bytes";
}

// The poll's 22-byte fixed header is followed by a 22-byte extension, so its header ends at 44.
// There is no data, yet both checksum verdicts are present and true.
TEST(PeerCodec, DecodesThePoll) {
  const Bytes poll = samples::Poll();
  const peer::DecodedPacket packet = peer::Decode(poll);
  ASSERT_TRUE(packet.header);
  EXPECT_TRUE(packet.MagicOk());
  EXPECT_EQ(packet.header->destination, 0xFFFFFFFFu);
  EXPECT_EQ(packet.header->source, samples::kHost);
  EXPECT_EQ(packet.header->serial, 7u);
  EXPECT_EQ(packet.header->reserved, 0u);
  EXPECT_EQ(packet.header->type, 0x30);
  EXPECT_EQ(packet.header->extension_length, 22);
  EXPECT_EQ(Bytes(packet.extension.begin(), packet.extension.end()),
            samples::Concat({{0, 0, 0, 0, 0, 1}, samples::Zeros(16)}));
  EXPECT_EQ(packet.header_end, 44u);
  EXPECT_EQ(packet.data_length, 0);
  EXPECT_EQ(packet.header_sum_ok, true);
  EXPECT_EQ(packet.data_sum_ok, true);
  EXPECT_TRUE(packet.data.empty());
  EXPECT_EQ(peer::Classify(packet), peer::PacketKind::poll);
}

// With header_end 24, the data length, header checksum and data checksum fill bytes 24 to 31, and
// the five data bytes start at 32.
TEST(PeerCodec, DecodesTheDataOfADataPacket) {
  const Bytes data_packet = samples::DataPacket();
  const peer::DecodedPacket packet = peer::Decode(data_packet);
  EXPECT_EQ(packet.data_length, 5);
  EXPECT_EQ(packet.data_sum_ok, true);
  EXPECT_EQ(Bytes(packet.data.begin(), packet.data.end()), (Bytes{'h', 'e', 'l', 'l', 'o'}));
  EXPECT_EQ(peer::Classify(packet), peer::PacketKind::data);
}

// An open request carries a header checksum but no data checksum, so its data verdict stays empty
// rather than false.
TEST(PeerCodec, OpenRequestHasNoDataChecksum) {
  const Bytes open = samples::OpenRequest();
  const peer::DecodedPacket packet = peer::Decode(open);
  EXPECT_EQ(packet.header_sum_ok, true);
  EXPECT_EQ(packet.data_sum_ok, std::nullopt);
  EXPECT_EQ(peer::Classify(packet), peer::PacketKind::open);
}

// Every prefix of every sample decodes without reading past its end (each prefix is its own
// exactly-sized buffer, so a sanitizer build catches an overread), and each field appears exactly
// when its bytes have arrived.
TEST(PeerCodec, DecodesEveryTruncationAsFarAsItGoes) {
  const struct {
    std::string name;
    Bytes packet;
    std::size_t header_end;
    bool data_checksum;
  } cases[] = {
      {"poll", samples::Poll(), 44, true},
      {"open request", samples::OpenRequest(), 28, false},
      {"data reply", samples::DataReply(), 24, true},
      {"poll reply", samples::PollReplyA(), 44, true},
  };
  for (const auto& c : cases) {
    // Each cut from zero bytes up to the whole packet is copied into a buffer of exactly that
    // size.
    for (std::size_t size = 0; size <= c.packet.size(); ++size) {
      SCOPED_TRACE(c.name + " cut to " + std::to_string(size));
      const Bytes prefix(c.packet.begin(), c.packet.begin() + static_cast<std::ptrdiff_t>(size));
      const peer::DecodedPacket packet = peer::Decode(prefix);
      // Each field must appear at the first cut that holds its bytes: the header at 22, the length
      // at header_end + 2, the header checksum at header_end + 4 and the data checksum at
      // header_end + 8.
      EXPECT_EQ(packet.header.has_value(), size >= 22);
      EXPECT_EQ(packet.data_length.has_value(), size >= c.header_end + 2);
      EXPECT_EQ(packet.header_sum_ok.has_value(), size >= c.header_end + 4);
      EXPECT_EQ(packet.data_sum_ok.has_value(), c.data_checksum && size >= c.header_end + 8);
      // The extension may only span bytes that arrived after the 22-byte header, and any data view
      // must end inside the prefix.
      EXPECT_LE(packet.extension.size(), size > 22 ? size - 22 : 0);
      if (!packet.data.empty()) {
        EXPECT_LE(packet.data.data() + packet.data.size(), prefix.data() + prefix.size());
      }
    }
  }
}

// The declared length of 1000 is reported as it stands, but the data view is cut to the three
// bytes present, and the data verdict is taken over those three bytes.
TEST(PeerCodec, DataDeclaredBeyondTheDatagramIsCutToWhatArrived) {
  samples::RequestFields fields;
  fields.destination = samples::kDeviceA;
  fields.type = 16;
  fields.data = {1, 2, 3};
  fields.declared_length = 1000;
  const Bytes request = samples::Request(fields);
  const peer::DecodedPacket packet = peer::Decode(request);
  EXPECT_EQ(packet.data_length, 1000);
  EXPECT_EQ(packet.data.size(), 3u);
  EXPECT_EQ(packet.data_sum_ok, true);
}

// Byte 13 lies in the header and byte 33 is the second data byte of the data packet. Each flip
// must fail only the checksum that covers it, and a changed magic byte fails MagicOk alone.
TEST(PeerCodec, DamageShowsInTheChecksumVerdicts) {
  Bytes header_damaged = samples::DataPacket();
  header_damaged[13] ^= 0x01;  // the serial number
  EXPECT_EQ(peer::Decode(header_damaged).header_sum_ok, false);
  EXPECT_EQ(peer::Decode(header_damaged).data_sum_ok, true);

  Bytes data_damaged = samples::DataPacket();
  data_damaged[33] ^= 0x01;
  EXPECT_EQ(peer::Decode(data_damaged).header_sum_ok, true);
  EXPECT_EQ(peer::Decode(data_damaged).data_sum_ok, false);

  Bytes bad_magic = samples::Poll();
  bad_magic[3] = 'X';
  EXPECT_FALSE(peer::Decode(bad_magic).MagicOk());
}

// The type is judged together with the extension length: 0x30 with 22 extension bytes is a poll, 2
// with four bytes is an open, an empty extension is data whatever the type, and types 3 and 4 with
// two bytes are other.
TEST(PeerCodec, ClassifiesByTypeAndExtensionLength) {
  const struct {
    std::uint8_t type;
    Bytes extension;
    peer::PacketKind kind;
  } cases[] = {
      {0x30, samples::Zeros(22), peer::PacketKind::poll},
      {2, {16, 1, 0, 5}, peer::PacketKind::open},
      {16, {}, peer::PacketKind::data},
      {0, {}, peer::PacketKind::data},
      {129, {}, peer::PacketKind::data},
      {4, {0, 0}, peer::PacketKind::other},
      {3, {1, 0}, peer::PacketKind::other},
  };
  for (const auto& c : cases) {
    samples::RequestFields fields;
    fields.type = c.type;
    fields.extension = c.extension;
    const Bytes request = samples::Request(fields);
    EXPECT_EQ(peer::Classify(peer::Decode(request)), c.kind) << int{c.type};
  }
  // A 21-byte datagram is one byte short of a header and must classify as other.
  EXPECT_EQ(peer::Classify(peer::Decode(Bytes(21, 0))), peer::PacketKind::other);
}

const peer::ReplyAddressing kToHostFromA = {
    .requester = samples::kHost, .device = samples::kDeviceA, .serial = 8};

TEST(PeerCodec, BuildsTheOpenAcknowledgement) {
  EXPECT_EQ(peer::BuildOpenAck(kToHostFromA, 1, 0), samples::OpenAck());
}

TEST(PeerCodec, BuildsTheDataReply) {
  const Bytes hello = {'h', 'e', 'l', 'l', 'o'};
  EXPECT_EQ(peer::BuildDataReply(
                {.requester = samples::kHost, .device = samples::kDeviceA, .serial = 9}, hello, 5),
            samples::DataReply());
}

// The serial byte is part of the header sum, so moving from serial 0 to 8 only matches the sample
// if Readdress also updates the checksum.
TEST(PeerCodec, ReaddressingAReplyMatchesOneBuiltForThatRequest) {
  Bytes ack = peer::BuildOpenAck({.requester = 0, .device = samples::kDeviceA, .serial = 0}, 1, 0);
  ASSERT_TRUE(peer::Readdress(ack, samples::kHost, 8));
  EXPECT_EQ(ack, samples::OpenAck());
  // A 23-byte packet is refused and must come back untouched.
  Bytes short_packet(23, 0);
  EXPECT_FALSE(peer::Readdress(short_packet, samples::kHost, 8));
  EXPECT_EQ(short_packet, Bytes(23, 0));
}

// The test-side request builder must lay out exactly what the written-out samples hold.
TEST(PeerCodec, RequestBuilderAgreesWithTheWrittenOutSamples) {
  // Builder and samples must agree byte for byte, so the tests above that use only the builder
  // check the same layout.
  EXPECT_EQ(samples::PollRequest(0xFFFFFFFF, 7), samples::Poll());
  EXPECT_EQ(samples::OpenRequestTo(samples::kDeviceA, 16, 8), samples::OpenRequest());
  EXPECT_EQ(samples::DataPacketTo(samples::kDeviceA, 16, 9, {'h', 'e', 'l', 'l', 'o'}),
            samples::DataPacket());
}

}  // namespace
