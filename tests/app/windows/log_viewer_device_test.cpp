// The message log window against the device peer: the device's event log, association log and
// forwarding table shown without touching the message log, the event log cleared, the failure
// lines, and the device followed by the owner's index at the moment of each command.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>
#include <wx/textctrl.h>

#include "gui_harness.h"
#include "log_owner_window.h"
#include "rmp/discovery.h"
#include "testnet_support.h"

namespace guitest {
namespace {

using nlohmann::json;

constexpr std::uint8_t kReadEventLog = 28;
constexpr std::uint8_t kClearEventLog = 30;
constexpr std::uint8_t kReadRoamLog = 50;
constexpr std::uint8_t kReadForwardTable = 51;

// Front desk at 10.0.0.5 sorts before Warehouse at 10.0.0.17.
json FrontDesk(json extra = json::object()) {
  json device = {{"rmp_address", "10.0.0.5"}, {"station", "Front desk"}};
  device.update(extra);
  return device;
}
json Warehouse(json extra = json::object()) {
  json device = {{"rmp_address", "10.0.0.17"}, {"station", "Warehouse"}};
  device.update(extra);
  return device;
}

class LogViewerDeviceTest : public testing::Test {
 protected:
  ~LogViewerDeviceTest() override { QUOR_ClearScan(); }

  // Starts the peer with these devices, then opens the transport (so that the peer does not
  // inherit its socket) and lists them with one discovery run.
  void ListDevices(std::initializer_list<json> devices) {
    json list = json::array();
    for (const json& device : devices) list.push_back(device);
    peer_ = std::make_unique<testsupport::PeerProcess>(json{{"devices", list}});
    transport_.emplace();
    if (!transport_->ok()) throw SetUpFailed("the transport did not open");
    QUOR_ClearScan();
    if (QUOR_Scan() != 0 || QUOR_GetScannedCount() != static_cast<int>(devices.size()))
      throw SetUpFailed("not every device was listed");
  }
  // The owner of a log window, on the listed device at `index`.
  CountingLogViewer& OwnedLog(int index, const wxString& station_name) {
    owner_ = new LogOwnerWindow(index, station_name);
    return owner_->Log();
  }

  std::string Display() const {
    for (wxWindow* child : owner_->Log().GetChildren())
      if (auto* field = dynamic_cast<wxTextCtrl*>(child)) return field->GetValue().utf8_string();
    ADD_FAILURE() << "no text field";
    return {};
  }
  std::string Log() const { return owner_->Log().MessageLog().utf8_string(); }
  std::string Title() const { return owner_->Log().GetTitle().utf8_string(); }
  void Menu(int id) const {
    wxCommandEvent command(wxEVT_MENU, id);
    command.SetEventObject(&owner_->Log());
    owner_->Log().HandleWindowEvent(command);
  }
  // The journal lines of the requests of one command that reached the peer, each request once.
  std::vector<json> DataPackets(std::uint8_t command) const {
    std::vector<json> packets;
    for (const json& line : peer_->FirstTries())
      if (line.value("type", -1) == command) packets.push_back(line);
    return packets;
  }

  std::unique_ptr<testsupport::PeerProcess> peer_;
  std::optional<OpenTransport> transport_;
  LogOwnerWindow* owner_ = nullptr;
};

std::uint32_t Address(const char* dotted) {
  unsigned a = 0, b = 0, c = 0, d = 0;
  std::sscanf(dotted, "%u.%u.%u.%u", &a, &b, &c, &d);
  return (a << 24) | (b << 16) | (c << 8) | d;
}


// The three device texts, each with its menu command, peer field, title and failure line.
struct DeviceText {
  int id;
  const char* field;
  std::uint8_t command;
  const char* title;
  const char* failure;
};
const DeviceText kDeviceTexts[] = {
    {1, "event_log", kReadEventLog, "Front desk    Unit Event Log", "Reading log failed. \n"},
    {4, "association_log", kReadRoamLog, "Front desk    Unit Association Log",
     "Reading association log failed. \n"},
    {5, "forwarding_table", kReadForwardTable, "Front desk    Unit Forward Table",
     "Reading forward table failed. \n"},
};

TEST_F(LogViewerDeviceTest, EachDeviceTextIsShownUnderItsTitleAndTheLogStaysAsItWas) {
  ListDevices({FrontDesk({{"event_log", "09:00 boot\n09:01 link up\n"},
                          {"association_log", "00:11:22:33:44:55 joined\n"},
                          {"forwarding_table", "lan0 10.0.0.0/8\n"}})});
  CountingLogViewer& log = OwnedLog(0, "Front desk");
  const char* texts[] = {"09:00 boot\n09:01 link up\n", "00:11:22:33:44:55 joined\n",
                         "lan0 10.0.0.0/8\n"};
  for (std::size_t i = 0; i < std::size(kDeviceTexts); ++i) {
    const DeviceText& text = kDeviceTexts[i];
    log.SetLog("the window's messages\n", false);
    log.Hide();
    const int raised = log.raised;
    Menu(text.id);
    EXPECT_EQ(Display(), texts[i]) << text.field;
    EXPECT_EQ(Title(), text.title) << text.field;
    EXPECT_EQ(Log(), "the window's messages\n") << text.field;
    EXPECT_TRUE(log.IsShown()) << text.field;
    EXPECT_EQ(log.raised, raised + 1) << text.field;
    EXPECT_EQ(DataPackets(text.command).size(), 1u) << text.field;

    Menu(3);
    EXPECT_EQ(Display(), "the window's messages\n") << text.field;
    EXPECT_EQ(Title(), "Front desk    GUI Message Log") << text.field;
  }
}

TEST_F(LogViewerDeviceTest, ADeviceTextLongerThanTheBufferIsShownUpToItsLastCharacter) {
  ListDevices({FrontDesk({{"event_log", "0123456789"}, {"event_log_repeat", 200}})});
  OwnedLog(0, "Front desk");
  Menu(1);
  std::string expected;
  while (expected.size() < 1407) expected += "0123456789";
  expected.resize(1407);
  EXPECT_EQ(Display(), expected);
}

// A surrogate and a code point past U+10FFFF are not UTF-8, so the text is shown one character
// per byte, as any other text that is not: the text field refuses them with a critical message
// and stays empty.
TEST_F(LogViewerDeviceTest, ADeviceTextThatIsNotStrictlyUtf8IsShownOneCharacterPerByte) {
  json reply = json::array();
  for (const char byte : std::string_view("09:00 \xed\xa0\x80 \xf4\x90\x80\x80\n"))
    reply.push_back(static_cast<unsigned char>(byte));
  ListDevices({FrontDesk({{"faults", {{"commands", {{"28", {{"reply", reply}}}}}}}})});
  OwnedLog(0, "Front desk");
  Menu(1);
  EXPECT_EQ(Display(), "09:00 \xc3\xad\xc2\xa0\xc2\x80 \xc3\xb4\xc2\x90\xc2\x80\xc2\x80\n");
  EXPECT_EQ(Title(), "Front desk    Unit Event Log");
}

TEST_F(LogViewerDeviceTest, ARefusedReadReplacesTheLogWithItsFailureLine) {
  ListDevices({FrontDesk({{"faults", {{"refuse_open", {0, 0}}}}})});
  CountingLogViewer& log = OwnedLog(0, "Front desk");
  for (const DeviceText& text : kDeviceTexts) {
    log.SetLog("the window's messages\n", false);
    log.SetText("shown before", false);
    log.Hide();
    Menu(text.id);
    EXPECT_EQ(Log(), text.failure) << text.field;
    EXPECT_EQ(Display(), text.failure) << text.field;
    EXPECT_EQ(Title(), "Front desk    GUI Message Log") << text.field;
    EXPECT_TRUE(log.IsShown()) << text.field;
  }
  EXPECT_TRUE(DataPackets(kReadEventLog).empty()) << "the refused exchange sent no data";
}

TEST_F(LogViewerDeviceTest, AStatusFromTheDeviceFailsTheReadAsWell) {
  json faults = {{"commands", json::object()}};
  for (const DeviceText& text : kDeviceTexts)
    faults["commands"][std::to_string(text.command)] = {{"status", 5}};
  ListDevices({FrontDesk({{"event_log", "never shown"}, {"faults", faults}})});
  OwnedLog(0, "Front desk");
  for (const DeviceText& text : kDeviceTexts) {
    Menu(text.id);
    EXPECT_EQ(Log(), text.failure) << text.field;
    EXPECT_EQ(Display(), text.failure) << text.field;
    EXPECT_EQ(DataPackets(text.command).size(), 1u) << text.field;
  }
}

TEST_F(LogViewerDeviceTest, ClearEventLogClearsTheDevicesLogAndSaysSo) {
  ListDevices({FrontDesk({{"event_log", "09:00 boot\n"}})});
  CountingLogViewer& log = OwnedLog(0, "Front desk");
  log.SetLog("the window's messages\n", false);
  Menu(2);
  EXPECT_EQ(Log(), "Event log cleared .\n");
  EXPECT_EQ(Display(), "Event log cleared .\n");
  EXPECT_EQ(Title(), "Front desk    GUI Message Log");
  EXPECT_TRUE(log.IsShown());
  ASSERT_EQ(DataPackets(kClearEventLog).size(), 1u);
  EXPECT_EQ(DataPackets(kClearEventLog)[0].value("data_len", -1), 0) << "no request data";

  Menu(1);
  EXPECT_EQ(Display(), "") << "the device's event log is empty now";
  EXPECT_EQ(Title(), "Front desk    Unit Event Log");
}

TEST_F(LogViewerDeviceTest, AFailedClearReplacesTheLogWithItsFailureLine) {
  ListDevices({FrontDesk({{"faults", {{"commands", {{"30", {{"status", 2}}}}}}}})});
  OwnedLog(0, "Front desk");
  Menu(2);
  EXPECT_EQ(Log(), "Clearing log failed. \n");
  EXPECT_EQ(Display(), "Clearing log failed. \n");
}

// A rescan may move the device to another row: each command asks the owner for the index anew.
TEST_F(LogViewerDeviceTest, CommandsNameTheDeviceByTheOwnersIndexAtThatMoment) {
  ListDevices({Warehouse({{"event_log", "warehouse log"}}),
               FrontDesk({{"event_log", "front desk log"}})});
  OwnedLog(1, "Warehouse");
  Menu(1);
  EXPECT_EQ(Display(), "warehouse log");
  owner_->SetIndex(0);
  Menu(1);
  EXPECT_EQ(Display(), "front desk log");
  Menu(2);

  const std::vector<json> reads = DataPackets(kReadEventLog);
  ASSERT_EQ(reads.size(), 2u);
  EXPECT_EQ(reads[0].value("dst", 0u), Address("10.0.0.17"));
  EXPECT_EQ(reads[1].value("dst", 0u), Address("10.0.0.5"));
  const std::vector<json> clears = DataPackets(kClearEventLog);
  ASSERT_EQ(clears.size(), 1u);
  EXPECT_EQ(clears[0].value("dst", 0u), Address("10.0.0.5"));
}

}  // namespace
}  // namespace guitest
