// A "Dravlin" device configured end to end against the peer: its radio rows read and shown on the
// Basic and Advanced pages, edited, and written back on the wire exactly as stored; a window that
// was only opened counts as up to date.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "pages/ap_density_box.h"
#include "pages/medium_reservation_field.h"
#include "pages/named_rate_box.h"
#include "pages/network_operation_group.h"
#include "pages/quorvel_notebook.h"
#include "radio_type_elements.h"
#include "radio_window_fixture.h"
#include "radios/vaskel_config_frame.h"
#include "rmp/discovery.h"

namespace guitest {
namespace {

using nlohmann::json;

// An access point whose radio rows hold a value of every kind.
json AccessPoint() {
  // Holds a MAC, an access-point product and every radio row; the channel "007" keeps its leading
  // zeros as text.
  return Device("10.0.0.5", "Front desk",
                {{"mac", "00:1a:2b:3c:4d:05"},
                 {"product", AccessPointProduct()},
                 {"config",
                  {RadioRowValue("network name", "Office"), RadioRowValue("mac address", "dynamic"),
                   RadioRowValue("ap density", "2"), RadioRowValue("transmit rate", "medium fixed"),
                   RadioRowValue("medium reservation", "1024"),
                   RadioRowValue("network operation", "ibss"), RadioRowValue("channel", "007")}}});
}

class VaskelConfigTest : public RadioWindowTest {
 protected:
  VaskelConfigFrame* Open() { return OpenAndShow<VaskelConfigFrame>(); }
};

TEST_F(VaskelConfigTest, TheRadioRowsAreReadIntoBothPages) {
  ListDevices({AccessPoint()});
  VaskelConfigFrame* window = Open();
  const RadioTypeNotebook& radio = *window->RadioPage();
  // A named network leaves the "any" box unchecked.
  EXPECT_EQ(Text(radio.NetworkName().Field()), "Office");
  EXPECT_FALSE(radio.NetworkName().AnyBox()->GetValue());
  // The station name comes from the device's name in the list, not from a radio row.
  EXPECT_EQ(Text(radio.StationName().Field()), "Front desk");
  // An access point offers three operations, and "ibss" selects entry 1.
  EXPECT_EQ(ElementOf<NetworkOperationGroup>(radio).OperationBox()->GetCount(), 3u);
  EXPECT_EQ(ElementOf<NetworkOperationGroup>(radio).OperationBox()->GetSelection(), 1);
  // The channel row is shown because the operation is not the client one.
  EXPECT_TRUE(ElementOf<NetworkOperationGroup>(radio).ChannelField()->IsShown());
  EXPECT_EQ(Text(ElementOf<NetworkOperationGroup>(radio).ChannelField()), "007");
  // The mode "dynamic" selects entry 1, and the field shows the device's MAC without colons.
  EXPECT_EQ(radio.MacAddress().ModeBox()->GetSelection(), 1);
  EXPECT_EQ(Text(radio.MacAddress().Field()), "001a2b3c4d05");
  // The stored density "2" selects entry 1, one less than the stored number.
  EXPECT_EQ(ElementOf<ApDensityBox>(radio).Control()->GetSelection(), 1);
  // The stored word "medium fixed" is shown by its text, "5.5 Mbps fixed".
  EXPECT_EQ(ElementOf<NamedRateBox>(radio).Control()->GetValue(), "5.5 Mbps fixed");
  EXPECT_EQ(Text(ElementOf<MediumReservationField>(radio).Control()), "1024");
  EXPECT_TRUE(window->DisplayEqualsUnitValues());

  // Pictures of the Basic and Advanced pages, in that order.
  PhotographRadioPages(*window, *window->RadioPage(),
                       {"radio-vaskel-basic", "radio-vaskel-advanced"});
}

TEST_F(VaskelConfigTest, TheEditedRowsReachTheDeviceExactlyAsStoredAndAreReadBack) {
  ListDevices({AccessPoint()});
  VaskelConfigFrame* window = Open();
  RadioTypeNotebook& radio = *window->RadioPage();
  radio.NetworkName().Field()->ChangeValue("Lab 2");
  radio.StationName().Field()->ChangeValue("Bay door");
  // Selecting 2 picks Ap, which stores "ap", and the channel "default" is written as "0".
  ElementOf<NetworkOperationGroup>(radio).OperationBox()->SetSelection(2);
  ElementOf<NetworkOperationGroup>(radio).ChannelField()->ChangeValue("default");
  // MAC mode 0 is written as "detect save", density selection 2 as "3", rate selection 5 as
  // "standard fixed", and an empty medium reservation as "none".
  radio.MacAddress().ModeBox()->SetSelection(0);
  ElementOf<ApDensityBox>(radio).Control()->SetSelection(2);
  ElementOf<NamedRateBox>(radio).Control()->SetSelection(5);
  ElementOf<MediumReservationField>(radio).Control()->ChangeValue("");
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
  EXPECT_EQ(UpdateAndRadioRowsWritten(*window),
            (std::vector<json>{
                RadioRowValue("network name", "Lab 2"), RadioRowValue("station name", "Bay door"),
                RadioRowValue("mac address", "detect save"), RadioRowValue("ap density", "3"),
                RadioRowValue("transmit rate", "standard fixed"),
                RadioRowValue("medium reservation", "none"),
                RadioRowValue("network operation", "ap"), RadioRowValue("channel", "0")}));

  // A new window reads what the device now holds.
  ProcessPendingEvents();
  // The update must leave exactly one scanned device, so the new window reads the same device.
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  VaskelConfigFrame* again = Open();
  const RadioTypeNotebook& shown = *again->RadioPage();
  EXPECT_EQ(Text(shown.NetworkName().Field()), "Lab 2");
  EXPECT_EQ(ElementOf<NetworkOperationGroup>(shown).OperationBox()->GetSelection(), 2);
  // With "ap" read back, the box shows Ap but is disabled, and the channel row stays shown with
  // "default" for the stored "0".
  EXPECT_FALSE(ElementOf<NetworkOperationGroup>(shown).OperationBox()->IsEnabled());
  EXPECT_TRUE(ElementOf<NetworkOperationGroup>(shown).ChannelField()->IsShown());
  EXPECT_EQ(Text(ElementOf<NetworkOperationGroup>(shown).ChannelField()), "default");
  EXPECT_EQ(shown.MacAddress().ModeBox()->GetSelection(), 0);
  EXPECT_EQ(ElementOf<ApDensityBox>(shown).Control()->GetSelection(), 2);
  // The entry's text has a trailing space and must match it exactly.
  EXPECT_EQ(ElementOf<NamedRateBox>(shown).Control()->GetValue(), "2 Mbps fixed ");
  EXPECT_EQ(Text(ElementOf<MediumReservationField>(shown).Control()), "none");
  EXPECT_TRUE(again->DisplayEqualsUnitValues());
}

TEST_F(VaskelConfigTest, AFactoryDeviceThatIsNoAccessPointIsUpToDateOnceOpened) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  VaskelConfigFrame* window = Open();
  const RadioTypeNotebook& radio = *window->RadioPage();
  // A device that is not an access point gets two entries, and its factory "ess" hides the channel
  // row.
  EXPECT_EQ(ElementOf<NetworkOperationGroup>(radio).OperationBox()->GetCount(), 2u);
  EXPECT_FALSE(ElementOf<NetworkOperationGroup>(radio).ChannelField()->IsShown());
  EXPECT_EQ(Text(ElementOf<NetworkOperationGroup>(radio).ChannelField()), "default");
  EXPECT_TRUE(radio.NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(ElementOf<NamedRateBox>(radio).Control()->GetValue(), "Maximum auto");
  // Only opened, with nothing edited, the window counts as up to date.
  ExpectUpToDate(*window);
}

}  // namespace
}  // namespace guitest
