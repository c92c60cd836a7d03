// Firmware against the peer: a component from a release file and a QD image arrive byte for byte,
// and the totals that close them are checked on both sides.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "qd_image_builder.h"
#include "records/rmu_file.h"
#include "release_builder.h"
#include "rmp/component_upload.h"
#include "rmp/qd_image.h"
#include "temp_file.h"
#include "transport_fixture.h"

namespace rmptest {
namespace {

namespace rf = release_fixture;

// Reads the whole file in binary. A file that cannot be opened gives an empty vector rather than
// an error, so a comparison with the expected bytes fails.
Bytes FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Makes 1024 data bytes where byte i is seed + 13 * i, kept to 8 bits. For example, seed 2 gives
// 2, 15, 28 and so on. Records with different seeds differ at every position, so a misplaced or
// repeated record shows in the file comparison.
rf::Record Record(std::uint32_t address, std::uint8_t seed) {
  rf::Record r;
  r.address = address;
  for (int i = 0; i < 1024; ++i) r.data.push_back(static_cast<std::uint8_t>(seed + i * 13));
  return r;
}

class FirmwareTest : public TransportTest {
 protected:
  // Waits up to kPatience for the peer to report a finished image. If none comes, it returns an
  // empty list, and the callers' size assertions catch that.
  std::vector<json> Images() {
    peer_->WaitFor([&](const auto&) { return !peer_->Events("image").empty(); }, kPatience);
    return peer_->Events("image");
  }
};

// Follows the full upload path: build a release file with one component of three records, open it,
// list and seek that component, then stream each record the file yields until RMU_ReadFlashData
// returns nonzero. The sum of the record checksums closes the upload.
TEST_F(FirmwareTest, ComponentFromAReleaseFileArrivesByteForByte) {
  StartListedDevice();
  const component main_image = rf::Software(SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2, 32);
  rf::Release release;
  release.tree.comps = {main_image};
  rf::Entry entry;
  entry.comp = main_image;
  entry.records = {Record(0, 1), Record(1024, 2), Record(2048, 3)};
  release.entries = {entry};
  const rf::TempFile file(rf::Build(release));

  std::unique_ptr<rmu_file> opened;
  ASSERT_EQ(RMU_OpenFile(file.path().c_str(), opened), 0);
  std::vector<component> list;
  ASSERT_EQ(RMU_GetCompList(*opened, {}, list), 0);
  ASSERT_EQ(list.size(), 1u);
  ASSERT_EQ(RMU_SeekComp(*opened, list[0]), 0);
  ASSERT_EQ(QUOR_StartComponentUpload(0, "", list[0]), 0);
  std::uint32_t total = 0;
  mrec rec;
  int percent = 0;
  while (RMU_ReadFlashData(*opened, list[0], rec, percent) == 0) {
    ASSERT_EQ(QUOR_UploadMREC(0, "", mrec_to_wire(rec)), 0);
    // Adds in 32-bit unsigned arithmetic, so the total wraps modulo 2^32 and the device's own
    // running sum must do the same to match.
    total += rec.checksum;
  }
  RMU_CloseFile(std::move(opened));
  ASSERT_EQ(QUOR_FinishComponentUpload(0, "", total), 0);

  // Three pieces and a file equal to the records' encodings joined in file order show that no
  // record was dropped, repeated or reordered.
  const std::vector<json> images = Images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]["pieces"], 3);
  Bytes stream;
  for (const rf::Record& r : release.entries[0].records) {
    const Bytes one = rf::EncodeRecord(r);
    stream.insert(stream.end(), one.begin(), one.end());
  }
  EXPECT_EQ(FileBytes(images[0]["path"]), stream);
  // The announcement carried the component in wire order.
  EXPECT_EQ(images[0]["component"], json({0x102, 0, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2, 32, 0, 0}));

  // A second update whose closing total is off by one is refused by the device.
  ASSERT_EQ(QUOR_StartComponentUpload(0, "", list[0]), 0);
  // Sends rec again as the reading loop left it, then closes with its checksum plus one. The total
  // can never match, and the device's refusal comes back as status 4.
  ASSERT_EQ(QUOR_UploadMREC(0, "", mrec_to_wire(rec)), 0);
  EXPECT_EQ(QUOR_FinishComponentUpload(0, "", rec.checksum + 1), 4);
}

// Each case is served by its own device at 10.0.2.(i+1) through a fault on command 82. A one-byte
// reply is returned as the status, so {5} gives 5. A reply of more than one byte is data and gives
// 0, so {5, 1} gives 0.
TEST_F(FirmwareTest, UploadRepliesFollowTheStatusOrDataRule) {
  const std::pair<json, std::uint8_t> cases[] = {
      {{{"reply", {0}}}, 0}, {{{"reply", {5, 1}}}, 0}, {{{"reply", {5}}}, 5}, {{{"status", 3}}, 3}};
  json devices = json::array();
  for (std::size_t i = 0; i < std::size(cases); ++i)
    devices.push_back(Device("10.0.2." + std::to_string(i + 1),
                             {{"ip", "10.0.2." + std::to_string(i + 1)}, {"faults", {{"commands", {{"82", cases[i].first}}}}}}));
  // Replaces the fixture's peer with the four case devices. The loop below takes list index i as
  // case i, which holds because the list follows the devices' ascending addresses.
  peer_ = std::make_unique<testsupport::PeerProcess>(json{{"devices", devices}});
  QUOR_ClearScan();
  ASSERT_EQ(QUOR_Scan(), 0);
  ASSERT_EQ(QUOR_GetScannedCount(), 4);
  // The record's contents do not matter here; only each device's configured reply decides the
  // status.
  const mrec_wire record{};
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(QUOR_UploadMREC(static_cast<int>(i), "", record), cases[i].second) << i;
}

class QdFlashTest : public FirmwareTest {
 protected:
  // Closes the QD image first, so an image left open by a failed ASSERT, which returns early, does
  // not carry over into the next test.
  void TearDown() override {
    QUOR_CloseQDImageFile();
    FirmwareTest::TearDown();
  }
  // Writes the image into the peer's directory and returns its path for QUOR_OpenQDImageFile.
  std::string WriteImage(const qdfixture::Image& image) {
    return qdfixture::Write(peer_->directory().string(), "image.qd", image);
  }
};

// The device requires the password "pw", and the erase passes it. Reading stops at the first
// nonzero status, which must be QD_END_OF_BLOCKS rather than an error. The 500-byte tail is not a
// whole block, so only the three blocks reach the flashed file.
TEST_F(QdFlashTest, ImageIsErasedFlashedAndFinalized) {
  StartListedDevice({{"password", "pw"}});
  qdfixture::Image image;
  image.code_blocks = 3;
  image.code_tail = Bytes(500, 0x77);
  ASSERT_EQ(QUOR_OpenQDImageFile(WriteImage(image).c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr),
            0);
  ASSERT_EQ(QUOR_EraseQDImage(0, "pw"), 0);
  std::array<std::uint8_t, QD_CODE_BLOCK_SIZE> block;
  int percent = 0;
  // Assigned in the loop condition before any use.
  std::uint8_t status;
  while ((status = QUOR_ReadQDImageCodeBlock(block, &percent)) == 0) ASSERT_EQ(QUOR_WriteFlashData(0, block), 0);
  EXPECT_EQ(status, QD_END_OF_BLOCKS);
  ASSERT_EQ(QUOR_FinalizeQDImage(0), 0);

  const std::vector<json> images = Images();
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]["kind"], "qd");
  Bytes expected;
  for (int i = 0; i < 3; ++i) {
    const Bytes b = qdfixture::CodeBlock(i);
    expected.insert(expected.end(), b.begin(), b.end());
  }
  EXPECT_EQ(FileBytes(images[0]["path"]), expected);  // the 500 bytes after the blocks never left
}

// The closing total is the true sum of the two block checksums plus one. Finalizing must then fail
// with QD_TOTAL_MISMATCH before sending anything.
TEST_F(QdFlashTest, ClosingTotalOffByOneSendsNoFinalize) {
  StartListedDevice();
  qdfixture::Image image;
  image.code_blocks = 2;
  image.closing_total = qdfixture::BlockChecksum(0) + qdfixture::BlockChecksum(1) + 1;
  ASSERT_EQ(QUOR_OpenQDImageFile(WriteImage(image).c_str(), nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr),
            0);
  ASSERT_EQ(QUOR_EraseQDImage(0, ""), 0);
  std::array<std::uint8_t, QD_CODE_BLOCK_SIZE> block;
  int percent = 0;
  while (QUOR_ReadQDImageCodeBlock(block, &percent) == 0) ASSERT_EQ(QUOR_WriteFlashData(0, block), 0);
  EXPECT_EQ(QUOR_FinalizeQDImage(0), QD_TOTAL_MISMATCH);
  Fence();
  // Journal lines without a command read as -1. The check fails only if command 37 was sent.
  for (const json& line : peer_->Journal()) EXPECT_NE(line.value("command", -1), 37);
  // The erase and two blocks; a retry (the same request again) counts once.
  std::set<std::string> requests;
  // Dropping the first 64 hex digits, which are the 32 header bytes, makes a retried packet
  // identical to its first send. The set then counts distinct requests: the erase and two blocks
  // make 3.
  for (const json& line : peer_->Received("data"))
    requests.insert(std::to_string(line.value("type", -1)) + ":" + line.value("hex", "").substr(2 * 32));
  EXPECT_EQ(requests.size(), 3u);
}

}  // namespace
}  // namespace rmptest
