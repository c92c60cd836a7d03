// The antenna-diversity check box of a radio page, on a row of its own.
#pragma once

#include <cstddef>

#include "pages/radio_element.h"

class wxCheckBox;
class wxSizer;
class wxWindow;

class AntennaDiversityBox : public RowControl<wxCheckBox> {
 public:
  // Adds the row to the page's `column`; the box shows row `row`.
  AntennaDiversityBox(wxWindow* page, wxSizer& column, std::size_t row);

  // Ticked for "yes" only.
  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  // "yes" or "no".
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
};
