// Whether a display, stored into the scratch rows, still equals the rows that hold what was last
// read from or written to the device.
#pragma once

#include <string_view>

#include "rmp/quor_config.h"

// Exact text comparison, row by row.
bool RowsEqual(const quor_config* shown, const quor_config* stored, int count);
// As RowsEqual, except that two values that both begin with "detect" count as equal: the radio
// pages show every MAC mode the device reports as "detect ..." as the one entry that stores
// "detect save".
bool RadioRowsEqual(const quor_config* shown, const quor_config* stored, int count);
bool RadioValuesEqual(std::string_view shown, std::string_view stored);
