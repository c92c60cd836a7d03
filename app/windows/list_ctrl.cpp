// Columns of the device list and filling them from the device API.
#include "list_ctrl.h"

#include <wx/wupdlock.h>

#include "device_texts.h"
#include "discovery.h"

namespace {

struct ListColumn {
  const char* heading;
  int width;
};

const ListColumn list_columns[] = {
    {"IP address", 100},
    {"Serial number", 100},
    {"MAC address", 120},
    {"Station name", 200},
};

enum Column : long { kIpColumn, kSerialColumn, kMacColumn, kStationColumn };

}  // namespace

QuorvelListCtrl::QuorvelListCtrl(wxWindow* parent)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, wxSize(520, 200),
                 wxLC_REPORT | wxSUNKEN_BORDER, wxDefaultValidator, "listctrl") {
  long position = 0;
  for (const ListColumn& column : list_columns)
    InsertColumn(position++, column.heading, wxLIST_FORMAT_LEFT, column.width);
}

void QuorvelListCtrl::ListScannedDevices() {
  const wxWindowUpdateLocker no_redraw_per_row(this);
  DeleteAllItems();
  const int count = QUOR_GetScannedCount();
  for (int i = 0; i < count; ++i) {
    const long row = InsertItem(i, IpAddressText(QUOR_GetDeviceIPAddr(i)));
    SetItem(row, kSerialColumn, BytesToText(QUOR_GetDeviceSerialNumber(i)));
    SetItem(row, kMacColumn, MacAddressText(QUOR_GetDeviceMACAddr(i)));
    SetItem(row, kStationColumn, BytesToText(QUOR_GetDeviceStationName(i)));
  }
}
