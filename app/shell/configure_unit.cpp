// The road from a row of the device list to its configuration window.
#include <algorithm>

#include "discovery.h"
#include "list_frame.h"

void QuorvelListFrame::ConfigureUnit(int index) {
  const auto row = static_cast<std::size_t>(index);
  if (index < 0 || row >= rows_.size()) return;
  if (opening_unit_window_) return;
  UnitWindow* window = rows_[row].window;
  // A failed rescan can leave rows whose index no longer names a listed device: such a row keeps
  // its window but gets no new one.
  if (!window && open_unit_window_ && index < QUOR_GetScannedCount()) {
    adopted_window_ = nullptr;
    opening_unit_window_ = true;
    UnitWindow* opened = open_unit_window_(index);
    opening_unit_window_ = false;
    // An opener that did not adopt its window hands it over now; the rows may have been rebuilt
    // meanwhile, and an adopted window has followed its device (or gone with it).
    if (opened != nullptr && opened != adopted_window_ && row < rows_.size() && !rows_[row].window)
      rows_[row].window = opened;
    const bool held = std::any_of(rows_.begin(), rows_.end(), [&](const UnitRow& r) { return r.window == opened; });
    window = opened != nullptr && held ? opened : nullptr;
  }
  if (window == nullptr) return;
  window->Raise();
  window->Show(true);
}

void QuorvelListFrame::AdoptUnitWindow(int index, UnitWindow* window) {
  adopted_window_ = window;
  const auto row = static_cast<std::size_t>(index);
  if (row < rows_.size() && !rows_[row].window) rows_[row].window = window;
}
