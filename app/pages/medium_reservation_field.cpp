// The medium-reservation field.
#include "medium_reservation_field.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "layout.h"
#include "radio_number_entry.h"
#include "row_fields.h"

MediumReservationField::MediumReservationField(wxWindow* page, wxSizer& column)
    : label_(NewLabel(page, "Medium reservation : ")), field_(NewField(page, kPortFieldWidth, 0, "none")) {
  column.Add(0, kRowGap);
  column.Add(LabelThenFieldRow(label_, field_));
}

void MediumReservationField::ShowConfig(const quor_config& row) {
  field_->ChangeValue(RowValueText(row));
}

void MediumReservationField::SetConfigFromDisplay(quor_config& row) const {
  StoreFieldText(*field_, StoredMediumReservation, row);
}

bool MediumReservationField::ConfigIsValid(wxString& errors) const {
  return FieldPassesCheck(*field_, medium_reservation_check, errors);
}
