// The rows of a radio type's template table and the type of such a table: every radio row is a
// hardware setting of "lan0" with its own key.
#pragma once

#include <array>
#include <cstddef>

#include "quor_config.h"

template <std::size_t kRows>
using RadioRowTable = std::array<quor_config, kRows>;

constexpr quor_config RadioRow(const char* key) {
  return {.interface = "lan0", .section = "hardware", .qualifier = "", .key = key, .value = {}};
}
