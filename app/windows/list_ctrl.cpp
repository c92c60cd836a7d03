// Columns of the device list and its rows, taken from the device API. The control is virtual: it
// asks for the texts of the rows it draws, so a list of 100,000 devices is filled in the time it
// takes to copy their fields, where a control holding every cell's text measured each one and
// kept the window busy for seconds.
#include "windows/list_ctrl.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "model/rows/row_text.h"
#include "pages/layout.h"
#include "rmp/discovery.h"
#include "windows/device_texts.h"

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
                 wxLC_REPORT | wxLC_VIRTUAL | wxSUNKEN_BORDER, wxDefaultValidator, "listctrl") {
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
  // Emptied first, as a control that holds its rows is: no row stays selected or current.
  DeleteAllItems();
  const int count = QUOR_GetScannedCount();
  rows_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    DeviceRow& row = rows_[static_cast<std::size_t>(i)];
    std::ranges::copy(QUOR_GetDeviceIPAddr(i), row.ip_address.begin());
    StoreBytes(row.serial_number, QUOR_GetDeviceSerialNumber(i));
    std::ranges::copy(QUOR_GetDeviceMACAddr(i), row.mac_address.begin());
    StoreBytes(row.station_name, QUOR_GetDeviceStationName(i));
  }
  SetItemCount(count);
  Refresh();
}

wxString QuorvelListCtrl::OnGetItemText(long item, long column) const {
  const DeviceRow& row = rows_[static_cast<std::size_t>(item)];
  switch (column) {
    case kIpColumn:
      return IpAddressText(row.ip_address);
    case kSerialColumn:
      return CellText(std::string_view(row.serial_number.data()));
    case kMacColumn:
      return MacAddressText(row.mac_address);
    case kStationColumn:
      return CellText(std::string_view(row.station_name.data()));
    default:
      return wxString();
  }
}
