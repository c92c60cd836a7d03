// The refresh-interval field.
#include "pages/refresh_interval_field.h"

#include <wx/textctrl.h>

#include "pages/layout.h"
#include "pages/row_fields.h"

// AddShortFieldRow builds the label and text field on `column` and returns the field, and
// RowControl keeps that field with `row`.
RefreshIntervalField::RefreshIntervalField(wxWindow* page, wxSizer& column, std::size_t row)
    : RowControl(AddShortFieldRow(page, column, "Refresh interval : "), row) {}

void RefreshIntervalField::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  // ChangeValue fills the field without a text event, so showing a configuration does not count as
  // an edit.
  Control()->ChangeValue(RowValueText(RowOf(rows)));
}

void RefreshIntervalField::SetConfigFromDisplay(std::span<quor_config> rows) const {
  // The boolean result of StoreRowValue is dropped, so a text that it refuses leaves the row
  // unchanged with no error shown.
  StoreRowValue(RowOf(rows), Control()->GetValue());
}
