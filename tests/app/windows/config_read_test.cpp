// Reading a device's rows: requests of 20, 20 and 1 unit rows, then the encryption rows and the
// radio rows; the first refusal stops it; a window whose index no longer names its device asks
// nothing.
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config_window_fixture.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/network_notebook.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"

namespace guitest {
namespace {

using nlohmann::json;

// This is the IP line before any successful read: the label followed by 34 spaces. A refused read
// leaves it unchanged.
const std::string kInitialIpLine = "IP address :" + std::string(34, ' ');

// The device stores four unit values; when faults are given, they are added so the listed device
// refuses the chosen commands.
json FrontDeskWithSettings(json faults = json::object()) {
  json device = Device("10.0.0.5", "Front desk",
                       {{"config",
                         {UnitRowValue("uart0", "hardware", "baud", "19200"),
                          UnitRowValue("uart0", "passthrough", "socket", "tcpbind2"),
                          UnitRowValue("lan0", "ip", "netmask", "255.255.0.0"),
                          UnitRowValue("lan0", "ip", "gateway", "none")}}});
  // An empty faults object adds no key, so the default device refuses nothing.
  if (!faults.empty()) device["faults"] = faults;
  return device;
}

TEST_F(ConfigWindowTest, ReadsTwentyTwentyAndOneUnitRowsThenEncryptionThenRadioRows) {
  ListDevices({FrontDeskWithSettings()});
  const struct {
    const char* window;
    std::function<QuorvelConfigFrame*()> open;
    std::vector<std::size_t> rows;
  } cases[] = {
      {"base window", [&] { return OpenWindow(); }, {20, 20, 1}},
      {"radio rows", [&] { return OpenRadioWindow(); }, {20, 20, 1, 3}},
      {"radio and encryption rows", [&] { return OpenRadioWindow(0, true); }, {20, 20, 1, 6, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    QuorvelConfigFrame* window = c.open();
    // Reads made by earlier cases stay in the record, so the count taken before ShowConfig() lets
    // only this window's requests be checked.
    const std::size_t before = Requests(kReadConfigCommand).size();
    window->ShowConfig();
    std::vector<json> reads = Requests(kReadConfigCommand);
    reads.erase(reads.begin(), reads.begin() + static_cast<long>(before));
    std::vector<std::size_t> counts;
    for (const json& read : reads) counts.push_back(read.at("rows").size());
    EXPECT_EQ(counts, c.rows);
    // Each request starts where the last one ended, in table order.
    const std::vector<std::string> first_keys = {"baud", "ip address", "gateway",
                                                 "enable encryption", "network name"};
    for (std::size_t i = 0; i < reads.size(); ++i) {
      // The radio request always holds 3 rows starting at "network name", whatever its position:
      // index 3 in the radio case and index 4 with encryption.
      const std::string expected = counts[i] == 3 ? "network name" : first_keys[i];
      EXPECT_EQ(reads[i]["rows"][0].value("key", ""), expected) << i;
      EXPECT_EQ(reads[i].value("password", "?"), "") << i;
    }
  }
}

TEST_F(ConfigWindowTest, EveryReadCarriesTheWindowsPassword) {
  ListDevices({Device("10.0.0.5", "Front desk", {{"password", "s3cret"}})});
  QuorvelConfigFrame* window = OpenWindow();
  window->SetPassword("s3cret");
  window->ShowConfig();
  const std::vector<json> reads = Requests(kReadConfigCommand);
  ASSERT_EQ(reads.size(), 3u);
  for (const json& read : reads) EXPECT_EQ(read.value("password", ""), "s3cret");
  // This device stores no config, yet the netmask row holds a value after the read, showing that
  // the password-carrying reads were answered and stored.
  EXPECT_EQ(RowValueText(window->UnitConfigArray()[NETMASK_VAL]), "255.255.255.0");
}

TEST_F(ConfigWindowTest, AReadPutsTheValuesIntoTheRowsAndTheNetworkPage) {
  ListDevices({FrontDeskWithSettings()});
  QuorvelConfigFrame* window = OpenWindow();
  window->ShowConfig();
  const quor_config* rows = window->UnitConfigArray();
  EXPECT_EQ(RowValueText(rows[BAUD_VAL]), "19200");
  EXPECT_EQ(RowValueText(rows[PASS_SOCK_VAL]), "tcpbind2");
  EXPECT_EQ(RowValueText(rows[IP_VAL]), "10.0.0.5");
  NetworkNotebook* network = window->Notebook()->NetworkPage();
  EXPECT_EQ(Text(network->IpField()), "10.0.0.5");
  EXPECT_EQ(Text(network->NetmaskField()), "255.255.0.0");
  EXPECT_EQ(Text(network->GatewayField()), "none");
  EXPECT_EQ(Text(window->Notebook()->IpLine()), "IP address : 10.0.0.5");
  EXPECT_FALSE(window->LogWindow().IsShown());
}

TEST_F(ConfigWindowTest, WhenTheSecondUnitChunkFailsTheFirstHoldsTheNewValuesAndNothingMoreIsSent) {
  // With this fault only two reads go out, and the second is refused, so the third unit chunk, the
  // encryption rows and the radio rows are never asked for.
  ListDevices({FrontDeskWithSettings({{"commands", {{"16", {{"status", 5}, {"from", 2}}}}}})});
  TestRadioWindow* window = OpenRadioWindow(0, true);
  window->ShowConfig();
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20}));
  const quor_config* rows = window->UnitConfigArray();
  EXPECT_EQ(RowValueText(rows[BAUD_VAL]), "19200");
  EXPECT_EQ(RowValueText(rows[PASS_SOCK_VAL]), "tcpbind2");
  // These rows stay empty after the refusal, even though the device stores a netmask and gateway.
  for (int row = TELNET_IP_VAL; row <= GATEWAY_VAL; ++row)
    EXPECT_EQ(RowValueText(rows[row]), "") << row;
  EXPECT_EQ(Text(window->Notebook()->IpLine()), kInitialIpLine);
  // The controls keep what they showed: nothing was shown.
  EXPECT_EQ(Text(window->Notebook()->NetworkPage()->NetmaskField()), "");
  EXPECT_TRUE(window->RadioPage().calls.empty());
  // The log holds only the reading line, and the refusal also shows the log window.
  EXPECT_EQ(Log(*window), "pbs reading config from unit \n");
  EXPECT_EQ(LogDisplay(*window), "pbs reading config from unit \n");
  EXPECT_TRUE(window->LogWindow().IsShown());
}

TEST_F(ConfigWindowTest, ReloadFromUnitReadsAndShowsAgain) {
  ListDevices({FrontDeskWithSettings()});
  QuorvelConfigFrame* window = OpenWindow();
  window->ShowConfig();
  // ChangeValue() edits the field without sending a change event; the reload must still overwrite
  // it with the unit's 255.255.0.0.
  window->Notebook()->NetworkPage()->NetmaskField()->ChangeValue("255.0.0.0");
  Click(window, "Reload from Unit");
  // Each reload repeats the full 20, 20 and 1 unit read.
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1, 20, 20, 1}));
  EXPECT_EQ(Text(window->Notebook()->NetworkPage()->NetmaskField()), "255.255.0.0");
}

// A rescan that fails part-way leaves a shorter list: the index then names another device or
// none. The window asks nothing until a rescan gives it its device's index again.
TEST_F(ConfigWindowTest, AWindowWhoseIndexNoLongerNamesItsDeviceAsksNothing) {
  ListDevices({Device("10.0.0.5", "Front desk"), Device("10.0.0.6", "Warehouse")});
  QuorvelConfigFrame* window = OpenWindow(1);
  // Index 0 names the other device, while 2 and 7 name none; all three are stale for a window
  // opened on index 1.
  for (const int stale : {0, 2, 7}) {
    SCOPED_TRACE(stale);
    window->SetIndex(stale);
    // The log is cleared each round so the check sees only this click's line. The reading line is
    // still written even though no request goes out.
    window->LogWindow().SetLog("", false);
    Click(window, "Reload from Unit");
    EXPECT_TRUE(Requests(kReadConfigCommand).empty());
    EXPECT_EQ(Log(*window), "pbs reading config from unit \n");
  }
  // Once the index names its device again, a full read goes out and the IP row holds the Warehouse
  // address, 10.0.0.6.
  window->SetIndex(1);
  Click(window, "Reload from Unit");
  EXPECT_EQ(RowCounts(kReadConfigCommand), (std::vector<std::size_t>{20, 20, 1}));
  EXPECT_EQ(RowValueText(window->UnitConfigArray()[IP_VAL]), "10.0.0.6");
}

}  // namespace
}  // namespace guitest
