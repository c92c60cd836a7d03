// Configuring a row of the device list: the password test with the radio-type request, the
// password loop, the window of the reported radio type, the password it keeps for every later
// request, and an existing window raised without a new reading.
#include <algorithm>
#include <thread>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/radiobox.h>
#include <wx/timer.h>
#include <wx/toplevel.h>

#include "config_window_fixture.h"
#include "pages/network_operation_group.h"
#include "pages/quorvel_notebook.h"
#include "pages/radio_type_notebook.h"
#include "password_answer.h"
#include "peer_radio_rows.h"
#include "program/config_window_opener.h"
#include "radio_type_elements.h"
#include "radio_window_fixture.h"
#include "radios/hathrin_config_frame.h"
#include "radios/unknown_config_frame.h"
#include "radios/vaskel_config_frame.h"
#include "radios/zephrin_config_frame.h"
#include "rmp/device_commands.h"
#include "rmp/discovery.h"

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
  // The configuration window that exists now and did not among `before`; none when no new one.
  static QuorvelConfigFrame* OpenedSince(const std::vector<QuorvelConfigFrame*>& before) {
    for (QuorvelConfigFrame* candidate : Windows())
      if (std::find(before.begin(), before.end(), candidate) == before.end()) return candidate;
    return nullptr;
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
  // The window is built with the password: its product-component and encryption-level requests
  // carry it, so the card that takes keys gets its encryption rows.
  EXPECT_EQ(PasswordsOf(kGetComponentCommand), std::vector<std::string>{"s3cret"});
  EXPECT_EQ(PasswordsOf(kEncryptionLevelCommand), std::vector<std::string>{"s3cret"});
  EXPECT_NE(window.EncryptConfigArray(), nullptr);
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1, 6, 8}));
  for (const std::string& password : PasswordsOf(kReadConfigCommand)) EXPECT_EQ(password, "s3cret");
  const std::size_t before = Requests(kReadConfigCommand).size();
  Click(&window, "Reload from Unit");
  const std::vector<std::string> reads = PasswordsOf(kReadConfigCommand);
  ASSERT_EQ(reads.size(), before + 5);
  for (const std::string& password : reads) EXPECT_EQ(password, "s3cret");
}

// The entry that the operation box of a Dravlin or Hathrin window shows.
wxString SelectedOperation(QuorvelConfigFrame& window) {
  const auto* radio = dynamic_cast<const RadioTypeNotebook*>(window.Notebook()->RadioPage());
  if (!radio) return "(no radio type's pages)";
  return ElementOf<NetworkOperationGroup>(*radio).OperationBox()->GetStringSelection();
}

std::string WrittenValue(const json& request, const std::string& key) {
  for (const json& row : WrittenRows(request))
    if (row.value("key", "") == key) return row.value("value", "?");
  return "(not written)";
}

// A password-protected access point is seen as one: its operation box offers and selects "Ap",
// an update writes "ap" back, and its card gets the Encryption page.
TEST_F(OpenWindowTest, AProtectedAccessPointKeepsItsModeAndItsEncryptionPage) {
  const struct {
    const char* radio_type;
    const char* row;
  } cases[] = {{"Dravlin", "network operation"}, {"Hathrin", "operating mode"}};
  std::vector<json> devices;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    devices.push_back(Device("10.0.0." + std::to_string(5 + i), cases[i].radio_type,
                             {{"password", "s3cret"},
                              {"radio_type", cases[i].radio_type},
                              {"product", AccessPointProduct()},
                              {"encryption_level", {6, 0}},
                              {"config", {RadioRowValue(cases[i].row, "ap")}}}));
  ListDevices(devices);
  list_->SetUnitWindowOpener([list = list_](int index) { OpenConfigWindow(*list, index); });
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.radio_type);
    const std::vector<QuorvelConfigFrame*> before = Windows();
    wxTEST_DIALOG(list_->ConfigureUnit(static_cast<int>(i)), EnterPassword("s3cret"));
    ProcessPendingEvents();
    QuorvelConfigFrame* opened = OpenedSince(before);
    ASSERT_NE(opened, nullptr);
    QuorvelConfigFrame& window = *opened;
    EXPECT_TRUE(window.IsAnAp());
    EXPECT_NE(window.EncryptConfigArray(), nullptr);
    EXPECT_NE(window.Notebook()->RadioPage()->EncryptionPage(), nullptr);
    EXPECT_EQ(SelectedOperation(window), "Ap");
    EXPECT_EQ(PasswordsOf(kGetComponentCommand).back(), "s3cret");
    EXPECT_EQ(PasswordsOf(kEncryptionLevelCommand).back(), "s3cret");
    ASSERT_TRUE(window.UpdateUnit());
    EXPECT_EQ(WrittenValue(Requests(kWriteConfigCommand).back(), c.row), "ap");
  }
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
  EXPECT_EQ(window->Device().Index(), 0);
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
    QuorvelConfigFrame* window = OpenedSince(before);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Device().Index(), static_cast<int>(i));
    EXPECT_STREQ(window->RadioTypeName(), c.name);
    EXPECT_EQ(dynamic_cast<UnknownConfigFrame*>(window) != nullptr, !c.supported);
    EXPECT_TRUE(window->IsShown());
  }
}

}  // namespace
}  // namespace guitest
