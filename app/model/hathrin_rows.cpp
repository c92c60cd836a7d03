// The "Hathrin" rate boxes and their check.
#include "hathrin_rows.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

constexpr std::array<const char*, 5> rate_choices{kNoRateLabel, "1", "2", "5", "11"};

const char rate_heading[] = "Error in TRANSMIT RATE :\n\t";

}  // namespace

const TransmitRateList hathrin_transmit_rates{4, rate_choices, RateSpacing::after_each};

bool RateBoxesPass(std::span<const std::string> texts, std::string& errors) {
  bool rate_set = false;
  bool duplicate = false;
  std::vector<std::string_view> used;
  for (const std::string& text : texts) {
    // A box without a rate marks nothing: one or two rates with "none" in the other boxes are a
    // list the card takes.
    if (text == kNoRateLabel) continue;
    rate_set = true;
    if (std::ranges::find(used, text) != used.end()) {
      errors += rate_heading;
      errors += "2 values cannot be the same\n";
      duplicate = true;
    }
    used.push_back(text);
  }
  if (!rate_set) {
    errors += rate_heading;
    errors += "You have to set a non null value\n";
  }
  return rate_set && !duplicate;
}
