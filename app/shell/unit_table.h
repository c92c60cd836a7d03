// The template table of the 41 unit rows that every configuration window copies, in the order the
// unit-row index globals name them.
#pragma once

#include <cstddef>

#include "quor_config.h"

inline constexpr int kUnitConfigSize = 41;

// Interface, section and key of each unit row; no qualifier, no value. From the first
// configuration window on, its values also serve as the class-wide scratch values.
extern quor_config empty_config[kUnitConfigSize];
