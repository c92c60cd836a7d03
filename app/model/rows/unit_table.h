// The 41 unit rows: the template table that every configuration window copies, in the order the
// unit-row index globals name them, and the views through which the pages reach a window's copy.
#pragma once

#include <span>

#include "rmp/quor_config.h"

inline constexpr int kUnitConfigSize = 41;

// Interface, section and key of each unit row; no qualifier, no value. From the first
// configuration window on, its values also serve as the class-wide scratch values.
extern quor_config empty_config[kUnitConfigSize];

using UnitRows = std::span<quor_config, kUnitConfigSize>;
using ConstUnitRows = std::span<const quor_config, kUnitConfigSize>;
