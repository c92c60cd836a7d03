// Rescans: windows follow their devices by serial number, vanish with them, and a failed scan
// changes nothing, or ends the program when it came from the Scan button or the first scan.
#include "failing_wait.h"
#include "list_fixture.h"

namespace guitest {
namespace {

// Tests rescans of the device list. A window opened for a row follows its device, matched by
// serial number, to its new row; it is destroyed when the device vanishes and kept when a scan
// fails. StartPeerWith replaces the list of devices the peer answers with before each scan, and
// FailingWait makes a receive fail while it lives. A failed scan from the Scan button, or a failed
// first scan, ends the program with status 1.
const PeerDevice device_a = {"10.0.0.2", "SN-A", "10.0.0.2", "00:00:00:00:00:0a", "A"};
const PeerDevice device_b = {"10.0.0.3", "SN-B", "10.0.0.3", "00:00:00:00:00:0b", "B"};
const PeerDevice device_first = {"10.0.0.1", "SN-FIRST", "10.0.0.1", "00:00:00:00:00:01", "First"};

// Takes the serial number, the second column, from each listed row.
std::vector<std::string> SerialColumn(const std::vector<std::vector<std::string>>& rows) {
  std::vector<std::string> serials;
  for (const auto& row : rows) serials.push_back(row[1]);
  return serials;
}

TEST_F(ListFrameTest, AWindowFollowsItsDeviceWhenANewDeviceSortsFirst) {
  StartPeerWith({device_a, device_b});
  BuildFrame();
  UseStandInOpener();
  frame_->ConfigureUnit(1);
  ASSERT_EQ(opened_windows_.size(), 1u);
  const auto log = opened_windows_[0]->Log();

  StartPeerWith({device_first, device_a, device_b});
  ASSERT_EQ(frame_->Scan(), 0);
  ProcessPendingEvents();
  EXPECT_EQ(SerialColumn(ListedRows()), (std::vector<std::string>{"SN-FIRST", "SN-A", "SN-B"}));
  EXPECT_EQ(log->indexes, std::vector<int>{2});
  EXPECT_FALSE(log->destroyed);

  // Row 2 now holds SN-B, so its existing window is raised: the second raise, after the one at
  // opening.
  frame_->ConfigureUnit(2);
  EXPECT_EQ(opened_rows_, std::vector<int>{1}) << "row 2 raises the window it has";
  EXPECT_EQ(log->raised, 2);
}

TEST_F(ListFrameTest, TheWindowOfAVanishedDeviceIsDestroyedAndItsReturnOpensANewOne) {
  StartPeerWith({device_a, device_b});
  BuildFrame();
  UseStandInOpener();
  frame_->ConfigureUnit(0);
  frame_->ConfigureUnit(1);
  const auto log_a = opened_windows_[0]->Log();
  const auto log_b = opened_windows_[1]->Log();

  StartPeerWith({device_a});
  ASSERT_EQ(frame_->Scan(), 0);
  ProcessPendingEvents();
  EXPECT_TRUE(log_b->destroyed);
  EXPECT_FALSE(log_a->destroyed);
  // A surviving window is given its row after a successful rescan, even when that row does not
  // change.
  EXPECT_EQ(log_a->indexes, std::vector<int>{0});
  EXPECT_EQ(SerialColumn(ListedRows()), std::vector<std::string>{"SN-A"});

  StartPeerWith({device_a, device_b});
  ASSERT_EQ(frame_->Scan(), 0);
  frame_->ConfigureUnit(1);
  // The destroyed window was forgotten, so row 1 opens a new window instead of raising one.
  EXPECT_EQ(opened_rows_, (std::vector<int>{0, 1, 1})) << "a new window for the returned device";
}

TEST_F(ListFrameTest, AFailedRescanLeavesRowsAndWindowsAsTheyWere) {
  StartPeerWith({device_a, device_b});
  BuildFrame();
  UseStandInOpener();
  frame_->ConfigureUnit(1);
  const auto log = opened_windows_[0]->Log();
  const auto rows_before = ListedRows();

  StartPeerWith({device_first, device_b});
  testing::internal::CaptureStderr();
  int status;
  {
    const testsupport::FailingWait fail_a_receive;
    // The failing receive makes this scan return 1 and print two error lines. The rows, the row's
    // window and its index stay unchanged.
    status = frame_->Scan();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "select: Interrupted system call\n"
                                                    "Unable to scan for devices.\n");
  EXPECT_EQ(status, 1);
  ProcessPendingEvents();
  EXPECT_EQ(ListedRows(), rows_before);
  EXPECT_TRUE(log->indexes.empty());
  EXPECT_FALSE(log->destroyed);
  frame_->ConfigureUnit(1);
  EXPECT_EQ(log->raised, 2) << "the row still has its window";
}

TEST_F(ListFrameTest, AFailedScanFromTheScanButtonEndsWithStatusOneWithoutAMessage) {
  StartPeerWith({device_a});
  BuildFrame();
  testing::internal::CaptureStderr();
  {
    const testsupport::FailingWait fail_a_receive;
    Click("Scan");
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Unable to scan for devices.\n"),
            std::string::npos);
  // Unlike the failed first scan below, this failure shows no message box.
  EXPECT_EQ(TakeExitStatus(), 1);
}

TEST_F(ListFrameTest, AFailedFirstScanShowsTheMessageAndEndsWithStatusOne) {
  StartPeerWith({device_a});
  {
    const testsupport::FailingWait fail_a_receive;
    wxTEST_DIALOG(BuildFrame(),
                  ExpectMessageBox("Message",
                                   "Scanning for devices failed :\n Communication not available.\n",
                                   wxID_OK));
  }
  EXPECT_EQ(TakeExitStatus(), 1);
}

TEST_F(ListFrameTest, EveryScanPollsThreeTimes) {
  StartPeerWith({device_a});
  BuildFrame();
  // The peer's poll count is cumulative: three after the first scan, six after the button's scan.
  EXPECT_EQ(PollsReceived(*peer_), 3);
  Click("Scan");
  EXPECT_EQ(PollsReceived(*peer_), 6);
  EXPECT_EQ(TakeExitStatus(), std::nullopt);
}

}  // namespace
}  // namespace guitest
