// Row values in the toolkit's strings, in the one code page of the row texts: what a field
// shows of a row, and a field's text stored back as the same bytes.
#pragma once

#include <optional>
#include <string>

#include <wx/string.h>

#include "rmp/quor_config.h"

wxString RowValueText(const quor_config& row);
// At most 255 characters. A text with a character that a value cannot hold leaves the row as it
// was and answers false; the fields never take such a character.
bool StoreRowValue(quor_config& row, const wxString& text);
// A password or other typed text as the bytes sent to the device; none as above.
std::optional<std::string> DeviceBytes(const wxString& text);
