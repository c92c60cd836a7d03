// The transmit-rate boxes of a radio page whose card takes its rates as a list of numbers: the
// label "Transmit rate : " and, side by side, one read-only box per rate of the list, each
// offering "none" and the card's rates.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "model/vocabulary/transmit_rate_lists.h"
#include "pages/radio_element.h"

class wxComboBox;
class wxSizer;
class wxStaticText;
class wxWindow;

class TransmitRateBoxes : public RadioElement {
 public:
  // Adds the row to the page's `column`; the boxes show row `row`. They show the empty text until
  // a choice is shown.
  TransmitRateBoxes(wxWindow* page, wxSizer& column, const TransmitRateList& list, std::size_t row);

  // A box whose number is no rate of the list keeps what it shows.
  void ShowConfig(std::span<const quor_config> rows, const ConfigRows& window) override;
  void SetConfigFromDisplay(std::span<quor_config> rows) const override;
  // The list's check of what the boxes show.
  bool ConfigIsValid(wxString& errors) const override;

  // What each box shows, in box order: a choice's text, or the empty text before any choice.
  std::vector<std::string> Texts() const;
  wxComboBox* Box(std::size_t box) const { return boxes_.at(box); }

 private:
  const TransmitRateList& list_;
  std::size_t row_;
  wxStaticText* label_;
  std::vector<wxComboBox*> boxes_;
};
