// The encryption page: its layout, the masked key fields and the checks of the keys.
#include "pages/encrypt_page.h"

#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/encryption/encryption_keys.h"
#include "model/rows/row_text.h"
#include "pages/config_rows.h"
#include "pages/layout.h"
#include "pages/radio_notebook.h"
#include "pages/row_fields.h"

namespace {

// A 128-bit key.
constexpr int kLongestKeyDigits = 32;

// Between the rows of the key fields, closer than the rows above them.
constexpr int kKeyRowGap = 10;
// Every reason of a key check fits.
constexpr std::size_t kKeyReasonSize = 100;

constexpr std::size_t kEnableRow = 0;
constexpr std::size_t kTransmitKeyRow = 1;
constexpr std::size_t kFirstKeyRow = 2;

const char* const key_labels[EncryptPage::kKeys] = {"key1 : ", "key2 : ", "key3 : ", "key4 : "};
const char* const key_headers[EncryptPage::kKeys] = {
    "Error in ENCRYPTION KEY 1  :\n\t", "Error in ENCRYPTION KEY 2  :\n\t",
    "Error in ENCRYPTION KEY 3  :\n\t", "Error in ENCRYPTION KEY 4  :\n\t"};
const char unsupported_header[] = "Error in ENABLE ENCRYPTION  :\n\t";
const char unsupported_reason[] = "Encryption is not supported with this card\n";

// Levels 0 and 3 mean that the card has no encryption.
bool TakesKeys(char level) { return level != 0 && level != 3; }

}  // namespace

void WriteAsterisks(wxString& string, int count) {
  string.clear();
  if (count > 0) string.Append('*', static_cast<std::size_t>(count));
}

// The toolkit's default panel style: tab traversal, no border.
EncryptPage::EncryptPage(RadioNotebook* parent, char level)
    : wxPanel(parent),
      enable_box_(new wxCheckBox(this, wxID_ANY, "Enable encryption")),
      transmit_key_box_(NewRadioBox(this, "Transmit key",
                                    TextList({"key 1", "key 2", "key 3", "key 4"}), kKeys)),
      level_(level) {
  enable_box_->Bind(wxEVT_CHECKBOX, &EncryptPage::OnEncryptSelection, this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(0, kRowGap);
  column->Add(IndentedRow({enable_box_}));
  column->Add(0, kRowGap);
  column->Add(IndentedRow({transmit_key_box_}));
  for (std::size_t key = 0; key < kKeys; ++key) {
    // Room for the mask of the longest key a card takes: one asterisk per hexadecimal digit.
    key_fields_[key] =
        NewField(this, kNameFieldWidth, wxTE_PROCESS_ENTER, wxString('*', kLongestKeyDigits));
    key_fields_[key]->Bind(wxEVT_TEXT_ENTER, &EncryptPage::OnKeyChange, this);
    wxWindow* label = NewLabel(this, key_labels[key]);
    column->Add(0, kKeyRowGap);
    column->Add(IndentedRow({label, key_fields_[key]}));
  }
  parent->SetEncryptPage(this);
  AddBuiltPage(*parent, this, column, "Encryption");
}

void EncryptPage::EnableKeyControls(bool enabled) {
  transmit_key_box_->Enable(enabled);
  for (wxTextCtrl* field : key_fields_) field->Enable(enabled);
}

void EncryptPage::OnEncryptSelection(wxCommandEvent&) {
  EnableKeyControls(enable_box_->GetValue());
}

// Enter on a field that still shows its mask keeps the remembered key: taking the asterisks as
// the key would store a key made of them in place of the device's.
void EncryptPage::OnKeyChange(wxCommandEvent& event) {
  for (std::size_t key = 0; key < kKeys; ++key) {
    if (key_fields_[key]->GetId() != event.GetId()) continue;
    const std::string typed = FieldText(key);
    if (!IsUntouched(typed.c_str(), remembered_keys_[key])) remembered_keys_[key] = typed;
    return;
  }
}

// The fields take no character without a byte of its own (NewField), so every text has its bytes.
std::string EncryptPage::FieldText(std::size_t key) const {
  return DeviceBytes(key_fields_[key]->GetValue()).value_or(std::string());
}

void EncryptPage::ShowMask(std::size_t key) {
  wxString mask;
  WriteAsterisks(mask, MaskLength(remembered_keys_[key]));
  key_fields_[key]->ChangeValue(mask);
}

void EncryptPage::ShowConfig(ConfigRows& window) {
  const quor_config* rows = window.EncryptConfigArray();
  const bool enabled = IsEnabledWord(RowValue(rows[kEnableRow]));
  enable_box_->SetValue(enabled);
  EnableKeyControls(enabled);
  if (const auto entry = TransmitKeyEntry(rows[kTransmitKeyRow].value.data()))
    transmit_key_box_->SetSelection(*entry);
  for (std::size_t key = 0; key < kKeys; ++key) {
    remembered_keys_[key] = RowValue(rows[kFirstKeyRow + key]);
    ShowMask(key);
  }
}

void EncryptPage::SetConfigFromDisplay(ConfigRows& window, char toStatic) {
  quor_config* rows =
      toStatic == 0 ? window.EncryptConfigArray() : window.StaticEncryptConfigArray();
  StoreRowBytes(rows[kEnableRow], EnableWord(enable_box_->GetValue()));
  StoreRowBytes(rows[kTransmitKeyRow], TransmitKeyValue(transmit_key_box_->GetSelection()));
  for (std::size_t key = 0; key < kKeys; ++key) {
    const std::string shown = FieldText(key);
    const bool untouched = IsUntouched(shown.c_str(), remembered_keys_[key]);
    quor_config& row = rows[kFirstKeyRow + key];
    StoreKey(untouched ? remembered_keys_[key] : shown, row);
    remembered_keys_[key] = RowValue(row);
  }
}

bool EncryptPage::ConfigIsValid(wxString& errors) {
  if (!enable_box_->GetValue()) return true;
  if (!TakesKeys(level_)) {
    errors << unsupported_header << unsupported_reason;
    return false;
  }
  bool valid = true;
  for (std::size_t key = 0; key < kKeys; ++key) {
    const std::string shown = FieldText(key);
    if (IsUntouched(shown.c_str(), remembered_keys_[key])) continue;
    std::array<char, kKeyReasonSize> reason{};
    if (CheckEncryptValue(shown.c_str(), reason) == 0) continue;
    errors << key_headers[key] << reason.data();
    valid = false;
  }
  return valid;
}

int EncryptPage::CheckEncryptValue(const char* key, std::span<char> reason) const {
  return CheckKey(key, static_cast<std::uint8_t>(level_), reason);
}

void EncryptPage::PostUpdateActions() {
  for (std::size_t key = 0; key < kKeys; ++key) ShowMask(key);
}
