// Firmware as a device takes it: component upload (announcement, checked records, the finishing
// total summed since the update began) and QD image flashing (erase, blocks, finalize), with the
// images kept byte for byte.
#include <gtest/gtest.h>

#include "command_support.h"

namespace {

using commandtest::DeviceA;
using commandtest::Requester;
using commandtest::Z;
using samples::Bytes;
using samples::Concat;

// A record at `address` whose 256 data words are all `fill`, with its checksum as the layout sums
// it (address + length + 256 * fill), plus `skew`.
Bytes Record(std::uint32_t address, std::uint32_t fill, std::uint32_t skew = 0) {
  // The layout is a 4-byte address, a 4-byte length of 1024, 256 data words and a checksum word,
  // 1036 bytes in all. Record(0x1000, 1) sums to 0x1000 + 0x400 + 0x100 = 0x1500.
  Bytes record;
  samples::PutBe(record, address, 4);
  samples::PutBe(record, 1024, 4);
  for (int i = 0; i < 256; ++i) samples::PutBe(record, fill, 4);
  // The sum is taken in uint32 and wraps. With fill 0xFFFFFFFF, 256 * fill becomes 0xFFFFFF00, so
  // Record(0x1800, 0xFFFFFFFF) sums to 0x1B00.
  samples::PutBe(record, address + 1024 + 256 * fill + skew, 4);
  return record;
}

// Reads the checksum word big-endian at offsets 1032..1035, which follow the 8 header bytes and
// the 1024 data bytes that Record writes.
std::uint32_t ChecksumOf(const Bytes& record) {
  return std::uint32_t{record[1032]} << 24 | std::uint32_t{record[1033]} << 16 |
         std::uint32_t{record[1034]} << 8 | record[1035];
}

// The finishing total as one 4-byte big-endian word.
Bytes Total(std::uint32_t total) {
  Bytes bytes;
  samples::PutBe(bytes, total, 4);
  return bytes;
}

const Bytes kComponent = {0x01, 0x02, 0, 0, 0x88, 0x01, 0x98, 0x00, 0, 2, 0, 32, 0, 0, 0, 0};

// Every request of one component, with the device's password.
struct Upload {
  Requester& host;
  Bytes password = {0};

  int Announce() { return host.Status(81, Concat({password, kComponent})); }
  int Send(const Bytes& record) { return host.Status(82, Concat({password, record})); }
  int Finish(std::uint32_t total) { return host.Status(83, Concat({password, Total(total)})); }
};

TEST(PeerFirmware, ComponentArrivesRecordByRecordAndItsTotalIsChecked) {
  peer::Responder responder = commandtest::Responder({DeviceA({{"password", "pw"}})});
  Requester host(responder);
  Upload upload{host, Z("pw")};
  const Bytes records[] = {Record(0x1000, 1), Record(0x1400, 2), Record(0x1800, 0xFFFFFFFF)};
  // The checksums are 0x1500, 0x1A00 and 0x1B00, so the total is 0x4A00.
  const std::uint32_t total =
      ChecksumOf(records[0]) + ChecksumOf(records[1]) + ChecksumOf(records[2]);

  ASSERT_EQ(upload.Announce(), 0);
  for (const Bytes& record : records) ASSERT_EQ(upload.Send(record), 0);
  EXPECT_EQ(upload.Finish(total), 0);
  ASSERT_EQ(host.last().images.size(), 1u);
  const peer::KeptImage& image = host.last().images[0];
  EXPECT_EQ(image.bytes, Concat({records[0], records[1], records[2]}));
  EXPECT_EQ(image.kind, peer::ImageKind::component);
  EXPECT_EQ(image.sequence, 1u);
  EXPECT_EQ(image.pieces, 3u);
  EXPECT_EQ(image.device, samples::kDeviceA);
  EXPECT_EQ(image.component, (peer::ComponentWords{0x0102, 0, 0x8801, 0x9800, 2, 32, 0, 0}));
  EXPECT_TRUE(image.Accepted());
}

// Record(0, 7) sums to 0 + 1024 + 1792 = 0xB00, and the Finish sends 0xB01. The device answers 4,
// yet the image is still kept with the record's bytes and is marked not accepted.
TEST(PeerFirmware, FinishingTotalOffByOneIsRefusedAndTheImageStillKept) {
  peer::Responder responder = commandtest::Responder({DeviceA()});
  Requester host(responder);
  Upload upload{host};
  const Bytes record = Record(0, 7);
  ASSERT_EQ(upload.Announce(), 0);
  ASSERT_EQ(upload.Send(record), 0);
  EXPECT_EQ(upload.Finish(ChecksumOf(record) + 1), 4);
  ASSERT_EQ(host.last().images.size(), 1u);
  EXPECT_FALSE(host.last().images[0].Accepted());
  EXPECT_EQ(host.last().images[0].bytes, record);
}

TEST(PeerFirmware, TotalsRunOverTheWholeUpdate) {
  peer::Responder responder = commandtest::Responder({DeviceA()});
  Requester host(responder);
  Upload upload{host};
  const Bytes c1 = Record(0, 1), c2 = Record(0x400, 2), c3 = Record(0, 3), c4 = Record(0x400, 4);
  const std::uint32_t first = ChecksumOf(c1) + ChecksumOf(c2);
  upload.Announce();
  upload.Send(c1);
  upload.Send(c2);
  // The first Finish passes with only its own two checksums, since the update has just begun.
  EXPECT_EQ(upload.Finish(first), 0);
  upload.Announce();
  upload.Send(c3);
  upload.Send(c4);
  // The second component's total must include the first component's checksums. The kept image
  // holds only c3 and c4 and gets the next sequence number.
  EXPECT_EQ(upload.Finish(first + ChecksumOf(c3) + ChecksumOf(c4)), 0);
  EXPECT_EQ(host.last().images.at(0).sequence, 2u);
  EXPECT_EQ(host.last().images.at(0).bytes, Concat({c3, c4}));

  // A component whose total was refused ends the update: the next one sums from 0 again.
  upload.Announce();
  upload.Send(c1);
  // c1 sums to 1280, so a total of 0 is refused and the update ends.
  EXPECT_EQ(upload.Finish(0), 4);
  upload.Announce();
  upload.Send(c2);
  // After the refusal the sum starts again from 0, so c2's own checksum alone is accepted.
  EXPECT_EQ(upload.Finish(ChecksumOf(c2)), 0);
}

TEST(PeerFirmware, RecordsNeedTheirChecksumAndAnAnnouncement) {
  peer::Responder responder = commandtest::Responder({DeviceA()});
  Requester host(responder);
  Upload upload{host};
  // Without an announcement, both a record and a Finish get status 2.
  EXPECT_EQ(upload.Send(Record(0, 1)), 2);
  EXPECT_EQ(upload.Finish(0), 2);
  upload.Announce();
  // A checksum that is one too high gets status 6, and the record is dropped.
  EXPECT_EQ(upload.Send(Record(0, 1, 1)), 6);
  // Nothing was kept, so the running total is still 0 and a total of 0 matches.
  EXPECT_EQ(upload.Finish(0), 0);  // the refused record was not kept
  EXPECT_EQ(host.last().images.at(0).pieces, 0u);
}

TEST(PeerFirmware, RestartEndsAnUploadUnderWay) {
  peer::Responder responder = commandtest::Responder({DeviceA({{"restart_down_ms", 0}})});
  Requester host(responder);
  Upload upload{host};
  upload.Announce();
  // Command 0 with the empty password restarts the device, and restart_down_ms of 0 keeps the test
  // from waiting.
  ASSERT_EQ(host.Status(0, {0}), 0);
  // The restart dropped the announcement, so the record gets the same 2 as one sent without an
  // announcement.
  EXPECT_EQ(upload.Send(Record(0, 1)), 2);
}

// A QD code block: 1032 bytes of `fill`, then its checksum word.
Bytes Block(std::uint8_t fill, std::uint32_t checksum) {
  // 1032 fill bytes followed by the checksum make 1036 bytes. The checksum word is chosen by the
  // caller rather than derived from the fill, and the finalize total is the sum of these words.
  Bytes block(1032, fill);
  samples::PutBe(block, checksum, 4);
  return block;
}

TEST(PeerFirmware, QdImageIsErasedFlashedAndFinalizedWithItsTotal) {
  peer::Responder responder = commandtest::Responder({DeviceA({{"password", "pw"}})});
  Requester host(responder);
  const Bytes blocks[] = {Block(1, 0x11111111), Block(2, 0xF0000000), Block(3, 0x20000001)};
  // 0x11111111 + 0xF0000000 wraps to 0x01111111, and adding 0x20000001 gives 0x21111112.
  const std::uint32_t total = 0x11111111u + 0xF0000000u + 0x20000001u;  // wraps

  EXPECT_EQ(host.Status(33, blocks[0]), 2);  // not erased yet
  EXPECT_EQ(host.Status(37, Total(0)), 2);
  // Command 36 erases and takes the password, and only after it are blocks (33) and finalize (37)
  // accepted.
  ASSERT_EQ(host.Status(36, Z("pw")), 0);
  for (const Bytes& block : blocks) ASSERT_EQ(host.Status(33, block), 0);
  EXPECT_EQ(host.Status(37, Total(total)), 0);
  ASSERT_EQ(host.last().images.size(), 1u);
  EXPECT_EQ(host.last().images[0].kind, peer::ImageKind::qd);
  EXPECT_EQ(host.last().images[0].bytes, Concat({blocks[0], blocks[1], blocks[2]}));
  EXPECT_EQ(host.last().images[0].pieces, 3u);

  ASSERT_EQ(host.Status(36, Z("pw")), 0);  // the erase starts the sum again
  ASSERT_EQ(host.Status(33, blocks[0]), 0);
  // After the new erase only block 0 is summed, giving 0x11111111, so 0x11111112 is refused with
  // 4. The image is still kept as sequence 2.
  EXPECT_EQ(host.Status(37, Total(0x11111112)), 4);
  EXPECT_EQ(host.last().images.at(0).sequence, 2u);
}

}  // namespace
