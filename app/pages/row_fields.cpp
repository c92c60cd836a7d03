// The bridge between the toolkit's strings and the row texts.
#include "pages/row_fields.h"

#include "model/rows/row_text.h"

wxString RowValueText(const quor_config& row) { return wxString(RowValueChars(row)); }

bool StoreRowValue(quor_config& row, const wxString& text) {
  return StoreRowChars(row, text.ToStdWstring());
}

std::optional<std::string> DeviceBytes(const wxString& text) {
  return CharsToBytes(text.ToStdWstring());
}
