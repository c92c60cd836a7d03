// Ending the utility from the list window: the question when any display is out of date, and
// what Yes and No leave behind.
#include "list_fixture.h"

namespace guitest {
namespace {

// The question the list window must show; the tests hand it to the message-box helpers so a
// changed text fails them.
const char exit_question[] =
    "Warning: some units are not up to date\nwith respect with the configuration tool.\n"
    "Exiting will discard your edits.\nDo you want to exit ?";

class ListExitTest : public ListFrameTest {
 protected:
  // The list window with a stand-in window on each of three rows.
  void OpenThreeWindows() {
    StartPeerWith(ThreeDevices());
    BuildFrame();
    UseStandInOpener();
    for (int row = 0; row < 3; ++row) frame_->ConfigureUnit(row);
    ASSERT_EQ(opened_windows_.size(), 3u);
    // The logs are shared, so they outlive their windows and still report destroyed and
    // comparisons afterwards.
    for (StandInUnitWindow* window : opened_windows_) logs_.push_back(window->Log());
  }
  // The frame has gone once it is no longer among the top-level windows.
  bool FrameGone() const { return wxTopLevelWindows.Find(frame_) == nullptr; }
  bool AllDestroyed() const {
    for (const auto& log : logs_)
      if (!log->destroyed) return false;
    return true;
  }
  std::vector<std::shared_ptr<const StandInLog>> logs_;
};

TEST_F(ListExitTest, WithNoWindowExitEndsWithoutAQuestion) {
  StartPeerWith(ThreeDevices());
  BuildFrame();
  Click("Exit");
  ProcessPendingEvents();
  EXPECT_TRUE(FrameGone());
  // Once the frame has gone, the port is free again and can be bound.
  EXPECT_TRUE(PortHolder().bound()) << "the transport let go of port 20035";
}

TEST_F(ListExitTest, WithEveryWindowUpToDateExitEndsWithoutAQuestion) {
  OpenThreeWindows();
  Click("Exit");
  ProcessPendingEvents();
  EXPECT_TRUE(AllDestroyed());
  EXPECT_TRUE(FrameGone());
  // Exit asks each window exactly once whether its display is current.
  for (const auto& log : logs_) EXPECT_EQ(log->comparisons, 1);
}

class ListExitQuestion : public ListExitTest, public testing::WithParamInterface<int> {};

TEST_P(ListExitQuestion, AnyOutOfDateWindowAsksAndYesEndsEverything) {
  OpenThreeWindows();
  // The parameter picks which of the three windows is out of date, so every row's window is tried.
  opened_windows_[GetParam()]->SetDisplayUpToDate(false);
  long style = 0;
  wxTEST_DIALOG(Click("Exit"),
                ExpectMessageBox("Non loaded changes.", exit_question, wxID_YES, &style));
  // The captured style shows the question is given an error icon and Yes and No buttons.
  EXPECT_TRUE(style & wxICON_ERROR);
  EXPECT_TRUE(style & wxYES_NO);
  ProcessPendingEvents();
  EXPECT_TRUE(AllDestroyed());
  EXPECT_TRUE(FrameGone());
  EXPECT_TRUE(PortHolder().bound());
}

INSTANTIATE_TEST_SUITE_P(Row, ListExitQuestion, testing::Values(0, 1, 2));

// No is the question's default button: Enter alone throws no edit away.
TEST_F(ListExitTest, EnterInTheQuestionLeavesEveryWindowOpen) {
  OpenThreeWindows();
  opened_windows_[1]->SetDisplayUpToDate(false);
  PressEnterInMessageBox([&] { Click("Exit"); }, "Non loaded changes.", exit_question);
  ProcessPendingEvents();
  EXPECT_FALSE(FrameGone());
  for (const auto& log : logs_) EXPECT_FALSE(log->destroyed);
  // With every window still open, the transport keeps its port.
  EXPECT_FALSE(PortHolder().bound()) << "the transport still holds its port";
}

TEST_F(ListExitTest, NoLeavesEveryWindowOpenAndTheTransportUsable) {
  OpenThreeWindows();
  opened_windows_[1]->SetDisplayUpToDate(false);
  wxTEST_DIALOG(Click("Exit"), ExpectMessageBox("Non loaded changes.", exit_question, wxID_NO));
  ProcessPendingEvents();
  EXPECT_FALSE(FrameGone());
  for (const auto& log : logs_) EXPECT_FALSE(log->destroyed);
  EXPECT_FALSE(PortHolder().bound()) << "the transport still holds its port";
  const int polls = PollsReceived(*peer_);
  // After No the list still scans: one poll per device, so three devices raise the count by three.
  EXPECT_EQ(frame_->Scan(), 0);
  EXPECT_EQ(PollsReceived(*peer_), polls + 3);
  EXPECT_EQ(List()->GetItemCount(), 3);
}

TEST_F(ListExitTest, TheCloseBoxAsksTooAndNoRefusesTheClose) {
  OpenThreeWindows();
  opened_windows_[2]->SetDisplayUpToDate(false);
  bool closed = true;
  // Close returns false when No is chosen, so the close is refused.
  wxTEST_DIALOG(closed = frame_->Close(),
                ExpectMessageBox("Non loaded changes.", exit_question, wxID_NO));
  EXPECT_FALSE(closed);
  ProcessPendingEvents();
  EXPECT_FALSE(FrameGone());
}

}  // namespace
}  // namespace guitest
