// The refresh interval of a Pellaro card's Advanced page: a field on the row of its label, shown
// and stored as it is, unchecked.
#pragma once

#include <cstddef>

#include "pages/radio_element.h"

class wxSizer;
class wxTextCtrl;
class wxWindow;

class RefreshIntervalField : public RowControl<wxTextCtrl> {
 public:
  // Adds a gap and the row to the page's `column`; the field shows row `row`.
  RefreshIntervalField(wxWindow* page, wxSizer& column, std::size_t row);

  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
};
