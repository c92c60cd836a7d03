// The network page: its rows of label and address field, and their show, store and check.
#include "network_notebook.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "config_frame.h"
#include "config_indexes.h"
#include "field_checks.h"
#include "quorvel_notebook.h"
#include "row_text.h"

// One address of the Basic page: its label, its unit row, the header of its error message and
// whether the text "none" stands for no address at all.
struct NetworkNotebook::AddressRow {
  const char* label;
  const unsigned char* row;
  const char* error_header;
  bool none_is_no_address;
};

const NetworkNotebook::AddressRow NetworkNotebook::address_rows_[3] = {
    {"IP Address :  ", &IP_VAL, "Error in IP address : \n\t", false},
    {"Netmask :", &NETMASK_VAL, "Error in NETMASK field : \n\t", false},
    {"Gateway :", &GATEWAY_VAL, "Error in GATEWAY field : \n\t", true},
};

namespace {

constexpr int kRowMargin = 20;
constexpr int kEdgeGap = 20;
constexpr int kRowGap = 15;
const wxSize kFieldSize(100, 20);

wxPanel* NewPage(wxWindow* parent) {
  return new wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                     wxTAB_TRAVERSAL | wxNO_BORDER);
}

wxTextCtrl* NewField(wxWindow* page) {
  return new wxTextCtrl(page, wxID_ANY, wxString(), wxDefaultPosition, kFieldSize, 0);
}

// A label that takes the free width and its field, between two margins.
void AddFieldRow(wxSizer& column, wxStaticText* label, wxTextCtrl* field) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(kRowMargin, 0, 0);
  row->Add(label, 1);
  row->Add(field, 0);
  row->Add(kRowMargin, 0, 0);
  column.Add(row, 0, wxEXPAND);
}

// The page's column, between stretching gaps, in a row of its own.
void LayOutPage(wxPanel* page, wxSizer* column) {
  column->Add(0, kEdgeGap, 1);
  auto* outer = new wxBoxSizer(wxHORIZONTAL);
  outer->Add(column, 0, wxEXPAND);
  page->SetSizer(outer);
  outer->Fit(page);
}

wxSizer* NewColumn() {
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(0, kEdgeGap, 1);
  return column;
}

}  // namespace

NetworkNotebook::NetworkNotebook(QuorvelNotebook* parent)
    : wxNotebook(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "notebook") {
  SetSize(parent->GetSize());
  AddBasicPage();
}

void NetworkNotebook::AddBasicPage() {
  basic_page_ = NewPage(this);
  wxSizer* column = NewColumn();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (i > 0) column->Add(0, kRowGap, 0);
    labels_[i] = new wxStaticText(basic_page_, wxID_ANY, address_rows_[i].label);
    fields_[i] = NewField(basic_page_);
    AddFieldRow(*column, labels_[i], fields_[i]);
  }
  LayOutPage(basic_page_, column);
  AddPage(basic_page_, "Basic", false);
}

void NetworkNotebook::AddAdvancedPage() {
  advanced_page_ = NewPage(this);
  wxSizer* column = NewColumn();
  broadcast_label_ = new wxStaticText(advanced_page_, wxID_ANY, "Broadcast :");
  broadcast_field_ = NewField(advanced_page_);
  AddFieldRow(*column, broadcast_label_, broadcast_field_);
  route_label_ = new wxStaticText(advanced_page_, wxID_ANY, "Route :");
  route_field_ = NewField(advanced_page_);
  route_label_->Hide();
  route_field_->Hide();
  LayOutPage(advanced_page_, column);
  AddPage(advanced_page_, "Advanced", false);
}

void NetworkNotebook::ShowConfig(QuorvelConfigFrame& window) {
  const quor_config* rows = window.UnitConfigArray();
  for (std::size_t i = 0; i < fields_.size(); ++i)
    fields_[i]->ChangeValue(RowValueText(rows[*address_rows_[i].row]));
}

void NetworkNotebook::SetConfigFromDisplay(QuorvelConfigFrame& window, char toStatic) {
  quor_config* rows = toStatic == 0 ? window.UnitConfigArray() : window.StaticUnitConfigArray();
  for (std::size_t i = 0; i < fields_.size(); ++i)
    StoreRowValue(rows[*address_rows_[i].row], fields_[i]->GetValue());
}

bool NetworkNotebook::ConfigIsValid(wxString& errors) {
  bool valid = true;
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    const wxString text = fields_[i]->GetValue();
    if (address_rows_[i].none_is_no_address && text == "none") continue;
    char reason[kReasonBufferSize];
    if (IsValidIp(text.utf8_str(), reason) != 0) {
      errors << address_rows_[i].error_header << reason;
      valid = false;
    }
  }
  return valid;
}
