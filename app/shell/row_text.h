// Texts between the controls and the fixed character buffers of the rows and the password: what a
// buffer shows, and a text stored cut to what the buffer holds.
#pragma once

#include <span>
#include <string_view>

#include <wx/string.h>

#include "quor_config.h"

// The row's value bytes, up to its terminator or the end of its buffer.
std::string_view RowValue(const quor_config& row);
// The row's value as a control shows it.
wxString RowValueText(const quor_config& row);
// Stores `text` as the row's value: at most 255 bytes, and never half a character.
void StoreRowValue(quor_config& row, const wxString& text);
// Stores `text` into `buffer` with its terminator, cut to fit as above. An empty buffer is left alone.
void StoreText(std::span<char> buffer, const wxString& text);
