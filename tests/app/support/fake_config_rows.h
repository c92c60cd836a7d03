// A configuration window's rows, device facts and message log without a window: what the pages
// are given, held by the test, so that a page can be tried on rows of the test's own.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/rows/unit_table.h"
#include "pages/config_rows.h"
#include "pages/message_log.h"

namespace guitest {

class FakeConfigRows : public ConfigRows, public MessageLog {
 public:
  explicit FakeConfigRows(int radio_rows = 0) : radio(radio_rows), radio_scratch(radio_rows) {}

  quor_config* UnitConfigArray() override { return unit.data(); }
  quor_config* StaticUnitConfigArray() override { return unit_scratch.data(); }
  quor_config* EncryptConfigArray() override { return has_encryption ? encrypt.data() : nullptr; }
  quor_config* StaticEncryptConfigArray() override { return encrypt_scratch.data(); }
  quor_config* RadioConfigArray() override { return radio.empty() ? nullptr : radio.data(); }
  quor_config* StaticRadioConfigArray() override {
    return radio_scratch.empty() ? nullptr : radio_scratch.data();
  }
  int RadioConfigSize() override { return static_cast<int>(radio.size()); }
  bool IsAnAp() const override { return access_point; }
  bool HasSerial() const override { return serial_port; }
  int FirmwareMajor() const override { return firmware_major; }
  int FirmwareMinor() const override { return firmware_minor; }
  std::optional<std::array<std::uint8_t, 6>> DeviceMacAddress() const override {
    return mac_address;
  }
  bool ShowsLoadedFile() const override { return shows_loaded_file; }
  MessageLog& Log() override { return *this; }

  // Every SetLog: the text (or "(none)") and the show flag.
  void SetLog(const std::optional<wxString>& text, bool show) override;

  static void Set(quor_config& row, const std::string& text);
  static std::string Value(const quor_config& row);

  std::array<quor_config, kUnitConfigSize> unit{};
  std::array<quor_config, kUnitConfigSize> unit_scratch{};
  std::vector<quor_config> radio, radio_scratch;
  std::array<quor_config, 6> encrypt{}, encrypt_scratch{};
  bool has_encryption = false;
  bool access_point = false;
  bool serial_port = true;
  int firmware_major = 0;
  int firmware_minor = 0;
  // None: no device list, as while a window's index names another device.
  std::optional<std::array<std::uint8_t, 6>> mac_address;
  bool shows_loaded_file = false;
  std::vector<std::pair<std::string, bool>> logged;
};

}  // namespace guitest
