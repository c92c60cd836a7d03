// The road from a row of the device list to its configuration window.
#include "discovery.h"
#include "list_frame.h"

void QuorvelListFrame::ConfigureUnit(int index) {
  const auto row = static_cast<std::size_t>(index);
  if (index < 0 || row >= rows_.size()) return;
  // A failed rescan can leave rows whose index no longer names a listed device: such a row keeps
  // its window but gets no new one.
  if (opening_unit_window_) return;
  if (!rows_[row].window && open_unit_window_ && index < QUOR_GetScannedCount()) {
    opening_unit_window_ = true;
    UnitWindow* opened = open_unit_window_(index);
    opening_unit_window_ = false;
    // Opening runs pending events, so the rows may have been rebuilt meanwhile.
    if (row < rows_.size()) rows_[row].window = opened;
  }
  if (row >= rows_.size() || !rows_[row].window) return;
  rows_[row].window->Raise();
  rows_[row].window->Show(true);
}
