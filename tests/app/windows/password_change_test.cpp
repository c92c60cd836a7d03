// "Set Password" and "Reset to Default" against the device peer: the checks on a new password,
// the write with the old password and the restart with the new one, each outcome in the message
// log; the factory defaults asked for with a question and followed by a new reading.
#include "config_window_fixture.h"
#include "pages/row_fields.h"
#include "password_answer.h"
#include "radios/vaskel_config_frame.h"

namespace guitest {
namespace {

using nlohmann::json;

// Menu id of Set Password.
constexpr int kSetPasswordMenu = 3;
// Menu id of Reset to Default.
constexpr int kResetToDefaultMenu = 5;
// Command number of the factory-defaults request. The refused case below keys its fault on the
// same number, "20".
constexpr int kDefaultsCommand = 20;
const char defaults_question[] =
    "Warning: you are about to reset\n your unit to factory default. \n Do you want to proceed ?";

// Opens a window on a device that the peer runs with a known password, and drives the Set Password
// menu through its dialog.
class PasswordChangeTest : public ConfigWindowTest {
 protected:
  // A window of a device whose password is `password`, holding it as the opener leaves it.
  VaskelConfigFrame& OpenWithPassword(const std::string& password, json extra = json::object()) {
    // The password goes into the device's record for the peer. The window is then given the same
    // password, so its requests carry it.
    extra["password"] = password;
    ListDevices({Device("10.0.0.5", "Front desk", extra)});
    // The window is built directly on list entry 0, and its pending events run before the password
    // is set.
    window_ = new VaskelConfigFrame(0, list_);
    ProcessPendingEvents();
    window_->SetPassword(password);
    return *window_;
  }
  // Runs the Set Password command, with its dialog answered by NewPassword(typed).
  void SetPassword(const std::string& typed) {
    wxTEST_DIALOG(Menu(*window_, kSetPasswordMenu), NewPassword(typed));
  }

  VaskelConfigFrame* window_ = nullptr;
};

// Refused passwords: 13 characters is too long, and length is checked before characters. Blanks
// after letters, blanks alone, '+', '-' and '_' are all rejected. The log window is shown and the
// old password kept.
TEST_F(PasswordChangeTest, ABadNewPasswordIsRefusedAndNothingIsSent) {
  const struct {
    const char* typed;
    const char* message;
  } cases[] = {
      {"abcdefghijklm", "Password too long.\n"},
      {"abc def ghijk", "Password too long.\n"},  // the length comes before the characters
      {"abc def", "Invalid characters in password.\n"},
      {"abcdef ", "Invalid characters in password.\n"},
      {"   ", "Invalid characters in password.\n"},
      {"+abc", "Invalid characters in password.\n"},
      {"-abc", "Invalid characters in password.\n"},
      {"ab_c", "Invalid characters in password.\n"},
  };
  OpenWithPassword("old1");
  // The request count before the attempts; it must not change.
  const std::size_t requests = CommandOrder().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    SetPassword(c.typed);
    EXPECT_EQ(Log(*window_), c.message);
    EXPECT_TRUE(window_->LogWindow().IsShown());
    EXPECT_STREQ(window_->Password(), "old1");
  }
  EXPECT_EQ(CommandOrder().size(), requests);
}

// A 12-character password of letters and digits is written in one system/configure row. The write
// carries the old password, and a restart follows carrying the new one.
TEST_F(PasswordChangeTest, TwelveLettersAndDigitsAreWrittenWithTheOldPasswordThenARestart) {
  OpenWithPassword("old1");
  const std::size_t requests = CommandOrder().size();
  SetPassword("Abcdef123456");
  std::vector<int> order = CommandOrder();
  // Requests made before the change are dropped, so only the ones it caused are compared.
  order.erase(order.begin(), order.begin() + static_cast<long>(requests));
  EXPECT_EQ(order, (std::vector<int>{kWriteConfigCommand, kResetCommand}));
  const json write = Requests(kWriteConfigCommand).back();
  EXPECT_EQ(write.value("password", ""), "old1");
  ASSERT_EQ(write.at("rows").size(), 1u);
  EXPECT_EQ(write["rows"][0].value("interface", ""), "system");
  EXPECT_EQ(write["rows"][0].value("section", ""), "configure");
  EXPECT_EQ(write["rows"][0].value("key", ""), "password");
  EXPECT_EQ(write["rows"][0].value("value", ""), "Abcdef123456");
  EXPECT_EQ(Requests(kResetCommand).back().value("password", ""), "Abcdef123456");
  EXPECT_EQ(Log(*window_), "Password updated");
  EXPECT_STREQ(window_->Password(), "Abcdef123456");
  // Leading blanks before letters and digits pass and stay part of the password.
  SetPassword("  x9");
  // The second change authenticates with the password the first one set.
  EXPECT_EQ(Requests(kWriteConfigCommand).back().value("password", ""), "Abcdef123456");
  EXPECT_EQ(Requests(kWriteConfigCommand).back()["rows"][0].value("value", ""), "  x9");
  EXPECT_STREQ(window_->Password(), "  x9");
}

// The peer answers the write with status 3. Nothing is restarted, and the old password is still
// used on the next read.
TEST_F(PasswordChangeTest, ARefusedWriteKeepsTheOldPasswordForTheNextRequest) {
  OpenWithPassword("old1", {{"faults", {{"commands", {{"17", {{"status", 3}}}}}}}});
  SetPassword("new2");
  EXPECT_EQ(Log(*window_), "Password change failed !\nOld password still in use.");
  EXPECT_TRUE(Requests(kResetCommand).empty());
  EXPECT_STREQ(window_->Password(), "old1");
  window_->ShowConfig();
  EXPECT_EQ(Requests(kReadConfigCommand).back().value("password", ""), "old1");
}

// A restart answered with status 1 logs a warning, yet the window keeps the new password.
TEST_F(PasswordChangeTest, ARestartAnsweringOneGivesTheWarningAndKeepsTheNewPassword) {
  OpenWithPassword("old1", {{"faults", {{"commands", {{"0", {{"status", 1}}}}}}}});
  SetPassword("new2");
  EXPECT_EQ(Log(*window_),
            "WARNING : Password change didn't work on unit side !\n You might have to reset and "
            "clear the unit password");
  EXPECT_STREQ(window_->Password(), "new2");
}

// A restart that gets no reply still logs "Password updated", and the new password is kept.
TEST_F(PasswordChangeTest, AnUnansweredRestartStillSaysUpdated) {
  OpenWithPassword("old1", {{"faults", {{"commands", {{"0", {{"no_reply", true}}}}}}}});
  SetPassword("new2");
  EXPECT_EQ(Log(*window_), "Password updated");
  EXPECT_STREQ(window_->Password(), "new2");
}

// Empty entries write an empty value, still authenticated with the old password, and the window
// then holds an empty password.
TEST_F(PasswordChangeTest, TwoEmptyEntriesClearTheDevicePassword) {
  OpenWithPassword("s3cret");
  SetPassword("");
  EXPECT_EQ(Requests(kWriteConfigCommand).back().value("password", ""), "s3cret");
  EXPECT_EQ(Requests(kWriteConfigCommand).back()["rows"][0].value("value", "?"), "");
  EXPECT_EQ(Log(*window_), "Password updated");
  EXPECT_STREQ(window_->Password(), "");
  // The device takes the empty password from now on.
  ProcessEventsUntil([] { return false; }, std::chrono::milliseconds(500));
  window_->ShowConfig();
  EXPECT_EQ(Requests(kReadConfigCommand).back().value("password", "?"), "");
  // The read with the empty password does not end in the read-failure message.
  EXPECT_NE(Log(*window_), "pbs reading config from unit \n");
}

// Cancelling the dialog sends nothing, adds nothing to the log and keeps the log window hidden.
TEST_F(PasswordChangeTest, CancelChangesNothingAndLogsNothing) {
  OpenWithPassword("old1");
  const std::size_t requests = CommandOrder().size();
  const std::string log = Log(*window_);
  wxTEST_DIALOG(Menu(*window_, kSetPasswordMenu), CancelNewPassword());
  EXPECT_EQ(Log(*window_), log);
  EXPECT_FALSE(window_->LogWindow().IsShown());
  EXPECT_EQ(CommandOrder().size(), requests);
  EXPECT_STREQ(window_->Password(), "old1");
}

// A 16-character entry is cut to its first 12 characters. A later Cancel makes AskForPassword
// return false and keeps what it held before.
TEST_F(PasswordChangeTest, AskForPasswordKeepsTwelveCharactersOrNothingOnCancel) {
  OpenWithPassword("old1");
  bool answered = false;
  wxTEST_DIALOG(answered = window_->AskForPassword(), EnterPassword("abcdefghijklmnop"));
  EXPECT_TRUE(answered);
  EXPECT_STREQ(window_->Password(), "abcdefghijkl");
  wxTEST_DIALOG(answered = window_->AskForPassword(), CancelPassword());
  EXPECT_FALSE(answered);
  EXPECT_STREQ(window_->Password(), "abcdefghijkl");
}

// Answering No sends nothing. The question asks yes/no and carries an error icon.
TEST_F(PasswordChangeTest, FactoryDefaultsAnsweredNoSendNothing) {
  OpenWithPassword("old1");
  const std::size_t requests = CommandOrder().size();
  long style = 0;
  wxTEST_DIALOG(Menu(*window_, kResetToDefaultMenu),
                ExpectMessageBox("", defaults_question, wxID_NO, &style));
  EXPECT_EQ(CommandOrder().size(), requests);
  EXPECT_TRUE(style & wxYES_NO);
  EXPECT_TRUE(style & wxICON_ERROR);
}

// No is the question's default button: Enter alone resets nothing.
TEST_F(PasswordChangeTest, EnterInTheFactoryDefaultsQuestionSendsNothing) {
  OpenWithPassword("old1");
  const std::size_t requests = CommandOrder().size();
  // Enter is pressed in the question box that the menu command opens, instead of a button being
  // chosen.
  PressEnterInMessageBox([&] { Menu(*window_, kResetToDefaultMenu); }, "", defaults_question);
  ProcessPendingEvents();
  EXPECT_EQ(CommandOrder().size(), requests);
}

// After Yes, the defaults request goes out with the current password and four reads follow,
// whether the peer accepts it or refuses with status 3.
TEST_F(PasswordChangeTest, FactoryDefaultsAnsweredYesAreSentAndEverythingIsReadAgain) {
  const struct {
    const char* name;
    json extra;
  } cases[] = {
      {"accepted", json::object()},
      {"refused", {{"faults", {{"commands", {{"20", {{"status", 3}}}}}}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenWithPassword("old1", c.extra);
    window_->ShowConfig();
    // A local change to the first radio row is overwritten by the value read back, "ANY", in both
    // cases.
    StoreRowValue(window_->RadioConfigArray()[0], "changed here");
    const std::size_t requests = CommandOrder().size();
    wxTEST_DIALOG(Menu(*window_, kResetToDefaultMenu),
                  ExpectMessageBox("", defaults_question, wxID_YES));
    std::vector<int> order = CommandOrder();
    order.erase(order.begin(), order.begin() + static_cast<long>(requests));
    EXPECT_EQ(order, (std::vector<int>{kDefaultsCommand, kReadConfigCommand, kReadConfigCommand,
                                       kReadConfigCommand, kReadConfigCommand}));
    EXPECT_EQ(Requests(kDefaultsCommand).back().value("password", ""), "old1");
    EXPECT_EQ(RowValueText(window_->RadioConfigArray()[0]), "ANY");
    // The peer stops with the fixture's next listing.
    peer_.reset();
    transport_.reset();
  }
}

}  // namespace
}  // namespace guitest
