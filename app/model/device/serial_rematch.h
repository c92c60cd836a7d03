// Which row of the previous scan each device of a new scan continues, by serial number.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// For each new serial number, in order, the first old row with an equal one (exact comparison),
// or none for a device that was not listed. Linear in the two counts.
std::vector<std::optional<std::size_t>> MatchSerialNumbers(
    std::span<const std::string_view> old_serials, std::span<const std::string_view> new_serials);
