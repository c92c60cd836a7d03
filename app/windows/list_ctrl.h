// The report-mode list of the device list window: one row per discovered device.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <wx/listctrl.h>

#include "rmp/quor_device.h"

class QuorvelListCtrl : public wxListCtrl {
 public:
  explicit QuorvelListCtrl(wxWindow* parent);

  // Replaces every row with the devices of the last scan, in device-list order.
  void ListScannedDevices();

 private:
  // What a row shows of its device, copied as the list is filled: a rescan that fails part-way
  // changes the device list but leaves the rows as they were.
  struct DeviceRow {
    std::array<std::uint8_t, 4> ip_address;
    std::array<char, QUOR_SERIAL_LENGTH + 1> serial_number;
    std::array<std::uint8_t, 6> mac_address;
    std::array<char, QUOR_STATION_NAME_LENGTH + 1> station_name;
  };

  wxString OnGetItemText(long item, long column) const override;
  wxString WidestMacAddress() const;

  std::vector<DeviceRow> rows_;
};
