// The transmit-rate boxes of a radio page whose card takes its rates as a list of numbers: the
// label "Transmit rate : " and, side by side, one read-only box per rate of the list, each
// offering "none" and the card's rates.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "quor_config.h"
#include "transmit_rate_lists.h"

class wxComboBox;
class wxSizer;
class wxStaticText;
class wxWindow;

class TransmitRateBoxes {
 public:
  // Adds the row to the page's `column`. The boxes show the empty text until a choice is shown.
  TransmitRateBoxes(wxWindow* page, wxSizer& column, const TransmitRateList& list);
  TransmitRateBoxes(const TransmitRateBoxes&) = delete;
  TransmitRateBoxes& operator=(const TransmitRateBoxes&) = delete;

  // A box whose number is no rate of the list keeps what it shows.
  void ShowConfig(const quor_config& row);
  void SetConfigFromDisplay(quor_config& row) const;

  // What each box shows, in box order: a choice's text, or the empty text before any choice.
  std::vector<std::string> Texts() const;
  wxComboBox* Box(std::size_t box) const { return boxes_.at(box); }

 private:
  const TransmitRateList& list_;
  wxStaticText* label_;
  std::vector<wxComboBox*> boxes_;
};
