// The rows of the device list window: one per listed device, keyed by serial number, each with at
// most one configuration window, and their re-matching after a rescan.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

class UnitWindow;

// Room for a serial number of up to 19 bytes and its terminator.
inline constexpr std::size_t kRowSerialSize = 20;

struct UnitRow {
  std::array<char, kRowSerialSize> serial{};
  bool seen = false;
  UnitWindow* window = nullptr;  // owned by the toolkit
};

// The rows for the devices now listed, with `serials` in device order. A window follows the first
// new row whose serial number equals that of its old row and gets that row's index; the windows of
// old rows that no device matched are destroyed (UnitWindow::DestroyForLostDevice). `old` keeps no
// window afterwards.
std::vector<UnitRow> RematchUnitRows(std::vector<UnitRow>& old,
                                     std::span<const std::string_view> serials);
