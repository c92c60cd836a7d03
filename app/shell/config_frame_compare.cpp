// Whether a configuration window's display still equals its rows: the display is stored into the
// class-wide scratch rows and compared with the window's own, row by row.
#include "config_frame.h"
#include "quorvel_notebook.h"
#include "row_text.h"

namespace {

bool ExactlyEqual(const quor_config& shown, const quor_config& stored) {
  return RowValue(shown) == RowValue(stored);
}

// The radio pages show every MAC mode that the device reports as "detect ..." as the one entry
// that stores "detect save".
bool EqualOrBothDetect(const quor_config& shown, const quor_config& stored) {
  const auto detects = [](const quor_config& row) { return RowValue(row).starts_with("detect"); };
  return ExactlyEqual(shown, stored) || (detects(shown) && detects(stored));
}

bool RowsEqual(const quor_config* shown, const quor_config* stored, int count,
               bool (*equal)(const quor_config&, const quor_config&)) {
  for (int i = 0; i < count; ++i)
    if (!equal(shown[i], stored[i])) return false;
  return true;
}

}  // namespace

bool QuorvelConfigFrame::DisplayEqualsUnitValues() {
  notebook_->SetConfigFromDisplay(1);
  return RowsEqual(StaticUnitConfigArray(), UnitConfigArray(), UnitConfigSize(), ExactlyEqual) &&
         RowsEqual(StaticRadioConfigArray(), RadioConfigArray(), RadioConfigSize(),
                   EqualOrBothDetect) &&
         (!EncryptConfigArray() || RowsEqual(StaticEncryptConfigArray(), EncryptConfigArray(),
                                             EncryptConfigSize(), ExactlyEqual));
}
