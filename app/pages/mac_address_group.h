// The MAC-address group of a radio page (radio row 2): how the card gets the address it sends
// with, chosen in a box, and the address typed for the manual choice.
#pragma once

#include <wx/string.h>

#include "pages/layout.h"
#include "pages/radio_element.h"

class wxCommandEvent;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class MacAddressGroup : public RadioElement {
 public:
  // Adds the group's sub-panel to the page's `column`, under a stretching spacer.
  MacAddressGroup(wxWindow* page, wxSizer& column, int stretch_height = kRowStretch);

  // Shows the label and the field for a manual address only.
  void OnMacSelection(wxCommandEvent& event);

  // The field gets a manual address read from the device as it is, and the device's own address
  // for any other value; the box gets the row's first word: "detect", "dynamic", "builtin", or
  // anything else for a manual address.
  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  // "detect save", "dynamic", "builtin", or the field's text for a manual address.
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
  // Checks only a manual address: hexadecimal, and then 12 characters.
  bool ConfigIsValid(wxString& errors) const override;

  wxRadioBox* ModeBox() const { return sub_panel_.Box(); }
  wxStaticText* Label() const { return label_; }
  wxTextCtrl* Field() const { return field_; }

 private:
  void ShowMode(int mode);

  ChoiceSubPanel sub_panel_;
  wxStaticText* label_;
  wxTextCtrl* field_;
  // Put after the label's text for the automatic choices; empty in every radio type.
  const wxString label_suffix_;
};
