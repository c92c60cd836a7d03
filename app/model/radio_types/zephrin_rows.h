// The radio rows of a card that reports "Zephrin": its template table of eight rows with the names
// of its own rows, and the words and checks of the rows only this type has (its radio mode with
// the timeout of international roaming, its dsmu setting and its pair of transmit-rate boxes).
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "model/radio_types/radio_rows.h"
#include "model/vocabulary/choice_words.h"
#include "model/vocabulary/transmit_rate_lists.h"

namespace zephrin_rows {
// The type's own rows, in the order of the template table, after the rows every type shares
// (kNetworkNameRow, kStationNameRow, kMacAddressRow); zephrin_rows.cpp lists each one's key beside
// its name here.
enum Row : std::size_t {
  kRadioMode = kFirstOwnRow,
  kInternationalTimeout,
  kDsmu,
  kTransmitRate,
  kAntennaDiversity,
  kCount,
};
}  // namespace zephrin_rows

// The template of the radio rows, in the order the device is asked for them; from the first
// window of the type on, also the scratch rows that all its windows share.
extern RadioRowTable<zephrin_rows::kCount> zephrin_empty_config;

// "Station" "station", "Micro AP" "microap", "Int'l Roaming" "international roaming"; any other
// word, the empty value included, shows international roaming.
extern const ChoiceWords zephrin_radio_modes;
// Only international roaming asks for its timeout: the row is shown and checked for it alone.
bool AsksForInternationalTimeout(int radio_mode);

// "no" and "yes"; any other word shows "yes".
extern const ChoiceWords zephrin_dsmu_words;

// Two boxes of "none", "1" and "2", the numbers separated by one blank, checked by
// RatePairPasses.
extern const TransmitRateList zephrin_transmit_rates;

// The timeout is a number in base 20 (digits 0 to 9, letters a to j in either case), without a
// sign, and of any size; the empty text passes. A failure appends its header and reason.
bool InternationalTimeoutPasses(const char* text, std::string& errors);
// The two boxes' texts, in box order, must differ: two "none" boxes set no rate at all. A failure
// appends its header and reason.
bool RatePairPasses(std::span<const std::string> texts, std::string& errors);
