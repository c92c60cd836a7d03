// The rows a device has from the factory: the 41 unit rows, the radio rows of its radio type, the
// six encryption rows when its card encrypts, and the password row; then the devices file's own.
#pragma once

#include <cstddef>

#include "peer/config_store.h"
#include "peer/device_config.h"

namespace peer {

inline constexpr std::size_t kUnitRowCount = 41;

// The rows whose values a restart puts into force in the poll reply.
RowAddress IpRow();
RowAddress StationRow();
// The device password is this row's value: writing it changes the password at once.
RowAddress PasswordRow();

// Whether the card reports a level that allows keys (neither 0 nor 3).
bool Encrypts(const DeviceContent& content);

ConfigStore FactoryConfig(const DeviceConfig& device);

}  // namespace peer
