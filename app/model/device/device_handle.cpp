// The password a window's requests carry.
#include "model/device/device_handle.h"

#include <span>

#include "model/checks/password_rules.h"
#include "model/rows/row_text.h"

void DeviceHandle::SetPassword(std::string_view bytes) {
  StoreBytes(std::span(password_row_.value).first(kPasswordLength + 1), bytes);
}
