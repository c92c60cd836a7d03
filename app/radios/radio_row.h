// A row of a radio type's template table: every radio row is a hardware setting of "lan0".
#pragma once

#include "quor_config.h"

constexpr quor_config RadioRow(const char* key) {
  return {.interface = "lan0", .section = "hardware", .qualifier = "", .key = key, .value = {}};
}
