// The station-name field.
#include "station_name_field.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "layout.h"
#include "row_fields.h"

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

void StationNameField::ShowConfig(const quor_config& row) {
  field_->ChangeValue(RowValueText(row));
}

void StationNameField::SetConfigFromDisplay(quor_config& row) const {
  StoreRowValue(row, field_->GetValue());
}
