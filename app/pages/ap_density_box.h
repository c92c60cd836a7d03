// The "AP density" box of a radio page: "low", "medium" and "high" side by side, for the numbers
// 1 to 3 that its row holds.
#pragma once

#include <cstddef>

#include "pages/radio_element.h"

class wxRadioBox;
class wxSizer;
class wxWindow;

class ApDensityBox : public RowControl<wxRadioBox> {
 public:
  // Adds a gap and the box's row to the page's `column`; the box shows row `row`.
  ApDensityBox(wxWindow* page, wxSizer& column, std::size_t row);

  // A number of no choice keeps the selection.
  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
};
