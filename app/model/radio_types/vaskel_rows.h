// The radio rows of a card that reports "Dravlin": its template table of eight rows with the names
// of its own rows, and the words of the rows only this type has (its named transmit rates, the AP
// density and its network operations).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "model/radio_types/radio_rows.h"
#include "model/vocabulary/choice_words.h"
#include "model/vocabulary/network_operations.h"

namespace vaskel_rows {
// The type's own rows, in the order of the template table, after the rows every type shares
// (kNetworkNameRow, kStationNameRow, kMacAddressRow); vaskel_rows.cpp lists each one's key beside
// its name here.
enum Row : std::size_t {
  kApDensity = kFirstOwnRow,
  kTransmitRate,
  kMediumReservation,
  kNetworkOperation,
  kChannel,
  kCount,
};
}  // namespace vaskel_rows

// The template of the radio rows, in the order the device is asked for them; from the first
// window of the type on, also the scratch rows that all its windows share.
extern RadioRowTable<vaskel_rows::kCount> vaskel_empty_config;

// The card takes one named rate: eight rates, from "1 Mbps fixed" "low" to "11 Mbps fixed"
// "high fixed", the text each entry of the rate box shows and the word its row holds.
extern const std::array<Choice, 8> vaskel_transmit_rates;
// A word of no rate is shown as "11 Mbps auto".
inline constexpr int kRateShownForAnyOtherWord = 3;

// The rate whose word is exactly `value`, letter case included.
std::optional<int> FindTransmitRate(std::string_view value);
// The word of `selection`; a box without a selection stores what it shows, the empty text.
void StoreTransmitRate(int selection, quor_config& row);

// How densely the access points of the network stand, as the card is told: "low", "medium",
// "high", whose row holds the choice's number from 1.
extern const std::array<const char*, 3> vaskel_ap_density_labels;
// The value read as a decimal number from its start, as atol reads it; a number of no choice
// leaves `current`.
int ShownApDensity(const quor_config& row, int current);
// The number of `selection`; a selection outside the choices writes nothing.
void StoreApDensity(int selection, quor_config& row);

// "802.11 Client" "ess", "Pseudo Ad-hoc" "ibss", "Ap" "ap"; any other word shows the client, and
// a stored "ap" shows the channel row even where the box keeps another choice.
extern const NetworkOperations vaskel_network_operations;
