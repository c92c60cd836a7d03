// The radio mode of a Zephrin card's Basic page: the "Radio mode" box and, on the row below it,
// the timeout of international roaming, which only that mode asks for.
#pragma once

#include <cstddef>

#include "pages/radio_element.h"

class wxCommandEvent;
class wxRadioBox;
class wxSizer;
class wxStaticText;
class wxTextCtrl;
class wxWindow;

class RadioModeGroup : public RadioElement {
 public:
  // Adds the box's row and the timeout's row to the page's `column`; the mode and the timeout
  // stand in rows `mode_row` and `timeout_row`.
  RadioModeGroup(wxWindow* page, wxSizer& column, std::size_t mode_row, std::size_t timeout_row);

  // The timeout row is shown for "Int'l Roaming" only.
  void OnRadioModeSelection(wxCommandEvent& event);

  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  // The timeout is stored also while its row is hidden.
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
  // The timeout is checked for the mode chosen, whether or not its row is shown.
  bool ConfigIsValid(wxString& errors) const override;

  wxRadioBox* ModeBox() const { return mode_box_; }
  wxStaticText* TimeoutLabel() const { return timeout_label_; }
  wxTextCtrl* TimeoutField() const { return timeout_field_; }
  wxStaticText* MinutesLabel() const { return minutes_label_; }

 private:
  void ShowTimeout(bool shown);

  std::size_t mode_row_;
  std::size_t timeout_row_;
  wxRadioBox* mode_box_;
  wxStaticText* timeout_label_ = nullptr;
  wxTextCtrl* timeout_field_ = nullptr;
  wxStaticText* minutes_label_ = nullptr;
};
