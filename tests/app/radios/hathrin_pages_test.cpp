// The "Hathrin" radio pages without a device: rows of the test's own shown in the controls and
// stored back, the operating mode with the channel row that follows it, the four transmit-rate
// boxes, and the checks with their messages; also the pages as they are before the first show.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/radio_types/hathrin_rows.h"
#include "notebook_tabs.h"
#include "pages/medium_reservation_field.h"
#include "radio_pages_fixture.h"
#include "radios/hathrin_notebook.h"
#include "user_actions.h"

namespace guitest {
namespace {

// Indexes of the operating-mode entries in the box's order, "Ap" last when present.
constexpr int kClient = 0;
constexpr int kAdHoc = 1;
constexpr int kPseudoAdHoc = 2;
constexpr int kAp = 3;
// The choices of a rate box.
constexpr int kNone = 0;
// Indexes into each rate box's entries "none", "1", "2", "5", "11", so kFive picks "5".
constexpr int kOne = 1;
constexpr int kTwo = 2;
constexpr int kFive = 3;
constexpr int kEleven = 4;

// Exact check messages, repeated once per failing box where a check fails more than once.
const char duplicate_rate[] = "Error in TRANSMIT RATE :\n\t2 values cannot be the same\n";
const char no_rate[] = "Error in TRANSMIT RATE :\n\tYou have to set a non null value\n";

// What a device of the type holds from the factory, but for a transmit rate that passes the check.
const char* const factory_rows[] = {"ANY", "Front desk", "builtin", "ess",
                                    "none", "0",         "1 2 ",    "yes"};

// Builds a HathrinNotebook over scratch rows prefilled from factory_rows, and reaches its parts by
// type.
class HathrinPagesTest : public RadioPagesTest<HathrinNotebook> {
 protected:
  HathrinPagesTest() : RadioPagesTest(factory_rows) {}

  NetworkOperationGroup& Mode() const { return Part<NetworkOperationGroup>(); }
  TransmitRateBoxes& TransmitRates() const { return Part<TransmitRateBoxes>(); }
  AntennaDiversityBox& AntennaDiversity() const { return Part<AntennaDiversityBox>(); }
  MediumReservationField& MediumReservation() const { return Part<MediumReservationField>(); }
  // Also checks that the channel label is shown exactly when its field is, so callers need test
  // only the field.
  bool ChannelShown() const {
    EXPECT_EQ(Mode().ChannelLabel()->IsShown(), Mode().ChannelField()->IsShown());
    return Mode().ChannelField()->IsShown();
  }
  std::vector<std::string> Rates() const { return TransmitRates().Texts(); }
  // Sets as many boxes as there are choices, starting from the first; boxes past the end keep
  // their selection.
  void PickRates(const std::vector<int>& choices) {
    for (std::size_t box = 0; box < choices.size(); ++box)
      TransmitRates().Box(box)->SetSelection(choices[box]);
  }
};

// Nothing is shown from the rows yet, so the four rate boxes have empty text, not "none".
TEST_F(HathrinPagesTest, BasicAndAdvancedHoldTheirControlsAllShownAndEnabledUntilTheFirstShow) {
  Build(true);
  EXPECT_EQ(TabTitles(*radio_), (std::vector<std::string>{"Basic", "Advanced"}));
  EXPECT_EQ(Mode().OperationBox()->GetLabel(), "Operating mode");
  EXPECT_EQ(Mode().ChannelLabel()->GetLabel(), "Channel : ");
  EXPECT_EQ(AntennaDiversity().Control()->GetLabel(), "Antenna diversity");
  for (std::size_t box = 0; box < 4; ++box) {
    const wxComboBox& rates = *TransmitRates().Box(box);
    EXPECT_EQ(Entries(rates), (std::vector<std::string>{"none", "1", "2", "5", "11"}));
    EXPECT_TRUE(rates.HasFlag(wxCB_READONLY));
  }
  EXPECT_EQ(Rates(), (std::vector<std::string>{"", "", "", ""}));
  std::vector<std::string> labels;
  // Only each page's direct children are scanned, in creation order.
  for (const wxPanel* page : {radio_->BasicPage(), radio_->AdvancedPage()})
    for (const wxWindow* child : page->GetChildren())
      if (const auto* label = dynamic_cast<const wxStaticText*>(child))
        labels.push_back(label->GetLabel().utf8_string());
  EXPECT_EQ(labels, (std::vector<std::string>{"ESSID :", "Station name :", "Transmit rate : ",
                                              "Medium reservation : "}));
  // Before the first show, no control is hidden or disabled yet, the channel row and the operating
  // mode included.
  for (const wxWindow* control : std::initializer_list<const wxWindow*>{
           radio_->NetworkName().Field(), radio_->NetworkName().AnyBox(),
           radio_->StationName().Field(), Mode().OperationBox(), Mode().ChannelLabel(),
           Mode().ChannelField(), radio_->MacAddress().ModeBox(), radio_->MacAddress().Label(),
           radio_->MacAddress().Field(), AntennaDiversity().Control(), TransmitRates().Box(0),
           TransmitRates().Box(1), TransmitRates().Box(2), TransmitRates().Box(3),
           MediumReservation().Control()}) {
    EXPECT_TRUE(control->IsShown());
    EXPECT_TRUE(control->IsEnabled());
  }
}

// Building again replaces the pages, so the same fixture compares both entry lists.
TEST_F(HathrinPagesTest, TheApEntryIsThereOnlyForAnAccessPoint) {
  Build(false);
  EXPECT_EQ(Entries(*Mode().OperationBox()),
            (std::vector<std::string>{"802.11 Client", "802.11 Ad-hoc", "Pseudo Ad-hoc"}));
  Build(true);
  EXPECT_EQ(Entries(*Mode().OperationBox()),
            (std::vector<std::string>{"802.11 Client", "802.11 Ad-hoc", "Pseudo Ad-hoc", "Ap"}));
}

TEST_F(HathrinPagesTest, TheOperatingModeSelectsItsEntryAndTheChannelRowFollowsTheSelection) {
  // "AP" in capitals and an empty row both end on Pseudo Ad-hoc and store "pseudo-ibss", so the
  // mode is matched case by case and an unknown value falls to that entry.
  const OperationCase cases[] = {
      {true, "ess", "ap", kAp, false, true, "ap"},
      {true, "ap", "ibss", kAdHoc, true, true, "ibss"},
      {true, "ap", "ess", kClient, true, false, "ess"},
      // Without "Ap" the box keeps the entry it showed, disabled, and so does the channel row.
      {false, "ibss", "ap", kAdHoc, false, true, "ibss"},
      {false, "ess", "ap", kClient, false, false, "ess"},
      {false, "pseudo-ibss", "ap", kPseudoAdHoc, false, true, "pseudo-ibss"},
      {false, "ap", "ess", kClient, true, false, "ess"},
      {true, "ess", "pseudo-ibss", kPseudoAdHoc, true, true, "pseudo-ibss"},
      {true, "ess", "AP", kPseudoAdHoc, true, true, "pseudo-ibss"},
      {false, "ess", "", kPseudoAdHoc, true, true, "pseudo-ibss"},
  };
  ExpectOperationCases(cases, hathrin_rows::kOperatingMode);
}

TEST_F(HathrinPagesTest, PickingAModeByHandShowsTheChannelRowForEveryModeButTheClient) {
  Build(true);
  radio_->ShowConfig(window_);
  EXPECT_FALSE(ChannelShown());
  const struct {
    int mode;
    const char* stored;
  } picks[] = {{kAdHoc, "ibss"},
               {kClient, "ess"},
               {kPseudoAdHoc, "pseudo-ibss"},
               {kAp, "ap"},
               {kClient, "ess"}};
  for (const auto& p : picks) {
    Pick(*Mode().OperationBox(), p.mode);
    // Only the client entry hides the channel row; each pick stores its mode at once.
    EXPECT_EQ(ChannelShown(), p.mode != kClient) << p.mode;
    EXPECT_EQ(Stored(hathrin_rows::kOperatingMode), p.stored);
  }
}

TEST_F(HathrinPagesTest, AChannelThatReadsAsZeroShowsDefaultAndTheChannelIsCheckedWhenHidden) {
  Build(false);
  const struct {
    const char* stored;
    const char* shown;
    const char* stored_back;
  } shown[] = {
      {"0", "default", "0"}, {"default", "default", "0"}, {"", "default", "0"},
      {"abc", "default", "0"}, {"007", "007", "007"},     {"11", "11", "11"},
  };
  for (const auto& c : shown) {
    SCOPED_TRACE('"' + std::string(c.stored) + '"');
    EXPECT_EQ(ShownAndStored(hathrin_rows::kChannel, c.stored), c.stored_back);
    EXPECT_EQ(Text(Mode().ChannelField()), c.shown);
    EXPECT_EQ(Errors(), "");
  }
  // With the factory client mode the channel row is hidden, yet its typed value is still checked
  // below.
  Set(hathrin_rows::kChannel, "99");
  radio_->ShowConfig(window_);
  ASSERT_FALSE(ChannelShown());
  const struct {
    const char* typed;
    const char* reason;  // none: it passes
  } typed[] = {{"99", "out of range \n"}, {"15", "out of range \n"},
               {"6 ", "invalid character \n"}, {"14", nullptr}, {"", nullptr}};
  for (const auto& c : typed) {
    SCOPED_TRACE('"' + std::string(c.typed) + '"');
    Mode().ChannelField()->ChangeValue(c.typed);
    bool valid = false;
    EXPECT_EQ(Errors(&valid), c.reason ? std::string("Error in CHANNEL INPUT :\n\t") + c.reason : "");
    EXPECT_EQ(valid, c.reason == nullptr);
    // Typed text is stored verbatim, so an empty field stores "" here, whereas a shown "default"
    // above stores back "0".
    EXPECT_EQ(Stored(hathrin_rows::kChannel), c.typed);
  }
}

TEST_F(HathrinPagesTest, AnEmptyMediumReservationStoresNoneAndOnlyOneTo2347Pass) {
  Build(false);
  EXPECT_EQ(ShownAndStored(hathrin_rows::kMediumReservation, "512"), "512");
  EXPECT_EQ(Text(MediumReservation().Control()), "512");
  // An empty reservation row is stored back as "none".
  EXPECT_EQ(ShownAndStored(hathrin_rows::kMediumReservation, ""), "none");
  const struct {
    const char* typed;
    const char* reason;  // none: it passes
    const char* stored;
  } cases[] = {
      {"", nullptr, "none"},   {"none", nullptr, "none"},           {"2347", nullptr, "2347"},
      {"1", nullptr, "1"},     {"2348", "out of range \n", "2348"}, {"0", "out of range \n", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + std::string(c.typed) + '"');
    MediumReservation().Control()->ChangeValue(c.typed);
    EXPECT_EQ(Errors(),
              c.reason ? std::string("Error in MEDIUM RESERVATION :\n\t") + c.reason : "");
    // A value outside 1 to 2347 gets its message but is still stored as typed.
    EXPECT_EQ(Stored(hathrin_rows::kMediumReservation), c.stored);
  }
}

TEST_F(HathrinPagesTest, OnlyYesTicksAntennaDiversity) {
  Build(false);
  ExpectOnlyYesTicks(hathrin_rows::kAntennaDiversity);
}

// Hex rates are read ("0x5 0xb" gives 5 and 11), reading stops at a comma, and the stored list
// always ends in a space.
TEST_F(HathrinPagesTest, TheTransmitRateShowsUpToFourNumbersAndIsStoredBackFromTheBoxes) {
  Build(false);
  const RatesCase cases[] = {
      {"1 2 ", {"1", "2", "none", "none"}, "1 2 "},
      {"11 5 2 1", {"11", "5", "2", "1"}, "11 5 2 1 "},
      {"0x5 0xb", {"5", "11", "none", "none"}, "5 11 "},
      {"1,2", {"1", "none", "none", "none"}, "1 "},
      {"auto", {"none", "none", "none", "none"}, ""},
      {"", {"none", "none", "none", "none"}, ""},
      // No rate of the boxes: the first box keeps what it showed.
      {"3", {"11", "none", "none", "none"}, "11 "},
  };
  // Each case starts from a shown "11 5 2 1", which is why "3", not a box rate, leaves "11" in the
  // first box.
  ExpectRatesCases(cases, hathrin_rows::kTransmitRate, "11 5 2 1");
}

// One message per box whose rate repeats an earlier box: {2,2,2,none} gives two, for boxes 2 and
// 3, and "none" never counts as a repeat.
TEST_F(HathrinPagesTest, OnlyABoxThatShowsARateCanRepeatAnotherAndOneOrTwoRatesPass) {
  Build(false);
  radio_->ShowConfig(window_);
  const std::string duplicate = duplicate_rate;
  const struct {
    std::vector<int> picks;
    std::string errors;
    const char* stored;
  } cases[] = {
      {{kOne, kNone, kFive, kNone}, "", "1 5 "},
      {{kNone, kNone, kNone, kEleven}, "", "11 "},
      {{kTwo, kNone, kNone, kNone}, "", "2 "},
      {{kEleven, kFive, kTwo, kOne}, "", "11 5 2 1 "},
      {{kTwo, kTwo, kTwo, kNone}, duplicate + duplicate, "2 2 2 "},
      {{kOne, kTwo, kOne, kTwo}, duplicate + duplicate, "1 2 1 2 "},
      {{kNone, kOne, kNone, kOne}, duplicate, "1 1 "},
      {{kNone, kNone, kNone, kNone}, no_rate, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.picks));
    PickRates(c.picks);
    bool valid = false;
    EXPECT_EQ(Errors(&valid), c.errors);
    EXPECT_EQ(valid, c.errors.empty());
    // The stored list keeps repeats in box order and drops only "none".
    EXPECT_EQ(Stored(hathrin_rows::kTransmitRate), c.stored);
  }
}

// Never shown, each rate box stores a blank plus a space, making "    "; boxes 2 to 4 each repeat
// box 1's blank, so the rate message comes three times.
TEST_F(HathrinPagesTest, BeforeTheFirstShowTheEmptyRateBoxesEachStoreABlankAndRepeatEachOther) {
  Build(false);
  radio_->SetConfigFromDisplay(window_, 1);
  // Rows in order: ESSID, station name, MAC address, operating mode, medium reservation, channel,
  // transmit rate, antenna diversity.
  const char* const stored[] = {"", "", "detect save", "ess", "none", "", "    ", "no"};
  for (std::size_t row = 0; row < 8; ++row)
    EXPECT_EQ(FakeConfigRows::Value(window_.radio_scratch[row]), stored[row]) << row;
  bool valid = true;
  EXPECT_EQ(Errors(&valid), "Error in NETWORK NAME :\n\tThe name field is empty.\n" +
                                std::string(duplicate_rate) + duplicate_rate + duplicate_rate);
  EXPECT_FALSE(valid);
}

TEST_F(HathrinPagesTest, TheFiveChecksGiveTheirMessagesInOrder) {
  Build(false);
  Set(kNetworkNameRow, "");
  Set(hathrin_rows::kChannel, "15");
  Set(kMacAddressRow, "manual");
  Set(hathrin_rows::kTransmitRate, "2 2 ");
  Set(hathrin_rows::kMediumReservation, "0");
  radio_->ShowConfig(window_);
  // Eleven hex digits, one short, to trip the manual MAC length check.
  radio_->MacAddress().Field()->ChangeValue("00a0f812345");
  bool valid = true;
  // The messages follow the order of the checks, not the order the rows were set in.
  EXPECT_EQ(Errors(&valid), "Error in NETWORK NAME :\n\tThe name field is empty.\n"
                            "Error in CHANNEL INPUT :\n\tout of range \n"
                            "Error in MANUAL MAC ADDRESS :\n\tLength invalid : should be 12\n" +
                                std::string(duplicate_rate) +
                                "Error in MEDIUM RESERVATION :\n\tout of range \n");
  EXPECT_FALSE(valid);
  // The station name, the operating mode and antenna diversity are never checked.
  radio_->NetworkName().Field()->ChangeValue("Office");
  // "default" passes the channel check, as an empty field does.
  Mode().ChannelField()->ChangeValue("default");
  radio_->MacAddress().Field()->ChangeValue("00a0f8123456");
  PickRates({kTwo, kNone, kNone, kNone});
  MediumReservation().Control()->ChangeValue("2347");
  radio_->StationName().Field()->ChangeValue("");
  EXPECT_EQ(Errors(&valid), "");
  EXPECT_TRUE(valid);
}

TEST_F(HathrinPagesTest, FindTransmitStringAnswersTheIndexOfAnExactWordOrMinusOne) {
  const struct {
    const char* text;
    int index;
  } cases[] = {{"low", 0},   {"standard", 1}, {"auto", 4}, {"standard fixed", 5},
               {"high fixed", 7}, {"Auto", -1}, {"", -1}, {"high ", -1}, {"11", -1}};
  // The match is exact and case-sensitive: "Auto" and "high " with a trailing space answer -1.
  for (const auto& c : cases)
    EXPECT_EQ(HathrinNotebook::FindTransmitString(c.text), c.index) << '"' << c.text << '"';
}

// The factory rows pass every check, and the actions after a write leave each row as it was.
TEST_F(HathrinPagesTest, TheFactoryRowsAreStoredBackAsTheyWereAndNothingChangesAfterAWrite) {
  Build(true);
  radio_->ShowConfig(window_);
  radio_->PostGlobalUpdateActions();
  ExpectStoredBack(factory_rows);
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace guitest
