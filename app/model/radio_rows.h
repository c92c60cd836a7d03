// The rows of a radio type's template table and the type of such a table: every radio row is a
// hardware setting of "lan0" with its own key. Every type's table begins with the three rows
// that the elements every type shares show; the rest are the type's own. A type names its rows
// in an enum of its own and writes its table as keys paired with those names, which KeysInRowOrder
// checks when the table is compiled.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "quor_config.h"

template <std::size_t kRows>
using RadioRowTable = std::array<quor_config, kRows>;

// The rows that begin every radio type's table, in this order.
inline constexpr std::size_t kNetworkNameRow = 0;  // "network name" or "ESSID"
inline constexpr std::size_t kStationNameRow = 1;
inline constexpr std::size_t kMacAddressRow = 2;

constexpr quor_config RadioRow(const char* key) {
  return {.interface = "lan0", .section = "hardware", .qualifier = "", .key = key, .value = {}};
}

// One row of a type's table: its name in the type's enum, and its key.
struct RadioRowKey {
  std::size_t row;
  const char* key;
};

// Whether `keys` name each of the type's `count` rows once, in the enum's order, and begin with
// the three rows every type shares.
template <std::size_t kRows>
constexpr bool KeysInRowOrder(const RadioRowKey (&keys)[kRows], std::size_t count) {
  if (kRows != count || kRows <= kMacAddressRow) return false;
  for (std::size_t i = 0; i < kRows; ++i)
    if (keys[i].row != i) return false;
  const std::string_view network_name = keys[kNetworkNameRow].key;
  return (network_name == "network name" || network_name == "ESSID") &&
         std::string_view(keys[kStationNameRow].key) == "station name" &&
         std::string_view(keys[kMacAddressRow].key) == "mac address";
}

// The template table of the keys, in their order.
template <std::size_t kRows>
constexpr RadioRowTable<kRows> RadioRowsOf(const RadioRowKey (&keys)[kRows]) {
  RadioRowTable<kRows> table{};
  for (std::size_t i = 0; i < kRows; ++i) table[i] = RadioRow(keys[i].key);
  return table;
}
