// The "Serial" page of a device's configuration window: its tab only for a device with a serial
// port, after "Network" and before "Radio", and its rows shown, stored and checked either way.
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "config_window_fixture.h"
#include "model/rows/unit_row_indexes.h"
#include "notebook_tabs.h"
#include "pages/quorvel_notebook.h"
#include "pages/serial_notebook.h"

namespace guitest {
namespace {

using nlohmann::json;
using Titles = std::vector<std::string>;

constexpr char kUpdate[] = "Update and Reset Unit";
// Component list used under key "84" in the first test. With it the device gets no Serial tab;
// none of its numbers is read individually here.
const json kWithoutSerialPort = {0x101, 0, 0x8000, 0x9000, 0x0008, 0, 0, 0};

// Builds one configuration row on interface "uart0"; how its fields are laid out is left to
// UnitRowValue.
json SerialRow(const char* section, const char* key, const std::string& value) {
  return UnitRowValue("uart0", section, key, value);
}

TEST_F(ConfigWindowTest, WithoutASerialPortNoSerialTabYetABadSerialValueBlocksTheUpdate) {
  ListDevices({Device("10.0.0.5", "Hidden serial",
                      {{"components", {{"84", kWithoutSerialPort}}},
                       {"config", {SerialRow("tcpbind2", "local tcp port", "0")}}})});
  QuorvelConfigFrame* window = OpenWindow();
  QuorvelNotebook* notebook = window->Notebook();
  // The first tab has an empty title and only "Network" follows it. The serial page exists but is
  // never added to the notebook.
  EXPECT_EQ(TabTitles(*notebook), (Titles{"", "Network"}));
  EXPECT_EQ(notebook->FindPage(notebook->SerialPage()), wxNOT_FOUND);
  // Although it is not a tab, the serial page is still a child of the notebook, so its controls
  // exist to be filled and checked.
  EXPECT_EQ(notebook->SerialPage()->GetParent(), notebook);

  window->ShowConfig();
  // ShowConfig fills the hidden page too: the stored "0" reaches its listen-port field.
  EXPECT_EQ(notebook->SerialPage()->PageControls().listen_port->GetValue(), "0");
  // Requests are counted before the click, so the comparison after it shows that the refused
  // update sent nothing to the device.
  const std::size_t requests = CommandOrder().size();
  Click(window, kUpdate);
  // The hidden page's "0" port is still validated and reported as out of range, and the log window
  // is shown with the error.
  EXPECT_EQ(Log(*window),
            "Syntax Errors while trying to update unit : \n\n"
            "Error in LISTEN PORT NUMBER :\n\tout of range \n");
  EXPECT_TRUE(window->LogWindow().IsShown());
  EXPECT_EQ(CommandOrder().size(), requests);
}

TEST_F(ConfigWindowTest, TheSerialTabStandsBetweenNetworkAndRadio) {
  ListDevices({Device("10.0.0.5", "Serial port")});
  TestRadioWindow* window = OpenRadioWindow();
  // Without the first test's components override, the Serial tab is present, placed between
  // Network and Radio.
  EXPECT_EQ(TabTitles(*window->Notebook()), (Titles{"", "Network", "Serial", "Radio"}));
}

TEST_F(ConfigWindowTest, TheDeviceSerialRowsAreShownComparedAndWrittenBack) {
  ListDevices({Device(
      "10.0.0.5", "Serial port",
      {{"config",
        {SerialRow("hardware", "baud", "19200"), SerialRow("passthrough", "socket", "tcpbind3"),
         SerialRow("telnet", "connect", "wait for keystroke")}}})});
  QuorvelConfigFrame* window = OpenWindow();
  window->ShowConfig();
  SerialNotebook& serial = *window->Notebook()->SerialPage();
  const SerialNotebook::Controls& c = serial.PageControls();
  EXPECT_EQ(c.baud->GetValue(), "19200");
  // The row's "passthrough" value shows as selection 3, and the update below writes "passthrough"
  // back unchanged.
  EXPECT_EQ(c.protocol->GetSelection(), 3);
  // The telnet connect setting "wait for keystroke" selects the connect-port panel and enables the
  // telnet IP field.
  EXPECT_EQ(serial.CurrentSocketPage(), serial.PagePanels().connect_port);
  EXPECT_TRUE(c.telnet_ip->IsEnabled());
  // Straight after ShowConfig the display matches the stored rows, so nothing counts as changed
  // yet.
  EXPECT_TRUE(window->DisplayEqualsUnitValues());

  // ChangeValue sends no change event, so the difference can only be found by comparing the
  // display with the stored values.
  c.baud->ChangeValue("38400");
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
  Click(window, kUpdate);
  EXPECT_EQ(Log(*window), "Upload and reset successful\n");
  // The rows are indexed by the BAUD_VAL, PROTOCOL_VAL and PASS_SOCK_VAL positions in the first
  // write request. The rows left unedited go back with their loaded values.
  const std::vector<json> writes = Requests(kWriteConfigCommand);
  ASSERT_GE(writes.size(), 2u);
  const json& baud = writes[0]["rows"][BAUD_VAL];
  EXPECT_EQ(baud.value("key", ""), "baud");
  EXPECT_EQ(baud.value("value", ""), "38400");
  EXPECT_EQ(writes[0]["rows"][PROTOCOL_VAL].value("value", ""), "passthrough");
  EXPECT_EQ(writes[0]["rows"][PASS_SOCK_VAL].value("value", ""), "tcpbind3");
}

}  // namespace
}  // namespace guitest
