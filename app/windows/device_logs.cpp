// Reading one of a device's texts for its configuration window.
#include "device_logs.h"

#include <array>
#include <cstring>

#include "unit_window.h"

// The device is named by the window's index at this moment, so that a rescan that moved it to
// another row is followed.
std::optional<std::string> ReadDeviceLog(const UnitWindow& window, DeviceLogRead read) {
  std::array<char, QUOR_LOG_SIZE> buffer{};
  if (!window.NamesItsDevice() || read(window.GetIndex(), buffer) != 0) return std::nullopt;
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}
