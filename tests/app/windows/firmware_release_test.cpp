// Firmware update from a release file against the peer: the way the device takes, the components
// and their records as the device receives them, the totals that finish them, the restart, and
// every way an update stops, each with its log text.
#include <sys/stat.h>

#include "firmware_fixture.h"

namespace guitest {
namespace {

namespace rf = release_fixture;
using nlohmann::json;

// The two opening log lines of every update that gets past the component queries; the tests build
// their expected logs by joining these constants with the texts that follow.
constexpr char kComponentsGot[] =
    "Getting component information ...\t\t\tSUCCESS\nBuilding update list ...\t\t\tSUCCESS\n";
// The lines for one component sent whole: in the stop cases further down, a fault from the second
// or third record leaves the percent line at 33 or 66 instead of the 100 here.
constexpr char kFirstComponentSent[] =
    "Sending component number 1\nPreparing Unit for Component...\t\t\tSUCCESS\n"
    "Sending Component to Unit...\nPercent Loaded : 100\n"
    "Finalizing component transfer...\t\t\tSUCCESS\n";
// The closing line, written once the restart command is answered with success.
constexpr char kRestarted[] = "Restarting unit...\t\t\tSUCCESS\n";

// One component with three flash records at the consecutive offsets 0, 1024 and 2048; with three
// records, each accepted record moves the percent line by about a third.
rf::Entry ThreeRecords(const component& comp) {
  return {0, comp, {FlashRecord(0, 1), FlashRecord(1024, 2), FlashRecord(2048, 3)}, {}, {}};
}

TEST_F(FirmwareUpdateTest, AComponentArrivesByteForByteAndTheDeviceRestarts) {
  // Major 0: a device that answers the hardware-component query takes release files all the same.
  ListDevices({Device("10.0.0.5", "Front desk",
                      {{"password", "pw"}, {"words", FirmwareWords(0)}})});
  // The window is opened before `before` is taken, so its construction query is left out of
  // CommandsSince but still shows in Requests.
  QuorvelConfigFrame* window = OpenWindow();
  // The password set here is the one every state-changing command must carry, as checked after the
  // update.
  window->SetPassword("pw");
  const rf::Release release = Offering({ThreeRecords(MainImage(32))});
  const std::string path = WriteRelease(release);
  const std::size_t before = CommandOrder().size();
  // UploadFirmware returns only once the whole update has run, so every check below sees its final
  // state.
  window->UploadFirmware(path);

  // One component, so the log is exactly the three constants joined with nothing between them.
  const std::string log = std::string(kComponentsGot) + kFirstComponentSent + kRestarted;
  EXPECT_EQ(Log(*window), log);
  EXPECT_EQ(LogDisplay(*window), log);
  // The update shows the log window as well as writing to it.
  EXPECT_TRUE(window->LogWindow().IsShown());
  const std::vector<json> images = Images(1);
  ASSERT_EQ(images.size(), 1u);
  // The device stores the record stream exactly as the release entry holds it, so the image file
  // matches StreamBytes byte for byte.
  EXPECT_EQ(FileBytes(images[0].at("path").get<std::string>()), StreamBytes(release.entries[0]));
  EXPECT_TRUE(images[0].at("accepted").get<bool>());
  // The component the device records carries the 32 given to MainImage in its sixth place.
  EXPECT_EQ(images[0].at("component"),
            json({0x102, 0, SW_COMP_302_MAIN, SW_COPT_MAIN_NONE, 2, 32, 0, 0}));
  // Five queries, then one start, one record command per record (three), one finish and one reset,
  // in that order.
  EXPECT_EQ(CommandsSince(before),
            (std::vector<int>{kGetComponentCommand, kGetComponentCommand, kGetComponentCommand,
                              kGetComponentCommand, kGetComponentCommand, kStartComponentCommand,
                              kRecordCommand, kRecordCommand, kRecordCommand,
                              kFinishComponentCommand, kResetCommand}));
  std::vector<int> selectors;
  // Requests keeps every query since the device was listed, so there is one more selector here
  // (six) than the five queries counted since `before`.
  for (const json& request : Requests(kGetComponentCommand))
    selectors.push_back(request.value("selector", -1));
  // The product component while the window was built, then the way's test and the four.
  EXPECT_EQ(selectors, (std::vector<int>{84, 72, 72, 84, 96, 108}));
  // Only the commands that change the device are checked for the password; the component queries
  // are not.
  for (const int command : {kStartComponentCommand, kRecordCommand, kFinishComponentCommand,
                            kResetCommand})
    for (const json& request : Requests(command)) EXPECT_EQ(request.value("password", ""), "pw");
  // The release file is closed once the update ends.
  EXPECT_EQ(DescriptorsOn(path), 0);
}

// Records of 0xFF bytes carry checksums near 2^32: the totals wrap, as the device's sum does.
TEST_F(FirmwareUpdateTest, EachFinishingTotalCarriesEveryRecordSentSinceTheUpdateBegan) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  // Two records in the first component and two in the second, so the second finish total sums four
  // checksums.
  rf::Entry first{0, MainImage(32), {FlashRecord(0, 1), FlashRecord(1024, 2)}, {}, {}};
  rf::Entry second{0, rf::Software(SW_COMP_302_BOOT, SW_COPT_BOOT_NONE, 1, 4),
                   {{0, rf::Bytes(1024, 0xFF), 0}, {1024, rf::Bytes(1024, 0xFF), 0}}, {}, {}};
  const std::string path = WriteRelease(Offering({first, second}));
  window->UploadFirmware(path);

  // The checksums come from the test's own RecordChecksum, so the totals are checked against an
  // independent sum.
  const std::uint32_t c1 = RecordChecksum(first.records[0]), c2 = RecordChecksum(first.records[1]);
  const std::uint32_t c3 = RecordChecksum(second.records[0]),
                      c4 = RecordChecksum(second.records[1]);
  std::vector<std::uint32_t> totals;
  for (const json& request : Requests(kFinishComponentCommand))
    totals.push_back(request.at("total").get<std::uint32_t>());
  // The total is running, not per component: the second finish sends c1 + c2 + c3 + c4, not c3 +
  // c4, and unsigned 32-bit addition gives the wrap.
  EXPECT_EQ(totals, (std::vector<std::uint32_t>{c1 + c2, c1 + c2 + c3 + c4}));
  // One stored image per component sent.
  const std::vector<json> images = Images(2);
  ASSERT_EQ(images.size(), 2u);
  for (const json& image : images) EXPECT_TRUE(image.at("accepted").get<bool>());
  EXPECT_EQ(FileBytes(images[1].at("path").get<std::string>()), StreamBytes(second));
  // A single restart follows the last component, not one per component.
  EXPECT_EQ(Requests(kResetCommand).size(), 1u);
}

TEST_F(FirmwareUpdateTest, AComponentThatTheFileDoesNotHoldIsSkippedAndTheNextIsSent) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  rf::Release release = Offering({ThreeRecords(MainImage(32))});
  // Placing the missing component first in the tree makes it number 1, so the skip comes before
  // the one that is sent and the numbering still counts it.
  release.tree.comps.insert(release.tree.comps.begin(), MainImage(40));
  window->UploadFirmware(WriteRelease(release));

  EXPECT_EQ(Log(*window),
            std::string(kComponentsGot) + "Sending component number 1\n" +
                "  WARNING: Component not found in RMU!  Skipping Component.\n" +
                "Sending component number 2\nPreparing Unit for Component...\t\t\tSUCCESS\n"
                "Sending Component to Unit...\nPercent Loaded : 100\n"
                "Finalizing component transfer...\t\t\tSUCCESS\n" +
                kRestarted);
  // Only the held component gets a start, its three records and a finish.
  EXPECT_EQ(Requests(kStartComponentCommand).size(), 1u);
  EXPECT_EQ(Requests(kRecordCommand).size(), 3u);
  EXPECT_EQ(Requests(kResetCommand).size(), 1u);
}

TEST_F(FirmwareUpdateTest, AFileThatSelectsNothingLogsTheInfoTextsAndStillRestarts) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  // A release with entries but no offering tree, so no component is required by this product.
  rf::Release release;
  release.entries = {ThreeRecords(MainImage(32))};
  window->UploadFirmware(WriteRelease(release));

  EXPECT_EQ(Log(*window), std::string(kComponentsGot) +
                              "\nINFO: This firmware file does not contain any required"
                              "updates for your product.\n\n" +
                              kRestarted);
  // Nothing is started, yet the restart still goes out, as the log's last line shows.
  EXPECT_TRUE(Requests(kStartComponentCommand).empty());
  EXPECT_EQ(Requests(kResetCommand).size(), 1u);
}

// One device per way of stopping, all updated from the same file of one three-record component:
// the log's end, whether the device was restarted, and the file closed in every case.
TEST_F(FirmwareUpdateTest, EveryStopLogsItsTextAndOnlyAFinishedUpdateRestarts) {
  // Each case faults one command, keyed by its number as a string; "from" makes the fault start at
  // that request, which is why "from" 2 stops at 33 percent and "from" 3 at 66.
  const struct {
    json faults;
    std::string log_end;
    bool restarted;
  } cases[] = {
      {{{"82", {{"status", 130}, {"from", 2}}}},
       "Percent Loaded : 33\nTimed out waiting for Unit, exiting\n", false},
      {{{"82", {{"status", 130}, {"from", 3}}}},
       "Percent Loaded : 66\nTimed out waiting for Unit, exiting\n", false},
      {{{"82", {{"status", 5}}}}, "Percent Loaded :   \nUpload failed, exiting...\n", false},
      {{{"81", {{"status", 5}}}}, "Preparing Unit for Component...\t\t\tREJECT\n", false},
      {{{"83", {{"status", 4}}}},
       "Percent Loaded : 100\nFinalizing component transfer...\t\t\tFAIL\n"
       "QUOR_FinishComponentUpload returned with error",
       false},
      {{{"0", {{"status", 1}}}}, "Restarting unit...\t\t\tFAIL\n", true},
  };
  std::vector<json> devices;
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const std::string address = "10.0.0." + std::to_string(i + 1);
    devices.push_back(Device(address, "Station " + address,
                             {{"faults", {{"commands", cases[i].faults}}}}));
  }
  ListDevices(devices);
  const std::string path = WriteRelease(Offering({ThreeRecords(MainImage(32))}));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].log_end);
    // Window i is opened on device i, the device holding case i's fault.
    QuorvelConfigFrame* window = OpenWindow(static_cast<int>(i));
    // Requests gathers all devices' commands, so only the growth during this update is attributed
    // to this case.
    const std::size_t restarts = Requests(kResetCommand).size();
    window->UploadFirmware(path);
    const std::string log = Log(*window);
    // Guards the substr below, which would go out of range on a log shorter than the expected
    // ending.
    ASSERT_GE(log.size(), cases[i].log_end.size());
    EXPECT_EQ(log.substr(log.size() - cases[i].log_end.size()), cases[i].log_end);
    // Only the last case counts a reset: the restart command was sent but answered with failure.
    EXPECT_EQ(Requests(kResetCommand).size(), restarts + (cases[i].restarted ? 1 : 0));
    EXPECT_EQ(DescriptorsOn(path), 0);
  }
}

TEST_F(FirmwareUpdateTest, ADeviceThatDoesNotGiveAllFourComponentsGetsNothingSent) {
  // This device leaves selector 96 unanswered.
  ListDevices({Device("10.0.0.5", "Front desk", {{"components", {{"96", nullptr}}}})});
  QuorvelConfigFrame* window = OpenWindow();
  const std::size_t before = CommandOrder().size();
  window->UploadFirmware(WriteRelease(Offering({ThreeRecords(MainImage(32))})));
  // The query line gets no SUCCESS tail, so the error follows it on the same line.
  EXPECT_EQ(Log(*window), "Getting component information ..."
                          "ERROR: Unable to get Hardware component info from the device\n");
  // Four queries: the way's test on 72, then 72 and 84, then 96, which fails and stops the update
  // before 108.
  EXPECT_EQ(CommandsSince(before), std::vector<int>(4, kGetComponentCommand));
}

// A second component whose stream runs past the end of the file: its records cannot all be read,
// so the device, which has the first component already, must not be restarted with a mix.
TEST_F(FirmwareUpdateTest, AStreamCutShortStopsTheUpdateWithoutARestart) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  // Two records, so one sent record shows as 50 percent.
  rf::Entry second{0, rf::Software(SW_COMP_302_BOOT, SW_COPT_BOOT_NONE, 1, 4),
                   {FlashRecord(0, 7), FlashRecord(1024, 8)}, {}, {}};
  rf::Bytes file = rf::Build(Offering({ThreeRecords(MainImage(32)), second}));
  // Cutting 518 bytes off the end leaves the file openable, as the log reaches component 2, so the
  // shortage shows only while the second stream is read.
  file.resize(file.size() - 518);
  rf::Seal(file);
  const std::string path = WriteFile("cut.rmu", file);
  window->UploadFirmware(path);

  const std::string log = Log(*window);
  const std::string end =
      "Sending component number 2\nPreparing Unit for Component...\t\t\tSUCCESS\n"
      "Sending Component to Unit...\nPercent Loaded : 50Unexpected RMU Read Error\n";
  ASSERT_GE(log.size(), end.size());
  EXPECT_EQ(log.substr(log.size() - end.size()), end);
  // Four records: all three of the first component and only the first of the second.
  EXPECT_EQ(Requests(kRecordCommand).size(), 4u);
  // Only the first component was finished; the second was started but never finished.
  EXPECT_EQ(Requests(kFinishComponentCommand).size(), 1u);
  EXPECT_TRUE(Requests(kResetCommand).empty());
  EXPECT_EQ(DescriptorsOn(path), 0);
}

// Files that cannot be read as releases, named pipes and directories among them: the update
// ends at once with the open failure's lines, after the one query that chose the way.
TEST_F(FirmwareUpdateTest, AFileThatDoesNotOpenEndsTheUpdateWithItsFailureLines) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  rf::Release old_magic = Offering({ThreeRecords(MainImage(32))});
  // The two magic texts differ only in their last character; the expected logs show that one is
  // reported as an old format and the other as not a release.
  old_magic.magic = "KVQZrmufKvQzRMUf";
  rf::Release no_magic = old_magic;
  no_magic.magic = "KVQZrmufKvQzRMU3";
  rf::Release bad_sum = Offering({ThreeRecords(MainImage(32))});
  bad_sum.checksum_error = 1;
  rf::Release newer_file = Offering({ThreeRecords(MainImage(32))});
  newer_file.file_comp = rf::Software(SW_COMP_RMU_FILE, SW_COPT_MAIN_NONE, 1, 1);
  const std::string pipe = (peer_->directory() / "pipe.rmu").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string directory = (peer_->directory() / "folder.rmu").string();
  ASSERT_TRUE(std::filesystem::create_directory(directory));

  // Every case's log begins with this tail, without the "Getting component information" text
  // before it.
  const std::string fail = "\t\t\tFAIL\n";
  const struct {
    std::string path;
    std::string log;
  } cases[] = {
      {rf::MissingPath(), fail},
      {WriteFile("old.rmu", rf::Build(old_magic)),
       fail + "ERROR: Unable to open firmware file!\n"
              "\tThis update utility can not read the format of\n"
              "\tthis old firmware file.  Please contact technical\n"
              "\tsupport for an older update utility.\n"},
      {WriteFile("other.rmu", rf::Build(no_magic)),
       fail + "ERROR: The specified file does not contain a valid release.\n"},
      {WriteFile("sum.rmu", rf::Build(bad_sum)), fail},
      {WriteFile("newer.rmu", rf::Build(newer_file)), fail},
      {pipe, fail},
      {directory, fail},
      {"/dev/zero", fail},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Taken per case so that each file's commands are counted on their own.
    const std::size_t before = CommandOrder().size();
    window->UploadFirmware(c.path);
    EXPECT_EQ(Log(*window), c.log);
    EXPECT_EQ(LogDisplay(*window), c.log);
    // Only the query that chose the way goes out; the file fails before any component query.
    EXPECT_EQ(CommandsSince(before), std::vector<int>{kGetComponentCommand});
  }
}

TEST_F(FirmwareUpdateTest, WithoutTheHardwareComponentTheWayFollowsTheFirmwareVersion) {
  // The first device does not answer 72 and reports major version 0; the second does not answer 72
  // and keeps the default firmware words.
  ListDevices({Device("10.0.0.5", "Front desk",
                      {{"components", {{"72", nullptr}}}, {"words", FirmwareWords(0)}}),
               Device("10.0.0.6", "Back office", {{"components", {{"72", nullptr}}}})});
  const std::string path = WriteRelease(Offering({ThreeRecords(MainImage(32))}));
  QuorvelConfigFrame* old_device = OpenWindow(0);
  const std::size_t before = CommandOrder().size();
  old_device->UploadFirmware(path);
  const std::string no_way =
      "ERROR: this version of your firmware"
      "is not able to upgrade using this utility.\n"
      "Please, use the command line utility to upgrade first\n";
  EXPECT_EQ(Log(*old_device), no_way);
  EXPECT_EQ(LogDisplay(*old_device), no_way);
  // With no way to take, the update stops after the one query.
  EXPECT_EQ(CommandsSince(before), std::vector<int>{kGetComponentCommand});

  // Firmware 2.31 takes the QD way, which does not read a release file.
  QuorvelConfigFrame* qd_device = OpenWindow(1);
  qd_device->UploadFirmware(path);
  // The QD way treats the release file as an unreadable image and never erases the device.
  EXPECT_EQ(Log(*qd_device), "ERROR. Cannot open firmware file :" + path + "\n");
  EXPECT_TRUE(Requests(kEraseImageCommand).empty());
}

}  // namespace
}  // namespace guitest
