// Matching configuration windows to the rows of a new scan by serial number.
#include "unit_rows.h"

#include <algorithm>
#include <utility>

#include "unit_window.h"

namespace {

void StoreSerial(UnitRow& row, std::string_view serial) {
  const std::size_t length = std::min(serial.size(), kRowSerialSize - 1);
  std::copy_n(serial.begin(), length, row.serial.begin());
  row.serial[length] = '\0';
  row.seen = true;
}

bool SerialEquals(const UnitRow& row, std::string_view serial) {
  return std::string_view(row.serial.data()) == serial;
}

}  // namespace

std::vector<UnitRow> RematchUnitRows(std::vector<UnitRow>& old,
                                     std::span<const std::string_view> serials) {
  for (UnitRow& row : old) row.seen = false;
  std::vector<UnitRow> rows(serials.size());
  for (std::size_t j = 0; j < serials.size(); ++j) {
    const auto match = std::find_if(old.begin(), old.end(), [&](const UnitRow& row) {
      return SerialEquals(row, serials[j]);
    });
    if (match == old.end()) continue;
    StoreSerial(rows[j], serials[j]);
    match->seen = true;
    // Taken out of the old row so that a second device with the same serial number cannot share
    // the window: a window listed twice would be destroyed while still listed.
    if (UnitWindow* window = std::exchange(match->window, nullptr)) {
      window->SetIndex(static_cast<int>(j));
      rows[j].window = window;
    }
  }
  for (UnitRow& row : old)
    if (!row.seen && row.window) std::exchange(row.window, nullptr)->Destroy();
  for (std::size_t j = 0; j < serials.size(); ++j)
    if (!rows[j].seen) StoreSerial(rows[j], serials[j]);
  return rows;
}
