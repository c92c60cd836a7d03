// Reading one of a device's texts for its configuration window.
#include "windows/device_logs.h"

#include <array>
#include <cstring>

#include "model/device/device_handle.h"

std::optional<std::string> ReadDeviceLog(const DeviceHandle& device, DeviceLogRead read) {
  std::array<char, QUOR_LOG_SIZE> buffer{};
  if (device.Send([&](int index) { return read(index, buffer); }) != 0) return std::nullopt;
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}
