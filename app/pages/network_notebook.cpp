// The network page: its rows of label and address field, and their show, store and check.
#include "pages/network_notebook.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "model/checks/field_checks.h"
#include "model/rows/unit_row_indexes.h"
#include "pages/config_rows.h"
#include "pages/gtk_calls.h"
#include "pages/layout.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"

// One address of the Basic page: its label, its unit row, the header of its error message and
// whether the text "none" stands for no address at all.
struct NetworkNotebook::AddressRow {
  const char* label;
  // A pointer to the unit row's index; the index is read through it each time a row is looked up.
  const unsigned char* row;
  const char* error_header;
  bool none_is_no_address;
};

// Entry i labels and checks fields_[i], so this order fixes what IpField, NetmaskField and
// GatewayField return: indexes 0, 1 and 2.
const NetworkNotebook::AddressRow NetworkNotebook::address_rows_[3] = {
    {"IP Address :  ", &IP_VAL, "Error in IP address : \n\t", false},
    {"Netmask :", &NETMASK_VAL, "Error in NETMASK field : \n\t", false},
    {"Gateway :", &GATEWAY_VAL, "Error in GATEWAY field : \n\t", true},
};

namespace {


// The page's column between stretching spacers, in a row of its own.
wxSizer* NewColumn() {
  // This stretch and the equal one that CloseColumn adds take the free height in equal shares, so
  // the rows sit in the middle of the page.
  auto* column = new wxBoxSizer(wxVERTICAL);
  AddStretch(*column, 0, kRowStretch);
  return column;
}

wxSizer* CloseColumn(wxSizer* column) {
  AddStretch(*column, 0, kRowStretch);
  auto* outer = new wxBoxSizer(wxHORIZONTAL);
  // With proportion 0 in a horizontal sizer, the column keeps its own width, and wxEXPAND gives it
  // the full height.
  outer->Add(column, 0, wxEXPAND);
  return outer;
}

}  // namespace

NetworkNotebook::NetworkNotebook(QuorvelNotebook* parent)
    : wxNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook") {
  KeepAllTabsInView(*this);
  SetSize(parent->GetSize());
  // Only the Basic page is built here; the Advanced page exists only after a separate call to
  // AddAdvancedPage.
  AddBasicPage();
}

void NetworkNotebook::AddBasicPage() {
  basic_page_ = NewPagePanel(this);
  wxSizer* column = NewColumn();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // The gap goes between rows only, not before the first.
    if (i > 0) column->Add(0, kRowGap, 0);
    labels_[i] = NewLabel(basic_page_, address_rows_[i].label);
    fields_[i] = NewField(basic_page_, kFieldWidth, 0, kWidestAddress);
    column->Add(SpreadFieldRow(labels_[i], fields_[i]), 0, wxEXPAND);
  }
  // The closed column becomes the page's outer sizer, and the page is added under the tab "Basic".
  AddBuiltPage(*this, basic_page_, CloseColumn(column), "Basic");
}

void NetworkNotebook::AddAdvancedPage() {
  advanced_page_ = NewPagePanel(this);
  wxSizer* column = NewColumn();
  broadcast_label_ = NewLabel(advanced_page_, "Broadcast :");
  broadcast_field_ = NewField(advanced_page_, kFieldWidth, 0, kWidestAddress);
  column->Add(SpreadFieldRow(broadcast_label_, broadcast_field_), 0, wxEXPAND);
  route_label_ = NewLabel(advanced_page_, "Route :");
  route_field_ = NewField(advanced_page_, kFieldWidth, 0, kWidestAddress);
  // The Route label and field are hidden and are never put into the column, so they take no space;
  // only Broadcast is laid out.
  route_label_->Hide();
  route_field_->Hide();
  AddBuiltPage(*this, advanced_page_, CloseColumn(column), "Advanced");
}

void NetworkNotebook::ShowConfig(ConfigRows& window) {
  const quor_config* rows = window.UnitConfigArray();
  for (std::size_t i = 0; i < fields_.size(); ++i)
    fields_[i]->ChangeValue(RowValueText(rows[*address_rows_[i].row]));
}

void NetworkNotebook::SetConfigFromDisplay(ConfigRows& window, char toStatic) {
  // With toStatic at 0 the window's live unit rows are written; any other value writes the static
  // copy instead.
  quor_config* rows = toStatic == 0 ? window.UnitConfigArray() : window.StaticUnitConfigArray();
  for (std::size_t i = 0; i < fields_.size(); ++i)
    StoreRowValue(rows[*address_rows_[i].row], fields_[i]->GetValue());
}

bool NetworkNotebook::ConfigIsValid(wxString& errors) {
  bool valid = true;
  // Every field is checked, and the loop does not stop at the first failure, so errors gets one
  // message for each bad address.
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const wxString text = fields_[i]->GetValue();
    // Only the exact text "none" skips the check, and only for the gateway; "None" or " none" is
    // still checked as an address.
    if (address_rows_[i].none_is_no_address && text == "none") continue;
    char reason[kReasonBufferSize];
    // IsValidIp returns nonzero on failure and writes the reason into the buffer, which is
    // appended after the row's own header.
    if (IsValidIp(text.utf8_str(), reason) != 0) {
      errors << address_rows_[i].error_header << reason;
      valid = false;
    }
  }
  return valid;
}
