// The encryption-level request.
#include "radios/encryption_level.h"

#include <algorithm>
#include <array>

#include "model/device/device_handle.h"
#include "rmp/device_commands.h"

namespace {

// Reported levels that count as taking no keys.
constexpr std::array<std::uint8_t, 2> levels_without_keys = {0, 3};

}  // namespace

std::uint8_t CardEncryptionLevel(const DeviceHandle& device) {
  std::array<std::uint8_t, 1024> level{};
  int count = 0;
  // Send gives the lambda the device's index and password. The reply fills `level` and `count`.
  const std::uint8_t status = device.Send([&](int index, const char* password) {
    return QUOR_GetEncryptionLevel(index, password, level, &count);
  });
  // A failed request or an empty reply gives 0, like a reported 0 or 3. A reply of 8 returns 8, a
  // reply of 3 returns 0.
  if (status != 0 || count < 1) return 0;
  return std::ranges::find(levels_without_keys, level[0]) == levels_without_keys.end() ? level[0]
                                                                                      : 0;
}
