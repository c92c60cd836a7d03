// A "Dravlin" device configured end to end against the peer: its radio rows read and shown on the
// Basic and Advanced pages, edited, and written back on the wire exactly as stored; a window that
// was only opened counts as up to date.
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/radiobox.h>
#include <wx/textctrl.h>

#include "discovery.h"
#include "quorvel_notebook.h"
#include "radio_window_fixture.h"
#include "vaskel_config_frame.h"

namespace guitest {
namespace {

using nlohmann::json;

constexpr int kAccessPointProduct = 0x8001;

// An access point whose radio rows hold a value of every kind.
json AccessPoint() {
  return Device("10.0.0.5", "Front desk",
                {{"mac", "00:1a:2b:3c:4d:05"},
                 {"product",
                  {{"type", 0x101},
                   {"second", 0},
                   {"product", kAccessPointProduct},
                   {"vendor", 0x9000},
                   {"options", 0xA000}}},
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
  const VaskelNotebook& radio = *window->RadioPage();
  EXPECT_EQ(Text(radio.NetworkName().Field()), "Office");
  EXPECT_FALSE(radio.NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(Text(radio.StationName().Field()), "Front desk");
  EXPECT_EQ(radio.NetworkOperation().OperationBox()->GetCount(), 3u);
  EXPECT_EQ(radio.NetworkOperation().OperationBox()->GetSelection(), 1);
  EXPECT_TRUE(radio.NetworkOperation().ChannelField()->IsShown());
  EXPECT_EQ(Text(radio.NetworkOperation().ChannelField()), "007");
  EXPECT_EQ(radio.MacAddress().ModeBox()->GetSelection(), 1);
  EXPECT_EQ(Text(radio.MacAddress().Field()), "001a2b3c4d05");
  EXPECT_EQ(radio.ApDensityBox()->GetSelection(), 1);
  EXPECT_EQ(radio.TransmitRateBox()->GetValue(), "5.5 Mbps fixed");
  EXPECT_EQ(Text(radio.MediumReservation().Field()), "1024");
  EXPECT_TRUE(window->DisplayEqualsUnitValues());

  PhotographRadioPages(*window, *window->RadioPage(),
                       {"radio-vaskel-basic", "radio-vaskel-advanced"});
}

TEST_F(VaskelConfigTest, TheEditedRowsReachTheDeviceExactlyAsStoredAndAreReadBack) {
  ListDevices({AccessPoint()});
  VaskelConfigFrame* window = Open();
  VaskelNotebook& radio = *window->RadioPage();
  radio.NetworkName().Field()->ChangeValue("Lab 2");
  radio.StationName().Field()->ChangeValue("Bay door");
  radio.NetworkOperation().OperationBox()->SetSelection(2);
  radio.NetworkOperation().ChannelField()->ChangeValue("default");
  radio.MacAddress().ModeBox()->SetSelection(0);
  radio.ApDensityBox()->SetSelection(2);
  radio.TransmitRateBox()->SetSelection(5);
  radio.MediumReservation().Field()->ChangeValue("");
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
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  VaskelConfigFrame* again = Open();
  const VaskelNotebook& shown = *again->RadioPage();
  EXPECT_EQ(Text(shown.NetworkName().Field()), "Lab 2");
  EXPECT_EQ(shown.NetworkOperation().OperationBox()->GetSelection(), 2);
  EXPECT_FALSE(shown.NetworkOperation().OperationBox()->IsEnabled());
  EXPECT_TRUE(shown.NetworkOperation().ChannelField()->IsShown());
  EXPECT_EQ(Text(shown.NetworkOperation().ChannelField()), "default");
  EXPECT_EQ(shown.MacAddress().ModeBox()->GetSelection(), 0);
  EXPECT_EQ(shown.ApDensityBox()->GetSelection(), 2);
  EXPECT_EQ(shown.TransmitRateBox()->GetValue(), "2 Mbps fixed ");
  EXPECT_EQ(Text(shown.MediumReservation().Field()), "none");
  EXPECT_TRUE(again->DisplayEqualsUnitValues());
}

TEST_F(VaskelConfigTest, AFactoryDeviceThatIsNoAccessPointIsUpToDateOnceOpened) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  VaskelConfigFrame* window = Open();
  const VaskelNotebook& radio = *window->RadioPage();
  EXPECT_EQ(radio.NetworkOperation().OperationBox()->GetCount(), 2u);
  EXPECT_FALSE(radio.NetworkOperation().ChannelField()->IsShown());
  EXPECT_EQ(Text(radio.NetworkOperation().ChannelField()), "default");
  EXPECT_TRUE(radio.NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(radio.TransmitRateBox()->GetValue(), "Maximum auto");
  ExpectUpToDate(*window);
}

}  // namespace
}  // namespace guitest
