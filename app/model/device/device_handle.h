// The device a configuration window speaks to, and the one way its requests reach it: the
// device's position in the list, the serial number that tells whether that position still names
// it (a rescan that failed part-way can leave another device there), and the password the device
// took, sent with every request that takes one.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "model/device/listed_device.h"
#include "rmp/discovery.h"
#include "rmp/quor_config.h"

class DeviceHandle {
 public:
  // The device listed at `index` now, without a password.
  explicit DeviceHandle(int index) : device_(index) {}

  // The device's position in the list now; a rescan may move it.
  int Index() const { return device_.Index(); }
  void MoveTo(int index) { device_.MoveTo(index); }

  const char* Password() const { return password_row_.value.data(); }
  // Keeps at most the first 12 bytes.
  void SetPassword(std::string_view bytes);
  // Interface "system", section "configure", key "password": its value is the password, which a
  // password change writes to the device.
  quor_config& PasswordRow() { return password_row_; }

  // Sends `request` with the position of the moment, and with the password when the request
  // takes one; once the position names another device, nothing is sent and the answer is
  // QUOR_EXCHANGE_FAILED, as for a device that does not answer.
  template <class Request>
  std::uint8_t Send(Request&& request) const {
    if (!NamesItsDevice()) return QUOR_EXCHANGE_FAILED;
    if constexpr (std::is_invocable_v<Request, int, const char*>)
      return request(Index(), Password());
    else
      return request(Index());
  }

  // What the device list holds of the device: `getter`, one of the list's getters, called with
  // the position of the moment; none once the position names another device.
  template <class Getter>
  auto Listed(Getter&& getter) const -> std::optional<std::invoke_result_t<Getter, int>> {
    if (!NamesItsDevice()) return std::nullopt;
    return getter(Index());
  }

 private:
  // Whether the position still names the device; the list's getters and the device's requests
  // take only such an index.
  bool NamesItsDevice() const { return device_.IsListed(); }

  ListedDevice device_;
  quor_config password_row_{.interface = "system", .section = "configure", .key = "password"};
};
