// The network page: its three address rows shown, stored and checked, and the fan-out of the
// device notebook over its pages in order.
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config_window_fixture.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/network_notebook.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"

namespace guitest {
namespace {

// The network notebook that the device notebook holds for this window.
NetworkNotebook& NetworkPage(QuorvelConfigFrame& window) { return *window.Notebook()->NetworkPage(); }

// ChangeValue sets each field without sending a text-change event, as if the user had typed it.
void TypeAddresses(NetworkNotebook& page, const wxString& ip, const wxString& netmask,
                   const wxString& gateway) {
  page.IpField()->ChangeValue(ip);
  page.NetmaskField()->ChangeValue(netmask);
  page.GatewayField()->ChangeValue(gateway);
}

// The basic page has three labelled fields, one per address, stacked from top to bottom and empty
// at first.
TEST_F(ConfigWindowTest, BasicPageHasThreeLabelledAddressFields) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  NetworkNotebook& page = NetworkPage(*window);
  EXPECT_EQ(page.GetName(), "notebook");
  wxWindow* basic = page.GetPage(0);
  std::vector<std::string> labels;
  for (wxWindow* child : basic->GetChildren())
    if (dynamic_cast<wxStaticText*>(child)) labels.push_back(Text(child));
  EXPECT_EQ(labels, (std::vector<std::string>{"IP Address :  ", "Netmask :", "Gateway :"}));
  for (wxTextCtrl* field : {page.IpField(), page.NetmaskField(), page.GatewayField()}) {
    EXPECT_EQ(field->GetParent(), basic);
    // At least the size given, and wide enough for the widest address.
    EXPECT_GE(field->GetSize().x, 100);
    EXPECT_GE(field->GetSize().y, 20);
    EXPECT_GE(field->GetSize().x, field->GetSizeFromTextSize(field->GetTextExtent("255.255.255.255")).x);
    EXPECT_EQ(Text(field), "");
  }
  EXPECT_LT(page.IpField()->GetPosition().y, page.NetmaskField()->GetPosition().y);
  EXPECT_LT(page.NetmaskField()->GetPosition().y, page.GatewayField()->GetPosition().y);
}

// Empty fields pass, and so does an address ending in a dot. "none" is accepted only in the
// gateway and only in lower case. A bad value in any field adds its own message.
TEST_F(ConfigWindowTest, AddressChecksRunInOrderAndNoneSkipsTheGatewayOnly) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  NetworkNotebook& page = NetworkPage(*window);
  const struct {
    const char *ip, *netmask, *gateway;
    bool valid;
    const char* errors;
  } cases[] = {
      {"", "", "", true, ""},
      {"10.0.0.", "255.255.255.0", "none", true, ""},
      {"10.0.0.5", "255.255.255.0", "None", false, "Error in GATEWAY field : \n\tillegal character \n"},
      {"10.0.0.5", "none", "0.0.0.0", false, "Error in NETMASK field : \n\tillegal character \n"},
      {"none", "255.255.255.0", "0.0.0.0", false, "Error in IP address : \n\tillegal character \n"},
      {"1.2.3.4.5", "300.0.0.0", "1.2", false,
       "Error in IP address : \n\tToo many bytes \n"
       "Error in NETMASK field : \n\tnumber out of range \n"
       "Error in GATEWAY field : \n\tnot enough bytes \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.ip) + " " + c.netmask + " " + c.gateway);
    TypeAddresses(page, c.ip, c.netmask, c.gateway);
    // errors starts as "before\n", so each check's messages are shown to be added after it, never
    // to replace it.
    wxString errors = "before\n";
    EXPECT_EQ(page.ConfigIsValid(errors), c.valid);
    // In the last case all three checks run and their messages follow in IP, netmask, gateway
    // order.
    EXPECT_EQ(errors.utf8_string(), std::string("before\n") + c.errors);
  }
}

TEST_F(ConfigWindowTest, AddressesGoToTheChosenRowsCutTo255Bytes) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  NetworkNotebook& page = NetworkPage(*window);
  // The netmask is 300 nines, so the cut to 255 can be seen.
  TypeAddresses(page, "10.1.2.3", wxString('9', 300), "none");
  // With second argument 1 the values go only to the static array; the unit array stays empty.
  page.SetConfigFromDisplay(*window, 1);
  EXPECT_EQ(RowValueText(window->StaticUnitConfigArray()[IP_VAL]), "10.1.2.3");
  EXPECT_EQ(RowValueText(window->UnitConfigArray()[IP_VAL]), "");
  page.SetConfigFromDisplay(*window, 0);
  const quor_config* rows = window->UnitConfigArray();
  EXPECT_EQ(RowValueText(rows[IP_VAL]), "10.1.2.3");
  EXPECT_EQ(RowValueText(rows[NETMASK_VAL]), wxString('9', 255));
  EXPECT_EQ(RowValueText(rows[GATEWAY_VAL]), "none");

  // The fields are cleared before ShowConfig, so the values seen afterwards can only come from the
  // stored rows.
  TypeAddresses(page, "", "", "");
  page.ShowConfig(*window);
  EXPECT_EQ(Text(page.IpField()), "10.1.2.3");
  EXPECT_EQ(Text(page.GatewayField()), "none");
}

// AddAdvancedPage adds a second page named "Advanced". It builds a Route label but keeps it
// hidden, while the Broadcast label is shown.
TEST_F(ConfigWindowTest, TheAdvancedPageHasABroadcastRowAndAHiddenRoute) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  QuorvelConfigFrame* window = OpenWindow();
  NetworkNotebook& page = NetworkPage(*window);
  page.AddAdvancedPage();
  ASSERT_EQ(page.GetPageCount(), 2u);
  EXPECT_EQ(page.GetPageText(1), "Advanced");
  std::vector<std::pair<std::string, bool>> labels;
  for (wxWindow* child : page.GetPage(1)->GetChildren())
    if (dynamic_cast<wxStaticText*>(child)) labels.emplace_back(Text(child), child->IsShown());
  EXPECT_EQ(labels, (std::vector<std::pair<std::string, bool>>{{"Broadcast :", true},
                                                               {"Route :", false}}));
}

TEST_F(ConfigWindowTest, TheNotebookAsksEveryPageInOrderAndPutsTheMessagesIntoTheHiddenLog) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  TestRadioWindow* window = OpenRadioWindow();
  window->ShowConfig();
  QuorvelNotebook& notebook = *window->Notebook();
  // The radio window adds its radio page as a fourth page, after the network pages.
  ASSERT_EQ(notebook.GetPageCount(), 4u);
  EXPECT_EQ(notebook.GetPageText(3), "Radio");
  EXPECT_EQ(notebook.GetPage(3), &window->RadioPage());

  TypeAddresses(NetworkPage(*window), "10.0.0.x", "", "");
  window->RadioPage().Field(0)->ChangeValue("bad");
  // Both failures are written to the log in page order, network first, but the log window stays
  // hidden.
  EXPECT_FALSE(notebook.ConfigIsValid());
  EXPECT_EQ(Log(*window),
            "Error in IP address : \n\tillegal character \nError in TEST RADIO :\n\tbad value \n");
  EXPECT_FALSE(window->LogWindow().IsShown());

  window->RadioPage().calls.clear();
  window->RadioPage().Field(0)->ChangeValue("fine");
  TypeAddresses(NetworkPage(*window), "10.0.0.9", "", "");
  // When every check passes, the log keeps the text set here.
  window->LogWindow().SetLog("untouched\n", false);
  EXPECT_TRUE(notebook.ConfigIsValid());
  EXPECT_EQ(Log(*window), "untouched\n");
  notebook.SetConfigFromDisplay(0);
  notebook.ShowConfig();
  notebook.PostUpdateActions();
  // The radio page records each call it gets. These four notebook calls reach it once each, in
  // order.
  EXPECT_EQ(window->RadioPage().calls,
            (std::vector<std::string>{"check", "store", "show", "after update"}));
  EXPECT_EQ(RowValueText(window->UnitConfigArray()[IP_VAL]), "10.0.0.9");
}

}  // namespace
}  // namespace guitest
