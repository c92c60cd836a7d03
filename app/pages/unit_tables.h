// The unit tables that a page reaches through its configuration window: the window's own 41 rows
// and the scratch rows that all windows share for comparing a display with the rows.
#pragma once

#include <span>

#include "quor_config.h"
#include "unit_table.h"

using UnitRows = std::span<quor_config, kUnitConfigSize>;
using ConstUnitRows = std::span<const quor_config, kUnitConfigSize>;

struct UnitTables {
  UnitRows rows;     // what was last read from or written to the device
  UnitRows scratch;  // written only to be compared with `rows`; nothing is sent from it

  // Rows when `toStatic` is 0, else the scratch rows.
  UnitRows Target(char toStatic) const { return toStatic ? scratch : rows; }
};
