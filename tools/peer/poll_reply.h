// The data of a device's poll reply: its words, identity and, in the long form, product component.
#pragma once

#include <cstdint>
#include <vector>

#include "peer/device_config.h"

namespace peer {

// 90 or 108 bytes, as the device's reply form says.
std::vector<std::uint8_t> PollReplyData(const DeviceConfig& device);

// The whole reply packet, to be readdressed for each poll.
std::vector<std::uint8_t> PollReplyPacket(const DeviceConfig& device);

}  // namespace peer
