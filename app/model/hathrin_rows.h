// The four transmit-rate boxes of the "Hathrin" radio card and their check.
#pragma once

#include <span>
#include <string>

#include "transmit_rate_lists.h"

// Four boxes of "none", "1", "2", "5" and "11", every number followed by one blank.
extern const TransmitRateList hathrin_transmit_rates;

// The boxes' texts (in box order) must set at least one rate, and no box that shows a rate may
// show the rate of an earlier box; a box that shows "none" duplicates nothing. Each duplicate box
// appends its own message, then a list without a rate appends one; the result fails when any was
// appended. Boxes that never showed a choice hold the same empty text, so they duplicate each
// other.
bool RateBoxesPass(std::span<const std::string> texts, std::string& errors);
