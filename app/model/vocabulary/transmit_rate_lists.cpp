// Rate lists read into rate boxes and written back from them.
#include "model/vocabulary/transmit_rate_lists.h"

#include <cstdint>
#include <optional>

#include "model/checks/number_reading.h"
#include "model/rows/row_text.h"

namespace {

// The choice whose rate is `number`; never "none".
std::optional<int> ChoiceOfRate(std::span<const char* const> choices, std::int32_t number) {
  for (std::size_t i = kNoRateChoice + 1; i < choices.size(); ++i)
    if (ReadNumber(choices[i], 10).value == number) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

std::vector<int> ShownRates(const TransmitRateList& list, const quor_config& row,
                            std::span<const int> current) {
  const std::string value(RowValue(row));
  const char* position = value.c_str();
  std::vector<int> shown;
  for (std::size_t box = 0; box < list.boxes; ++box) {
    // Where no number is read the position stays, so no later box reads one either.
    const NumberReading number = ReadNumberInItsBase(position);
    if (number.stop == position) {
      shown.push_back(kNoRateChoice);
      continue;
    }
    const int kept = box < current.size() ? current[box] : -1;
    shown.push_back(ChoiceOfRate(list.choices, number.value).value_or(kept));
    position = number.stop;
  }
  return shown;
}

void StoreRates(const TransmitRateList& list, std::span<const std::string> texts,
                quor_config& row) {
  std::string rates;
  bool first = true;
  for (const std::string& text : texts) {
    if (text == kNoRateLabel) continue;
    if (list.spacing == RateSpacing::between && !first) rates += ' ';
    rates += text;
    if (list.spacing == RateSpacing::after_each) rates += ' ';
    first = false;
  }
  StoreRowBytes(row, rates);
}
