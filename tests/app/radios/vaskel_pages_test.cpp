// The "Dravlin" radio pages without a device: rows of the test's own shown in the controls and
// stored back, the controls that follow a selection, and the checks with their messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "fake_config_rows.h"
#include "model/radio_types/vaskel_rows.h"
#include "notebook_tabs.h"
#include "pages/ap_density_box.h"
#include "pages/medium_reservation_field.h"
#include "pages/named_rate_box.h"
#include "radio_pages_fixture.h"
#include "radios/vaskel_notebook.h"
#include "user_actions.h"

namespace guitest {
namespace {

// Entry indexes of the network operation box; the Ap entry exists only when the pages are built
// for an access point.
constexpr int kClient = 0;
constexpr int kPseudoAdHoc = 1;
constexpr int kAp = 2;

// A stored value, what its control shows, and what the display stores back.
struct RoundTrip {
  // The text a test stores in the row before showing it.
  const char* stored;
  const char* shown;
  // What the row holds after the display is stored back.
  const char* stored_back;
};

// What each row holds before a test sets its own: the values a device has from the factory.
const char* const factory_rows[] = {"ANY",  "Front desk", "builtin", "1",
                                    "auto", "none",       "ess",     "0"};

class VaskelPagesTest : public RadioPagesTest<VaskelNotebook> {
 protected:
  // Every test starts from the factory rows; a test changes only the rows it sets itself.
  VaskelPagesTest() : RadioPagesTest(factory_rows) {}

  NetworkOperationGroup& Operation() const { return Part<NetworkOperationGroup>(); }
  wxRadioBox* ApDensity() const { return Part<ApDensityBox>().Control(); }
  wxComboBox* TransmitRate() const { return Part<NamedRateBox>().Control(); }
  MediumReservationField& MediumReservation() const { return Part<MediumReservationField>(); }
  // Fails the test when the channel label and field disagree, and otherwise gives the field's
  // visibility.
  bool ChannelShown() const {
    EXPECT_EQ(Operation().ChannelLabel()->IsShown(), Operation().ChannelField()->IsShown());
    return Operation().ChannelField()->IsShown();
  }
};

TEST_F(VaskelPagesTest, BasicAndAdvancedHoldTheirControlsAllShownAndEnabledUntilTheFirstShow) {
  Build(true);
  EXPECT_EQ(TabTitles(*radio_), (std::vector<std::string>{"Basic", "Advanced"}));
  EXPECT_EQ(radio_->NetworkName().Label()->GetLabel(), "Network name (SSID):");
  EXPECT_EQ(Operation().OperationBox()->GetLabel(), "Network operation");
  EXPECT_EQ(Operation().ChannelLabel()->GetLabel(), "Channel : ");
  EXPECT_EQ(ApDensity()->GetLabel(), "AP density");
  EXPECT_EQ(Entries(*ApDensity()), (std::vector<std::string>{"low", "medium", "high"}));
  EXPECT_EQ(Entries(*TransmitRate()),
            (std::vector<std::string>{"1 Mbps fixed", "2 Mbps auto", "5.5 Mbps auto",
                                      "11 Mbps auto", "Maximum auto", "2 Mbps fixed ",
                                      "5.5 Mbps fixed", "11 Mbps fixed"}));
  EXPECT_TRUE(TransmitRate()->HasFlag(wxCB_READONLY));
  // Before any show, the read-only rate box holds no text.
  EXPECT_EQ(TransmitRate()->GetValue(), "");
  // Only direct children of the two pages are gathered; the other labels (network operation,
  // channel, MAC) are not direct children, so they are not in this list.
  std::vector<std::string> labels;
  for (const wxPanel* page : {radio_->BasicPage(), radio_->AdvancedPage()})
    for (const wxWindow* child : page->GetChildren())
      if (const auto* label = dynamic_cast<const wxStaticText*>(child))
        labels.push_back(label->GetLabel().utf8_string());
  EXPECT_EQ(labels, (std::vector<std::string>{"Network name (SSID):", "Station name :",
                                              "Transmit rate : ", "Medium reservation : "}));
  // Nothing is hidden or disabled yet, whatever the rows hold, since no show has run.
  for (const wxWindow* control : std::initializer_list<const wxWindow*>{
           radio_->NetworkName().Field(), Operation().OperationBox(), Operation().ChannelLabel(),
           Operation().ChannelField(), radio_->MacAddress().Field(), radio_->MacAddress().Label(),
           ApDensity(), TransmitRate(), MediumReservation().Control()}) {
    EXPECT_TRUE(control->IsShown());
    EXPECT_TRUE(control->IsEnabled());
  }
}

TEST_F(VaskelPagesTest, TheApEntryIsThereOnlyForAnAccessPoint) {
  Build(false);
  EXPECT_EQ(Entries(*Operation().OperationBox()),
            (std::vector<std::string>{"802.11 Client", "Pseudo Ad-hoc"}));
  // Building again with the flag set gives the list with the Ap entry added at the end.
  Build(true);
  EXPECT_EQ(Entries(*Operation().OperationBox()),
            (std::vector<std::string>{"802.11 Client", "Pseudo Ad-hoc", "Ap"}));
}

TEST_F(VaskelPagesTest, TheNetworkOperationSelectsItsEntryAndTheChannelRowFollows) {
  // Words the box does not know, such as "pseudo-ibss", upper-case "AP" or the empty text, fall on
  // the client entry and store back "ess"; "ap" selects Ap but leaves the box disabled.
  const OperationCase cases[] = {
      {true, "ess", "ap", kAp, false, true, "ap"},
      {true, "ap", "ibss", kPseudoAdHoc, true, true, "ibss"},
      {true, "ap", "ess", kClient, true, false, "ess"},
      // Without "Ap" the box keeps the entry it showed, disabled, with the channel row shown.
      {false, "ibss", "ap", kPseudoAdHoc, false, true, "ibss"},
      {false, "ess", "ap", kClient, false, true, "ess"},
      {false, "ap", "ibss", kPseudoAdHoc, true, true, "ibss"},
      {true, "ibss", "pseudo-ibss", kClient, true, false, "ess"},
      {true, "ibss", "AP", kClient, true, false, "ess"},
      {false, "ibss", "", kClient, true, false, "ess"},
  };
  ExpectOperationCases(cases, vaskel_rows::kNetworkOperation);
}

TEST_F(VaskelPagesTest, PickingAnOperationByHandShowsOrHidesTheChannelRow) {
  Build(true);
  // The factory "ess" selects the client entry, which hides the channel row.
  radio_->ShowConfig(window_);
  EXPECT_FALSE(ChannelShown());
  for (int selection : {kPseudoAdHoc, kClient, kAp, kClient}) {
    Pick(*Operation().OperationBox(), selection);
    EXPECT_EQ(ChannelShown(), selection != kClient) << selection;
  }
  // The last pick is the client entry, so "ess" is stored.
  EXPECT_EQ(Stored(vaskel_rows::kNetworkOperation), "ess");
}

TEST_F(VaskelPagesTest, AChannelThatReadsAsZeroShowsDefaultAndStoresZero) {
  Build(false);
  // Any channel that reads as 0 ("0", "default", "abc" or the empty text) shows "default" and
  // stores "0"; other numbers keep their text, so "007" stays "007".
  const RoundTrip cases[] = {
      {"0", "default", "0"}, {"default", "default", "0"}, {"abc", "default", "0"},
      {"", "default", "0"},  {"007", "007", "007"},       {"11", "11", "11"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(ShownAndStored(vaskel_rows::kChannel, c.stored), c.stored_back);
    EXPECT_EQ(Text(Operation().ChannelField()), c.shown);
    EXPECT_EQ(Errors(), "");
  }
  // A typed empty channel passes (it reads as 0) and is stored empty.
  Operation().ChannelField()->ChangeValue("");
  EXPECT_EQ(Stored(vaskel_rows::kChannel), "");
}

TEST_F(VaskelPagesTest, TheChannelIsCheckedEvenWhileItsRowIsHidden) {
  Build(false);
  // "20" is out of range, and the factory "ess" keeps the channel row hidden.
  Set(vaskel_rows::kChannel, "20");
  radio_->ShowConfig(window_);
  ASSERT_FALSE(ChannelShown());
  bool valid = true;
  // A hidden row still fails the check and clears `valid`.
  EXPECT_EQ(Errors(&valid), "Error in CHANNEL INPUT :\n\tout of range \n");
  EXPECT_FALSE(valid);
  const struct {
    const char* typed;
    const char* reason;
  } cases[] = {
      {"0", nullptr}, {"14", nullptr}, {"15", "out of range \n"}, {"abc", "invalid character \n"}};
  for (const auto& c : cases) {
    Operation().ChannelField()->ChangeValue(c.typed);
    EXPECT_EQ(Errors(), c.reason ? std::string("Error in CHANNEL INPUT :\n\t") + c.reason : "")
        << c.typed;
  }
}

TEST_F(VaskelPagesTest, AnEmptyMediumReservationStoresNoneAndOnlyOneTo2347Pass) {
  Build(false);
  // "none" round trips, and an empty stored value is stored back as "none".
  EXPECT_EQ(ShownAndStored(vaskel_rows::kMediumReservation, "none"), "none");
  EXPECT_EQ(Text(MediumReservation().Control()), "none");
  EXPECT_EQ(ShownAndStored(vaskel_rows::kMediumReservation, "512"), "512");
  EXPECT_EQ(ShownAndStored(vaskel_rows::kMediumReservation, ""), "none");
  const struct {
    const char* typed;
    const char* reason;
    const char* stored;
  } cases[] = {
      {"", nullptr, "none"}, {"none", nullptr, "none"},           {"2347", nullptr, "2347"},
      {"1", nullptr, "1"},   {"2348", "out of range \n", "2348"}, {"0", "out of range \n", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    MediumReservation().Control()->ChangeValue(c.typed);
    EXPECT_EQ(Errors(),
              c.reason ? std::string("Error in MEDIUM RESERVATION :\n\t") + c.reason : "");
    EXPECT_EQ(Stored(vaskel_rows::kMediumReservation), c.stored);
  }
}

TEST_F(VaskelPagesTest, AnApDensityOutOfRangeKeepsTheSelectionShown) {
  Build(false);
  // The stored "3" selects entry 2.
  EXPECT_EQ(ShownAndStored(vaskel_rows::kApDensity, "3"), "3");
  EXPECT_EQ(ApDensity()->GetSelection(), 2);
  // Out-of-range or non-numeric values leave the last selection in place, so "3" is stored back
  // each time.
  for (const char* stored : {"0", "4", "", "high"}) {
    EXPECT_EQ(ShownAndStored(vaskel_rows::kApDensity, stored), "3") << '"' << stored << '"';
    EXPECT_EQ(ApDensity()->GetSelection(), 2);
  }
  Pick(*ApDensity(), 1);
  // Selection 1 stores "2", one more than the index.
  EXPECT_EQ(Stored(vaskel_rows::kApDensity), "2");
}

TEST_F(VaskelPagesTest, EachTransmitRateIsShownByItsTextAndAnyOtherWordAsElevenMbpsAuto) {
  Build(false);
  const RoundTrip cases[] = {
      {"low", "1 Mbps fixed", "low"},
      {"standard", "2 Mbps auto", "standard"},
      {"medium", "5.5 Mbps auto", "medium"},
      {"high", "11 Mbps auto", "high"},
      {"auto", "Maximum auto", "auto"},
      {"standard fixed", "2 Mbps fixed ", "standard fixed"},
      {"medium fixed", "5.5 Mbps fixed", "medium fixed"},
      {"high fixed", "11 Mbps fixed", "high fixed"},
      {"Auto", "11 Mbps auto", "high"},
      {"", "11 Mbps auto", "high"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(ShownAndStored(vaskel_rows::kTransmitRate, c.stored), c.stored_back);
    EXPECT_EQ(TransmitRate()->GetValue().utf8_string(), c.shown);
  }
  // Set without a show: selection 5 stores "standard fixed".
  TransmitRate()->SetSelection(5);
  EXPECT_EQ(Stored(vaskel_rows::kTransmitRate), "standard fixed");
}

TEST_F(VaskelPagesTest, FindTransmitStringAnswersTheIndexOfAnExactWordOrMinusOne) {
  const struct {
    const char* text;
    int index;
  } cases[] = {{"low", 0},   {"auto", 4}, {"standard fixed", 5}, {"high fixed", 7},
               {"Auto", -1}, {"", -1},    {"high ", -1},         {"11 Mbps auto", -1}};
  for (const auto& c : cases)
    EXPECT_EQ(VaskelNotebook::FindTransmitString(c.text), c.index) << '"' << c.text << '"';
}

TEST_F(VaskelPagesTest, BeforeAnyShowTheTransmitRateBoxShowsNothingAndStoresTheEmptyText) {
  Build(false);
  // With no entry shown, the stored value is the empty text, not a default word.
  EXPECT_EQ(Stored(vaskel_rows::kTransmitRate), "");
  // The empty text also reaches the scratch row when the display is stored into the window's rows.
  radio_->SetConfigFromDisplay(window_, 1);
  EXPECT_EQ(FakeConfigRows::Value(window_.radio_scratch[vaskel_rows::kTransmitRate]), "");
}

TEST_F(VaskelPagesTest, TheFourChecksGiveTheirMessagesInOrder) {
  Build(false);
  // Each of these rows fails its check; the typed MAC has 11 characters, one short of 12.
  Set(kNetworkNameRow, "");
  Set(kMacAddressRow, "manual");
  Set(vaskel_rows::kChannel, "15");
  Set(vaskel_rows::kMediumReservation, "2348");
  radio_->ShowConfig(window_);
  radio_->MacAddress().Field()->ChangeValue("00a0f812345");
  bool valid = true;
  // The messages come in this order: network name, channel, manual MAC address, medium
  // reservation.
  EXPECT_EQ(Errors(&valid),
            "Error in NETWORK NAME :\n\tThe name field is empty.\n"
            "Error in CHANNEL INPUT :\n\tout of range \n"
            "Error in MANUAL MAC ADDRESS :\n\tLength invalid : should be 12\n"
            "Error in MEDIUM RESERVATION :\n\tout of range \n");
  EXPECT_FALSE(valid);
  // The station name, network operation, AP density and transmit rate are never checked.
  radio_->NetworkName().Field()->ChangeValue("Office");
  radio_->MacAddress().Field()->ChangeValue("00a0f8123456");
  // "default" and the empty medium reservation both pass, as does an empty station name.
  Operation().ChannelField()->ChangeValue("default");
  MediumReservation().Control()->ChangeValue("");
  radio_->StationName().Field()->ChangeValue("");
  EXPECT_EQ(Errors(&valid), "");
  EXPECT_TRUE(valid);
}

TEST_F(VaskelPagesTest, TheFactoryRowsAreStoredBackAsTheyWereIntoTheScratchRows) {
  Build(true);
  radio_->ShowConfig(window_);
  // Every factory row, "Front desk" included, comes back unchanged.
  ExpectStoredBack(factory_rows);
}

}  // namespace
}  // namespace guitest
