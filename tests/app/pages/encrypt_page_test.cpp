// The encryption page on rows of the test's own: its controls, the masked keys shown and stored,
// Enter in a key field, the keys' checks by the card's level, and the radio notebook that asks
// the page only after its own check passed.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/radiobox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "fake_config_rows.h"
#include "gui_harness.h"
#include "model/rows/unit_row_indexes.h"
#include "notebook_tabs.h"
#include "pages/encrypt_page.h"
#include "pages/quorvel_notebook.h"
#include "pages/radio_notebook.h"

namespace guitest {
namespace {

// The row indexes follow the order of the window's encryption rows: the enable flag, the transmit
// key, then the four keys from index 2, so Key(0) to Key(3) read rows 2 to 5.
constexpr std::size_t kEnableRow = 0;
constexpr std::size_t kTransmitKeyRow = 1;
constexpr std::size_t kFirstKeyRow = 2;
// At this level the cases below accept 10 or 26 hexadecimal digits, or 5 or 13 typed characters,
// and refuse 32 digits or 16 characters as 128 bits.
constexpr char kLevel6 = 6;  // 40- and 104-bit keys

// 'a' is a hexadecimal digit, so "0x" + Digits(10) is a 40-bit key and "0x" + Digits(26) a 104-bit
// one.
std::string Digits(std::size_t count) { return std::string(count, 'a'); }
// The mask a field is expected to show, one asterisk per character of the stored value after its
// first two.
std::string Asterisks(std::size_t count) { return std::string(count, '*'); }

// A radio notebook whose own check fails while `valid` is false.
class FailingRadioNotebook : public RadioNotebook {
 public:
  using RadioNotebook::RadioNotebook;
  // Messages are appended only on failure, so a passing radio check leaves the error text as it
  // was.
  bool ConfigIsValid(wxString& errors) override {
    if (!valid) errors << "radio message\n";
    return valid;
  }
  bool valid = false;
};

class EncryptPageTest : public testing::Test {
 protected:
  // The page is built on a radio notebook inside the main notebook, all under one frame, so
  // TearDown only has to destroy the frame.
  void SetUp() override {
    AssignUnitRowIndexes();
    // The window is marked as having encryption before the main notebook is built from it.
    window_.has_encryption = true;
    frame_ = new wxFrame(nullptr, wxID_ANY, "Encryption page");
    notebook_ = new QuorvelNotebook(frame_, window_);
    radio_ = new RadioNotebook(notebook_);
    page_ = new EncryptPage(radio_, kLevel6);
  }
  void TearDown() override {
    // Destroy on a top-level frame only schedules its deletion; pending events are run so that the
    // frame and its pages are gone before the next test builds its own.
    frame_->Destroy();
    ProcessPendingEvents();
  }

  // Writes all six encryption rows, so each case starts from known values rather than from the
  // previous case.
  void SetRows(const std::string& enable, const std::string& transmit,
               const std::array<std::string, EncryptPage::kKeys>& keys) {
    FakeConfigRows::Set(window_.encrypt[kEnableRow], enable);
    FakeConfigRows::Set(window_.encrypt[kTransmitKeyRow], transmit);
    for (std::size_t key = 0; key < keys.size(); ++key)
      FakeConfigRows::Set(window_.encrypt[kFirstKeyRow + key], keys[key]);
  }
  // Shows rows of keys, every other row as the peer's factory rows have it, encryption on.
  void ShowKeys(const std::array<std::string, EncryptPage::kKeys>& keys,
                EncryptPage* page = nullptr) {
    // Encryption is on and key 1 is the transmit key. A page built inside a test is passed in;
    // otherwise the fixture's page is used.
    SetRows("yes", "1", keys);
    (page ? page : page_)->ShowConfig(window_);
  }
  // Reads what the page stored, not what it shows.
  std::string Row(std::size_t row) const { return FakeConfigRows::Value(window_.encrypt[row]); }
  std::string Key(std::size_t key) const { return Row(kFirstKeyRow + key); }
  std::string Field(std::size_t key) const {
    return page_->KeyField(key)->GetValue().utf8_string();
  }
  // ChangeValue sends no text event, so the page only learns of the text when it reads the field,
  // as it does when checking or storing.
  void Type(std::size_t key, const std::string& text) {
    page_->KeyField(key)->ChangeValue(wxString::FromUTF8(text));
  }
  // Enter in a key field, as the toolkit sends it.
  void PressEnter(wxTextCtrl& field) {
    // The event carries the field's id, the field itself and its text, so the page's Enter handler
    // receives it as the toolkit would send it.
    wxCommandEvent enter(wxEVT_TEXT_ENTER, field.GetId());
    enter.SetEventObject(&field);
    enter.SetString(field.GetValue());
    field.HandleWindowEvent(enter);
  }
  void Tick(bool ticked) {
    // SetValue sends no checkbox event, so the click is sent by hand to make the page's handler
    // enable or disable the key controls.
    page_->EnableBox()->SetValue(ticked);
    wxCommandEvent click(wxEVT_CHECKBOX, page_->EnableBox()->GetId());
    click.SetInt(ticked ? 1 : 0);
    click.SetEventObject(page_->EnableBox());
    page_->EnableBox()->HandleWindowEvent(click);
  }
  std::pair<bool, std::string> Validate(ConfigPage& page) {
    // The prefix is 8 characters long. It checks that the page appends to the error text rather
    // than replacing it, and Mid(8) returns only the page's own messages.
    wxString errors = "earlier\n";
    const bool valid = page.ConfigIsValid(errors);
    EXPECT_TRUE(errors.StartsWith("earlier\n"));
    return {valid, errors.Mid(8).utf8_string()};
  }
  std::pair<bool, std::string> Validate() { return Validate(*page_); }
  bool KeyControlsEnabled(bool enabled) const {
    // True only when the transmit box and all four fields match `enabled`; the enable box is
    // judged separately.
    bool all = page_->TransmitKeyBox()->IsEnabled() == enabled;
    for (std::size_t key = 0; key < EncryptPage::kKeys; ++key)
      all = all && page_->KeyField(key)->IsEnabled() == enabled;
    return all;
  }

  FakeConfigRows window_;
  wxFrame* frame_ = nullptr;
  QuorvelNotebook* notebook_ = nullptr;
  RadioNotebook* radio_ = nullptr;
  EncryptPage* page_ = nullptr;
};

TEST_F(EncryptPageTest, ThePageRegistersWithItsNotebookAndHoldsItsControlsInOrder) {
  // Building the page is enough to add it as the notebook's "Encryption" tab and to make it the
  // notebook's encryption page.
  EXPECT_EQ(radio_->EncryptionPage(), page_);
  EXPECT_EQ(TabTitles(*radio_), std::vector<std::string>{"Encryption"});
  EXPECT_EQ(page_->GetParent(), radio_);
  EXPECT_EQ(page_->EnableBox()->GetLabel(), "Enable encryption");
  wxRadioBox& transmit = *page_->TransmitKeyBox();
  EXPECT_EQ(transmit.GetLabel(), "Transmit key");
  ASSERT_EQ(transmit.GetCount(), 4u);
  for (unsigned entry = 0; entry < 4; ++entry)
    EXPECT_EQ(transmit.GetString(entry), "key " + std::to_string(entry + 1));
  EXPECT_EQ(transmit.GetColumnCount(), 4u) << "all four in one row";
  std::vector<std::string> labels;
  // The static texts are collected in child order, so the test also fixes the order of the four
  // key labels.
  for (const wxWindow* child : page_->GetChildren())
    if (const auto* label = dynamic_cast<const wxStaticText*>(child))
      labels.push_back(label->GetLabel().utf8_string());
  EXPECT_EQ(labels, (std::vector<std::string>{"key1 : ", "key2 : ", "key3 : ", "key4 : "}));
  for (std::size_t key = 0; key < EncryptPage::kKeys; ++key) {
    // Without this flag the field would not produce the Enter event that PressEnter imitates.
    EXPECT_TRUE(page_->KeyField(key)->HasFlag(wxTE_PROCESS_ENTER)) << key;
    EXPECT_EQ(Field(key), "") << key;
  }
  EXPECT_TRUE(page_->EnableBox()->IsEnabled());
  EXPECT_TRUE(KeyControlsEnabled(true)) << "nothing starts disabled";
}

TEST_F(EncryptPageTest, ThePageComesAfterTheNotebooksOwnPagesAndIsNotSelected) {
  auto* radio = new RadioNotebook(notebook_);
  radio->AddPage(new wxPanel(radio), "Basic", true);
  // The page is added after "Basic" and leaves selection 0 as it was.
  new EncryptPage(radio, kLevel6);
  EXPECT_EQ(TabTitles(*radio), (std::vector<std::string>{"Basic", "Encryption"}));
  EXPECT_EQ(radio->GetSelection(), 0);
}

TEST_F(EncryptPageTest, OnlyYesTicksTheBoxAndTheBoxEnablesTheTransmitKeyAndTheKeys) {
  const struct {
    const char* value;
    bool ticked;
  } cases[] = {{"yes", true}, {"no", false}, {"Yes", false}, {"", false}, {"yes ", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SetRows(c.value, "1", {"0x", "0x", "0x", "0x"});
    page_->ShowConfig(window_);
    EXPECT_EQ(page_->EnableBox()->GetValue(), c.ticked);
    EXPECT_TRUE(KeyControlsEnabled(c.ticked));
    EXPECT_TRUE(page_->EnableBox()->IsEnabled());
  }
  Tick(true);
  EXPECT_TRUE(KeyControlsEnabled(true));
  Tick(false);
  EXPECT_TRUE(KeyControlsEnabled(false));
  EXPECT_TRUE(page_->EnableBox()->IsEnabled());
  // A second argument of 0 stores into the window's rows; 1 stores into the scratch rows instead,
  // as tested below.
  page_->SetConfigFromDisplay(window_, 0);
  EXPECT_EQ(Row(kEnableRow), "no");
  Tick(true);
  page_->SetConfigFromDisplay(window_, 0);
  EXPECT_EQ(Row(kEnableRow), "yes");
}

TEST_F(EncryptPageTest, TheTransmitKeyShowsItsEntryAndAnyOtherValueLeavesTheSelection) {
  const struct {
    const char* value;
    int selection;
  } cases[] = {{"3", 2}, {"0", 2}, {"5", 2}, {"", 2}, {"1", 0}, {"key 4", 0}, {"4", 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    SetRows("yes", c.value, {"0x", "0x", "0x", "0x"});
    page_->ShowConfig(window_);
    EXPECT_EQ(page_->TransmitKeyBox()->GetSelection(), c.selection);
    page_->SetConfigFromDisplay(window_, 0);
    EXPECT_EQ(Row(kTransmitKeyRow), std::to_string(c.selection + 1));
  }
}

TEST_F(EncryptPageTest, AStoredKeyShowsOneAsteriskPerHexadecimalDigitAndNeverInClear) {
  // The count is the stored length less two, whatever the prefix: "secret" gives 4 asterisks and
  // "0x1" gives 1.
  ShowKeys({"0x", "0x" + Digits(26), "0x1", "A"});
  EXPECT_EQ(Field(0), "");
  EXPECT_EQ(Field(1), Asterisks(26));
  EXPECT_EQ(Field(2), "*");
  EXPECT_EQ(Field(3), "") << "shorter than \"0x\": no asterisk";
  ShowKeys({"0x" + Digits(10), "", "secret", "0x" + Digits(32)});
  EXPECT_EQ(Field(0), Asterisks(10));
  EXPECT_EQ(Field(1), "");
  EXPECT_EQ(Field(2), Asterisks(4));
  EXPECT_EQ(Field(3), Asterisks(32));
}

TEST_F(EncryptPageTest, AnUntouchedMaskStandsForItsKeyAndIsNotChecked) {
  // Key 2 would fail the length check, key 3 the level, key 4 is stored as characters.
  ShowKeys({"0x" + Digits(26), "0x123", "0x" + Digits(32), "abcd"});
  // Key 2 would fail and key 3 is 128 bits, yet the check passes, because a field still showing
  // its mask is not judged.
  EXPECT_EQ(Validate(), std::make_pair(true, std::string()));
  SetRows("", "", {"", "", "", ""});
  page_->SetConfigFromDisplay(window_, 0);
  EXPECT_EQ(Key(0), "0x" + Digits(26));
  EXPECT_EQ(Key(1), "0x123");
  EXPECT_EQ(Key(2), "0x" + Digits(32));
  // The bytes of "abcd" written in hexadecimal are 61 62 63 64.
  EXPECT_EQ(Key(3), "0x61626364") << "the remembered text goes through the same conversion";
  // The remembered texts are now the stored values: the masks follow them.
  page_->PostUpdateActions();
  // "0x61626364" is 10 characters long, so its mask has 8 asterisks.
  EXPECT_EQ(Field(3), Asterisks(8));
  // One asterisk less, or one more, is a typed key.
  ShowKeys({"0x" + Digits(26), "0x" + Digits(26), "0x", "0x"});
  // 25 or 27 asterisks differ from the 26 of the mask, so they are judged as typed keys of 25 and
  // 27 characters, and neither is a valid length.
  Type(0, Asterisks(25));
  Type(1, Asterisks(27));
  EXPECT_EQ(Validate(), std::make_pair(false, std::string("Error in ENCRYPTION KEY 1  :\n\t"
                                                          "wrong number of characters.\n"
                                                          "Error in ENCRYPTION KEY 2  :\n\t"
                                                          "wrong number of characters.\n")));
}

// Enter out of habit on a field that still shows its mask must not make the asterisks the key.
TEST_F(EncryptPageTest, EnterOnAMaskKeepsTheRememberedKeyAndEnterOnTypedTextTakesIt) {
  ShowKeys({"0x" + Digits(26), "0x" + Digits(10), "0x", "0x"});
  // The field keeps its 26 asterisks and its key is still the remembered one.
  PressEnter(*page_->KeyField(0));
  EXPECT_EQ(Field(0), Asterisks(26));
  EXPECT_EQ(Validate(), std::make_pair(true, std::string()));
  page_->SetConfigFromDisplay(window_, 0);
  EXPECT_EQ(Key(0), "0x" + Digits(26));
  EXPECT_EQ(Key(1), "0x" + Digits(10));

  // Asterisks of another count are no mask: they are a key typed as characters.
  Type(1, Asterisks(5));
  PressEnter(*page_->KeyField(1));
  EXPECT_EQ(Validate(), std::make_pair(true, std::string()));
  page_->SetConfigFromDisplay(window_, 0);
  EXPECT_EQ(Key(1), "0x2a2a2a2a2a");

  // A typed key entered with Enter is remembered as typed, and stored converted.
  Type(2, "12345");
  // Typed text entered with Enter is converted when stored: each digit becomes its byte, e.g. '1'
  // becomes 31.
  PressEnter(*page_->KeyField(2));
  EXPECT_EQ(Validate().second.find("KEY 3"), std::string::npos);
  page_->SetConfigFromDisplay(window_, 0);
  EXPECT_EQ(Key(2), "0x3132333435");
}

TEST_F(EncryptPageTest, ATypedKeyIsStoredInTheDevicesFormAndAHexadecimalKeyAsItStands) {
  const struct {
    std::string typed;
    std::string stored;
  } cases[] = {
      {"", "0x"},
      {"0xABCDEF0123", "0xABCDEF0123"},
      {"abcde", "0x6162636465"},
      {"0abcd", "0x3061626364"},
      {"0x" + std::string(300, 'b'), "0x" + std::string(253, 'b')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ShowKeys({"0x", "0x", "0x", "0x"});
    Type(1, c.typed);
    page_->SetConfigFromDisplay(window_, 0);
    EXPECT_EQ(Key(1), c.stored);
    EXPECT_EQ(Key(0), "0x");
    page_->PostUpdateActions();
    // The mask then matches the stored value: "0x6162636465" gives 10 asterisks.
    EXPECT_EQ(Field(1), Asterisks(c.stored.size() - 2));
  }
}

TEST_F(EncryptPageTest, KeyLengthsAreJudgedByTheCardsLevel) {
  const struct {
    std::string typed;
    const char* reason;  // none: accepted
  } cases[] = {
      {"", nullptr},
      {"0x", nullptr},
      {"0x" + Digits(10), nullptr},
      {"0x" + Digits(26), nullptr},
      {"12345", nullptr},
      {"thirteen char", nullptr},
      {"0x" + Digits(32), "128 bits not supported\n"},
      {"sixteen chars!!!", "128 bits not supported\n"},
      {"0x" + Digits(11), "wrong number of characters.\n"},
      {"0123", "wrong number of characters.\n"},
      {"0x-" + Digits(9), "invalid characters \n"},
      {"0x+" + Digits(9), "invalid characters \n"},
      {"0x" + Digits(9) + "g", "invalid character \n"},
      // "0" then not "x", and "x" after something else: five characters, a 40-bit key.
      {"0pass", nullptr},
      {"ax123", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ShowKeys({"0x", "0x", "0x", "0x"});
    Type(3, c.typed);
    const std::string expected =
        c.reason ? std::string("Error in ENCRYPTION KEY 4  :\n\t") + c.reason : std::string();
    EXPECT_EQ(Validate(), std::make_pair(c.reason == nullptr, expected));
    // Zeroed, so the check for an empty reason holds for an accepted key.
    std::array<char, 100> reason{};
    // CheckEncryptValue returns 1 with a reason for a refused key, and 0 for an accepted one.
    EXPECT_EQ(page_->CheckEncryptValue(c.typed.c_str(), reason), c.reason ? 1 : 0);
    EXPECT_STREQ(reason.data(), c.reason ? c.reason : "");
  }
}

TEST_F(EncryptPageTest, EveryBadKeyGetsItsMessageInKeyOrder) {
  ShowKeys({"0x", "0x", "0x", "0x"});
  Type(0, "0x1");
  Type(1, "0x" + Digits(10));
  Type(2, "0xz");
  Type(3, "sixteen chars!!!");
  // Key 2 has 10 digits and passes, so only keys 1, 3 and 4 are reported, in key order.
  EXPECT_EQ(Validate(), std::make_pair(false, std::string("Error in ENCRYPTION KEY 1  :\n\t"
                                                          "wrong number of characters.\n"
                                                          "Error in ENCRYPTION KEY 3  :\n\t"
                                                          "invalid character \n"
                                                          "Error in ENCRYPTION KEY 4  :\n\t"
                                                          "128 bits not supported\n")));
}

TEST_F(EncryptPageTest, WithTheBoxUntickedNothingIsCheckedAndEveryKeyIsStillStored) {
  SetRows("no", "2", {"0x", "0x", "0x", "0x"});
  page_->ShowConfig(window_);
  Type(0, "0x1");
  Type(1, "abc");
  Type(2, "0x-1");
  EXPECT_EQ(Validate(), std::make_pair(true, std::string()));
  page_->SetConfigFromDisplay(window_, 0);
  EXPECT_EQ(Row(kEnableRow), "no");
  EXPECT_EQ(Row(kTransmitKeyRow), "2");
  // With the box unticked, "0x1" and "0x-1" are stored as typed because they start with "0x",
  // "abc" is converted, and the untouched key 4 keeps "0x".
  EXPECT_EQ(Key(0), "0x1");
  EXPECT_EQ(Key(1), "0x616263");
  EXPECT_EQ(Key(2), "0x-1");
  EXPECT_EQ(Key(3), "0x");
}

TEST_F(EncryptPageTest, ACardWithoutEncryptionFailsATickedBoxWithoutJudgingTheKeys) {
  // At levels 0 and 3 a ticked box fails with one message about the card, and the bad key 2 is not
  // judged at all.
  for (const char level : {char{0}, char{3}}) {
    SCOPED_TRACE(static_cast<int>(level));
    auto* page = new EncryptPage(new RadioNotebook(notebook_), level);
    ShowKeys({"0x1", "0x", "0x", "0x"}, page);
    page->KeyField(1)->ChangeValue("0xz");
    EXPECT_EQ(Validate(*page),
              std::make_pair(false, std::string("Error in ENABLE ENCRYPTION  :\n\t"
                                                "Encryption is not supported with this card\n")));
    page->EnableBox()->SetValue(false);
    EXPECT_EQ(Validate(*page), std::make_pair(true, std::string()));
  }
}

TEST_F(EncryptPageTest, TheScratchRowsGetTheDisplayOnlyForTheComparison) {
  ShowKeys({"0x" + Digits(10), "0x", "0x", "0x"});
  Type(1, "abcde");
  // Storing with 1 fills the scratch rows from the display and leaves the window's rows as they
  // were read.
  page_->SetConfigFromDisplay(window_, 1);
  EXPECT_EQ(FakeConfigRows::Value(window_.encrypt_scratch[kEnableRow]), "yes");
  EXPECT_EQ(FakeConfigRows::Value(window_.encrypt_scratch[kTransmitKeyRow]), "1");
  EXPECT_EQ(FakeConfigRows::Value(window_.encrypt_scratch[kFirstKeyRow]), "0x" + Digits(10));
  EXPECT_EQ(FakeConfigRows::Value(window_.encrypt_scratch[kFirstKeyRow + 1]), "0x6162636465");
  EXPECT_EQ(Key(1), "0x") << "the window's rows keep what was read";
  // Either store makes the stored value the remembered one, whose mask the field then shows.
  page_->PostUpdateActions();
  // "0x6162636465" has 10 digits after "0x".
  EXPECT_EQ(Field(1), Asterisks(10));
}

TEST_F(EncryptPageTest, AFailingRadioPageSuppressesEveryEncryptionMessage) {
  auto* radio = new FailingRadioNotebook(notebook_);
  auto* page = new EncryptPage(radio, kLevel6);
  ShowKeys({"0x", "0x", "0x", "0x"}, page);
  page->KeyField(0)->ChangeValue("0x1");
  wxString errors;
  // While the radio check fails, only its message appears. Once it passes, the page's key message
  // follows. With a valid key the whole check passes and adds no text.
  EXPECT_FALSE(radio->GlobalConfigIsValid(errors));
  EXPECT_EQ(errors, "radio message\n");
  radio->valid = true;
  errors.clear();
  EXPECT_FALSE(radio->GlobalConfigIsValid(errors));
  EXPECT_EQ(errors, "Error in ENCRYPTION KEY 1  :\n\twrong number of characters.\n");
  page->KeyField(0)->ChangeValue("0x" + Digits(10));
  errors.clear();
  EXPECT_TRUE(radio->GlobalConfigIsValid(errors));
  EXPECT_EQ(errors, "");
}

}  // namespace
}  // namespace guitest
