// A "Pellaro" device configured end to end against the peer: its five radio rows read and shown
// on the Basic and Advanced pages, edited, and written back on the wire exactly as stored; a bad
// network name keeps everything on the window; a window that was only opened counts as up to date.
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "pages/choice_box.h"
#include "pages/refresh_interval_field.h"
#include "pages/row_fields.h"
#include "radio_type_elements.h"
#include "radio_window_fixture.h"
#include "radios/pellaro_config_frame.h"
#include "rmp/discovery.h"

namespace guitest {
namespace {

using nlohmann::json;

// A Pellaro device whose radio rows hold `rows` over the peer's factory rows.
json PellaroDevice(json rows = json::array()) {
  return Device("10.0.0.5", "Front desk",
                {{"radio_type", "Pellaro"}, {"mac", "00:1a:2b:3c:4d:05"}, {"config", rows}});
}

using PellaroConfigTest = RadioWindowTest;

TEST_F(PellaroConfigTest, TheRadioRowsAreReadIntoBothPages) {
  ListDevices({PellaroDevice(
      {RadioRowValue("ESSID", "0x12"), RadioRowValue("mac address", "dynamic"),
       RadioRowValue("operating mode", "ibss"), RadioRowValue("refresh interval", "30")})});
  auto* window = OpenAndShow<PellaroConfigFrame>();
  const RadioTypeNotebook& radio = *window->RadioPage();
  EXPECT_EQ(window->RadioConfigSize(), 5);
  EXPECT_EQ(Text(radio.NetworkName().Field()), "0x12");
  EXPECT_FALSE(radio.NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(Text(radio.StationName().Field()), "Front desk");
  EXPECT_EQ(ElementOf<ChoiceBox>(radio).Control()->GetSelection(), 1);
  EXPECT_EQ(radio.MacAddress().ModeBox()->GetSelection(), 1);
  EXPECT_EQ(Text(radio.MacAddress().Field()), "001a2b3c4d05");
  EXPECT_EQ(Text(ElementOf<RefreshIntervalField>(radio).Control()), "30");
  EXPECT_TRUE(window->DisplayEqualsUnitValues());
  PhotographRadioPages(*window, *window->RadioPage(),
                       {"radio-pellaro-basic", "radio-pellaro-advanced"});
}

TEST_F(PellaroConfigTest, TheEditedRowsReachTheDeviceExactlyAsStoredAndAreReadBack) {
  ListDevices({PellaroDevice()});
  auto* window = OpenAndShow<PellaroConfigFrame>();
  RadioTypeNotebook& radio = *window->RadioPage();
  radio.NetworkName().AnyBox()->SetValue(false);
  radio.NetworkName().Field()->ChangeValue("0xfe");
  radio.StationName().Field()->ChangeValue("Bay door");
  ElementOf<ChoiceBox>(radio).Control()->SetSelection(1);
  radio.MacAddress().ModeBox()->SetSelection(3);
  radio.MacAddress().Field()->ChangeValue("00a0f8123456");
  ElementOf<RefreshIntervalField>(radio).Control()->ChangeValue("");
  EXPECT_FALSE(window->DisplayEqualsUnitValues());
  EXPECT_EQ(UpdateAndRadioRowsWritten(*window),
            (std::vector<json>{
                RadioRowValue("ESSID", "0xfe"), RadioRowValue("station name", "Bay door"),
                RadioRowValue("mac address", "00a0f8123456"),
                RadioRowValue("operating mode", "ibss"), RadioRowValue("refresh interval", "")}));

  // A new window reads what the device now holds.
  ProcessPendingEvents();
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  auto* again = OpenAndShow<PellaroConfigFrame>();
  const RadioTypeNotebook& shown = *again->RadioPage();
  EXPECT_EQ(Text(shown.NetworkName().Field()), "0xfe");
  EXPECT_EQ(Text(shown.StationName().Field()), "Bay door");
  EXPECT_EQ(ElementOf<ChoiceBox>(shown).Control()->GetSelection(), 1);
  EXPECT_EQ(shown.MacAddress().ModeBox()->GetSelection(), 3);
  EXPECT_EQ(Text(ElementOf<RefreshIntervalField>(shown).Control()), "");
  // The manual address the device now holds, not the device's own.
  EXPECT_EQ(Text(shown.MacAddress().Field()), "00a0f8123456");
  EXPECT_TRUE(again->DisplayEqualsUnitValues());
}

TEST_F(PellaroConfigTest, AnOddNumberAsNetworkNameIsReportedAndNothingIsSent) {
  ListDevices({PellaroDevice()});
  auto* window = OpenAndShow<PellaroConfigFrame>();
  RadioTypeNotebook& radio = *window->RadioPage();
  radio.NetworkName().AnyBox()->SetValue(false);
  radio.NetworkName().Field()->ChangeValue("0x1");
  const std::size_t requests = CommandOrder().size();
  Click(window, "Update and Reset Unit");
  EXPECT_EQ(Log(*window),
            "Syntax Errors while trying to update unit : \n\n"
            "Error in SSID1 : \n\tThe number should be even");
  EXPECT_EQ(CommandOrder().size(), requests);
  EXPECT_EQ(RowValueText(window->RadioConfigArray()[kNetworkNameRow]), "ANY");
}

TEST_F(PellaroConfigTest, AFactoryDeviceIsUpToDateOnceOpened) {
  ListDevices({PellaroDevice()});
  auto* window = OpenAndShow<PellaroConfigFrame>();
  const RadioTypeNotebook& radio = *window->RadioPage();
  EXPECT_TRUE(radio.NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(ElementOf<ChoiceBox>(radio).Control()->GetSelection(), 0);
  EXPECT_EQ(radio.MacAddress().ModeBox()->GetSelection(), 2);
  EXPECT_EQ(Text(ElementOf<RefreshIntervalField>(radio).Control()), "10");
  ExpectUpToDate(*window);
}

}  // namespace
}  // namespace guitest
