// The Help button: the desktop's PDF viewer started as its own process, or the message box.
#include <chrono>
#include <filesystem>
#include <thread>

#include "desktop_database.h"
#include "list_fixture.h"

namespace guitest {
namespace {

// Tests that Help starts the desktop's PDF open command on the user guide as a separate process,
// and shows an error message box when no command is set or the command cannot start. Each
// DesktopDatabase sets the open command for as long as it lives. ListHelpTest supplies a viewer
// script that records its arguments in a file, and WaitForFile polls for that file because the
// viewer runs apart from the test.
const char no_viewer_text[] =
    "Sorry, the Help file cannot be displayed. \n It doesn't seem like Acrobat Reader is "
    "installed on your system. \n Please refer to the Get_Acrobat.html file for instructions.";

// Polls every 20 ms for up to 10 seconds. The final existence check still counts a file that
// appears right at the deadline.
bool WaitForFile(const std::filesystem::path& file) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!std::filesystem::exists(file) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  return std::filesystem::exists(file);
}

class ListHelpTest : public ListFrameTest {
 protected:
  // A viewer that writes the arguments it was started with.
  std::string RecordingViewer() {
    // The script writes to a temporary file and then renames it, so the args file only appears
    // once it is complete and is never read half written.
    const std::filesystem::path viewer = viewer_dir_.WriteScript(
        "viewer", "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/args.tmp\"\n"
                  "mv \"$(dirname \"$0\")/args.tmp\" \"$(dirname \"$0\")/args\"\n");
    return viewer.string() + " %f";
  }
  std::filesystem::path ViewerArgs() const { return viewer_dir_.Path() / "args"; }
  ScratchDir viewer_dir_;
};

TEST_F(ListHelpTest, WithoutAnOpenCommandForPdfTheBoxComesUp) {
  const DesktopDatabase desktop("");
  BuildFrame();
  long style = 0;
  wxTEST_DIALOG(Click("Help"),
                ExpectMessageBox("No Acrobat Reader !", no_viewer_text, wxID_OK, &style));
  EXPECT_TRUE(style & wxICON_ERROR);
  EXPECT_TRUE(style & wxOK);
}

TEST_F(ListHelpTest, WithAViewerTheGuideIsOpenedInAProcessOfItsOwn) {
  const DesktopDatabase desktop(RecordingViewer());
  BuildFrame();
  Click("Help");
  ASSERT_TRUE(WaitForFile(ViewerArgs()));
  EXPECT_EQ(ReadWholeFile(ViewerArgs()), "ZRB_User_Guide.pdf\n");
}

TEST_F(ListHelpTest, AViewerThatCannotStartBringsTheBox) {
  const DesktopDatabase desktop("/nonexistent/pdf-viewer %f");
  BuildFrame();
  wxTEST_DIALOG(Click("Help"), ExpectMessageBox("No Acrobat Reader !", no_viewer_text, wxID_OK));
}

// Not while the window is built: the desktop's viewer of the first Help counts, and stays.
TEST_F(ListHelpTest, TheCommandIsLookedUpAtTheFirstHelpAndThenKept) {
  {
    const DesktopDatabase no_viewer_yet("");
    BuildFrame();
  }
  {
    const DesktopDatabase desktop(RecordingViewer());
    Click("Help");
    ASSERT_TRUE(WaitForFile(ViewerArgs()));
  }
  // Removing the file means the wait below can only succeed if this Help starts the kept viewer
  // again, even though the current database names none.
  std::filesystem::remove(ViewerArgs());
  const DesktopDatabase no_viewer_now("");
  Click("Help");
  EXPECT_TRUE(WaitForFile(ViewerArgs()));
}

}  // namespace
}  // namespace guitest
