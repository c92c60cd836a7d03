// The network-name field of a radio page (radio row 0): the name, or "ANY" for whatever network
// the card finds, chosen with the box beside the field.
#pragma once

#include <wx/string.h>

#include "quor_config.h"

class wxCheckBox;
class wxCommandEvent;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class NetworkNameField {
 public:
  // Adds the label row and the row of the field and its "ANY" box to the page's `column`, under
  // a stretching spacer `stretch_height` high. `label` is the radio type's.
  NetworkNameField(wxWindow* page, wxSizer& column, const wxString& label, int stretch_height);
  NetworkNameField(const NetworkNameField&) = delete;
  NetworkNameField& operator=(const NetworkNameField&) = delete;

  // Ticked: the field is emptied and disabled; unticked: enabled with its text as it was.
  void OnANYSelection(wxCommandEvent& event);

  void ShowConfig(const quor_config& row);
  void SetConfigFromDisplay(quor_config& row) const;
  // Fails for an empty name without "ANY".
  bool ConfigIsValid(wxString& errors) const;

  wxStaticText* Label() const { return label_; }
  wxTextCtrl* Field() const { return field_; }
  wxCheckBox* AnyBox() const { return any_box_; }

 private:
  void ShowAny(bool any);

  wxStaticText* label_;
  wxTextCtrl* field_;
  wxCheckBox* any_box_;
};
