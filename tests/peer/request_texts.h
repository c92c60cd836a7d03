// Request texts written out with their NULs, and the sample device with extra fields, for the tests
// of the command set (unit and network alike).
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "wire_samples.h"

namespace commandtest {

using samples::Bytes;

// The characters of `text` and one NUL.
inline Bytes Z(std::string_view text) {
  Bytes bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

inline Bytes B(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A read of uart0/hardware/baud, uart0/hardware/data bits and lan0/ip/ip address with the empty
// password, as the utility lays it out.
inline Bytes ThreeRowRead() {
  return samples::Concat({{0}, Z("uart0"), Z("hardware"), Z("baud"), Z("data bits"), {0, 0}, Z("lan0"),
                          Z("ip"), Z("ip address")});
}

// Device A of the samples with extra fields (password, logs, faults, ...).
inline nlohmann::json DeviceA(const nlohmann::json& extra = nlohmann::json::object()) {
  nlohmann::json device = samples::DeviceA();
  device.update(extra);
  return device;
}

}  // namespace commandtest
