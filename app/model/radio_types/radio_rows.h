// The rows of a radio type's template table and the type of such a table: every radio row is a
// hardware setting of "lan0" with its own key. Every type's table begins with the three rows
// that the elements every type shares show; the rest are the type's own. A type names its rows
// in an enum that begins with the shared positions, and lists the keys of its own rows in the
// enum's order, each beside its name; KeyForEachOwnRow checks when the table is compiled that
// every row has its key.
#pragma once

#include <array>
#include <cstddef>

#include "rmp/quor_config.h"

template <std::size_t kRows>
using RadioRowTable = std::array<quor_config, kRows>;

// The rows that begin every radio type's table, in this order, and the first of a type's own.
inline constexpr std::size_t kNetworkNameRow = 0;  // "network name" or "ESSID"
inline constexpr std::size_t kStationNameRow = 1;
inline constexpr std::size_t kMacAddressRow = 2;
inline constexpr std::size_t kFirstOwnRow = 3;

constexpr quor_config RadioRow(const char* key) {
  return {.interface = "lan0", .section = "hardware", .qualifier = "", .key = key, .value = {}};
}

// Whether `own_keys` give a key to each of a type's `count` rows that follow the shared ones.
template <std::size_t kOwnRows>
constexpr bool KeyForEachOwnRow(const char* const (&/*own_keys*/)[kOwnRows], std::size_t count) {
  return kFirstOwnRow + kOwnRows == count;
}

// A type's template table: the row of `network_name_key`, the station name and the MAC address,
// then the type's own rows, whose keys `own_keys` list in the order of the type's row enum.
template <std::size_t kOwnRows>
constexpr RadioRowTable<kFirstOwnRow + kOwnRows> RadioRowsOf(
    const char* network_name_key, const char* const (&own_keys)[kOwnRows]) {
  RadioRowTable<kFirstOwnRow + kOwnRows> table{};
  table[kNetworkNameRow] = RadioRow(network_name_key);
  table[kStationNameRow] = RadioRow("station name");
  table[kMacAddressRow] = RadioRow("mac address");
  for (std::size_t i = 0; i < kOwnRows; ++i) table[kFirstOwnRow + i] = RadioRow(own_keys[i]);
  return table;
}
