// What only the "Zephrin" radio card has: its radio mode, with the timeout of international
// roaming, its dsmu setting and its pair of transmit-rate boxes, with their checks.
#pragma once

#include <string>
#include <string_view>

#include "choice_words.h"
#include "transmit_rate_lists.h"

// "Station" "station", "Micro AP" "microap", "Int'l Roaming" "international roaming"; any other
// word, the empty value included, shows international roaming.
extern const ChoiceWords zephrin_radio_modes;
// Only international roaming asks for its timeout: the row is shown and checked for it alone.
bool AsksForInternationalTimeout(int radio_mode);

// "no" and "yes"; any other word shows "yes".
extern const ChoiceWords zephrin_dsmu_words;

// Two boxes of "none", "1" and "2", the numbers separated by one blank.
extern const TransmitRateList zephrin_transmit_rates;

// The timeout is a number in base 20 (digits 0 to 9, letters a to j in either case), without a
// sign, and of any size; the empty text passes. A failure appends its header and reason.
bool InternationalTimeoutPasses(const char* text, std::string& errors);
// The two boxes must not show the same text: two "none" boxes set no rate at all. A failure
// appends its header and reason.
bool RatePairPasses(std::string_view first, std::string_view second, std::string& errors);
