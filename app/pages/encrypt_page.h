// The "Encryption" tab of a radio notebook, for a card that takes keys: encryption on or off, the
// transmit key and the four keys. A key is never shown in clear: its field shows one asterisk per
// hexadecimal digit of the stored key, and a field left showing that mask stands for the key.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

#include <wx/panel.h>

#include "pages/config_page.h"

class RadioNotebook;
class wxCheckBox;
class wxCommandEvent;
class wxRadioBox;
class wxTextCtrl;

class EncryptPage : public wxPanel, public ConfigPage {
 public:
  static constexpr std::size_t kKeys = 4;

  // Built on `parent` for a card of `level` (bit value 2: 40-bit keys, 4: 104-bit, 8: 128-bit);
  // registers itself as the notebook's encryption page and becomes its last tab, not selected.
  EncryptPage(RadioNotebook* parent, char level);

  // The enable box: the transmit key and the key fields are enabled while it is ticked.
  void OnEncryptSelection(wxCommandEvent& event);
  // Enter in a key field: the field's text becomes the key it stands for, unless the field still
  // shows the mask of its remembered key, which it then keeps.
  void OnKeyChange(wxCommandEvent& event);

  void ShowConfig(ConfigRows& window) override;
  // Every key is stored, ticked or not: an untouched field its remembered key, any other field
  // its text, kept when it starts with "0x", else in the device's hexadecimal form.
  void SetConfigFromDisplay(ConfigRows& window, char toStatic) override;
  // With the box ticked, every touched key must fit the card's level.
  bool ConfigIsValid(wxString& errors) override;
  // After a write, each field shows the mask of the key now in the device.
  void PostUpdateActions() override;

  // 0 when a card of this page's level takes `key`, else 1 with the reason in `reason`.
  int CheckEncryptValue(const char* key, std::span<char> reason) const;

  wxCheckBox* EnableBox() const { return enable_box_; }
  wxRadioBox* TransmitKeyBox() const { return transmit_key_box_; }
  wxTextCtrl* KeyField(std::size_t key) const { return key_fields_[key]; }

 private:
  void EnableKeyControls(bool enabled);
  // The field's text as the device's bytes.
  std::string FieldText(std::size_t key) const;
  void ShowMask(std::size_t key);

  wxCheckBox* enable_box_;
  wxRadioBox* transmit_key_box_;
  std::array<wxTextCtrl*, kKeys> key_fields_{};
  // Per key, the last value shown or stored, or the text entered with Enter: what an untouched
  // field stands for. Device bytes, one per character.
  std::array<std::string, kKeys> remembered_keys_;
  char level_;
};

// The row of asterisks that stands for a key in its field: `string` becomes `count` asterisks; a
// count of 0 or below leaves it empty. The key forms and the check of a mask are the row model's
// (model/encryption/encryption_keys.h).
void WriteAsterisks(wxString& string, int count);
