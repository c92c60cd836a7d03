// The network-name field and its "ANY" box.
#include "pages/network_name_field.h"

#include <optional>

#include <wx/checkbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/radio_types/radio_rows.h"
#include "model/rows/row_text.h"
#include "pages/layout.h"
#include "pages/row_fields.h"

namespace {

// The row word for any network; ShowConfig compares the row's value with it exactly.
const char any_network[] = "ANY";

}  // namespace

NetworkNameField::NetworkNameField(wxWindow* page, wxSizer& column, const wxString& label,
                                   int stretch_height, TypedNameCheck typed_name_check)
    : label_(NewLabel(page, label)),
      field_(NewField(page, kNameFieldWidth)),
      any_box_(new wxCheckBox(page, wxID_ANY, any_network)),
      typed_name_check_(typed_name_check) {
  any_box_->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { OnANYSelection(event); });
  AddLabelledFieldRows(column, stretch_height, label_, field_, any_box_);
}

void NetworkNameField::OnANYSelection(wxCommandEvent&) {
  // The text is cleared with ChangeValue, which sends no text event; after the box is unticked
  // again, the field stays empty until the user types.
  if (any_box_->GetValue()) field_->ChangeValue(wxString());
  field_->Enable(!any_box_->GetValue());
}

void NetworkNameField::ShowAny(bool any) {
  // SetValue on a checkbox sends no checkbox event, so OnANYSelection does not run here and the
  // text that ShowConfig has just put in the field is kept.
  any_box_->SetValue(any);
  field_->Enable(!any);
}

void NetworkNameField::ShowConfig(std::span<const quor_config> rows, const ConfigRows&) {
  const quor_config& row = rows[kNetworkNameRow];
  // A row holding "ANY" shows an empty, disabled field and a ticked box; any other value is shown
  // as text, with the box cleared.
  const bool any = RowValue(row) == any_network;
  field_->ChangeValue(any ? wxString() : RowValueText(row));
  ShowAny(any);
}

void NetworkNameField::SetConfigFromDisplay(std::span<quor_config> rows) const {
  // A ticked box stores "ANY" whatever the field holds.
  StoreRowValue(rows[kNetworkNameRow],
                any_box_->GetValue() ? wxString(any_network) : field_->GetValue());
}

bool NetworkNameField::ConfigIsValid(wxString& errors) const {
  if (any_box_->GetValue()) return true;
  if (field_->GetValue().empty()) {
    errors << "Error in NETWORK NAME :\n\t" << "The name field is empty.\n";
    return false;
  }
  // Without a check from the radio type, any name that is not empty passes.
  if (!typed_name_check_) return true;
  // The field takes no character without a byte of its own, so the text always converts.
  const std::optional<std::string> name = DeviceBytes(field_->GetValue());
  std::string messages;
  // The type's check collects its messages as bytes, and they are converted from UTF-8 once, after
  // it returns.
  const bool valid = !name || typed_name_check_(*name, messages);
  errors << wxString::FromUTF8(messages);
  return valid;
}
