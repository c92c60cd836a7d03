// A "Zephrin" device configured end to end against the peer: its radio rows read and shown on the
// Basic and Advanced pages, edited, and written back on the wire exactly as stored; a factory
// device counts as up to date once opened, and its two "none" rate boxes stop an update.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "pages/antenna_diversity_box.h"
#include "pages/choice_box.h"
#include "pages/radio_mode_group.h"
#include "pages/transmit_rate_boxes.h"
#include "radio_type_elements.h"
#include "radio_window_fixture.h"
#include "radios/zephrin_config_frame.h"
#include "rmp/discovery.h"
#include "user_actions.h"

namespace guitest {
namespace {

using nlohmann::json;

// A roaming device whose radio rows all differ from the factory's.
json RoamingDevice() {
  // Only the seven "config" rows are radio rows; the station name "Front desk" comes from the
  // device's own station field, and the rows' mode, dsmu, rate and antenna values each differ from
  // the factory's "station", "no", empty rate and "yes".
  return Device("10.0.0.5", "Front desk",
                {{"mac", "00:1a:2b:3c:4d:05"},
                 {"radio_type", "Zephrin"},
                 {"config",
                  {RadioRowValue("ESSID", "Office"), RadioRowValue("mac address", "dynamic"),
                   RadioRowValue("radio mode", "international roaming"),
                   RadioRowValue("international timeout", "1j"), RadioRowValue("dsmu", "yes"),
                   RadioRowValue("transmit rate", "1 2"),
                   RadioRowValue("antenna diversity", "no")}}});
}

// The texts of the two transmit-rate boxes, first box first; a box set to "none" gives "none", not
// an empty string.
std::vector<std::string> Rates(const RadioTypeNotebook& radio) {
  return ElementOf<TransmitRateBoxes>(radio).Texts();
}

using ZephrinConfigTest = RadioWindowTest;

// Traces each row into its control: "international roaming" is the third mode entry (selection 2)
// and brings the timeout row up, "dynamic" selects the second MAC entry, dsmu "yes" selects 1 and
// antenna "no" leaves the box unticked.
TEST_F(ZephrinConfigTest, TheRadioRowsAreReadIntoBothPages) {
  ListDevices({RoamingDevice()});
  auto* window = OpenAndShow<ZephrinConfigFrame>();
  const RadioTypeNotebook& radio = *window->RadioPage();
  EXPECT_EQ(Text(radio.NetworkName().Field()), "Office");
  // The ESSID names a network, so the any box stays unticked; the factory device below, with no
  // ESSID row, shows it ticked.
  EXPECT_FALSE(radio.NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(Text(radio.StationName().Field()), "Front desk");
  EXPECT_EQ(ElementOf<RadioModeGroup>(radio).ModeBox()->GetSelection(), 2);
  EXPECT_TRUE(ElementOf<RadioModeGroup>(radio).TimeoutField()->IsShown());
  EXPECT_EQ(Text(ElementOf<RadioModeGroup>(radio).TimeoutField()), "1j");
  EXPECT_EQ(radio.MacAddress().ModeBox()->GetSelection(), 1);
  // The field shows the device's own "mac" with its colons dropped: "00:1a:2b:3c:4d:05" becomes
  // "001a2b3c4d05".
  EXPECT_EQ(Text(radio.MacAddress().Field()), "001a2b3c4d05");
  EXPECT_EQ(ElementOf<ChoiceBox>(radio).Control()->GetSelection(), 1);
  EXPECT_FALSE(ElementOf<AntennaDiversityBox>(radio).Control()->GetValue());
  EXPECT_EQ(Rates(radio), (std::vector<std::string>{"1", "2"}));
  // Straight after reading, the display matches the unit values, so nothing counts as edited.
  EXPECT_TRUE(window->DisplayEqualsUnitValues());

  PhotographRadioPages(*window, *window->RadioPage(),
                       {"radio-zephrin-basic", "radio-zephrin-advanced"});
}

TEST_F(ZephrinConfigTest, TheEditedRowsReachTheDeviceExactlyAsStoredAndAreReadBack) {
  ListDevices({RoamingDevice()});
  auto* window = OpenAndShow<ZephrinConfigFrame>();
  RadioTypeNotebook& radio = *window->RadioPage();
  radio.NetworkName().Field()->ChangeValue("Lab 2");
  radio.StationName().Field()->ChangeValue("Bay door");
  // Pick goes through the choice as a user would, so the timeout row follows the mode, while
  // ChangeValue sends no change event.
  Pick(*ElementOf<RadioModeGroup>(radio).ModeBox(), 1);
  ElementOf<RadioModeGroup>(radio).TimeoutField()->ChangeValue("30");
  Pick(*radio.MacAddress().ModeBox(), 0);
  ElementOf<ChoiceBox>(radio).Control()->SetSelection(0);
  ElementOf<AntennaDiversityBox>(radio).Control()->SetValue(true);
  // The entries are "none", "1", "2": "none" then "2" is written as the single rate "2".
  ElementOf<TransmitRateBoxes>(radio).Box(0)->SetSelection(0);
  ElementOf<TransmitRateBoxes>(radio).Box(1)->SetSelection(2);
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
  // The timeout is written although its row is hidden for "Micro AP".
  EXPECT_EQ(UpdateAndRadioRowsWritten(*window),
            (std::vector<json>{
                RadioRowValue("ESSID", "Lab 2"), RadioRowValue("station name", "Bay door"),
                RadioRowValue("mac address", "detect save"), RadioRowValue("radio mode", "microap"),
                RadioRowValue("international timeout", "30"), RadioRowValue("dsmu", "no"),
                RadioRowValue("transmit rate", "2"), RadioRowValue("antenna diversity", "yes")}));

  // A new window reads what the device now holds.
  ProcessPendingEvents();
  // The second window opens on the first listed device, so the scan must still hold exactly the
  // one device.
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  auto* again = OpenAndShow<ZephrinConfigFrame>();
  const RadioTypeNotebook& shown = *again->RadioPage();
  EXPECT_EQ(Text(shown.NetworkName().Field()), "Lab 2");
  EXPECT_EQ(ElementOf<RadioModeGroup>(shown).ModeBox()->GetSelection(), 1);
  // Micro AP keeps the timeout row hidden, yet the field holds the "30" that was written.
  EXPECT_FALSE(ElementOf<RadioModeGroup>(shown).TimeoutField()->IsShown());
  EXPECT_EQ(Text(ElementOf<RadioModeGroup>(shown).TimeoutField()), "30");
  EXPECT_EQ(shown.MacAddress().ModeBox()->GetSelection(), 0);
  EXPECT_EQ(ElementOf<ChoiceBox>(shown).Control()->GetSelection(), 0);
  EXPECT_TRUE(ElementOf<AntennaDiversityBox>(shown).Control()->GetValue());
  // The stored "2" fills the first box, and the second, with no rate left, shows "none".
  EXPECT_EQ(Rates(shown), (std::vector<std::string>{"2", "none"}));
  EXPECT_TRUE(again->DisplayEqualsUnitValues());
}

TEST_F(ZephrinConfigTest, AFactoryDeviceIsUpToDateOnceOpenedAndItsUpdateAsksForARate) {
  // Only the radio type is given, so the peer's factory rows stand.
  ListDevices({Device("10.0.0.5", "Front desk", {{"radio_type", "Zephrin"}})});
  auto* window = OpenAndShow<ZephrinConfigFrame>();
  const RadioTypeNotebook& radio = *window->RadioPage();
  EXPECT_TRUE(radio.NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(ElementOf<RadioModeGroup>(radio).ModeBox()->GetSelection(), 0);
  EXPECT_FALSE(ElementOf<RadioModeGroup>(radio).TimeoutField()->IsShown());
  // Both rate boxes read "none": the window matches the device, so it is up to date, but an update
  // is refused because no rate is set.
  EXPECT_EQ(Rates(radio), (std::vector<std::string>{"none", "none"}));
  ExpectUpToDate(*window);
  ExpectUpdateRefused(*window, "Error in TRANSMIT RATE :\n\tYou have to set a non null value\n");
}

}  // namespace
}  // namespace guitest
