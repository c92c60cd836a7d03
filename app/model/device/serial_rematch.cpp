// Matching serial numbers through one index of the old rows.
#include "model/device/serial_rematch.h"

#include <unordered_map>

std::vector<std::optional<std::size_t>> MatchSerialNumbers(
    std::span<const std::string_view> old_serials, std::span<const std::string_view> new_serials) {
  std::unordered_map<std::string_view, std::size_t> first_old_row;
  first_old_row.reserve(old_serials.size());
  // try_emplace keeps the first row of a repeated serial: when old rows 2 and 5 both hold "A", "A"
  // maps to row 2.
  for (std::size_t k = 0; k < old_serials.size(); ++k) first_old_row.try_emplace(old_serials[k], k);
  std::vector<std::optional<std::size_t>> matches(new_serials.size());
  for (std::size_t j = 0; j < new_serials.size(); ++j)
    if (const auto found = first_old_row.find(new_serials[j]); found != first_old_row.end())
      matches[j] = found->second;
  return matches;
}
