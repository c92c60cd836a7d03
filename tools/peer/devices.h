// The devices file: {"devices": [DEVICE, ...], "generate": {"count": N, "base": DEVICE}}, both keys
// optional; listed devices come first, then the generated ones.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "peer/device_config.h"
#include "peer/json_fields.h"

namespace peer {

inline constexpr std::uint32_t kMaxGeneratedDevices = 100'000;

// False when the document is no valid device table, or when two devices share an RMP address.
bool ReadDeviceTable(const nlohmann::json& document, std::vector<DeviceConfig>& devices,
                     ConfigError& error);

// Reads and checks the file; `error` then names the file and the fault.
bool LoadDeviceFile(const std::string& path, std::vector<DeviceConfig>& devices,
                    std::string& error);

}  // namespace peer
