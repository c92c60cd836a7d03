// Configuring a device in the real program as a person would: a double-click on its row, or the
// row selected and Configure pressed; the password prompt and its refusal box; the window of the
// device's radio type; all judged by the windows on the display and the peer's journal.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "configure_program.h"
#include "desktop_session.h"
#include "run_command.h"

namespace guitest {
namespace {

using namespace std::chrono_literals;
using testsupport::PeerProcess;

TEST_F(ConfigureProgram, ADoubleClickOpensADeviceWithoutPasswordWithNoDialog) {
  const PeerProcess peer(OneDevice());
  const std::string list = StartAndList();
  ASSERT_TRUE(DoubleClickFirstRow(list));
  ASSERT_TRUE(WaitForWindow(kWindowClass, "Front desk", 20s)) << "no configuration window";
  EXPECT_FALSE(WindowShown(kWindowClass, kPasswordTitle));
  EXPECT_EQ(Passwords(peer, kRadioTypeCommand), std::vector<std::string>{""});
  EXPECT_TRUE(peer.WaitFor(
      [&](const auto&) { return Passwords(peer, kReadConfigCommand).size() >= 4; }, 10s));
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-configuration-window-dravlin").empty());
}

TEST_F(ConfigureProgram, AWrongPasswordIsRefusedAndTheRightOneOpensTheWindow) {
  const PeerProcess peer(OneDevice({{"password", "s3cret"}}));
  const std::string list = StartAndList();
  ASSERT_TRUE(SelectAndConfigure(list));
  ASSERT_TRUE(AnswerPassword("guess"));
  const std::optional<std::string> refusal = WaitForWindow(kWindowClass, "Password error", 20s);
  ASSERT_TRUE(refusal) << "no refusal box";
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-password-refused").empty());
  ASSERT_TRUE(TypeKeys(*refusal, {"Return"}));
  ASSERT_TRUE(AnswerPassword("s3cret", "e2e-password-dialog"));
  ASSERT_TRUE(WaitForWindow(kWindowClass, "Front desk", 20s)) << "no configuration window";
  ASSERT_TRUE(peer.WaitFor(
      [&](const auto&) { return Passwords(peer, kReadConfigCommand).size() >= 4; }, 10s));
  EXPECT_EQ(Passwords(peer, kRadioTypeCommand),
            (std::vector<std::string>{"", "guess", "s3cret"}));
  for (const std::string& password : Passwords(peer, kReadConfigCommand))
    EXPECT_EQ(password, "s3cret");
}

TEST_F(ConfigureProgram, CancelLeavesTheRowWithoutAWindowAndTheNextTryStartsEmpty) {
  const PeerProcess peer(OneDevice({{"password", "s3cret"}}));
  const std::string list = StartAndList();
  ASSERT_TRUE(SelectAndConfigure(list));
  const std::optional<std::string> dialog = WaitForWindow(kWindowClass, kPasswordTitle, 20s);
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(TypeKeys(*dialog, {"Escape"}));  // Cancel
  EXPECT_TRUE(WaitUntilGone(kWindowClass, kPasswordTitle, 10s));
  EXPECT_FALSE(WindowShown(kWindowClass, "Front desk"));
  EXPECT_TRUE(Passwords(peer, kReadConfigCommand).empty());
  ASSERT_TRUE(SelectAndConfigure(list));
  ASSERT_TRUE(AnswerPassword("s3cret"));
  ASSERT_TRUE(WaitForWindow(kWindowClass, "Front desk", 20s));
  EXPECT_EQ(Passwords(peer, kRadioTypeCommand), (std::vector<std::string>{"", "", "s3cret"}));
}

TEST_F(ConfigureProgram, ARadioTypeInLowerCaseOpensTheUnknownWindowAfterTheWarning) {
  const PeerProcess peer(OneDevice({{"radio_type", "zephrin"}}));
  const std::string list = StartAndList();
  ASSERT_TRUE(SelectAndConfigure(list));
  const std::optional<std::string> warning = WaitForWindow(kWindowClass, "Unknown radio !", 20s);
  ASSERT_TRUE(warning) << "no warning";
  EXPECT_FALSE(SaveScreenshot(SCREENSHOT_DIR, "e2e-unknown-radio-warning").empty());
  ASSERT_TRUE(TypeKeys(*warning, {"Return"}));
  ASSERT_TRUE(WaitForWindow(kWindowClass, "Front desk", 20s));
  ASSERT_TRUE(peer.WaitFor(
      [&](const auto&) { return Passwords(peer, kReadConfigCommand).size() >= 3; }, 10s));
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(Passwords(peer, kReadConfigCommand).size(), 3u) << "unit rows only";
}

TEST_F(ConfigureProgram, AHiddenWindowIsRaisedAgainWithoutANewReading) {
  const PeerProcess peer(OneDevice());
  const std::string list = StartAndList();
  ASSERT_TRUE(SelectAndConfigure(list));
  const std::optional<std::string> window = WaitForWindow(kWindowClass, "Front desk", 20s);
  ASSERT_TRUE(window);
  ASSERT_TRUE(peer.WaitFor(
      [&](const auto&) { return Passwords(peer, kReadConfigCommand).size() >= 4; }, 10s));
  // The File menu's "Close", its last item, from the keyboard.
  ASSERT_TRUE(TypeKeys(*window, {"F10", "Up", "Return"}));
  ASSERT_TRUE(WaitUntilGone(kWindowClass, "Front desk", 10s));
  ASSERT_TRUE(SelectAndConfigure(list));
  EXPECT_TRUE(WaitForWindow(kWindowClass, "Front desk", 10s));
  std::this_thread::sleep_for(500ms);
  EXPECT_EQ(Passwords(peer, kReadConfigCommand).size(), 4u);
  EXPECT_EQ(Passwords(peer, kRadioTypeCommand).size(), 1u);
}

}  // namespace
}  // namespace guitest
