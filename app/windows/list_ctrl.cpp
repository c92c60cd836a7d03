// Columns of the device list and filling them from the device API.
#include "list_ctrl.h"

#include <algorithm>
#include <string>

#include <wx/wupdlock.h>

#include "device_texts.h"
#include "discovery.h"
#include "layout.h"

namespace {

// A column is as wide as given, or as its widest text needs when that is more.
struct ListColumn {
  const char* heading;
  int width;
  std::string widest;
};

const ListColumn list_columns[] = {
    {"IP address", 100, "255.255.255.255"},
    {"Serial number", 100, std::string(QUOR_SERIAL_LENGTH, 'W')},
    {"MAC address", 120, ""},  // made of the widest hexadecimal digit, below
    {"Station name", 200, std::string(QUOR_STATION_NAME_LENGTH, 'W')},
};

const wxSize kListSize(520, 200);

// Room around a cell's text, on both sides together.
constexpr int kCellMargins = 2 * kControlBorder;

enum Column : long { kIpColumn, kSerialColumn, kMacColumn, kStationColumn };

}  // namespace

// Six pairs of the hexadecimal digit that is widest in the list's font.
wxString QuorvelListCtrl::WidestMacAddress() const {
  wxChar widest_digit = '0';
  for (const wxChar digit : wxString("0123456789abcdef"))
    if (GetTextExtent(wxString(digit)).x > GetTextExtent(wxString(widest_digit)).x)
      widest_digit = digit;
  const wxString pair(widest_digit, 2);
  return pair + ":" + pair + ":" + pair + ":" + pair + ":" + pair + ":" + pair;
}

QuorvelListCtrl::QuorvelListCtrl(wxWindow* parent)
    : wxListCtrl(parent, wxID_ANY, wxDefaultPosition, kListSize,
                 wxLC_REPORT | wxSUNKEN_BORDER, wxDefaultValidator, "listctrl") {
  long position = 0;
  for (const ListColumn& column : list_columns) {
    const wxString widest = column.widest.empty() ? WidestMacAddress() : wxString(column.widest);
    const int text_width = GetTextExtent(widest).x + kCellMargins;
    InsertColumn(position++, column.heading, wxLIST_FORMAT_LEFT,
                 std::max(column.width, text_width));
  }
  int columns_width = 0;
  for (int i = 0; i < GetColumnCount(); ++i) columns_width += GetColumnWidth(i);
  SetMinSize(wxSize(std::max(kListSize.x, columns_width + kCellMargins), kListSize.y));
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
