// A rescan that fails part-way leaves the device list holding only the devices found before the
// failure, while the rows and the windows keep their indexes: an index may then name another
// device. Nothing of a window, its log window or the list's rows may reach that other device.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config_window_fixture.h"
#include "failing_wait.h"
#include "list_fixture.h"
#include "rmp/discovery.h"
#include "windows/config_frame.h"

namespace guitest {
namespace {

using nlohmann::json;

constexpr int kReadEventLogMenu = 1;
constexpr int kClearEventLogMenu = 2;
// 10.0.0.1 as an RMP address: the device that sorts first after the rescan.
constexpr std::uint32_t kFirstAddress = 0x0A000001;

// Every datagram that reached the peer addressed to `rmp_address` (polls go to every device and
// are not counted).
std::vector<json> AddressedTo(const testsupport::PeerProcess& peer, std::uint32_t rmp_address) {
  std::vector<json> lines;
  for (const char* kind : {"open", "data", "other"})
    for (const json& line : peer.Received(kind))
      if (line.value("dst", 0u) == rmp_address) lines.push_back(line);
  return lines;
}

// The peer now plays `devices`, and a rescan fails after its first discovery run: what that run
// found stays listed.
int RescanThatFailsAfterItsFirstRun(std::unique_ptr<testsupport::PeerProcess>& peer,
                                    const std::vector<json>& devices,
                                    const std::function<int()>& scan) {
  peer.reset();  // the old peer's port is free before the new one binds it
  peer = std::make_unique<testsupport::PeerProcess>(json{{"devices", devices}});
  testing::internal::CaptureStderr();
  int status;
  {
    // The peer journals a poll before it answers it: a wait of the second run that comes before
    // the peer has the poll waits for its answers, and the next one fails. No third run comes.
    const testsupport::PeerProcess& lan = *peer;
    const testsupport::FailingWait fail_the_second_run(
        [&lan] { return lan.Received("poll").size() >= 2; });
    status = scan();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "select: Interrupted system call\nUnable to scan for devices.\n");
  EXPECT_EQ(PollsReceived(*peer), 2);
  return status;
}

TEST_F(ConfigWindowTest, LogCommandsAfterAFailedRescanNeverReachTheDeviceNowAtTheIndex) {
  ListDevices({Device("10.0.0.2", "Front desk"), Device("10.0.0.3", "Warehouse")});
  QuorvelConfigFrame* window = OpenWindow(0);
  LogViewer& log = window->LogWindow();

  ASSERT_EQ(RescanThatFailsAfterItsFirstRun(
                peer_, {Device("10.0.0.1", "Newcomer"), Device("10.0.0.2", "Front desk")},
                [this] { return list_->Scan(); }),
            1);
  ASSERT_GE(QUOR_GetScannedCount(), 1);
  ASSERT_EQ(QUOR_GetDeviceRMPAddr(0), kFirstAddress) << "index 0 names another device now";
  ASSERT_EQ(window->Device().Index(), 0);

  Menu(*window, 4);  // the log window, shown
  for (const int command : {kReadEventLogMenu, kClearEventLogMenu}) {
    wxCommandEvent event(wxEVT_MENU, command);
    event.SetEventObject(&log);
    log.HandleWindowEvent(event);
  }
  EXPECT_EQ(log.MessageLog(), "Clearing log failed. \n");
  EXPECT_TRUE(AddressedTo(*peer_, kFirstAddress).empty());

  // The window's own requests are held back the same way.
  Click(window, "Reload from Unit");
  EXPECT_EQ(Log(*window), "pbs reading config from unit \n");
  EXPECT_TRUE(AddressedTo(*peer_, kFirstAddress).empty());
}

TEST_F(ListFrameTest, ConfigureAfterAFailedRescanOpensNothingForARowThatNamesAnotherDevice) {
  StartPeerWith({{"10.0.0.2", "SN-A", "10.0.0.2", "00:00:00:00:00:0a", "A"},
                 {"10.0.0.3", "SN-B", "10.0.0.3", "00:00:00:00:00:0b", "B"}});
  BuildFrame();
  UseStandInOpener();
  ASSERT_EQ(RescanThatFailsAfterItsFirstRun(
                peer_,
                DevicesConfig({{"10.0.0.1", "SN-NEW", "10.0.0.1", "00:00:00:00:00:01", "New"},
                               {"10.0.0.3", "SN-B", "10.0.0.3", "00:00:00:00:00:0b", "B"}})
                    .at("devices")
                    .get<std::vector<json>>(),
                [this] { return frame_->Scan(); }),
            1);
  ASSERT_EQ(std::string(QUOR_GetDeviceSerialNumber(0)), "SN-NEW");

  frame_->ConfigureUnit(0);  // the row shows SN-A, the list holds SN-NEW there
  EXPECT_TRUE(opened_rows_.empty());
  frame_->ConfigureUnit(1);  // SN-B is still listed at 1
  EXPECT_EQ(opened_rows_, std::vector<int>{1});
}

}  // namespace
}  // namespace guitest
