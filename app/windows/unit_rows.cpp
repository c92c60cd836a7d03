// Moving configuration windows to the rows of a new scan by serial number.
#include "windows/unit_rows.h"

#include <utility>

#include "model/device/serial_rematch.h"
#include "model/rows/row_text.h"
#include "windows/unit_window.h"

namespace {

void StoreSerial(UnitRow& row, std::string_view serial) {
  StoreBytes(row.serial, serial);
  row.seen = true;
}

}  // namespace

std::vector<UnitRow> RematchUnitRows(std::vector<UnitRow>& old,
                                     std::span<const std::string_view> serials) {
  std::vector<std::string_view> old_serials;
  old_serials.reserve(old.size());
  for (UnitRow& row : old) {
    row.seen = false;
    old_serials.emplace_back(row.serial.data());
  }
  const auto matches = MatchSerialNumbers(old_serials, serials);
  std::vector<UnitRow> rows(serials.size());
  for (std::size_t j = 0; j < serials.size(); ++j) {
    StoreSerial(rows[j], serials[j]);
    if (!matches[j]) continue;
    UnitRow& match = old[*matches[j]];
    match.seen = true;
    // Taken out of the old row so that a second device with the same serial number cannot share
    // the window: a window listed twice would be destroyed while still listed.
    if (UnitWindow* window = std::exchange(match.window, nullptr)) {
      window->SetIndex(static_cast<int>(j));
      rows[j].window = window;
    }
  }
  for (UnitRow& row : old)
    if (!row.seen && row.window) std::exchange(row.window, nullptr)->DestroyForLostDevice();
  return rows;
}
