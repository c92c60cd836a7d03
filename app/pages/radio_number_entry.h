// What the number fields of the radio pages (the channel, the medium reservation) share: the
// typed text stored through the field's rule, and judged by its check.
#pragma once

#include <string_view>

#include <wx/string.h>

#include "model/vocabulary/radio_number_fields.h"
#include "rmp/quor_config.h"

class wxTextCtrl;

using StoredText = std::string_view (*)(std::string_view typed);

// The field's text as the rule `stored` gives it, at most 255 characters.
void StoreFieldText(const wxTextCtrl& field, StoredText stored, quor_config& row);
// A failure appends its header and reason to `errors`.
bool FieldPassesCheck(const wxTextCtrl& field, const RadioNumberCheck& check, wxString& errors);
