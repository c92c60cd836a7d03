// The "Dravlin" template table and the words of its own rows.
#include "model/radio_types/vaskel_rows.h"

#include <cstdint>
#include <string>

#include "model/checks/number_reading.h"
#include "model/rows/row_text.h"

namespace {

// The keys of the type's own rows, in the order of vaskel_rows::Row.
constexpr const char* own_keys[] = {
    "ap density",          // kApDensity
    "transmit rate",       // kTransmitRate
    "medium reservation",  // kMediumReservation
    "network operation",   // kNetworkOperation
    "channel",             // kChannel
};

// "Ap" stays last, because OfferedOperations drops the last choice for a box without an access
// point.
constexpr std::array<Choice, 3> operation_choices{
    {{"802.11 Client", "ess"}, {"Pseudo Ad-hoc", "ibss"}, {"Ap", "ap"}}};

}  // namespace

// The three shared rows and these five make the eight of kCount.
static_assert(KeyForEachOwnRow(own_keys, vaskel_rows::kCount),
              "a key for each Dravlin row of its own");
// This type names its first row "network name", not "ESSID".
constinit RadioRowTable<vaskel_rows::kCount> vaskel_empty_config =
    RadioRowsOf("network name", own_keys);

const std::array<Choice, 8> vaskel_transmit_rates{{
    {"1 Mbps fixed", "low"},
    {"2 Mbps auto", "standard"},
    {"5.5 Mbps auto", "medium"},
    {"11 Mbps auto", "high"},
    {"Maximum auto", "auto"},
    {"2 Mbps fixed ", "standard fixed"},
    {"5.5 Mbps fixed", "medium fixed"},
    {"11 Mbps fixed", "high fixed"},
}};

std::optional<int> FindTransmitRate(std::string_view value) {
  return ChoiceOfWord(vaskel_transmit_rates, value);
}

void StoreTransmitRate(int selection, quor_config& row) {
  // An out-of-range selection clears the row to the empty text rather than keeping the old word.
  if (!IsSelection(selection, vaskel_transmit_rates.size())) {
    StoreRowBytes(row, "");
    return;
  }
  StoreRowBytes(row, vaskel_transmit_rates[static_cast<std::size_t>(selection)].word);
}

const std::array<const char*, 3> vaskel_ap_density_labels{"low", "medium", "high"};

// The stored number counts from 1 and the selection from 0: "3" shows 2, "high"; "0", "4" or a
// text read as 0 keep `current`.
int ShownApDensity(const quor_config& row, int current) {
  const std::string value(RowValue(row));
  const std::int32_t number = ReadNumber(value.c_str(), 10).value;
  if (number < 1 || number > static_cast<std::int32_t>(vaskel_ap_density_labels.size()))
    return current;
  return number - 1;
}

void StoreApDensity(int selection, quor_config& row) {
  // Selection 0 writes "1"; unlike StoreTransmitRate, an out-of-range selection leaves the row as
  // it was.
  if (IsSelection(selection, vaskel_ap_density_labels.size()))
    StoreRowBytes(row, std::to_string(selection + 1));
}

// With stored_word, a stored "ap" shows the channel row even when the box keeps another choice.
const NetworkOperations vaskel_network_operations{{operation_choices, 0},
                                                  ChannelShownBy::stored_word};
