// One configuration entry of a device: where it lives (interface, section), its key and its value.
#pragma once

#include <array>
#include <cstddef>

inline constexpr std::size_t QUOR_VALUE_SIZE = 256;  // at most 255 characters and a terminator

struct quor_config {
  const char* interface = "";  // configuration object such as "uart0", "lan0" or "system"
  const char* section = "";    // group within it, such as "hardware" or "ip"
  const char* qualifier = "";  // sent before the key in writes; null is sent like an empty text
  const char* key = "";
  std::array<char, QUOR_VALUE_SIZE> value{};  // a read fills it, a write sends it
};
