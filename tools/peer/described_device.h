// A device as written in the devices file. The identity fields it leaves out get defaults made
// from its RMP address; devices generated from one described_device get their identity numbered.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "peer/device_config.h"
#include "peer/json_fields.h"

namespace peer {

struct DescribedDevice {
  std::optional<std::uint32_t> rmp_address;
  std::optional<std::string> serial;
  std::optional<MacAddress> mac;
  std::optional<std::uint32_t> ip;
  std::optional<std::string> station;
  // Words, reply form, product, faults and command content; identity filled in by Realise.
  DeviceConfig base;
};

bool ReadDescribedDevice(const nlohmann::json& value, DescribedDevice& described_device, ConfigError& error);

// Device `index` of `count` made from one described_device; a device listed on its own is index 0 of 1.
struct Numbering {
  std::uint32_t index = 0;
  std::uint32_t count = 1;
};

// Fills in the identity: the RMP address, MAC and IP move up by the index; given serial numbers
// and station names end in the index, zero-padded to the width of the largest one.
bool Realise(const DescribedDevice& described_device, Numbering numbering, DeviceConfig& device, ConfigError& error);

}  // namespace peer
