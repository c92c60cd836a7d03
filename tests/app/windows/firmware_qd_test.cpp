// Firmware update from a QD image file against the peer, for a device that does not answer the
// hardware-component query and reports a firmware major version above 0: the image erased,
// flashed block by block and finalized, the restart, and every failure with its log text.
#include <sys/stat.h>
#include <unistd.h>

#include "firmware_fixture.h"

namespace guitest {
namespace {

namespace rf = release_fixture;
using nlohmann::json;

json QdDevice(const std::string& address, json extra = json::object()) {
  extra["components"] = {{"72", nullptr}};
  return Device(address, "Station " + address, extra);
}

qdfixture::Image ThreeBlocks() {
  qdfixture::Image image;
  image.code_blocks = 3;
  return image;
}

TEST_F(FirmwareUpdateTest, AnImageIsErasedFlashedFinalizedAndTheDeviceRestarts) {
  ListDevices({QdDevice("10.0.0.5", {{"password", "pw"}})});
  QuorvelConfigFrame* window = OpenWindow();
  window->SetPassword("pw");
  qdfixture::Image image = ThreeBlocks();
  image.code_tail = rf::Bytes(500, 0x77);
  const std::string path = WriteImage(image);
  const std::size_t before = CommandOrder().size();
  testing::internal::CaptureStdout();
  window->UploadFirmware(path);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nDone.\n");

  // The share is of the whole code length, the tail included.
  EXPECT_EQ(Log(*window), "86 percent loaded\r\nUpload and reset successful\n");
  EXPECT_EQ(LogDisplay(*window), Log(*window));
  EXPECT_EQ(CommandsSince(before),
            (std::vector<int>{kGetComponentCommand, kEraseImageCommand, kWriteBlockCommand,
                              kWriteBlockCommand, kWriteBlockCommand, kFinalizeImageCommand,
                              kResetCommand}));
  EXPECT_EQ(Requests(kEraseImageCommand).at(0).value("password", ""), "pw");
  EXPECT_EQ(Requests(kResetCommand).at(0).value("password", ""), "pw");
  const std::vector<json> images = Images(1);
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0].at("kind"), "qd");
  EXPECT_TRUE(images[0].at("accepted").get<bool>());
  rf::Bytes blocks;
  for (int i = 0; i < 3; ++i) {
    const rf::Bytes block = qdfixture::CodeBlock(i);
    blocks.insert(blocks.end(), block.begin(), block.end());
  }
  // The 500 bytes after the last whole block never leave.
  EXPECT_EQ(FileBytes(images[0].at("path").get<std::string>()), blocks);
  EXPECT_EQ(DescriptorsOn(path), 0);
}

TEST_F(FirmwareUpdateTest, AClosingTotalThatDoesNotMatchFailsAfterDoneWithoutARestart) {
  ListDevices({QdDevice("10.0.0.5")});
  QuorvelConfigFrame* window = OpenWindow();
  qdfixture::Image image = ThreeBlocks();
  image.closing_total = qdfixture::BlockChecksum(0) + qdfixture::BlockChecksum(1) +
                        qdfixture::BlockChecksum(2) + 1;
  const std::string path = WriteImage(image);
  testing::internal::CaptureStdout();
  window->UploadFirmware(path);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nDone.\n");
  EXPECT_EQ(Log(*window), "\nError finalizing image.  New image may not work.\n");
  EXPECT_EQ(Requests(kWriteBlockCommand).size(), 3u);
  EXPECT_TRUE(Requests(kFinalizeImageCommand).empty());
  EXPECT_TRUE(Requests(kResetCommand).empty());
  EXPECT_EQ(DescriptorsOn(path), 0);
}

// One device per answer to the first code block.
TEST_F(FirmwareUpdateTest, ABlockThatTheDeviceRefusesEndsTheUpdateWithTheTextOfItsStatus) {
  const struct {
    int status;
    const char* log;
  } cases[] = {
      {2, "\nError writing image to QD: Flash Not Erased.\n"},
      {3, "\nError writing image to QD: Bad Address.\n"},
      {5, "\nError writing image to QD: Flash Too Small.\n"},
      {130, "\nError writing image to QD: Comm Timeout.\n"},
      {6, "\nError writing image to QD.\n"},
  };
  std::vector<json> devices;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    devices.push_back(
        QdDevice("10.0.0." + std::to_string(i + 1),
                 {{"faults", {{"commands", {{"33", {{"status", cases[i].status}}}}}}}}));
  ListDevices(devices);
  const std::string path = WriteImage(ThreeBlocks());
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].status);
    QuorvelConfigFrame* window = OpenWindow(static_cast<int>(i));
    const std::size_t writes = Requests(kWriteBlockCommand).size();
    window->UploadFirmware(path);
    EXPECT_EQ(Log(*window), cases[i].log);
    EXPECT_EQ(Requests(kWriteBlockCommand).size(), writes + 1);
    EXPECT_EQ(DescriptorsOn(path), 0);
  }
  EXPECT_TRUE(Requests(kFinalizeImageCommand).empty());
  EXPECT_TRUE(Requests(kResetCommand).empty());
}

TEST_F(FirmwareUpdateTest, AnImageThatCannotBeErasedOrReadStopsTheUpdate) {
  ListDevices({QdDevice("10.0.0.5", {{"faults", {{"commands", {{"36", {{"status", 3}}}}}}}}),
               QdDevice("10.0.0.6")});
  QuorvelConfigFrame* refusing = OpenWindow(0);
  const std::string path = WriteImage(ThreeBlocks());
  refusing->UploadFirmware(path);
  EXPECT_EQ(Log(*refusing), "Unable to erase QD Image!\n");
  EXPECT_TRUE(Requests(kWriteBlockCommand).empty());
  EXPECT_EQ(DescriptorsOn(path), 0);

  // The code length promises a third block that the file does not hold.
  qdfixture::Image cut;
  cut.code_blocks = 2;
  cut.code_length = 3 * 1036;
  cut.omit_closing_total = true;
  QuorvelConfigFrame* reading = OpenWindow(1);
  reading->UploadFirmware(WriteImage(cut));
  EXPECT_EQ(Log(*reading), "Error reading image from file.\n");
  EXPECT_EQ(Requests(kWriteBlockCommand).size(), 2u);
  EXPECT_TRUE(Requests(kFinalizeImageCommand).empty());
  EXPECT_TRUE(Requests(kResetCommand).empty());
}

// A file that is not a QD image, named pipes and directories among them, or one longer than the
// reader can address: the error and the path, at once, and the device's image is not erased.
TEST_F(FirmwareUpdateTest, AnImageFileThatDoesNotOpenLogsThePathAndErasesNothing) {
  ListDevices({QdDevice("10.0.0.5")});
  QuorvelConfigFrame* window = OpenWindow();
  qdfixture::Image wrong_magic = ThreeBlocks();
  wrong_magic.wrong_magic = true;
  qdfixture::Image bad_sum = ThreeBlocks();
  bad_sum.checksum_delta = 1;
  const std::string pipe = (peer_->directory() / "pipe.qd").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string directory = (peer_->directory() / "folder.qd").string();
  ASSERT_TRUE(std::filesystem::create_directory(directory));
  const std::string too_long = WriteFile("long.qd", qdfixture::Build(ThreeBlocks()));
  ASSERT_EQ(::truncate(too_long.c_str(), off_t{8} << 30), 0);  // sparse
  const std::string paths[] = {
      release_fixture::MissingPath(),
      WriteFile("wrong.qd", qdfixture::Build(wrong_magic)),
      WriteFile("sum.qd", qdfixture::Build(bad_sum)),
      pipe,
      directory,
      "/dev/zero",
      too_long,
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    window->UploadFirmware(path);
    EXPECT_EQ(Log(*window), "ERROR. Cannot open firmware file :" + path + "\n");
    EXPECT_EQ(LogDisplay(*window), Log(*window));
  }
  EXPECT_TRUE(Requests(kEraseImageCommand).empty());
}

}  // namespace
}  // namespace guitest
