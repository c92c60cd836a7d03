// The medium-reservation field of a radio page: the frame size from which the card reserves the
// medium before it sends, or "none".
#pragma once

#include <wx/string.h>

#include "quor_config.h"

class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class MediumReservationField {
 public:
  // Adds a gap and the field's row to the page's `column`.
  MediumReservationField(wxWindow* page, wxSizer& column);
  MediumReservationField(const MediumReservationField&) = delete;
  MediumReservationField& operator=(const MediumReservationField&) = delete;

  void ShowConfig(const quor_config& row);
  // An empty field stores "none".
  void SetConfigFromDisplay(quor_config& row) const;
  // "none" and the empty field pass; any other text is a size from 1 to 2347.
  bool ConfigIsValid(wxString& errors) const;

  wxTextCtrl* Field() const { return field_; }

 private:
  wxStaticText* label_;
  wxTextCtrl* field_;
};
