// The transmit rate of a radio card that takes one named rate: the label "Transmit rate : " and
// a read-only box of the eight rates, empty until a rate is shown.
#pragma once

#include <cstddef>

#include "pages/radio_element.h"

class wxComboBox;
class wxSizer;
class wxWindow;

class NamedRateBox : public RowControl<wxComboBox> {
 public:
  // Adds a gap and the row to the page's `column`; the box shows row `row`.
  NamedRateBox(wxWindow* page, wxSizer& column, std::size_t row);

  // A word of no rate shows "11 Mbps auto".
  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  // A box without a selection stores the empty text it shows.
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
};
