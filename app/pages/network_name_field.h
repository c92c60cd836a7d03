// The network-name field of a radio page (radio row 0): the name, or "ANY" for whatever network
// the card finds, chosen with the box beside the field.
#pragma once

#include <string>

#include <wx/string.h>

#include "pages/radio_element.h"

class wxCheckBox;
class wxCommandEvent;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

// A radio type's own checks of a typed name that is not empty, on its bytes; a failure appends
// its header and reason to `errors`.
using TypedNameCheck = bool (*)(const std::string& name, std::string& errors);

class NetworkNameField : public RadioElement {
 public:
  // Adds the label row and the row of the field and its "ANY" box to the page's `column`, under
  // a stretching spacer `stretch_height` high. `label` is the radio type's, and so are the
  // checks of a typed name, when it has any.
  NetworkNameField(wxWindow* page, wxSizer& column, const wxString& label, int stretch_height,
                   TypedNameCheck typed_name_check = nullptr);

  // Ticked: the field is emptied and disabled; unticked: enabled with its text as it was.
  void OnANYSelection(wxCommandEvent& event);

  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
  // Fails for an empty name without "ANY"; a typed name then takes the type's own checks.
  bool ConfigIsValid(wxString& errors) const override;

  wxStaticText* Label() const { return label_; }
  wxTextCtrl* Field() const { return field_; }
  wxCheckBox* AnyBox() const { return any_box_; }

 private:
  void ShowAny(bool any);

  wxStaticText* label_;
  wxTextCtrl* field_;
  wxCheckBox* any_box_;
  TypedNameCheck typed_name_check_;
};
