// The test radio type: its rows, its page and its window.
#include "test_radio_window.h"

#include <cstdio>

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "model/radio_types/radio_rows.h"
#include "pages/quorvel_notebook.h"
#include "pages/row_fields.h"

namespace guitest {
namespace {

// Row order matches fields_: row 0 is shown in field 0, and so on.
constexpr std::array<quor_config, TestRadioWindow::kRadioRows> radio_template = {
    RadioRow("network name"), RadioRow("station name"), RadioRow("mac address")};

}  // namespace

// Starts as a copy of the template; being static, values stored into it persist across windows and
// tests.
std::array<quor_config, TestRadioWindow::kRadioRows> TestRadioWindow::static_radio_rows =
    radio_template;

TestRadioPage::TestRadioPage(QuorvelNotebook* parent) : RadioNotebook(parent) {
  auto* page = new wxPanel(this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  // The reference to each pointer fills fields_ in place.
  for (wxTextCtrl*& field : fields_) {
    field = new wxTextCtrl(page, wxID_ANY);
    column->Add(field, 0, wxEXPAND | wxALL, 5);
  }
  page->SetSizer(column);
  // Added without being selected.
  AddPage(page, "Test radio", false);
}

void TestRadioPage::ShowConfig(ConfigRows& window) {
  calls.push_back("show");
  for (std::size_t i = 0; i < fields_.size(); ++i)
    fields_[i]->ChangeValue(RowValueText(window.RadioConfigArray()[i]));
}

void TestRadioPage::SetConfigFromDisplay(ConfigRows& window, char toStatic) {
  calls.push_back(toStatic == 0 ? "store" : "store scratch");
  // A toStatic of 0 stores into the window's own rows, any other value into the shared scratch
  // rows.
  quor_config* rows = toStatic == 0 ? window.RadioConfigArray() : window.StaticRadioConfigArray();
  for (std::size_t i = 0; i < fields_.size(); ++i) StoreRowValue(rows[i], fields_[i]->GetValue());
}

bool TestRadioPage::ConfigIsValid(wxString& errors) {
  calls.push_back("check");
  bool valid = true;
  for (wxTextCtrl* field : fields_) {
    // Only the exact text "bad" fails; each such field appends the message once, so two bad fields
    // give it twice.
    if (field->GetValue() != "bad") continue;
    errors << "Error in TEST RADIO :\n\tbad value \n";
    valid = false;
  }
  return valid;
}

void TestRadioPage::PostUpdateActions() { calls.push_back("after update"); }

TestRadioWindow::TestRadioWindow(int index, UnitListWindow* list_window, bool with_encryption)
    : QuorvelConfigFrame(index, list_window),
      radio_rows_(radio_template) {
  // The page is made on the notebook first, then registered as its radio notebook.
  radio_page_ = new TestRadioPage(Notebook());
  Notebook()->SetRadioNotebook(radio_page_);
  if (with_encryption) SetUpEncryptRows();
  // snprintf cuts the name to the buffer's size and always terminates it.
  std::snprintf(radio_type_name_.data(), radio_type_name_.size(), "Tester");
  // Fitted only after the radio page exists, so its fields count in the size.
  FitToPages();
}

}  // namespace guitest
