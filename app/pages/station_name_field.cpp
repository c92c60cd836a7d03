// The station-name field.
#include "pages/station_name_field.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/radio_types/radio_rows.h"
#include "pages/layout.h"
#include "pages/row_fields.h"

// The label and field are built first. below_label hands both to AddLabelledFieldRows with
// `indent`. beside_label ignores `indent` and puts a stretch, then one label-then-field row.
StationNameField::StationNameField(wxWindow* page, wxSizer& column, StationNameRow placement,
                                   FieldIndent indent)
    : label_(NewLabel(page, "Station name :")), field_(NewField(page, kNameFieldWidth)) {
  if (placement == StationNameRow::below_label) {
    AddLabelledFieldRows(column, kRowStretch, label_, field_, nullptr, indent);
    return;
  }
  AddStretch(column, 0, kRowStretch);
  column.Add(LabelThenFieldRow(label_, field_, kControlBorder), 0, wxEXPAND);
}

void StationNameField::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  // ChangeValue sends no text-change event, unlike SetValue, so showing a row does not look like a
  // user edit.
  field_->ChangeValue(RowValueText(rows[kStationNameRow]));
}

void StationNameField::SetConfigFromDisplay(std::span<quor_config> rows) const {
  // The text goes in as typed, with no check of its own.
  StoreRowValue(rows[kStationNameRow], field_->GetValue());
}
