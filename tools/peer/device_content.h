// What a device holds for its commands, as the devices file gives it: password, radio type,
// configuration overrides, logs, encryption level, components and signal bytes. The devices
// generated from one base share one copy.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "peer/config_requests.h"

namespace peer {

inline constexpr std::size_t kMaxPasswordLength = 12;
inline constexpr std::size_t kMaxLogLength = 1407;

// The three device logs, in the order of DeviceContent::logs.
enum class LogKind { event, association, forwarding };
inline constexpr std::size_t kLogKindCount = 3;

struct LogText {
  std::string text;
  std::uint32_t repeat = 1;  // the reply holds the text this many times
};

// A component as 8 big-endian words on the wire.
using ComponentWords = std::array<std::uint16_t, 8>;

// The selectors a device answers the component query for.
inline constexpr std::array<std::uint8_t, 4> kComponentSelectors = {72, 84, 96, 108};

struct ConfigOverride {
  RowAddress address;
  std::string value;
};

struct DeviceContent {
  std::string password;  // empty: the device has none and takes every password
  std::string radio_type = "Dravlin";
  std::vector<ConfigOverride> config;  // over the factory rows, in file order
  std::chrono::milliseconds restart_down{300};
  std::array<LogText, kLogKindCount> logs;
  // 40- and 104-bit keys. Two bytes: a one-byte reply would be read as a status.
  std::vector<std::uint8_t> encryption_level = {6, 0};
  // Selectors the file names; a selector it leaves out keeps its default, one given as null is
  // absent.
  std::map<std::uint8_t, std::optional<ComponentWords>> components;
  std::vector<std::uint8_t> rssi = {50, 60, 70, 80, 90};
};

}  // namespace peer
