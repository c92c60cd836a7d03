// Start-up: the transport first (its failure ends the program), then indexes, image readers,
// branding and the fitted, shown list window.
#include <wx/image.h>

#include "list_fixture.h"
#include "model/rows/unit_row_indexes.h"
#include "program/quorvel_app.h"
#include "scratch_dir.h"

namespace guitest {
namespace {

// The message box check compares this text exactly, including the blanks before each line break.
const char no_communication_text[] =
    "Unable to open communication \n to devices.  Check that the Windows TCP/IP \n stack is "
    "installed and that another instance of this program \n is not already running.\n";

// The qualified name calls QuorvelApp's OnInit itself rather than through virtual dispatch, on the
// application object that is already running.
bool StartUp() { return static_cast<QuorvelApp&>(wxGetApp()).QuorvelApp::OnInit(); }

QuorvelListFrame* TheListFrame() {
  // Returns the first top-level window that is a list frame, or null when there is none.
  for (wxWindow* window : wxTopLevelWindows)
    if (auto* frame = dynamic_cast<QuorvelListFrame*>(window)) return frame;
  return nullptr;
}

TEST(AppStart, WithPort20035TakenTheMessageComesUpAndTheProgramEndsWithOne) {
  // The holder binds port 20035 as another instance would, so the transport cannot open.
  const PortHolder other_instance;
  ASSERT_TRUE(other_instance.bound());
  bool started = true;
  wxTEST_DIALOG(started = StartUp(), ExpectMessageBox("Message", no_communication_text, wxID_OK));
  EXPECT_EQ(TakeExitStatus(), 1);
  EXPECT_FALSE(started);
  EXPECT_EQ(TheListFrame(), nullptr);
}

TEST(AppStart, StartsWithIndexesImageReadersBrandingAndTheFittedListShown) {
  const ScratchDir cwd(ScratchDir::Cwd::enter);
  cwd.Write("custom.txt", "LIST TITLE\n  Branded List\n");
  const auto peer = StartPeer(ThreeDevices());
  // GATEWAY_VAL is zeroed first, so reading 40 afterwards shows that start-up set the indexes.
  GATEWAY_VAL = 0;
  ASSERT_TRUE(StartUp());
  ProcessPendingEvents();

  EXPECT_EQ(GATEWAY_VAL, 40);
  std::vector<wxBitmapType> readers;
  for (wxObject* handler : wxImage::GetHandlers())
    readers.push_back(static_cast<wxImageHandler*>(handler)->GetType());
  // The PNG, JPEG and GIF readers must be registered next to each other and in that order.
  const auto png = std::find(readers.begin(), readers.end(), wxBITMAP_TYPE_PNG);
  ASSERT_NE(png, readers.end());
  ASSERT_GE(readers.end() - png, 3);
  EXPECT_EQ(*(png + 1), wxBITMAP_TYPE_JPEG);
  EXPECT_EQ(*(png + 2), wxBITMAP_TYPE_GIF);

  QuorvelListFrame* frame = TheListFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(frame->IsShown());
  // The title keeps the leading blanks of the custom.txt value.
  EXPECT_EQ(frame->GetTitle(), "  Branded List");
  // The window is fitted: its client area is exactly the best size of its first child.
  EXPECT_EQ(frame->GetClientSize(), frame->GetChildren()[0]->GetBestSize());
  EXPECT_EQ(PollsReceived(*peer), 3);

  wxCommandEvent exit_click(wxEVT_BUTTON);
  wxWindow* exit_button = wxWindow::FindWindowByLabel("Exit", frame);
  ASSERT_NE(exit_button, nullptr);
  exit_click.SetEventObject(exit_button);
  exit_button->HandleWindowEvent(exit_click);
  ProcessPendingEvents();
  EXPECT_EQ(TheListFrame(), nullptr);
  // A fresh holder can bind the port again, so closing the list released the transport.
  EXPECT_TRUE(PortHolder().bound());
}

}  // namespace
}  // namespace guitest
