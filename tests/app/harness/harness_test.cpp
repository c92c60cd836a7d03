// The harness itself: scripted message boxes and file selectors, unexpected dialogs refused at
// once, a message box shown for real and answered with Enter, assertions and GTK's layout faults
// as failures, the recorded exit status, the application's event pump and the count of its passes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/filedlg.h>
#include <glib.h>
#include <wx/frame.h>

#include "gui_harness.h"
#include "program/quorvel_app.h"
#include "scratch_dir.h"
#include "windows/password_dialog.h"
#include "windows/program_exit.h"

namespace {

using guitest::ExpectFileSelection;
using guitest::ExpectMessageBox;
using guitest::ScratchDir;
using guitest::UnexpectedDialog;

TEST(GuiHarness, MessageBoxIsAnsweredAndItsStyleKept) {
  long style = 0;
  int answer = 0;
  wxTEST_DIALOG(answer = wxMessageBox("Question ?", "Caption", wxYES_NO | wxICON_ERROR | wxCENTRE),
                ExpectMessageBox("Caption", "Question ?", wxID_NO, &style));
  EXPECT_EQ(answer, wxNO);
  EXPECT_TRUE(style & wxICON_ERROR);
  EXPECT_TRUE(style & wxYES_NO);
  EXPECT_TRUE(style & wxCENTRE);
}

TEST(GuiHarness, FileSelectorAnswersThePathGiven) {
  const ScratchDir dir;
  const wxString wanted = dir.Write("chosen.cfg", "").string();
  wxString path;
  wxTEST_DIALOG(path = wxFileSelector("Save Configuration File", "", "ZRB_Config.cfg", "cfg",
                                      "Config file (*.cfg)|*.cfg|All (*.*)|*.*", 0, nullptr),
                ExpectFileSelection(wanted));
  EXPECT_EQ(path, wanted);
}

TEST(GuiHarness, CancelledFileSelectorAnswersEmpty) {
  wxString path = "unchanged";
  wxTEST_DIALOG(path = wxFileSelector("Choose a Firmware File", "", "ZRB.rmu", "rmu",
                                      "Config file (*.rmu)|*.rmu|All (*.*)|*.*", 0, nullptr),
                ExpectFileSelection("/tmp/ignored.rmu", wxID_CANCEL));
  EXPECT_TRUE(path.empty());
}

// The password prompt's loop asks again until it is answered 0, its Cancel: an unexpected
// dialog answered with anything would keep it asking. The bound only keeps a fault from hanging.
TEST(GuiHarness, AnUnexpectedDialogFailsAtOnceNamingItsTitle) {
  int asked_again = 0;
  EXPECT_NONFATAL_FAILURE(
      {
        try {
          wxString password;
          PasswordDialog dialog(password, false);
          while (dialog.ShowModal() != 0 && ++asked_again < 3) {
          }
          ADD_FAILURE() << "the code that showed the dialog went on";
        } catch (const UnexpectedDialog& refused) {
          EXPECT_STREQ(refused.what(), "unexpected dialog \"Password Input\"");
        }
      },
      "unexpected dialog \"Password Input\"");
  EXPECT_EQ(asked_again, 0);
}

// Shows a message box that the test expects, then one it does not.
void ShowTwoBoxes() {
  wxMessageBox("First ?", "Caption", wxOK, nullptr);
  wxMessageBox("Second ?", "Caption", wxOK, nullptr);
  ADD_FAILURE() << "the code that showed the dialog went on";
}

TEST(GuiHarness, ADialogBeyondTheExpectedOnesFailsAtOnceNamingItsTitleAndMessage) {
  EXPECT_NONFATAL_FAILURE(
      {
        try {
          wxTEST_DIALOG(ShowTwoBoxes(), ExpectMessageBox("Caption", "First ?", wxID_OK));
        } catch (const UnexpectedDialog&) {
        }
      },
      "message box \"Caption\": \"Second ?\" was shown unexpectedly");
}

// A dialog shown by an event handler ends that handler; the test goes on.
TEST(GuiHarness, AnUnexpectedDialogEndsTheEventHandlerThatShowedIt) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "handler");
  auto* button = new wxButton(frame, wxID_ANY, "Ask");
  bool went_on = false;
  button->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) {
    wxMessageBox("Proceed ?", "Caption", wxYES_NO, frame);
    went_on = true;
  });
  wxCommandEvent click(wxEVT_BUTTON, button->GetId());
  click.SetEventObject(button);
  EXPECT_NONFATAL_FAILURE(button->HandleWindowEvent(click),
                          "unexpected message box \"Caption\": \"Proceed ?\"");
  EXPECT_FALSE(went_on);
  frame->Destroy();
}

TEST(GuiHarness, ToolkitAssertionIsATestFailure) {
  EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate"), "deliberate");
}

TEST(GuiHarness, AToolkitCriticalMessageIsAFailure) {
  EXPECT_NONFATAL_FAILURE(g_log("Gtk", G_LOG_LEVEL_CRITICAL, "deliberate layout fault"),
                          "deliberate layout fault");
}

TEST(GuiHarness, AToolkitWarningAboutASizeIsAFailure) {
  EXPECT_NONFATAL_FAILURE(
      g_log("Gtk", G_LOG_LEVEL_WARNING,
            "Negative content width -7 (allocation 1, extents 4x4) while allocating gadget "
            "(node button, owner GtkButton)"),
      "Negative content width");
}

// The box shows itself and Enter answers its default button.
TEST(GuiHarness, EnterInAMessageBoxAnswersItsDefaultButton) {
  const struct {
    long style;
    int answer;
  } cases[] = {{wxYES_NO, wxYES}, {wxYES_NO | wxNO_DEFAULT, wxNO}};
  for (const auto& c : cases) {
    int answer = 0;
    guitest::PressEnterInMessageBox(
        [&] { answer = wxMessageBox("Proceed ?", "Caption", c.style | wxCENTRE, nullptr); },
        "Caption", "Proceed ?");
    EXPECT_EQ(answer, c.answer) << c.style;
  }
}

TEST(GuiHarness, ExitStatusIsRecorded) {
  ExitProgram(3);
  EXPECT_EQ(guitest::TakeExitStatus(), 3);
  EXPECT_EQ(guitest::TakeExitStatus(), std::nullopt);
}

TEST(GuiHarness, FlushDispatchesEveryPendingEvent) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "pending");
  frame->Show();
  frame->Refresh();
  wxGetApp().Flush();
  EXPECT_FALSE(wxGetApp().Pending());
  frame->Destroy();
}

TEST(GuiHarness, AnEventPassWatchCountsEachPassOfTheEventPumpWhileItLives) {
  auto* frame = new wxFrame(nullptr, wxID_ANY, "pending");
  frame->Show();
  int noted = 0;
  {
    const guitest::EventPassWatch watch([&] { ++noted; });
    for (int pass = 0; pass < 3; ++pass) {
      frame->Refresh();
      wxGetApp().Flush();
    }
    EXPECT_EQ(watch.passes(), 3);
  }
  EXPECT_EQ(noted, 3);
  wxGetApp().Flush();
  EXPECT_EQ(noted, 3);
  frame->Destroy();
}

}  // namespace
