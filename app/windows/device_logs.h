// The texts a device keeps of its own (its event log, association or roaming log and forwarding
// table), which the message log window shows and a configuration file keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "rmp/device_commands.h"

class DeviceHandle;

using DeviceLogRead = std::uint8_t (*)(int index, quor_log_text text);

// The bytes of the text that `read` gets from the device, at most 1407. None when the device does
// not answer or refuses, and while the handle's index names another device (a rescan failed
// part-way), when nothing is sent.
std::optional<std::string> ReadDeviceLog(const DeviceHandle& device, DeviceLogRead read);
