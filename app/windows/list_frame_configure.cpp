// The road from a row of the device list to its configuration window.
#include <algorithm>
#include <utility>

#include "model/device/listed_device.h"
#include "windows/list_frame.h"

void QuorvelListFrame::ConfigureUnit(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= rows_.size() || opening_unit_window_) return;
  UnitWindow* window = rows_[static_cast<std::size_t>(index)].window;
  if (!window) window = OpenUnitWindow(index);
  if (!window) return;
  window->Raise();
  window->Show(true);
}

// Opening processes pending events and asks the device: meanwhile a rescan may move the new
// window to another row or destroy it, and a second activation must not open a second window.
UnitWindow* QuorvelListFrame::OpenUnitWindow(int index) {
  const UnitRow& row = rows_[static_cast<std::size_t>(index)];
  // A rescan that failed part-way leaves rows whose index names another device now, or none:
  // such a row opens nothing until a rescan matches it again.
  if (!open_unit_window_ || !ListedDevice(index, row.serial.data()).IsListed()) return nullptr;
  adopted_window_ = nullptr;
  opening_unit_window_ = true;
  open_unit_window_(index);
  opening_unit_window_ = false;
  UnitWindow* opened = std::exchange(adopted_window_, nullptr);
  const bool held =
      std::any_of(rows_.begin(), rows_.end(), [&](const UnitRow& r) { return r.window == opened; });
  return opened && held ? opened : nullptr;
}

void QuorvelListFrame::AdoptUnitWindow(int index, UnitWindow* window) {
  adopted_window_ = window;
  const auto row = static_cast<std::size_t>(index);
  if (row < rows_.size() && !rows_[row].window) rows_[row].window = window;
}
