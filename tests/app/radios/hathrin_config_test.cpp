// A "Hathrin" device configured end to end against the peer: its radio rows read and shown on the
// Basic and Advanced pages, edited, and written back on the wire exactly as stored (two rates and
// two "none" boxes among them); a factory device counts as up to date once opened, and its four
// "none" rate boxes stop an update.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "pages/antenna_diversity_box.h"
#include "pages/medium_reservation_field.h"
#include "pages/network_operation_group.h"
#include "pages/transmit_rate_boxes.h"
#include "radio_type_elements.h"
#include "radio_window_fixture.h"
#include "radios/hathrin_config_frame.h"
#include "rmp/discovery.h"
#include "user_actions.h"

namespace guitest {
namespace {

using nlohmann::json;

// An access point whose radio rows all differ from the factory's.
json AccessPoint() {
  return Device("10.0.0.5", "Front desk",
                {{"mac", "00:1a:2b:3c:4d:05"},
                 {"radio_type", "Hathrin"},
                 {"product", AccessPointProduct()},
                 {"config",
                  {RadioRowValue("ESSID", "Office"), RadioRowValue("mac address", "dynamic"),
                   RadioRowValue("operating mode", "ap"),
                   RadioRowValue("medium reservation", "1024"), RadioRowValue("channel", "007"),
                   RadioRowValue("transmit rate", "11 5 "),
                   RadioRowValue("antenna diversity", "no")}}});
}

// A station in ad-hoc mode.
json AdHocStation() {
  return Device("10.0.0.5", "Front desk",
                {{"mac", "00:1a:2b:3c:4d:05"},
                 {"radio_type", "Hathrin"},
                 {"config",
                  {RadioRowValue("ESSID", "Office"), RadioRowValue("operating mode", "ibss"),
                   RadioRowValue("channel", "3"), RadioRowValue("transmit rate", "2 ")}}});
}

// Reads the four rate boxes left to right, so an unused box reads "none" and the device's
// space-separated list comes back split into boxes.
std::vector<std::string> Rates(const RadioTypeNotebook& radio) {
  return ElementOf<TransmitRateBoxes>(radio).Texts();
}

using HathrinConfigTest = RadioWindowTest;

// Every row of AccessPoint differs from the factory, so each control it checks shows a value that
// can only have come from the device.
TEST_F(HathrinConfigTest, TheRadioRowsAreReadIntoBothPages) {
  ListDevices({AccessPoint()});
  auto* window = OpenAndShow<HathrinConfigFrame>();
  const RadioTypeNotebook& radio = *window->RadioPage();
  // Eight radio rows, although the device's config lists seven: the station name is also written
  // back as a radio row, and it is shown from the device's name "Front desk".
  EXPECT_EQ(window->RadioConfigSize(), 8);
  EXPECT_EQ(Text(radio.NetworkName().Field()), "Office");
  EXPECT_FALSE(radio.NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(Text(radio.StationName().Field()), "Front desk");
  const wxRadioBox& mode = *ElementOf<NetworkOperationGroup>(radio).OperationBox();
  EXPECT_EQ(mode.GetCount(), 4u);
  // Selection 3 is "Ap", the fourth entry, which exists because the device has an access-point
  // product; the box shows it but stays disabled.
  EXPECT_EQ(mode.GetSelection(), 3);
  EXPECT_FALSE(mode.IsEnabled());
  EXPECT_TRUE(ElementOf<NetworkOperationGroup>(radio).ChannelField()->IsShown());
  EXPECT_EQ(Text(ElementOf<NetworkOperationGroup>(radio).ChannelField()), "007");
  EXPECT_EQ(radio.MacAddress().ModeBox()->GetSelection(), 1);
  // The field shows the device's own MAC without its colons, as "dynamic" selects the second mode.
  EXPECT_EQ(Text(radio.MacAddress().Field()), "001a2b3c4d05");
  EXPECT_FALSE(ElementOf<AntennaDiversityBox>(radio).Control()->GetValue());
  // "11 5 " fills the first two boxes and leaves the other two at "none".
  EXPECT_EQ(Rates(radio), (std::vector<std::string>{"11", "5", "none", "none"}));
  EXPECT_EQ(Text(ElementOf<MediumReservationField>(radio).Control()), "1024");
  // Nothing has been edited yet, so what is shown must equal what the unit holds.
  EXPECT_TRUE(window->DisplayEqualsUnitValues());

  PhotographRadioPages(*window, *window->RadioPage(),
                       {"radio-hathrin-basic", "radio-hathrin-advanced"});
}

// AdHocStation has no access-point product, so its mode box has only three entries.
TEST_F(HathrinConfigTest, TheEditedRowsReachTheDeviceExactlyAsStoredAndAreReadBack) {
  ListDevices({AdHocStation()});
  auto* window = OpenAndShow<HathrinConfigFrame>();
  RadioTypeNotebook& radio = *window->RadioPage();
  EXPECT_EQ(ElementOf<NetworkOperationGroup>(radio).OperationBox()->GetCount(), 3u);
  radio.NetworkName().Field()->ChangeValue("Lab 2");
  radio.StationName().Field()->ChangeValue("Bay door");
  // Entry 2 is Pseudo Ad-hoc, written as "pseudo-ibss"; MAC mode 0 below is written as "detect
  // save".
  Pick(*ElementOf<NetworkOperationGroup>(radio).OperationBox(), 2);
  ElementOf<NetworkOperationGroup>(radio).ChannelField()->ChangeValue("11");
  Pick(*radio.MacAddress().ModeBox(), 0);
  ElementOf<AntennaDiversityBox>(radio).Control()->SetValue(true);
  // One rate, "none", another rate, "none".
  const int rates[] = {1, 0, 3, 0};
  // Selections 1, 0, 3, 0 pick "1", "none", "5", "none"; the written "1 5 " drops each "none" and
  // ends in a space.
  for (std::size_t box = 0; box < 4; ++box)
    ElementOf<TransmitRateBoxes>(radio).Box(box)->SetSelection(rates[box]);
  // An empty medium reservation is written as "none".
  ElementOf<MediumReservationField>(radio).Control()->ChangeValue("");
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
  EXPECT_EQ(UpdateAndRadioRowsWritten(*window),
            (std::vector<json>{
                RadioRowValue("ESSID", "Lab 2"), RadioRowValue("station name", "Bay door"),
                RadioRowValue("mac address", "detect save"),
                RadioRowValue("operating mode", "pseudo-ibss"),
                RadioRowValue("medium reservation", "none"), RadioRowValue("channel", "11"),
                RadioRowValue("transmit rate", "1 5 "),
                RadioRowValue("antenna diversity", "yes")}));

  // A new window reads what the device now holds.
  ProcessPendingEvents();
  // The update and reset left exactly one device listed, so index 0 reopens the same one.
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  auto* again = OpenAndShow<HathrinConfigFrame>();
  const RadioTypeNotebook& shown = *again->RadioPage();
  EXPECT_EQ(Text(shown.NetworkName().Field()), "Lab 2");
  EXPECT_EQ(Text(shown.StationName().Field()), "Bay door");
  EXPECT_EQ(ElementOf<NetworkOperationGroup>(shown).OperationBox()->GetSelection(), 2);
  EXPECT_TRUE(ElementOf<NetworkOperationGroup>(shown).ChannelField()->IsShown());
  EXPECT_EQ(Text(ElementOf<NetworkOperationGroup>(shown).ChannelField()), "11");
  EXPECT_EQ(shown.MacAddress().ModeBox()->GetSelection(), 0);
  EXPECT_TRUE(ElementOf<AntennaDiversityBox>(shown).Control()->GetValue());
  // The gap the "none" left in the second box is gone: the rates come back packed into the first
  // two boxes.
  EXPECT_EQ(Rates(shown), (std::vector<std::string>{"1", "5", "none", "none"}));
  EXPECT_EQ(Text(ElementOf<MediumReservationField>(shown).Control()), "none");
  EXPECT_TRUE(again->DisplayEqualsUnitValues());
}

// The device lists no radio rows, so every control starts from the type's defaults.
TEST_F(HathrinConfigTest, AFactoryDeviceIsUpToDateOnceOpenedAndItsUpdateAsksForARate) {
  ListDevices({Device("10.0.0.5", "Front desk", {{"radio_type", "Hathrin"}})});
  auto* window = OpenAndShow<HathrinConfigFrame>();
  const RadioTypeNotebook& radio = *window->RadioPage();
  EXPECT_TRUE(radio.NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(ElementOf<NetworkOperationGroup>(radio).OperationBox()->GetSelection(), 0);
  EXPECT_FALSE(ElementOf<NetworkOperationGroup>(radio).ChannelField()->IsShown());
  // The client mode hides the channel row, which still holds "default".
  EXPECT_EQ(Text(ElementOf<NetworkOperationGroup>(radio).ChannelField()), "default");
  EXPECT_EQ(Rates(radio), (std::vector<std::string>{"none", "none", "none", "none"}));
  ExpectUpToDate(*window);
  // All four rate boxes read "none", and the transmit-rate check refuses an empty list.
  ExpectUpdateRefused(*window, "Error in TRANSMIT RATE :\n\tYou have to set a non null value\n");
}

}  // namespace
}  // namespace guitest
