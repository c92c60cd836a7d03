// "Update and Reset Unit": validation first, then the rows written in requests of 20, 20 and 1,
// the restart and the rescan, each outcome reported in the message log.
#include <wx/app.h>
#include <wx/textctrl.h>

#include "config_window_fixture.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/network_notebook.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"

namespace guitest {
namespace {

using nlohmann::json;

constexpr char kUpdate[] = "Update and Reset Unit";

// How many devices answered each poll that reached the peer after the first `skipped`.
std::vector<int> PollAnswersAfter(const testsupport::PeerProcess& peer, std::size_t skipped) {
  std::vector<int> answering;
  const std::vector<json> polls = peer.Received("poll");
  for (std::size_t i = skipped; i < polls.size(); ++i)
    answering.push_back(polls[i].value("answering", -1));
  return answering;
}

void TypeAddresses(QuorvelConfigFrame& window, const char* ip, const char* netmask,
                   const char* gateway) {
  NetworkNotebook* network = window.Notebook()->NetworkPage();
  network->IpField()->ChangeValue(ip);
  network->NetmaskField()->ChangeValue(netmask);
  network->GatewayField()->ChangeValue(gateway);
}

TEST_F(ConfigWindowTest, BadAddressesGiveThreeMessagesUnderTheHeadingAndNothingIsSent) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  window->ShowConfig();
  const std::size_t requests = CommandOrder().size();
  TypeAddresses(*window, "10.0.0.256", "255.255.x.0", "10.0.0");
  Click(window, kUpdate);
  const std::string expected =
      "Syntax Errors while trying to update unit : \n\n"
      "Error in IP address : \n\tnumber out of range \n"
      "Error in NETMASK field : \n\tillegal character \n"
      "Error in GATEWAY field : \n\tnot enough bytes \n";
  EXPECT_EQ(Log(*window), expected);
  EXPECT_EQ(LogDisplay(*window), expected);
  EXPECT_TRUE(window->LogWindow().IsShown());
  EXPECT_EQ(CommandOrder().size(), requests);
  // Nothing was stored either: the rows keep the values read.
  EXPECT_EQ(RowValueText(window->UnitConfigArray()[IP_VAL]), "10.0.0.5");
}

TEST_F(ConfigWindowTest, ValidFieldsAreWrittenThenTheDeviceRestartsAndTheListRescans) {
  ListDevices({Device("10.0.0.5", "Front desk", {{"password", "pw"}})});
  TestRadioWindow* window = OpenRadioWindow();
  window->SetPassword("pw");
  window->ShowConfig();
  TypeAddresses(*window, "10.0.0.5", "255.255.0.0", "none");
  window->RadioPage().Field(0)->ChangeValue("plant floor");
  const int polls = PollsReceived(*peer_);
  const std::size_t requests = CommandOrder().size();
  Click(window, kUpdate);

  EXPECT_EQ(RowCounts(kWriteConfigCommand), (std::vector<std::size_t>{20, 20, 1, 3}));
  std::vector<int> sent = CommandOrder();
  sent.erase(sent.begin(), sent.begin() + static_cast<long>(requests));
  EXPECT_EQ(sent, (std::vector<int>{kWriteConfigCommand, kWriteConfigCommand, kWriteConfigCommand,
                                    kWriteConfigCommand, kResetCommand}));
  const std::vector<json> writes = Requests(kWriteConfigCommand);
  const json& netmask = writes[1]["rows"][NETMASK_VAL - 20];
  EXPECT_EQ(netmask.value("key", ""), "netmask");
  EXPECT_EQ(netmask.value("value", ""), "255.255.0.0");
  EXPECT_EQ(writes[2]["rows"][0].value("value", ""), "none");
  EXPECT_EQ(writes[3]["rows"][0].value("value", ""), "plant floor");
  for (const json& write : writes) EXPECT_EQ(write.value("password", ""), "pw");
  EXPECT_EQ(Requests(kResetCommand).at(0).value("password", ""), "pw");
  EXPECT_EQ(PollsReceived(*peer_), polls + 3);
  EXPECT_EQ(window->RadioPage().calls.back(), "after update");
  EXPECT_EQ(Log(*window), "Upload and reset successful\n");
  EXPECT_TRUE(window->LogWindow().IsShown());
  EXPECT_TRUE(window->DisplayEqualsUnitValues());
}

TEST_F(ConfigWindowTest, ARefusedWriteGivesTheTimedOutLinesAndNoRestart) {
  ListDevices({Device("10.0.0.5", "Front desk",
                      {{"faults", {{"commands", {{"17", {{"status", 3}}}}}}}})});
  QuorvelConfigFrame* window = OpenWindow();
  window->ShowConfig();
  const int polls = PollsReceived(*peer_);
  Click(window, kUpdate);
  EXPECT_EQ(RowCounts(kWriteConfigCommand), (std::vector<std::size_t>{20}));
  EXPECT_TRUE(Requests(kResetCommand).empty());
  EXPECT_EQ(PollsReceived(*peer_), polls);
  EXPECT_EQ(Log(*window),
            "Upload timed out\n Try to power cycle the unit and click again on Update Unit");
  EXPECT_TRUE(window->LogWindow().IsShown());
  // The display went into the rows before the write: the window counts as up to date.
  EXPECT_TRUE(window->DisplayEqualsUnitValues());
}

// The rescan right after the restart does not find a device that is still down: the list window
// destroys its window, once the handler has finished.
TEST_F(ConfigWindowTest, ADeviceStillRestartingDuringTheRescanLosesItsWindowAfterTheSuccessLine) {
  ListDevices({Device("10.0.0.5", "Front desk", {{"restart_down_ms", 5000}})});
  wxWeakRef<QuorvelConfigFrame> window = ConfigureThroughList(0);
  ASSERT_TRUE(window);
  window->ShowConfig();
  wxWeakRef<LogViewer> log = &window->LogWindow();
  const std::size_t polls_before = peer_->Received("poll").size();
  Click(window, kUpdate);
  EXPECT_EQ(PollAnswersAfter(*peer_, polls_before), (std::vector<int>{0, 0, 0}));
  ASSERT_TRUE(log);
  ASSERT_TRUE(window);
  EXPECT_EQ(log->MessageLog(), "Upload and reset successful\n");
  EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(window.get()))
      << "asked for once the handler has returned";
  ProcessPendingEvents();
  EXPECT_FALSE(window);
  EXPECT_FALSE(log);
}

// A device still down when the rescan polls first, but up again for its later polls, keeps its
// window: the success line is in the window's own log, and the list still holds the window.
TEST_F(ConfigWindowTest, ADeviceThatAnswersTheRescanOnlyAfterItsRestartKeepsItsWindow) {
  // Down past the first poll, which follows the restart's reply at once, and up before the second,
  // which waits for half a second of silence after it.
  ListDevices({Device("10.0.0.5", "Front desk", {{"restart_down_ms", 400}})});
  wxWeakRef<QuorvelConfigFrame> window = ConfigureThroughList(0);
  ASSERT_TRUE(window);
  window->ShowConfig();
  const std::size_t polls_before = peer_->Received("poll").size();
  Click(window, kUpdate);
  ProcessPendingEvents();
  EXPECT_EQ(PollAnswersAfter(*peer_, polls_before), (std::vector<int>{0, 1, 1}));
  ASSERT_TRUE(window) << "destroyed although its device answered the rescan";
  EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(window.get()));
  EXPECT_EQ(Log(*window), "Upload and reset successful\n");
  EXPECT_TRUE(window->LogWindow().IsShown());
  EXPECT_EQ(window->Device().Index(), 0);
  EXPECT_FALSE(ConfigureThroughList(0)) << "the row holds the window still: nothing is opened";
  EXPECT_TRUE(window);
}

}  // namespace
}  // namespace guitest
