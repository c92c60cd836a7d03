// The password a window's requests carry.
#include "device_handle.h"

#include <span>

#include "password_rules.h"
#include "row_text.h"

void DeviceHandle::SetPassword(std::string_view bytes) {
  StoreBytes(std::span(password_row_.value).first(kPasswordLength + 1), bytes);
}
