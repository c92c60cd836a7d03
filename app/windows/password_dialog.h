// The modal dialog in which the user types a device password: once, or twice to confirm a new
// one. It only collects and compares the entries; its callers judge the password.
#pragma once

#include <wx/dialog.h>
#include <wx/string.h>

class wxButton;
class wxSizer;
class wxTextCtrl;

class PasswordDialog : public wxDialog {
 public:
  // `output` is the caller's and outlives the dialog; `twice` asks for the confirming entry. A
  // run ends through the two buttons only: 1 with the password in `output`, or 0 with it empty.
  PasswordDialog(wxString& output, bool twice);

  void OnOk(wxCommandEvent& event);
  void OnCancel(wxCommandEvent& event);

 private:
  wxSizer* EntryRow(const wxString& label, wxTextCtrl*& entry);
  // Ends the modal run with `result`; a dialog shown without one is hidden, its return code set.
  void Finish(int result);

  wxTextCtrl* first_entry_ = nullptr;
  wxTextCtrl* second_entry_ = nullptr;  // none when asking once
  wxButton* ok_button_ = nullptr;
  wxButton* cancel_button_ = nullptr;
  wxString& output_;
};
