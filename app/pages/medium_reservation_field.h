// The medium-reservation field of a radio page: the frame size from which the card reserves the
// medium before it sends, or "none".
#pragma once

#include <cstddef>

#include <wx/string.h>

#include "pages/radio_element.h"

class wxSizer;
class wxTextCtrl;
class wxWindow;

class MediumReservationField : public RowControl<wxTextCtrl> {
 public:
  // Adds a gap and the field's row to the page's `column`; the field shows row `row`.
  MediumReservationField(wxWindow* page, wxSizer& column, std::size_t row);

  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  // An empty field stores "none".
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
  // "none" and the empty field pass; any other text is a size from 1 to 2347.
  bool ConfigIsValid(wxString& errors) const override;
};
