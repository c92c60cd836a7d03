// The radio rows of a card that reports "Hathrin": its template table of eight rows with the names
// of its own rows, and the words of the rows only this type has (its operating modes and its four
// transmit-rate boxes with their check).
#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "model/radio_types/radio_rows.h"
#include "model/vocabulary/network_operations.h"
#include "model/vocabulary/transmit_rate_lists.h"

namespace hathrin_rows {
// The type's own rows, in the order of the template table, after the rows every type shares
// (kNetworkNameRow, kStationNameRow, kMacAddressRow); hathrin_rows.cpp lists each one's key beside
// its name here.
enum Row : std::size_t {
  kOperatingMode = kFirstOwnRow,
  kMediumReservation,
  kChannel,
  kTransmitRate,
  kAntennaDiversity,
  kCount,
};
}  // namespace hathrin_rows

// The template of the radio rows, in the order the device is asked for them; from the first
// window of the type on, also the scratch rows that all its windows share.
extern RadioRowTable<hathrin_rows::kCount> hathrin_empty_config;

// "802.11 Client" "ess", "802.11 Ad-hoc" "ibss", "Pseudo Ad-hoc" "pseudo-ibss", "Ap" "ap"; any
// other word shows "Pseudo Ad-hoc", and a stored "ap" on a box without "Ap" leaves the channel row
// to the choice the box keeps.
extern const NetworkOperations hathrin_operating_modes;

// Four boxes of "none", "1", "2", "5" and "11", every number followed by one blank, checked by
// RateBoxesPass.
extern const TransmitRateList hathrin_transmit_rates;

// The boxes' texts (in box order) must set at least one rate, and no box that shows a rate may
// show the rate of an earlier box; a box that shows "none" duplicates nothing. Each duplicate box
// appends its own message, then a list without a rate appends one; the result fails when any was
// appended. Boxes that never showed a choice hold the same empty text, so they duplicate each
// other.
bool RateBoxesPass(std::span<const std::string> texts, std::string& errors);
