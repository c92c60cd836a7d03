// The report-mode list of the device list window: one row per discovered device.
#pragma once

#include <wx/listctrl.h>

class QuorvelListCtrl : public wxListCtrl {
 public:
  explicit QuorvelListCtrl(wxWindow* parent);

  // Replaces every row with the devices of the last scan, in device-list order.
  void ListScannedDevices();

 private:
  wxString WidestMacAddress() const;
};
