// The radio rows of a card that reports "Pellaro": its template table of five rows with the names
// of its own rows, and the words and checks of the rows only this type has (its network
// operations and the names it takes).
#pragma once

#include <cstddef>
#include <string>

#include "model/radio_types/radio_rows.h"
#include "model/vocabulary/choice_words.h"

namespace pellaro_rows {
// The type's own rows, in the order of the template table, after the rows every type shares
// (kNetworkNameRow, kStationNameRow, kMacAddressRow); pellaro_rows.cpp lists each one's key beside
// its name here.
enum Row : std::size_t {
  kOperatingMode = kFirstOwnRow,
  kRefreshInterval,
  kCount,
};
}  // namespace pellaro_rows

// The template of the radio rows, in the order the device is asked for them; from the first
// window of the type on, also the scratch rows that all its windows share.
extern RadioRowTable<pellaro_rows::kCount> pellaro_empty_config;

// How the card takes part in its network, a box of two choices: "Infrastructure" "ess",
// "Ad-hoc" "ibss"; any other stored word shows "Infrastructure".
extern const ChoiceWords pellaro_network_operations;

// The network names the card takes: at most 32 characters, and a name written from "0x" on is a
// number, even and of at most two hexadecimal digits. Judges a typed name that is not empty (the
// empty name has the check of every radio type); a failure appends its header and reason to
// `errors`. `name` is the name's bytes. Only a lower-case "x" makes a number: "0X12" and " 0x1"
// are plain names.
bool PassesEssidChecks(const std::string& name, std::string& errors);
