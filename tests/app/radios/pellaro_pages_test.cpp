// The "Pellaro" radio pages without a device: rows of the test's own shown in the controls and
// stored back, and the checks of the network name and the manual MAC address with their messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "fake_config_rows.h"
#include "model/radio_types/pellaro_rows.h"
#include "notebook_tabs.h"
#include "pages/choice_box.h"
#include "pages/refresh_interval_field.h"
#include "radio_pages_fixture.h"
#include "radios/pellaro_notebook.h"
#include "user_actions.h"

namespace guitest {
namespace {

constexpr int kInfrastructure = 0;
constexpr int kAdHoc = 1;
constexpr int kCapture = 0;
constexpr int kManual = 3;

// Whether `field` stands on `label`'s row, to its right.
bool Beside(const wxWindow& label, const wxWindow& field) {
  const wxRect label_area = label.GetRect();
  const wxRect field_area = field.GetRect();
  return field_area.x > label_area.GetRight() && field_area.y < label_area.GetBottom() &&
         label_area.y < field_area.GetBottom();
}

// What each row holds before a test sets its own: the values a device has from the factory.
const char* const factory_rows[] = {"ANY", "Front desk", "builtin", "ess", "10"};

class PellaroPagesTest : public RadioPagesTest<PellaroNotebook> {
 protected:
  PellaroPagesTest() : RadioPagesTest(factory_rows) { Build(); }

  wxRadioBox* Operation() const { return Part<ChoiceBox>().Control(); }
  wxTextCtrl* RefreshInterval() const { return Part<RefreshIntervalField>().Control(); }

  // The rows shown, then `name` typed into the network-name field with "ANY" unticked.
  void TypeName(const wxString& name) {
    Set(kNetworkNameRow, "Office");
    radio_->ShowConfig(window_);
    radio_->NetworkName().Field()->ChangeValue(name);
  }
};

TEST_F(PellaroPagesTest, BasicAndAdvancedHoldTheirControlsAllShownAndEnabledUntilTheFirstShow) {
  EXPECT_EQ(TabTitles(*radio_), (std::vector<std::string>{"Basic", "Advanced"}));
  EXPECT_EQ(Operation()->GetLabel(), "Network operation");
  EXPECT_EQ(Entries(*Operation()), (std::vector<std::string>{"Infrastructure", "Ad-hoc"}));
  // Side by side in one row, and on the page itself: no sub-panel around it.
  EXPECT_EQ(Operation()->GetColumnCount(), 2u);
  EXPECT_EQ(Operation()->GetParent(), radio_->BasicPage());
  std::vector<std::string> labels;
  for (const wxPanel* page : {radio_->BasicPage(), radio_->AdvancedPage()})
    for (const wxWindow* child : page->GetChildren())
      if (const auto* label = dynamic_cast<const wxStaticText*>(child))
        labels.push_back(label->GetLabel().utf8_string());
  EXPECT_EQ(labels,
            (std::vector<std::string>{"ESSID :", "Station name :", "Refresh interval : "}));
  for (const wxWindow* control : std::initializer_list<const wxWindow*>{
           radio_->NetworkName().Field(), radio_->NetworkName().AnyBox(),
           radio_->StationName().Field(), Operation(), radio_->MacAddress().ModeBox(),
           radio_->MacAddress().Label(), radio_->MacAddress().Field(), RefreshInterval()}) {
    EXPECT_TRUE(control->IsShown());
    EXPECT_TRUE(control->IsEnabled());
  }
}

TEST_F(PellaroPagesTest, TheStationNameStandsBesideItsLabelAndTheNetworkNameBelowIts) {
  radio_->BasicPage()->Layout();
  EXPECT_TRUE(Beside(*radio_->StationName().Label(), *radio_->StationName().Field()));
  const wxRect name_label = radio_->NetworkName().Label()->GetRect();
  EXPECT_GT(radio_->NetworkName().Field()->GetRect().y, name_label.GetBottom());
}

TEST_F(PellaroPagesTest, IbssShowsAdHocAndAnyOtherOperatingModeInfrastructureStoredAsEss) {
  const struct {
    const char* stored;
    int selection;
    const char* stored_back;
  } cases[] = {
      {"ibss", kAdHoc, "ibss"}, {"ess", kInfrastructure, "ess"}, {"", kInfrastructure, "ess"},
      {"IBSS", kInfrastructure, "ess"}, {"adhoc", kInfrastructure, "ess"},
      {"ibss", kAdHoc, "ibss"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(ShownAndStored(pellaro_rows::kOperatingMode, c.stored), c.stored_back);
    EXPECT_EQ(Operation()->GetSelection(), c.selection);
  }
  Pick(*Operation(), kInfrastructure);
  EXPECT_EQ(Stored(pellaro_rows::kOperatingMode), "ess");
  Pick(*Operation(), kAdHoc);
  EXPECT_EQ(Stored(pellaro_rows::kOperatingMode), "ibss");
}

TEST_F(PellaroPagesTest, TheRefreshIntervalAndTheStationNameAreShownAndStoredUnchangedUnchecked) {
  for (const char* value : {"10", "abc", "", " 7 ", "-1", "0x10"}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(ShownAndStored(pellaro_rows::kRefreshInterval, value), value);
    EXPECT_EQ(Text(RefreshInterval()), value);
    EXPECT_EQ(ShownAndStored(kStationNameRow, value), value);
    EXPECT_EQ(Text(radio_->StationName().Field()), value);
    EXPECT_EQ(Errors(), "");
  }
}

// A manual address read from the device is shown as it is when the field's check takes it; any
// other value, and every value a configuration file loaded, leaves the field to the device's own
// address (here: what it showed, as there is no device list).
TEST_F(PellaroPagesTest, AnAutomaticMacModeStoresItsWordAndAnyOtherValueIsAManualAddress) {
  const struct {
    const char* stored;
    int mode;
    const char* stored_back;
    bool from_file = false;
  } cases[] = {
      {"detect", kCapture, "detect save"},
      {"detect save", kCapture, "detect save"},
      {"dynamic", 1, "dynamic"},
      {"builtin", 2, "builtin"},
      {"00a0f8123456", kManual, "00a0f8123456"},
      {"00A0F8ABCDEF", kManual, "00A0F8ABCDEF"},
      {"0x0a0f812345", kManual, "0x0a0f812345"},
      {"", kManual, "shown"},
      {"built-in", kManual, "shown"},
      {"00a0f812345", kManual, "shown"},
      {"00a0f812345g", kManual, "shown"},
      {"00a0f81234567", kManual, "shown"},
      {"00a0f8123456", kManual, "shown", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.stored) + (c.from_file ? " from a file" : ""));
    radio_->MacAddress().Field()->ChangeValue("shown");
    window_.shows_loaded_file = c.from_file;
    EXPECT_EQ(ShownAndStored(kMacAddressRow, c.stored), c.stored_back);
    EXPECT_EQ(radio_->MacAddress().ModeBox()->GetSelection(), c.mode);
    EXPECT_EQ(radio_->MacAddress().Field()->IsShown(), c.mode == kManual);
  }
}

TEST_F(PellaroPagesTest, ATypedNetworkNameIsAtMost32CharactersAndANumberAnEvenOneOfTwoDigits) {
  const std::string longest(32, 'n');
  // One case of each reason: the rules themselves are the row model's, tried there in full.
  const struct {
    std::string typed;
    const char* reason;  // none: the name passes
  } cases[] = {
      {std::string(32, 'n'), nullptr},
      {std::string(33, 'n'), "string too long.\n"},
      {"0x12", nullptr},
      {"0xff", "The number should be even"},
      {"0xabc", "Number too long"},
      {"0xg", "invalid character \n"},
      {"0X12", nullptr},
      // One byte a character: a name of 32 such characters is not too long.
      {std::string(16, 'n') + std::string(16, '\xe9') /* ISO 8859-1 */, nullptr},
      {std::string(32, '\xe9') + "n", "string too long.\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE('"' + c.typed + '"');
    TypeName(wxString(c.typed.c_str(), wxConvISO8859_1));
    bool valid = false;
    EXPECT_EQ(Errors(&valid), c.reason ? std::string("Error in SSID1 : \n\t") + c.reason : "");
    EXPECT_EQ(valid, c.reason == nullptr);
    EXPECT_EQ(Stored(kNetworkNameRow), c.typed);
  }
}

TEST_F(PellaroPagesTest, AnEmptyNameGivesOnlyTheEmptyMessageAndWithAnyNothingOfTheNameIsChecked) {
  TypeName("");
  bool valid = true;
  EXPECT_EQ(Errors(&valid), "Error in NETWORK NAME :\n\tThe name field is empty.\n");
  EXPECT_FALSE(valid);
  Set(kNetworkNameRow, "ANY");
  radio_->ShowConfig(window_);
  ASSERT_TRUE(radio_->NetworkName().AnyBox()->GetValue());
  radio_->NetworkName().Field()->ChangeValue("0x1");
  EXPECT_EQ(Errors(&valid), "");
  EXPECT_TRUE(valid);
  EXPECT_EQ(Stored(kNetworkNameRow), "ANY");
}

TEST_F(PellaroPagesTest, ABadNameAndABadManualAddressGiveTheirMessagesInThatOrder) {
  const struct {
    const char* name;
    const char* address;
    const char* errors;
  } cases[] = {
      {"0x3", "00a0f812345g",
       "Error in SSID1 : \n\tThe number should be even"
       "Error in MANUAL MAC ADDRESS :\n\tinvalid character \n"},
      {"0x1234", "00a0f812345",
       "Error in SSID1 : \n\tNumber too long"
       "Error in MANUAL MAC ADDRESS :\n\tLength invalid : should be 12\n"},
      {"", "-00a0f812345",
       "Error in NETWORK NAME :\n\tThe name field is empty.\n"
       "Error in MANUAL MAC ADDRESS :\n\tinvalid characters \n"},
  };
  Set(kMacAddressRow, "manual");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TypeName(c.name);
    radio_->MacAddress().Field()->ChangeValue(c.address);
    bool valid = true;
    EXPECT_EQ(Errors(&valid), c.errors);
    EXPECT_FALSE(valid);
  }
  // An automatic mode leaves the typed address unchecked.
  Pick(*radio_->MacAddress().ModeBox(), kCapture);
  radio_->NetworkName().Field()->ChangeValue("0x2");
  EXPECT_EQ(Errors(), "");
}

TEST_F(PellaroPagesTest, TheFactoryRowsAreStoredBackAsTheyWereAndAWriteChangesNothingShown) {
  radio_->ShowConfig(window_);
  radio_->PostGlobalUpdateActions();
  radio_->SetConfigFromDisplay(window_, 1);
  for (std::size_t row = 0; row < 5; ++row) {
    EXPECT_EQ(FakeConfigRows::Value(window_.radio_scratch[row]), factory_rows[row]) << row;
    EXPECT_EQ(FakeConfigRows::Value(window_.radio[row]), factory_rows[row]) << row;
  }
  EXPECT_TRUE(radio_->NetworkName().AnyBox()->GetValue());
  EXPECT_FALSE(radio_->NetworkName().Field()->IsEnabled());
  EXPECT_FALSE(radio_->MacAddress().Field()->IsShown());
}

}  // namespace
}  // namespace guitest
