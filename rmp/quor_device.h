// One discovered device, as its poll reply describes it.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int QUOR_DEVICE_WORDS = 18;
inline constexpr int QUOR_SERIAL_LENGTH = 12;
inline constexpr int QUOR_STATION_NAME_LENGTH = 32;

struct quor_device {
  // The poll reply's 16-bit words widened: 0-3 the QD hardware component, 4-7 the QD image component
  // (6 and 7 the firmware major and minor), 8-12 the converter-utility supplier, 13-17 the
  // hardware-image supplier.
  std::array<std::int32_t, QUOR_DEVICE_WORDS> words{};
  std::uint32_t rmp_address = 0;
  std::array<char, QUOR_SERIAL_LENGTH + 1> serial_number{};
  std::array<std::uint8_t, 6> mac_address{};
  std::array<std::uint8_t, 4> ip_address{};  // network order: the first byte is the most significant
  std::array<char, QUOR_STATION_NAME_LENGTH + 1> station_name{};
};
