// A device as a window knows it: its position in the device list and the serial number it had
// there. A rescan that fails part-way leaves the list shorter, or other devices at the old
// positions, until a later rescan re-matches the windows: every request of a window goes out only
// while its position still names the same device.
#pragma once

#include <array>
#include <string_view>

#include "rmp/quor_device.h"

class ListedDevice {
 public:
  // The device listed at `index` now; none when nothing is listed there.
  explicit ListedDevice(int index);
  // The device that had `serial` at `index` when the list was last matched.
  ListedDevice(int index, std::string_view serial);

  int Index() const { return index_; }
  // Where a rescan found the device.
  void MoveTo(int index) { index_ = index; }
  // Whether the list holds the device at its index now; the device API's getters and requests
  // take only such an index.
  bool IsListed() const;

 private:
  int index_;
  std::array<char, QUOR_SERIAL_LENGTH + 1> serial_{};
};
