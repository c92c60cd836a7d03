// How densely the access points of the network stand, as the radio card is told: a box of three
// choices whose row holds the choice's number from 1.
#pragma once

#include <array>

#include "quor_config.h"

// "low", "medium", "high", for the numbers 1, 2 and 3.
extern const std::array<const char*, 3> ap_density_labels;

// The value read as a decimal number from its start, as atol reads it; a number of no choice
// leaves `current`.
int ShownApDensity(const quor_config& row, int current);
// The number of `selection`; a selection outside the choices writes nothing.
void StoreApDensity(int selection, quor_config& row);
