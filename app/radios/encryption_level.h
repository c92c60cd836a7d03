// Whether a device's radio card takes encryption keys, and which.
#pragma once

#include <cstdint>

class DeviceHandle;

// The level the card reports (bit 2: 40-bit keys, 4: 104-bit, 8: 128-bit), or 0 when it takes no
// keys: it reports 0 or 3, says nothing, or does not answer. Nothing is reported to the user.
std::uint8_t CardEncryptionLevel(const DeviceHandle& device);
