// The password dialog: its layout, the comparison of the two entries and its two endings.
#include "windows/password_dialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "model/checks/password_rules.h"
#include "pages/layout.h"

namespace {

// The character a password entry shows for each one typed.
constexpr wchar_t kPasswordDot = 0x25CF;

}  // namespace

PasswordDialog::PasswordDialog(wxString& output, bool twice)
    : wxDialog(nullptr, wxID_ANY, "Password Input", wxDefaultPosition, wxDefaultSize, wxCAPTION),
      output_(output) {
  auto* outer = new wxBoxSizer(wxVERTICAL);
  outer->Add(EntryRow("Enter password :", first_entry_), 1, wxEXPAND | wxTOP | wxBOTTOM,
             kRowBorder);
  if (twice) {
    outer->Add(EntryRow("Re-enter password :", second_entry_), 1, wxEXPAND | wxTOP | wxBOTTOM,
               kRowBorder);
  }
  ok_button_ = new wxButton(this, wxID_ANY, twice ? "Update Password Now" : "Ok");
  cancel_button_ = new wxButton(this, wxID_ANY, "Cancel");
  ok_button_->Bind(wxEVT_BUTTON, &PasswordDialog::OnOk, this);
  cancel_button_->Bind(wxEVT_BUTTON, &PasswordDialog::OnCancel, this);
  // As GTK users expect: Enter in an entry presses OK, Escape presses Cancel.
  ok_button_->SetDefault();
  SetEscapeId(cancel_button_->GetId());
  // Without a close box a window manager can still close the dialog (Alt+F4): that is a Cancel,
  // never an OK with whatever the fields hold.
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
    output_.clear();
    Finish(0);
  });
  outer->Add(SpacedButtonRow({ok_button_, cancel_button_}), 0, wxEXPAND | wxALL, kControlBorder);
  SetSizerAndFit(outer);
}

void PasswordDialog::OnOk(wxCommandEvent&) {
  const wxString typed = first_entry_->GetValue();
  if (second_entry_ && second_entry_->GetValue() != typed) {
    wxMessageBox("Your entries don't match\n Please retype", "Password error",
                 wxICON_ERROR | wxOK | wxCENTRE, this);
    return;
  }
  output_ = typed;
  Finish(1);
}

void PasswordDialog::OnCancel(wxCommandEvent&) {
  output_.clear();
  Finish(0);
}

// The label takes the spare width; the entry keeps its size after a gap.
wxSizer* PasswordDialog::EntryRow(const wxString& label, wxTextCtrl*& entry) {
  wxStaticText* text = NewLabel(this, label);
  // Room for the dots of the longest password a device keeps.
  entry = NewField(this, kFieldWidth, wxTE_PASSWORD,
                   wxString(wxUniChar(kPasswordDot), kPasswordLength));
  return SpreadFieldRow(text, entry, kControlBorder);
}

void PasswordDialog::Finish(int result) {
  SetReturnCode(result);
  EndDialog(result);
}
