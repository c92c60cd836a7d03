// The devices-file fields of what a device holds for its commands (DeviceContent), one rule each.
#pragma once

#include <span>

#include "peer/device_content.h"
#include "peer/json_fields.h"

namespace peer {

std::span<const FieldRule<DeviceContent>> ContentRules();

}  // namespace peer
