// What the pages are given of their configuration window: its rows and the class-wide scratch
// rows it compares a display with, the facts of its device, and its message log. The
// configuration window implements it; a page never needs the window itself.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "rmp/quor_config.h"

class MessageLog;

class ConfigRows {
 public:
  // The 41 unit rows, and the scratch rows shared by every window.
  virtual quor_config* UnitConfigArray() = 0;
  virtual quor_config* StaticUnitConfigArray() = 0;
  // The six encryption rows, none when the card has no encryption; their scratch rows.
  virtual quor_config* EncryptConfigArray() = 0;
  virtual quor_config* StaticEncryptConfigArray() = 0;
  // The radio rows of the window's radio type and their scratch rows.
  virtual quor_config* RadioConfigArray() = 0;
  virtual quor_config* StaticRadioConfigArray() = 0;
  virtual int RadioConfigSize() = 0;

  virtual bool IsAnAp() const = 0;
  virtual bool HasSerial() const = 0;
  virtual int FirmwareMajor() const = 0;
  virtual int FirmwareMinor() const = 0;
  // The device's own MAC address as the device list holds it now; none while the window's index
  // names another device (a rescan that failed part-way can leave another there).
  virtual std::optional<std::array<std::uint8_t, 6>> DeviceMacAddress() const = 0;
  // Whether the rows being shown were just loaded from a configuration file rather than read
  // from the device: such rows may hold what another device stored.
  virtual bool ShowsLoadedFile() const = 0;

  virtual MessageLog& Log() = 0;

 protected:
  ~ConfigRows() = default;
};
