// The "Hathrin" template table and the words and check of its own rows.
#include "hathrin_rows.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace {

// Each key stands beside its row name, so the static_assert below can check the pairing and the
// order when the table is compiled.
constexpr RadioRowKey keys[] = {
    {hathrin_rows::kEssid, "ESSID"},
    {hathrin_rows::kStationName, "station name"},
    {hathrin_rows::kMacAddress, "mac address"},
    {hathrin_rows::kOperatingMode, "operating mode"},
    {hathrin_rows::kMediumReservation, "medium reservation"},
    {hathrin_rows::kChannel, "channel"},
    {hathrin_rows::kTransmitRate, "transmit rate"},
    {hathrin_rows::kAntennaDiversity, "antenna diversity"},
};
static_assert(KeysInRowOrder(keys, hathrin_rows::kCount), "one key per Hathrin row, in its order");

// Index of "Pseudo Ad-hoc" in the choices below, which is the choice a stored word outside the
// table shows.
constexpr int kPseudoAdHoc = 2;
constexpr std::array<Choice, 4> operating_mode_choices{{{"802.11 Client", "ess"},
                                                        {"802.11 Ad-hoc", "ibss"},
                                                        {"Pseudo Ad-hoc", "pseudo-ibss"},
                                                        {"Ap", "ap"}}};

// kNoRateLabel leads the list, so every box can show that it holds no rate.
constexpr std::array<const char*, 5> rate_choices{kNoRateLabel, "1", "2", "5", "11"};

const char rate_heading[] = "Error in TRANSMIT RATE :\n\t";

}  // namespace

constinit RadioRowTable<hathrin_rows::kCount> hathrin_empty_config = RadioRowsOf(keys);

const NetworkOperations hathrin_operating_modes{{operating_mode_choices, kPseudoAdHoc},
                                                ChannelShownBy::kept_selection};

// Four boxes over these five choices, each number followed by a blank, judged by RateBoxesPass.
const TransmitRateList hathrin_transmit_rates{4, rate_choices, RateSpacing::after_each,
                                              RateBoxesPass};

bool RateBoxesPass(std::span<const std::string> texts, std::string& errors) {
  bool rate_set = false;
  bool duplicate = false;
  // Views into `texts`, which outlive the loop; every rate seen so far, duplicates included.
  std::vector<std::string_view> used;
  for (const std::string& text : texts) {
    // A box without a rate marks nothing: one or two rates with "none" in the other boxes are a
    // list the card takes.
    if (text == kNoRateLabel) continue;
    rate_set = true;
    // Each box that repeats an earlier rate appends its own message: {"1", "1", "1", "none"}
    // appends two and fails.
    if (std::ranges::find(used, text) != used.end()) {
      errors += rate_heading;
      errors += "2 values cannot be the same\n";
      duplicate = true;
    }
    used.push_back(text);
  }
  // Reached by an empty span or one whose every box reads "none"; this message comes after any
  // duplicate ones.
  if (!rate_set) {
    errors += rate_heading;
    errors += "You have to set a non null value\n";
  }
  return rate_set && !duplicate;
}
