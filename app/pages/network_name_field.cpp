// The network-name field and its "ANY" box.
#include "network_name_field.h"

#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "layout.h"
#include "row_fields.h"
#include "row_text.h"

namespace {

const char any_network[] = "ANY";

}  // namespace

NetworkNameField::NetworkNameField(wxWindow* page, wxSizer& column, const wxString& label,
                                   int stretch_height)
    : label_(NewLabel(page, label)),
      field_(NewField(page, kNameFieldWidth)),
      any_box_(new wxCheckBox(page, wxID_ANY, any_network)) {
  any_box_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { OnANYSelection(event); });
  AddLabelledFieldRows(column, stretch_height, label_, field_, any_box_);
}

void NetworkNameField::OnANYSelection(wxCommandEvent&) {
  if (any_box_->GetValue()) field_->ChangeValue(wxString());
  field_->Enable(!any_box_->GetValue());
}

void NetworkNameField::ShowAny(bool any) {
  any_box_->SetValue(any);
  field_->Enable(!any);
}

void NetworkNameField::ShowConfig(const quor_config& row) {
  const bool any = RowValue(row) == any_network;
  field_->ChangeValue(any ? wxString() : RowValueText(row));
  ShowAny(any);
}

void NetworkNameField::SetConfigFromDisplay(quor_config& row) const {
  StoreRowValue(row, any_box_->GetValue() ? wxString(any_network) : field_->GetValue());
}

bool NetworkNameField::ConfigIsValid(wxString& errors) const {
  if (any_box_->GetValue() || !field_->GetValue().empty()) return true;
  errors << "Error in NETWORK NAME :\n\t" << "The name field is empty.\n";
  return false;
}
