// The listed-device check.
#include "model/device/listed_device.h"

#include "model/rows/row_text.h"
#include "rmp/discovery.h"

namespace {

// The scanned count is asked at each call, so a list that has shrunk since makes an old index fail
// here.
bool IsPosition(int index) { return index >= 0 && index < QUOR_GetScannedCount(); }

}  // namespace

ListedDevice::ListedDevice(int index) : index_(index) {
  // Only an index inside the list is asked for its serial.
  if (IsPosition(index)) StoreBytes(serial_, QUOR_GetDeviceSerialNumber(index));
}

ListedDevice::ListedDevice(int index, std::string_view serial) : index_(index) {
  StoreBytes(serial_, serial);
}

bool ListedDevice::IsListed() const {
  // The position is tested first, so the serial getter is only called with an index inside the
  // list.
  return IsPosition(index_) && std::string_view(QUOR_GetDeviceSerialNumber(index_)) ==
                                   std::string_view(serial_.data());
}
