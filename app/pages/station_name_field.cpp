// The station-name field.
#include "station_name_field.h"

#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "page_layout.h"
#include "radio_page_layout.h"
#include "row_text.h"

namespace {

constexpr int kFieldWidth = 200;

}  // namespace

StationNameField::StationNameField(wxWindow* page, wxSizer& column)
    : label_(NewLabel(page, "Station name :")), field_(NewField(page, kFieldWidth)) {
  AddLabelledFieldRows(column, kRadioRowStretch, label_, field_);
}

void StationNameField::ShowConfig(const quor_config& row) {
  field_->ChangeValue(RowValueText(row));
}

void StationNameField::SetConfigFromDisplay(quor_config& row) const {
  StoreRowValue(row, field_->GetValue());
}
