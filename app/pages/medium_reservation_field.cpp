// The medium-reservation field.
#include "pages/medium_reservation_field.h"

#include <wx/textctrl.h>

#include "pages/layout.h"
#include "pages/radio_number_entry.h"
#include "pages/row_fields.h"

MediumReservationField::MediumReservationField(wxWindow* page, wxSizer& column, std::size_t row)
    : RowControl(AddShortFieldRow(page, column, "Medium reservation : ", "none"), row) {}

void MediumReservationField::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  // ChangeValue, unlike SetValue, sends no text-change event, so showing a row does not count as
  // an edit.
  Control()->ChangeValue(RowValueText(RowOf(rows)));
}

void MediumReservationField::SetConfigFromDisplay(std::span<quor_config> rows) const {
  // The field's text goes into the row through StoredMediumReservation, not as typed.
  StoreFieldText(*Control(), StoredMediumReservation, RowOf(rows));
}

bool MediumReservationField::ConfigIsValid(wxString& errors) const {
  // The check runs on the text as typed, before any conversion for storing.
  return FieldPassesCheck(*Control(), medium_reservation_check, errors);
}
