// The elements that the radio pages of every type share, inside a real window against the peer:
// the network name with its "ANY" box, the station name and the MAC-address group with the
// device's own address; and the radio notebook's wrappers over its encryption page.
#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config_window_fixture.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"
#include "radios/vaskel_config_frame.h"
#include "shared_radio_notebook.h"
#include "user_actions.h"

namespace guitest {
namespace {

using nlohmann::json;

// Devices whose radio rows 0 and 2 hold these values; device i has the MAC address
// 00:1a:2b:3c:4d:<i>.
struct RadioRows {
  std::string network;
  std::string mac;
};

std::string OwnAddress(std::size_t index) { return "001a2b3c4d0" + std::to_string(index); }

class SharedRadioElementsTest : public ConfigWindowTest {
 protected:
  void ListWith(const std::vector<RadioRows>& devices) {
    std::vector<json> listed;
    for (std::size_t i = 0; i < devices.size(); ++i) {
      const json rows = {UnitRowValue("lan0", "hardware", "network name", devices[i].network),
                         UnitRowValue("lan0", "hardware", "mac address", devices[i].mac)};
      listed.push_back(Device("10.0.0." + std::to_string(5 + i), "Bay " + std::to_string(i),
                              {{"mac", "00:1a:2b:3c:4d:0" + std::to_string(i)}, {"config", rows}}));
    }
    ListDevices(listed);
  }
  // A window of the first radio type whose device notebook also drives the shared elements'
  // notebook, as its last page; read and shown.
  void OpenAt(int index) {
    window_ = new VaskelConfigFrame(index, list_);
    radio_ = new SharedRadioNotebook(window_->Notebook());
    window_->Notebook()->SetRadioNotebook(radio_);
    window_->FitToPages();
    ProcessPendingEvents();
    window_->ShowConfig();
  }
  void OpenWith(const std::string& network, const std::string& mac) {
    ListWith({{network, mac}});
    OpenAt(0);
  }
  // Stores the display into the window's rows and answers row `row`.
  std::string Stored(int row) {
    radio_->SetConfigFromDisplay(*window_, 0);
    return RowValueText(window_->RadioConfigArray()[row]).utf8_string();
  }
  std::string Errors() {
    wxString errors;
    radio_->ConfigIsValid(errors);
    return errors.utf8_string();
  }
  void Untick() {
    wxCheckBox* any = radio_->NetworkName().AnyBox();
    any->SetValue(false);
    wxCommandEvent click(wxEVT_CHECKBOX, any->GetId());
    click.SetEventObject(any);
    any->HandleWindowEvent(click);
  }
  void SelectMode(int mode) {
    Pick(*radio_->MacAddress().ModeBox(), mode);
  }
  bool ManualShown() {
    return radio_->MacAddress().Field()->IsShown() && radio_->MacAddress().Label()->IsShown();
  }

  VaskelConfigFrame* window_ = nullptr;
  SharedRadioNotebook* radio_ = nullptr;
};

TEST_F(SharedRadioElementsTest, AnyIsTickedAndDisabledAndStoredBackThenAnEmptyNameFails) {
  OpenWith("ANY", "builtin");
  NetworkNameField& name = radio_->NetworkName();
  EXPECT_TRUE(name.AnyBox()->GetValue());
  EXPECT_EQ(Text(name.Field()), "");
  EXPECT_FALSE(name.Field()->IsEnabled());
  EXPECT_EQ(Stored(0), "ANY");
  EXPECT_EQ(Errors(), "");
  Untick();
  EXPECT_TRUE(name.Field()->IsEnabled());
  EXPECT_EQ(Text(name.Field()), "");
  wxString errors;
  EXPECT_FALSE(radio_->ConfigIsValid(errors));
  EXPECT_EQ(errors, "Error in NETWORK NAME :\n\tThe name field is empty.\n");
  name.Field()->ChangeValue("Office");
  EXPECT_EQ(Stored(0), "Office");
  EXPECT_EQ(Errors(), "");
  // Ticking it again empties the typed name.
  name.AnyBox()->SetValue(true);
  wxCommandEvent click(wxEVT_CHECKBOX, name.AnyBox()->GetId());
  name.AnyBox()->HandleWindowEvent(click);
  EXPECT_EQ(Text(name.Field()), "");
  EXPECT_FALSE(name.Field()->IsEnabled());
  EXPECT_EQ(Stored(1), "Bay 0");
}

TEST_F(SharedRadioElementsTest, AnyInLowerCaseIsAPlainName) {
  OpenWith("any", "builtin");
  EXPECT_FALSE(radio_->NetworkName().AnyBox()->GetValue());
  EXPECT_EQ(Text(radio_->NetworkName().Field()), "any");
  EXPECT_TRUE(radio_->NetworkName().Field()->IsEnabled());
  EXPECT_EQ(Stored(0), "any");
}

// A manual address the device holds is shown and stored back as it is; every other value shows
// the device's own address in the field (the page tests try the addresses the check refuses).
TEST_F(SharedRadioElementsTest, MacModesAreShownFromTheRowAndStoredBack) {
  const struct {
    const char* stored;
    int mode;
    const char* stored_back;  // empty: the device's own address, from the field
  } cases[] = {
      {"detect save", 0, "detect save"}, {"detect", 0, "detect save"},
      {"  detect later", 0, "detect save"}, {"dynamic", 1, "dynamic"},
      {"builtin", 2, "builtin"}, {"built-in", 3, ""},
      {"", 3, ""}, {"00a0f8123456", 3, "00a0f8123456"},
  };
  std::vector<RadioRows> devices;
  for (const auto& c : cases) devices.push_back({"ANY", c.stored});
  ListWith(devices);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.stored);
    OpenAt(static_cast<int>(i));
    ASSERT_EQ(RowValueText(window_->RadioConfigArray()[2]), c.stored);
    MacAddressGroup& mac = radio_->MacAddress();
    EXPECT_EQ(mac.ModeBox()->GetSelection(), c.mode);
    const bool kept = c.mode == 3 && *c.stored_back;
    EXPECT_EQ(Text(mac.Field()), kept ? std::string(c.stored) : OwnAddress(i));
    EXPECT_EQ(mac.Field()->IsShown(), c.mode == 3);
    EXPECT_EQ(mac.Label()->IsShown(), c.mode == 3);
    EXPECT_EQ(Text(mac.Label()), "MAC address : ");
    EXPECT_EQ(Stored(2), *c.stored_back ? std::string(c.stored_back) : OwnAddress(i));
  }
}

TEST_F(SharedRadioElementsTest, SelectingAModeShowsTheManualFieldOnlyForManual) {
  OpenWith("ANY", "detect save");
  EXPECT_FALSE(ManualShown());
  SelectMode(3);
  EXPECT_TRUE(ManualShown());
  SelectMode(1);
  EXPECT_FALSE(radio_->MacAddress().Field()->IsShown());
  EXPECT_FALSE(radio_->MacAddress().Label()->IsShown());
  SelectMode(2);
  EXPECT_FALSE(ManualShown());
  EXPECT_EQ(Stored(2), "builtin");
  // A second reading that turns "capture" into a manual address shows them again.
  SelectMode(0);
  StoreRowValue(window_->RadioConfigArray()[2], "00a0f8123456");
  radio_->ShowConfig(*window_);
  EXPECT_TRUE(ManualShown());
}

TEST_F(SharedRadioElementsTest, AManualAddressIsCheckedForItsDigitsThenItsLength) {
  OpenWith("ANY", "manual");
  const char heading[] = "Error in MANUAL MAC ADDRESS :\n\t";
  const struct {
    const char* typed;
    std::string errors;
  } cases[] = {
      {"00a0f812345", heading + std::string("Length invalid : should be 12\n")},
      {"00a0f812345g", heading + std::string("invalid character \n")},
      {"0x00a0f81234", ""},
      {"00A0F8123456", ""},
      {"00a0f81234567", heading + std::string("Length invalid : should be 12\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    radio_->MacAddress().Field()->ChangeValue(c.typed);
    EXPECT_EQ(Errors(), c.errors);
  }
  // Both checks run: an empty network name and a bad address give two messages in order.
  Untick();
  radio_->MacAddress().Field()->ChangeValue("12");
  EXPECT_EQ(Errors(), "Error in NETWORK NAME :\n\tThe name field is empty.\n" +
                          (heading + std::string("Length invalid : should be 12\n")));
  // Only the manual mode is checked.
  SelectMode(0);
  radio_->NetworkName().Field()->ChangeValue("Office");
  radio_->MacAddress().Field()->ChangeValue("zz");
  EXPECT_EQ(Errors(), "");
}


// A radio page and an encryption page that write what they are asked into one journal.
class RecordingRadioNotebook : public RadioNotebook {
 public:
  RecordingRadioNotebook(QuorvelNotebook* parent, std::vector<std::string>& calls)
      : RadioNotebook(parent), calls_(calls) {}
  void ShowConfig(ConfigRows&) override { calls_.push_back("radio show"); }
  void SetConfigFromDisplay(ConfigRows&, char toStatic) override {
    calls_.push_back("radio store " + std::to_string(toStatic));
  }
  bool ConfigIsValid(wxString& errors) override {
    calls_.push_back("radio check");
    if (!valid) errors << "radio message\n";
    return valid;
  }
  void PostUpdateActions() override { calls_.push_back("radio after"); }
  bool valid = true;

 private:
  std::vector<std::string>& calls_;
};

class RecordingEncryptPage : public wxPanel, public ConfigPage {
 public:
  RecordingEncryptPage(RadioNotebook* radio, std::vector<std::string>& calls)
      : wxPanel(radio), calls_(calls) {
    radio->SetEncryptPage(this);
  }
  void ShowConfig(ConfigRows&) override { calls_.push_back("keys show"); }
  void SetConfigFromDisplay(ConfigRows&, char toStatic) override {
    calls_.push_back("keys store " + std::to_string(toStatic));
  }
  bool ConfigIsValid(wxString& errors) override {
    calls_.push_back("keys check");
    if (!valid) errors << "keys message\n";
    return valid;
  }
  void PostUpdateActions() override { calls_.push_back("keys after"); }
  bool valid = true;

 private:
  std::vector<std::string>& calls_;
};

TEST_F(ConfigWindowTest, RadioNotebookWrappersRunTheRadioPageThenTheEncryptionPage) {
  ListDevices({Device("10.0.0.5", "Front desk")});
  auto* window = new VaskelConfigFrame(0, list_);
  ProcessPendingEvents();
  std::vector<std::string> calls;
  auto* radio = new RecordingRadioNotebook(window->Notebook(), calls);

  // Without an encryption page only the radio page runs.
  wxString errors;
  EXPECT_TRUE(radio->GlobalConfigIsValid(errors));
  radio->ShowGlobalConfig(*window);
  EXPECT_EQ(calls, (std::vector<std::string>{"radio check", "radio show"}));
  EXPECT_EQ(radio->EncryptionPage(), nullptr);

  auto* keys = new RecordingEncryptPage(radio, calls);
  EXPECT_EQ(radio->EncryptionPage(), keys);
  calls.clear();
  radio->ShowGlobalConfig(*window);
  radio->SetGlobalConfigFromDisplay(*window, 1);
  radio->PostGlobalUpdateActions();
  EXPECT_EQ(calls, (std::vector<std::string>{"radio show", "keys show", "radio store 1",
                                             "keys store 1", "radio after", "keys after"}));

  const struct {
    bool radio_valid, keys_valid, result;
    std::vector<std::string> calls;
    const char* errors;
  } cases[] = {
      {true, true, true, {"radio check", "keys check"}, ""},
      {true, false, false, {"radio check", "keys check"}, "keys message\n"},
      {false, false, false, {"radio check"}, "radio message\n"},
      {false, true, false, {"radio check"}, "radio message\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.radio_valid) + std::to_string(c.keys_valid));
    radio->valid = c.radio_valid;
    keys->valid = c.keys_valid;
    calls.clear();
    wxString messages;
    EXPECT_EQ(radio->GlobalConfigIsValid(messages), c.result);
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(messages, c.errors);
  }
}

TEST_F(ConfigWindowTest, TheRadioNotebookBaseShowsNothingAndIsValid) {
  // A card without encryption, so that the notebook has no encryption page either.
  ListDevices({Device("10.0.0.5", "Front desk", {{"encryption_level", {0, 0}}})});
  auto* window = new VaskelConfigFrame(0, list_);
  ProcessPendingEvents();
  RadioNotebook& radio = *new RadioNotebook(window->Notebook());
  EXPECT_EQ(radio.DeviceNotebook(), window->Notebook());
  EXPECT_EQ(radio.GetParent(), window->Notebook());
  EXPECT_EQ(radio.GetName(), "notebook");
  wxString errors = "before";
  EXPECT_TRUE(radio.GlobalConfigIsValid(errors));
  EXPECT_EQ(errors, "before");
  radio.ShowGlobalConfig(*window);
  radio.SetGlobalConfigFromDisplay(*window, 0);
  radio.PostGlobalUpdateActions();
  EXPECT_EQ(radio.GetPageCount(), 0u);
}

}  // namespace
}  // namespace guitest
