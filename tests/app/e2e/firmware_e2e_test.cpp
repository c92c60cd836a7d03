// Updating a device's firmware in the real program as a person would: the configuration window's
// "Update Firmware", a release file made with mkrelease chosen in the file chooser by typing its
// path, and the image the device kept, its restart and the log window, judged from outside.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "configure_program.h"
#include "desktop_session.h"
#include "run_command.h"

namespace guitest {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using testsupport::PeerProcess;

constexpr int kRecordCommand = 82;
constexpr std::size_t kRecordSize = 1036;

class FirmwareProgram : public ConfigureProgram {
 protected:
  // A release file of one main-image component whose payload fills `records` flash records,
  // the last one holding 904 bytes; made with mkrelease, as a person would make one.
  std::string MakeRelease(int records) {
    std::string payload(static_cast<std::size_t>(records - 1) * 1024 + 904, '\0');
    for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(i * 31 + 7);
    const std::string payload_path = cwd_.Write("main.bin", payload).string();
    const std::string release = (cwd_.Path() / "update.rmu").string();
    const CommandResult made = RunCommand(
        {MKRELEASE_BINARY, release, "SW_COMP,SW_COMP_302_MAIN,SW_COPT_MAIN_NONE,2.32=" + payload_path});
    EXPECT_EQ(made.exit_status, 0) << made.output;
    return release;
  }
  // The File menu's "Update Firmware", its sixth item, from the keyboard, and `path` chosen in
  // the file chooser.
  static bool UpdateFirmware(const std::string& window, const std::string& path,
                             const std::string& screenshot = "") {
    return PickMenuItem(window, 5) && ChooseTypedPath("Choose a Firmware File", path, screenshot);
  }
  // A click on the first row gives the list the focus; Scan is the next stop.
  static bool PressScan(const std::string& list) {
    return ClickFirstRow(list, 1) && TypeKeys(list, {"Tab", "space"});
  }
  static bool Restarted(const PeerProcess& peer) {
    return peer.WaitFor([&](const auto&) { return !Passwords(peer, kResetCommand).empty(); },
                        30s);
  }
};

TEST_F(FirmwareProgram, UpdateFirmwareSendsTheChosenReleaseFileAndRestartsTheDevice) {
  const PeerProcess peer(OneDevice());
  const std::string release = MakeRelease(5);
  const std::string list = StartAndList();
  const std::optional<std::string> window = OpenAndRead(peer, list);
  ASSERT_TRUE(window) << "no configuration window";
  ASSERT_TRUE(UpdateFirmware(*window, release, "e2e-firmware-file-typed"));

  ASSERT_TRUE(Restarted(peer)) << "the device was not restarted";
  ASSERT_EQ(peer.Events("image").size(), 1u);
  const json image = peer.Events("image").at(0);
  EXPECT_TRUE(image.at("accepted").get<bool>());
  EXPECT_EQ(image.at("pieces"), 5);
  // One component: its record stream is the end of the release file, byte for byte.
  const std::string release_bytes = ReadWholeFile(release);
  const std::string kept = ReadWholeFile(image.at("path").get<std::string>());
  ASSERT_EQ(kept.size(), 5 * kRecordSize);
  ASSERT_GE(release_bytes.size(), kept.size());
  EXPECT_EQ(kept, release_bytes.substr(release_bytes.size() - kept.size()));
  EXPECT_TRUE(WaitForWindow(kWindowClass, "Front desk    Message Log", 10s)) << "no log window";
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-firmware-updated").empty());
}

// The device answers each record late, so the update lasts seconds: the list's Scan, pressed
// meanwhile, does nothing; pressed again afterwards, it scans.
TEST_F(FirmwareProgram, DuringAnUpdateTheListTakesNoInputAndScansAgainAfterIt) {
  const PeerProcess peer(OneDevice({{"faults", {{"commands", {{"82", {{"late_ms", 400}}}}}}}}));
  const std::string release = MakeRelease(5);
  const std::string list = StartAndList();
  // Out from under the configuration and log windows, which open at the top left.
  ASSERT_EQ(RunCommand({"xdotool", "windowmove", "--sync", list, "700", "600"}).exit_status, 0);
  const std::optional<std::string> window = OpenAndRead(peer, list);
  ASSERT_TRUE(window) << "no configuration window";
  const int polls = static_cast<int>(peer.Received("poll").size());
  ASSERT_TRUE(UpdateFirmware(*window, release));
  ASSERT_TRUE(peer.WaitFor(
      [&](const auto&) { return !Passwords(peer, kRecordCommand).empty(); }, 20s));
  ASSERT_TRUE(PressScan(list));
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-firmware-update-running").empty());

  ASSERT_TRUE(Restarted(peer)) << "the device was not restarted";
  EXPECT_LT(Passwords(peer, kRecordCommand).size(), 5u + 1) << "the records once each";
  EXPECT_EQ(static_cast<int>(peer.Received("poll").size()), polls);
  ASSERT_TRUE(PressScan(list));
  EXPECT_TRUE(peer.WaitFor(
      [&](const auto&) { return static_cast<int>(peer.Received("poll").size()) >= polls + 3; },
      20s))
      << "Scan does not scan after the update";
}

}  // namespace
}  // namespace guitest
