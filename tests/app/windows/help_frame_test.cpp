// The HTML help window: its parts, its tools and its close box.
#include <gtest/gtest.h>

#include <wx/html/htmlwin.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "gui_harness.h"
#include "scratch_dir.h"
#include "windows/help_frame.h"

namespace {

using guitest::ProcessPendingEvents;
using guitest::ScratchDir;

class HelpFrameTest : public testing::Test {
 protected:
  // Both pages sit in a scratch directory, and the frame is built on the contents page.
  HelpFrameTest() {
    contents_ = dir_.Write("contents.html", "<html><head><title>Contents page</title></head>"
                                            "<body>Guide</body></html>");
    other_ = dir_.Write("other.html", "<html><head><title>Other page</title></head></html>");
    frame_ = new HelpFrame(contents_.string());
    // Lets the frame finish loading the page, so the title checks below see it.
    ProcessPendingEvents();
  }
  // Top-level wx windows are ended with Destroy, which defers deletion, not with delete.
  ~HelpFrameTest() override { frame_->Destroy(); }

  void ClickTool(int id) {
    // The toolbar is given as the event object and the event goes through its handler, as a real
    // click would.
    wxCommandEvent click(wxEVT_TOOL, id);
    click.SetEventObject(frame_->GetToolBar());
    frame_->GetToolBar()->HandleWindowEvent(click);
  }
  wxHtmlWindow* Html() {
    // Null if no child named "htmlWindow" exists, which the tests assert before use.
    return dynamic_cast<wxHtmlWindow*>(wxWindow::FindWindowByName("htmlWindow", frame_));
  }

  ScratchDir dir_;
  std::filesystem::path contents_, other_;
  HelpFrame* frame_;
};

TEST_F(HelpFrameTest, StartsHiddenWithToolsStatusBarAndTheContentsPage) {
  EXPECT_FALSE(frame_->IsShown());
  EXPECT_EQ(frame_->GetSize(), wxSize(600, 500));
  wxToolBar* tools = frame_->GetToolBar();
  ASSERT_NE(tools, nullptr);
  EXPECT_TRUE(tools->HasFlag(wxTB_FLAT));
  EXPECT_TRUE(tools->HasFlag(wxTB_HORIZONTAL));
  EXPECT_EQ(tools->GetMargins(), wxSize(10, 4));
  ASSERT_EQ(tools->GetToolsCount(), 3u);
  EXPECT_EQ(tools->GetToolShortHelp(1), "Contents");
  EXPECT_EQ(tools->GetToolShortHelp(2), "Backward");
  EXPECT_EQ(tools->GetToolShortHelp(3), "Forward");
  EXPECT_NE(frame_->GetStatusBar(), nullptr);
  ASSERT_NE(Html(), nullptr);
  EXPECT_EQ(Html()->GetOpenedPageTitle(), "Contents page");
  EXPECT_EQ(frame_->GetTitle(), "Contents page");
}

TEST_F(HelpFrameTest, ToolsGoToContentsBackwardAndForward) {
  ASSERT_NE(Html(), nullptr);
  // Loading a second page builds a two-page history, which Backward and Forward then walk.
  Html()->LoadPage(other_.string());
  EXPECT_EQ(frame_->GetTitle(), "Other page");
  ClickTool(2);
  EXPECT_EQ(frame_->GetTitle(), "Contents page");
  ClickTool(3);
  EXPECT_EQ(frame_->GetTitle(), "Other page");
  // Contents returns to the first page wherever the history stands.
  ClickTool(1);
  EXPECT_EQ(frame_->GetTitle(), "Contents page");
}

TEST_F(HelpFrameTest, ClosingOnlyHidesIt) {
  frame_->Show();
  // The X server's map notice comes after GTK marks the window mapped, and marks it shown again:
  // let it arrive before closing, as it has long arrived when a person clicks the close box.
  guitest::ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(300));
  ASSERT_TRUE(frame_->IsShownOnScreen());
  // Close still reports success even though the frame is only hidden.
  EXPECT_TRUE(frame_->Close());
  ProcessPendingEvents();
  EXPECT_FALSE(frame_->IsShown());
  // The frame stays among the top-level windows, so it was not destroyed.
  EXPECT_NE(wxTopLevelWindows.Find(frame_), nullptr);
}

}  // namespace
