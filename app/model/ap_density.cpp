// The AP density choices and their numbers.
#include "ap_density.h"

#include <string>

#include "choice_words.h"
#include "number_reading.h"
#include "row_text.h"

const std::array<const char*, 3> ap_density_labels{"low", "medium", "high"};

int ShownApDensity(const quor_config& row, int current) {
  const std::string value(RowValue(row));
  // ReadNumber gives 0 when the text has no leading digit, and 0 is below 1, so an empty or
  // non-numeric row keeps `current`; "2" shows selection 1, "medium".
  const std::int32_t number = ReadNumber(value.c_str(), 10).value;
  if (number < 1 || number > static_cast<std::int32_t>(ap_density_labels.size())) return current;
  return number - 1;
}

void StoreApDensity(int selection, quor_config& row) {
  // Stored as the choice's number from 1: selection 2 writes "3".
  if (IsSelection(selection, ap_density_labels.size()))
    StoreRowBytes(row, std::to_string(selection + 1));
}
