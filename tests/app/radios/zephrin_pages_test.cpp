// The "Zephrin" radio pages without a device: rows of the test's own shown in the controls and
// stored back, the timeout row that follows the radio mode, the pair of transmit-rate boxes, and
// the checks with their messages; also the pages as they are before the first show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "gui_harness.h"
#include "model/radio_types/zephrin_rows.h"
#include "notebook_tabs.h"
#include "pages/choice_box.h"
#include "pages/radio_mode_group.h"
#include "radio_pages_fixture.h"
#include "radios/zephrin_notebook.h"
#include "user_actions.h"

namespace guitest {
namespace {

// Selections of the radio mode box, in the entry order "Station", "Micro AP", "Int'l Roaming" that
// the first test checks.
constexpr int kStation = 0;
constexpr int kMicroAp = 1;
constexpr int kRoaming = 2;

// What a device of the type holds from the factory, but for a transmit rate that passes the check.
const char* const factory_rows[] = {"ANY", "Front desk", "builtin", "station",
                                    "10",  "no",         "1 2",     "yes"};

// Each test starts from the notebook built over factory_rows but not yet shown; the tests call
// ShowConfig themselves when they need the rows in the controls.
class ZephrinPagesTest : public RadioPagesTest<ZephrinNotebook> {
 protected:
  ZephrinPagesTest() : RadioPagesTest(factory_rows) { Build(); }

  RadioModeGroup& Mode() const { return Part<RadioModeGroup>(); }
  wxRadioBox* Dsmu() const { return Part<ChoiceBox>().Control(); }
  TransmitRateBoxes& TransmitRates() const { return Part<TransmitRateBoxes>(); }
  AntennaDiversityBox& AntennaDiversity() const { return Part<AntennaDiversityBox>(); }
  // The timeout label, field and minutes label must be shown or hidden together, so callers only
  // need the field's state.
  bool TimeoutShown() const {
    EXPECT_EQ(Mode().TimeoutLabel()->IsShown(), Mode().TimeoutField()->IsShown());
    EXPECT_EQ(Mode().MinutesLabel()->IsShown(), Mode().TimeoutField()->IsShown());
    return Mode().TimeoutField()->IsShown();
  }
  std::vector<std::string> Rates() const { return TransmitRates().Texts(); }
  // SetSelection sends no selection event, so the boxes change without any handler running.
  void PickRates(int first, int second) {
    TransmitRates().Box(0)->SetSelection(first);
    TransmitRates().Box(1)->SetSelection(second);
  }
};

// Before the first show every control is shown and enabled, the timeout row included, even though
// the factory mode is "station".
TEST_F(ZephrinPagesTest, BasicAndAdvancedHoldTheirControlsAllShownAndEnabledUntilTheFirstShow) {
  EXPECT_EQ(TabTitles(*radio_), (std::vector<std::string>{"Basic", "Advanced"}));
  EXPECT_EQ(Mode().ModeBox()->GetLabel(), "Radio mode");
  EXPECT_EQ(Entries(*Mode().ModeBox()),
            (std::vector<std::string>{"Station", "Micro AP", "Int'l Roaming"}));
  EXPECT_EQ(Dsmu()->GetLabel(), "dsmu : ");
  EXPECT_EQ(Entries(*Dsmu()), (std::vector<std::string>{"no", "yes"}));
  EXPECT_EQ(AntennaDiversity().Control()->GetLabel(), "Antenna diversity");
  for (std::size_t box = 0; box < 2; ++box) {
    const wxComboBox& rates = *TransmitRates().Box(box);
    EXPECT_EQ(Entries(rates), (std::vector<std::string>{"none", "1", "2"}));
    EXPECT_TRUE(rates.HasFlag(wxCB_READONLY));
  }
  // No row has been shown yet, so neither rate box has a selection and both texts are empty.
  EXPECT_EQ(Rates(), (std::vector<std::string>{"", ""}));
  // Gathers the static texts of both pages in child order; the expected list is the Basic page's
  // labels followed by the Advanced page's.
  std::vector<std::string> labels;
  for (const wxPanel* page : {radio_->BasicPage(), radio_->AdvancedPage()})
    for (const wxWindow* child : page->GetChildren())
      if (const auto* label = dynamic_cast<const wxStaticText*>(child))
        labels.push_back(label->GetLabel().utf8_string());
  EXPECT_EQ(labels, (std::vector<std::string>{"ESSID :", "Station name :",
                                              "International timeout :", " mn",
                                              "Transmit rate : "}));
  for (const wxWindow* control : std::initializer_list<const wxWindow*>{
           radio_->NetworkName().Field(), radio_->NetworkName().AnyBox(),
           radio_->StationName().Field(), Mode().ModeBox(), Mode().TimeoutLabel(),
           Mode().TimeoutField(), Mode().MinutesLabel(), radio_->MacAddress().ModeBox(),
           radio_->MacAddress().Label(), radio_->MacAddress().Field(), Dsmu(),
           AntennaDiversity().Control(), TransmitRates().Box(0), TransmitRates().Box(1)}) {
    EXPECT_TRUE(control->IsShown());
    EXPECT_TRUE(control->IsEnabled());
  }
}

// The station name field carries its own left border of 30 pixels.
TEST_F(ZephrinPagesTest, TheStationNameIsKeptOffTheEdgeByItsOwnBorder) {
  const wxSizerItem* item =
      radio_->BasicPage()->GetSizer()->GetItem(radio_->StationName().Field(), true);
  ASSERT_NE(item, nullptr);
  EXPECT_TRUE(item->GetFlag() & wxLEFT);
  EXPECT_EQ(item->GetBorder(), 30);
  // The field is the first item of its row: no spacer before it.
  wxSizer* row = radio_->StationName().Field()->GetContainingSizer();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetItem(std::size_t{0})->GetWindow(), radio_->StationName().Field());
}

// Stored rows follow factory_rows order (ESSID, station name, MAC, mode, timeout, dsmu, rate,
// antenna); the two empty rate boxes are joined into one blank " ".
TEST_F(ZephrinPagesTest, BeforeTheFirstShowTheEmptyRateBoxesStoreOneBlankAndAreTheSame) {
  radio_->SetConfigFromDisplay(window_, 1);
  const char* const stored[] = {"", "", "detect save", "station", "", "no", " ", "no"};
  for (std::size_t row = 0; row < 8; ++row)
    EXPECT_EQ(FakeConfigRows::Value(window_.radio_scratch[row]), stored[row]) << row;
  bool valid = true;
  // The two empty rate boxes count as equal, so the message is "cannot be the same" rather than
  // the "non null" message that two "none" boxes give.
  EXPECT_EQ(Errors(&valid),
            "Error in NETWORK NAME :\n\tThe name field is empty.\n"
            "Error in TRANSMIT RATE :\n\tValues cannot be the same\n");
  EXPECT_FALSE(valid);
}

// Only the exact "station" and "microap" select their entries; anything else, "Station" and the
// empty string included, selects roaming and is stored back as "international roaming".
TEST_F(ZephrinPagesTest, TheRadioModeSelectsItsChoiceAndTheTimeoutRowFollowsIt) {
  const struct {
    const char* before;  // shown first
    const char* stored;
    int selection;
    bool timeout_shown;
    const char* stored_back;
  } cases[] = {
      {"international roaming", "station", kStation, false, "station"},
      {"international roaming", "microap", kMicroAp, false, "microap"},
      {"station", "international roaming", kRoaming, true, "international roaming"},
      {"station", "Station", kRoaming, true, "international roaming"},
      {"microap", "", kRoaming, true, "international roaming"},
      {"station", "roaming", kRoaming, true, "international roaming"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " then \"" + c.stored + '"');
    // A different mode is shown first, so each case has to move the selection and the timeout row
    // away from their previous state.
    ShownAndStored(zephrin_rows::kRadioMode, c.before);
    EXPECT_EQ(ShownAndStored(zephrin_rows::kRadioMode, c.stored), c.stored_back);
    EXPECT_EQ(Mode().ModeBox()->GetSelection(), c.selection);
    EXPECT_EQ(TimeoutShown(), c.timeout_shown);
  }
}

// The picks end at Station, so the stored mode is "station".
TEST_F(ZephrinPagesTest, PickingARadioModeByHandShowsTheTimeoutRowForRoamingOnly) {
  radio_->ShowConfig(window_);
  EXPECT_FALSE(TimeoutShown());
  for (int mode : {kRoaming, kMicroAp, kRoaming, kStation}) {
    Pick(*Mode().ModeBox(), mode);
    EXPECT_EQ(TimeoutShown(), mode == kRoaming) << mode;
  }
  EXPECT_EQ(Stored(zephrin_rows::kRadioMode), "station");
}

// The timeout row is stored exactly as typed whatever the mode, but checked only while roaming
// shows it.
TEST_F(ZephrinPagesTest, TheTimeoutIsShownAndStoredAsItIsAndCheckedForRoamingOnly) {
  EXPECT_EQ(ShownAndStored(zephrin_rows::kInternationalTimeout, "1k"), "1k");
  EXPECT_EQ(Text(Mode().TimeoutField()), "1k");
  // Under "Station" the hidden field is not checked, and still stored.
  ASSERT_FALSE(TimeoutShown());
  EXPECT_EQ(Errors(), "");
  Pick(*Mode().ModeBox(), kRoaming);
  const struct {
    const char* typed;
    const char* reason;  // none: it passes
  } cases[] = {
      {"30", nullptr},       {"1j", nullptr},
      {" 7", nullptr},       {"", nullptr},
      {"999999", nullptr},   {"1k", "invalid character \n"},
      {"5 ", "invalid character \n"}, {"-5", "invalid characters \n"},
      {"+5", "invalid characters \n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + std::string(c.typed) + '"');
    Mode().TimeoutField()->ChangeValue(c.typed);
    bool valid = false;
    EXPECT_EQ(Errors(&valid),
              c.reason ? std::string("Error in INTERNATIONAL TIMEOUT :\n\t") + c.reason : "");
    EXPECT_EQ(valid, c.reason == nullptr);
    // The typed value is stored even when the check refuses it.
    EXPECT_EQ(Stored(zephrin_rows::kInternationalTimeout), c.typed);
  }
}

// Only the exact "no" selects "no"; "No", the empty string and anything else select "yes" and
// store "yes" back.
TEST_F(ZephrinPagesTest, DsmuOtherThanNoShowsYesAndOnlyYesTicksAntennaDiversity) {
  const struct {
    const char* stored;
    int selection;
    const char* stored_back;
  } dsmu[] = {{"no", 0, "no"}, {"yes", 1, "yes"}, {"No", 1, "yes"}, {"", 1, "yes"}};
  for (const auto& c : dsmu) {
    SCOPED_TRACE('"' + std::string(c.stored) + '"');
    EXPECT_EQ(ShownAndStored(zephrin_rows::kDsmu, c.stored), c.stored_back);
    EXPECT_EQ(Dsmu()->GetSelection(), c.selection);
  }
  // For antenna diversity only the row "yes" ticks the box.
  ExpectOnlyYesTicks(zephrin_rows::kAntennaDiversity);
}

TEST_F(ZephrinPagesTest, TheTransmitRateShowsTheNumbersItHoldsAndIsStoredBackFromTheBoxes) {
  // Each case gives the stored row, the two box texts it shows, and the row stored back from the
  // boxes, which drops "none" and keeps box order: "0x2 01" shows 2 then 1 and stores "2 1".
  const RatesCase cases[] = {
      {"1 2", {"1", "2"}, "1 2"},
      {"2", {"2", "none"}, "2"},
      {"0x2 01", {"2", "1"}, "2 1"},
      {"1,2", {"1", "none"}, "1"},
      // No rate of the boxes: the first box keeps what it showed.
      {"5", {"1", "none"}, "1"},
      {"none", {"none", "none"}, ""},
      {"", {"none", "none"}, ""},
  };
  ExpectRatesCases(cases, zephrin_rows::kTransmitRate, "1 2");
}

// Selections index "none", "1", "2": {0, 2} stores "2", {1, 1} stores "1 1" even though the check
// refuses it, and {0, 0} stores "".
TEST_F(ZephrinPagesTest, TheRateBoxesMustDifferAndAreStoredAsTheyStandWithoutTheCheck) {
  radio_->ShowConfig(window_);
  const char heading[] = "Error in TRANSMIT RATE :\n\t";
  const struct {
    int first;
    int second;
    const char* reason;  // none: they pass
    const char* stored;
  } cases[] = {
      {0, 2, nullptr, "2"},
      {2, 1, nullptr, "2 1"},
      {1, 0, nullptr, "1"},
      {1, 1, "Values cannot be the same\n", "1 1"},
      {0, 0, "You have to set a non null value\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + ", " + std::to_string(c.second));
    PickRates(c.first, c.second);
    bool valid = false;
    EXPECT_EQ(Errors(&valid), c.reason ? heading + std::string(c.reason) : "");
    EXPECT_EQ(valid, c.reason == nullptr);
    EXPECT_EQ(Stored(zephrin_rows::kTransmitRate), c.stored);
  }
  // What "none" and "2" stored is shown again as "2" and "none".
  PickRates(0, 2);
  radio_->SetConfigFromDisplay(window_, 0);
  radio_->ShowConfig(window_);
  EXPECT_EQ(Rates(), (std::vector<std::string>{"2", "none"}));
}

// The messages come in the order network name, international timeout, manual MAC address, transmit
// rate, whatever order the faults were made in.
TEST_F(ZephrinPagesTest, TheFourChecksGiveTheirMessagesInOrder) {
  Set(kNetworkNameRow, "");
  Set(zephrin_rows::kRadioMode, "international roaming");
  Set(zephrin_rows::kInternationalTimeout, "-5");
  Set(kMacAddressRow, "manual");
  Set(zephrin_rows::kTransmitRate, "2 2");
  radio_->ShowConfig(window_);
  // The last character "g" is not a hex digit, giving the singular "invalid character".
  radio_->MacAddress().Field()->ChangeValue("00a0f812345g");
  bool valid = true;
  EXPECT_EQ(Errors(&valid),
            "Error in NETWORK NAME :\n\tThe name field is empty.\n"
            "Error in INTERNATIONAL TIMEOUT :\n\tinvalid characters \n"
            "Error in MANUAL MAC ADDRESS :\n\tinvalid character \n"
            "Error in TRANSMIT RATE :\n\tValues cannot be the same\n");
  EXPECT_FALSE(valid);
  // The station name, radio mode, dsmu and antenna diversity are never checked.
  radio_->NetworkName().Field()->ChangeValue("Office");
  Mode().TimeoutField()->ChangeValue("1j");
  radio_->MacAddress().Field()->ChangeValue("00a0f8123456");
  PickRates(2, 0);
  // An empty station name still passes, since the station name is never checked.
  radio_->StationName().Field()->ChangeValue("");
  EXPECT_EQ(Errors(&valid), "");
  EXPECT_TRUE(valid);
}

// Showing the factory rows and running the post-update actions stores every row back unchanged,
// and they pass all checks.
TEST_F(ZephrinPagesTest, TheFactoryRowsAreStoredBackAsTheyWereAndNothingChangesAfterAWrite) {
  radio_->ShowConfig(window_);
  radio_->PostGlobalUpdateActions();
  ExpectStoredBack(factory_rows);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace guitest
