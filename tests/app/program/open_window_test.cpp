// Configuring a row of the device list: the password test with the radio-type request, the
// password loop, the window of the reported radio type, the password it keeps for every later
// request, and an existing window raised without a new reading.
#include <algorithm>
#include <thread>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "config_window_fixture.h"
#include "config_window_opener.h"
#include "device_commands.h"
#include "discovery.h"
#include "password_answer.h"
#include "unknown_config_frame.h"
#include "vaskel_config_frame.h"
#include "zephrin_config_frame.h"

namespace guitest {
namespace {

using nlohmann::json;

constexpr int kRadioTypeCommand = 49;
constexpr int kEncryptionLevelCommand = 52;
const char refused_caption[] = "Password error";
const char refused_text[] = "Password not accepted by Unit\n Please retype";

class OpenWindowTest : public ConfigWindowTest {
 protected:
  void List(const json& device) {
    ListDevices({device});
    list_->SetUnitWindowOpener([list = list_](int index) { OpenConfigWindow(*list, index); });
  }
  // The configuration windows that exist now.
  static std::vector<QuorvelConfigFrame*> Windows() {
    std::vector<QuorvelConfigFrame*> windows;
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* frame = dynamic_cast<QuorvelConfigFrame*>(window)) windows.push_back(frame);
    return windows;
  }
  std::vector<std::string> PasswordsOf(int command) const {
    std::vector<std::string> passwords;
    for (const json& request : Requests(command))
      passwords.push_back(request.value("password", "?"));
    return passwords;
  }
};

TEST_F(OpenWindowTest, ADeviceWithoutPasswordOpensWithoutADialog) {
  List(Device("10.0.0.5", "Front desk"));
  list_->ConfigureUnit(0);
  ProcessPendingEvents();
  ASSERT_EQ(Windows().size(), 1u);
  auto* window = dynamic_cast<VaskelConfigFrame*>(Windows()[0]);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsShown());
  EXPECT_STREQ(window->Password(), "");
  EXPECT_EQ(PasswordsOf(kRadioTypeCommand), std::vector<std::string>{""});
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1, 6, 8}));
  // The radio type is asked first; the window is built, then read.
  const std::vector<int> order = CommandOrder();
  ASSERT_FALSE(order.empty());
  EXPECT_EQ(order.front(), kRadioTypeCommand);
  EXPECT_EQ(order.back(), kReadConfigCommand);
}

TEST_F(OpenWindowTest, AWrongPasswordIsRefusedAndTheRightOneIsKeptForEveryLaterRequest) {
  List(Device("10.0.0.5", "Front desk", {{"password", "s3cret"}}));
  wxTEST_DIALOG(list_->ConfigureUnit(0), EnterPassword("guess"),
                ExpectMessageBox(refused_caption, refused_text, wxID_OK),
                EnterPassword("s3cret").WithScreenshot("password-dialog"));
  ProcessPendingEvents();
  ASSERT_EQ(Windows().size(), 1u);
  QuorvelConfigFrame& window = *Windows()[0];
  EXPECT_TRUE(window.IsShown());
  EXPECT_STREQ(window.Password(), "s3cret");
  EXPECT_EQ(PasswordsOf(kRadioTypeCommand), (std::vector<std::string>{"", "guess", "s3cret"}));
  // The window asks the encryption level while it is built, before it has the password: the
  // device refuses the empty one, so the window has no encryption rows and reads none.
  EXPECT_EQ(PasswordsOf(kEncryptionLevelCommand), std::vector<std::string>{""});
  EXPECT_EQ(window.EncryptConfigArray(), nullptr);
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1, 8}));
  for (const std::string& password : PasswordsOf(kReadConfigCommand)) EXPECT_EQ(password, "s3cret");
  const std::size_t before = Requests(kReadConfigCommand).size();
  Click(&window, "Reload from Unit");
  const std::vector<std::string> reads = PasswordsOf(kReadConfigCommand);
  ASSERT_EQ(reads.size(), before + 4);
  for (const std::string& password : reads) EXPECT_EQ(password, "s3cret");
}

TEST_F(OpenWindowTest, TwoRefusalsShowTheSameBoxTwice) {
  List(Device("10.0.0.5", "Front desk", {{"password", "s3cret"}}));
  wxTEST_DIALOG(list_->ConfigureUnit(0), EnterPassword("one"),
                ExpectMessageBox(refused_caption, refused_text, wxID_OK), EnterPassword("two"),
                ExpectMessageBox(refused_caption, refused_text, wxID_OK),
                EnterPassword("s3cret"));
  EXPECT_EQ(Windows().size(), 1u);
}

TEST_F(OpenWindowTest, CancelOpensNothingAndTheNextAttemptStartsWithTheEmptyPassword) {
  List(Device("10.0.0.5", "Front desk", {{"password", "s3cret"}}));
  wxTEST_DIALOG(list_->ConfigureUnit(0), CancelPassword());
  ProcessPendingEvents();
  EXPECT_TRUE(Windows().empty());
  EXPECT_TRUE(Requests(kReadConfigCommand).empty());
  wxTEST_DIALOG(list_->ConfigureUnit(0), EnterPassword("s3cret"));
  EXPECT_EQ(PasswordsOf(kRadioTypeCommand), (std::vector<std::string>{"", "", "s3cret"}));
  EXPECT_EQ(Windows().size(), 1u);
}

TEST_F(OpenWindowTest, AHiddenWindowIsRaisedWithoutANewReading) {
  List(Device("10.0.0.5", "Front desk"));
  list_->ConfigureUnit(0);
  ProcessPendingEvents();
  ASSERT_EQ(Windows().size(), 1u);
  QuorvelConfigFrame* window = Windows()[0];
  Click(window, "Close");
  EXPECT_FALSE(window->IsShown());
  const std::size_t requests = CommandOrder().size();
  list_->ConfigureUnit(0);
  ProcessPendingEvents();
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(Windows(), std::vector<QuorvelConfigFrame*>{window});
  EXPECT_EQ(CommandOrder().size(), requests);
}

// The window joins its row before the opener lets pending events run: a rescan handled then (a
// Scan click that came in meanwhile) moves it with its device, which now sorts first because the
// device before it is restarting, and the first reading asks the device at its new index.
TEST_F(OpenWindowTest, ARescanWhileTheWindowOpensMovesItWithItsDevice) {
  ListDevices({Device("10.0.0.2", "Bay A", {{"restart_down_ms", 60000}}),
               Device("10.0.0.5", "Front desk")});
  list_->SetUnitWindowOpener([list = list_](int index) { OpenConfigWindow(*list, index); });
  ASSERT_EQ(QUOR_ResetQuor(0, ""), 0);  // Bay A stays silent during the rescan
  auto* scan = dynamic_cast<wxButton*>(wxWindow::FindWindowByLabel("Scan", list_));
  ASSERT_NE(scan, nullptr);
  // The click waits as the toolkit's own events do, for the opener's processing of pending
  // events in the running event loop: a timer that is due by the time the opener starts.
  ProcessPendingEvents();
  wxGUIEventLoop running;
  const wxEventLoopActivator active(&running);
  wxTimer click_scan;
  click_scan.Bind(wxEVT_TIMER, [scan](wxTimerEvent&) {
    wxCommandEvent click(wxEVT_BUTTON, scan->GetId());
    click.SetEventObject(scan);
    scan->HandleWindowEvent(click);
  });
  click_scan.StartOnce(1);
  while (!wxTheApp->Pending()) std::this_thread::yield();

  list_->ConfigureUnit(1);
  EXPECT_FALSE(click_scan.IsRunning()) << "the click came while the window opened";
  ProcessPendingEvents();
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  ASSERT_EQ(Windows().size(), 1u);
  QuorvelConfigFrame* window = Windows()[0];
  EXPECT_EQ(window->GetIndex(), 0);
  EXPECT_TRUE(window->IsShown());
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1, 6, 8}));
  list_->ConfigureUnit(0);
  EXPECT_EQ(Windows(), std::vector<QuorvelConfigFrame*>{window}) << "row 0 raises it";
}

// A device that answers later than the transport's wait (as on a busy machine) hears each request
// again until it answers; the window still reads each row set once.
TEST_F(OpenWindowTest, ALateDeviceHearsARequestAgainAndTheWindowReadsEachRowSetOnce) {
  List(Device("10.0.0.5", "Front desk", {{"faults", {{"commands", {{"16", {{"late_ms", 150}}}}}}}}));
  list_->ConfigureUnit(0);
  ProcessPendingEvents();
  ASSERT_EQ(Windows().size(), 1u);
  std::size_t tries = 0;
  for (const json& line : peer_->Received("data"))
    tries += line.contains("request") && line["request"].value("command", -1) == kReadConfigCommand;
  EXPECT_GT(tries, 5u) << "every read was tried again";
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1, 6, 8}));
}

TEST_F(OpenWindowTest, TheRadioTypeTextPicksTheWindowExactly) {
  const struct {
    const char* reported;
    bool supported;
    const char* name;
  } cases[] = {{"Zephrin", true, "Zephrin"}, {"zephrin", false, "Unknown"},
               {"Dravlin ", false, "Unknown"}, {"Hathrin", true, "Hathrin"},
               {"Pellaro", true, "Pellaro"}, {"Dravlin", true, "Dravlin"}};
  std::vector<json> devices;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    devices.push_back(Device("10.0.0." + std::to_string(5 + i), "Bay " + std::to_string(i),
                             {{"radio_type", cases[i].reported}}));
  ListDevices(devices);
  list_->SetUnitWindowOpener([list = list_](int index) { OpenConfigWindow(*list, index); });
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.reported);
    const std::vector<QuorvelConfigFrame*> before = Windows();
    if (c.supported) {
      list_->ConfigureUnit(static_cast<int>(i));
    } else {
      long style = 0;
      wxTEST_DIALOG(list_->ConfigureUnit(static_cast<int>(i)),
                    ExpectMessageBox("Unknown radio !",
                                     "Warning: your radio type is not supported.\nOnly non radio "
                                     "parameters can be edited.",
                                     wxID_OK, &style));
      EXPECT_TRUE(style & wxICON_ERROR);
      EXPECT_TRUE(style & wxOK);
    }
    ProcessPendingEvents();
    QuorvelConfigFrame* window = nullptr;
    for (QuorvelConfigFrame* candidate : Windows())
      if (std::find(before.begin(), before.end(), candidate) == before.end()) window = candidate;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetIndex(), static_cast<int>(i));
    EXPECT_STREQ(window->RadioTypeName(), c.name);
    EXPECT_EQ(dynamic_cast<UnknownConfigFrame*>(window) != nullptr, !c.supported);
    EXPECT_TRUE(window->IsShown());
  }
}

}  // namespace
}  // namespace guitest
