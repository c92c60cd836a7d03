// The transmit-rate table.
#include "vaskel_rows.h"

#include "row_text.h"

// The index is the rate box's entry order: FindTransmitRate answers these indexes and
// StoreTransmitRate writes the word at the same index.
const std::array<Choice, 8> transmit_rate_choices{{
    {"1 Mbps fixed", "low"},
    {"2 Mbps auto", "standard"},
    {"5.5 Mbps auto", "medium"},
    {"11 Mbps auto", "high"},
    {"Maximum auto", "auto"},
    {"2 Mbps fixed ", "standard fixed"},
    {"5.5 Mbps fixed", "medium fixed"},
    {"11 Mbps fixed", "high fixed"},
}};

std::optional<int> FindTransmitRate(std::string_view value) {
  return ChoiceOfWord(transmit_rate_choices, value);
}

void StoreTransmitRate(int selection, quor_config& row) {
  // A selection outside 0 to 7, such as -1 for none, stores the empty text instead of leaving the
  // row as it was.
  if (!IsSelection(selection, transmit_rate_choices.size())) {
    StoreRowBytes(row, "");
    return;
  }
  StoreRowBytes(row, transmit_rate_choices[static_cast<std::size_t>(selection)].word);
}
