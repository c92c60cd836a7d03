// The radio number fields' store and check.
#include "pages/radio_number_entry.h"

#include <optional>
#include <string>

#include <wx/textctrl.h>

#include "model/rows/row_text.h"
#include "pages/row_fields.h"

// The fields take no character without a byte of its own, so the text always converts.
void StoreFieldText(const wxTextCtrl& field, StoredText stored, quor_config& row) {
  if (const std::optional<std::string> typed = DeviceBytes(field.GetValue()))
    StoreRowBytes(row, stored(*typed));
}

bool FieldPassesCheck(const wxTextCtrl& field, const RadioNumberCheck& check, wxString& errors) {
  std::string messages;
  const bool valid =
      PassesRadioNumberCheck(check, field.GetValue().utf8_string().c_str(), messages);
  errors << wxString::FromUTF8(messages);
  return valid;
}
