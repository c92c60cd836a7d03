// The "Hathrin" template table and the words and check of its own rows.
#include "model/radio_types/hathrin_rows.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// The keys of the type's own rows, in the order of hathrin_rows::Row.
constexpr const char* own_keys[] = {
    "operating mode",      // kOperatingMode
    "medium reservation",  // kMediumReservation
    "channel",             // kChannel
    "transmit rate",       // kTransmitRate
    "antenna diversity",   // kAntennaDiversity
};

constexpr int kPseudoAdHoc = 2;
constexpr std::array<Choice, 4> operating_mode_choices{{{"802.11 Client", "ess"},
                                                        {"802.11 Ad-hoc", "ibss"},
                                                        {"Pseudo Ad-hoc", "pseudo-ibss"},
                                                        {"Ap", "ap"}}};

constexpr std::array<const char*, 5> rate_choices{kNoRateLabel, "1", "2", "5", "11"};

}  // namespace

static_assert(KeyForEachOwnRow(own_keys, hathrin_rows::kCount),
              "a key for each Hathrin row of its own");
constinit RadioRowTable<hathrin_rows::kCount> hathrin_empty_config = RadioRowsOf("ESSID", own_keys);

const NetworkOperations hathrin_operating_modes{{operating_mode_choices, kPseudoAdHoc},
                                                ChannelShownBy::kept_selection};

const TransmitRateList hathrin_transmit_rates{4, rate_choices, RateSpacing::after_each,
                                              RateBoxesPass};

bool RateBoxesPass(std::span<const std::string> texts, std::string& errors) {
  bool rate_set = false;
  bool duplicate = false;
  std::vector<std::string_view> used;
  for (const std::string& text : texts) {
    // A box without a rate marks nothing: one or two rates with "none" in the other boxes are a
    // list the card takes.
    if (text == kNoRateLabel) continue;
    rate_set = true;
    if (std::ranges::find(used, text) != used.end()) {
      errors += kRateCheckHeading;
      errors += "2 values cannot be the same\n";
      duplicate = true;
    }
    used.push_back(text);
  }
  if (!rate_set) {
    errors += kRateCheckHeading;
    errors += "You have to set a non null value\n";
  }
  return rate_set && !duplicate;
}
