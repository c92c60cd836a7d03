// The "Zephrin" template table and the words and checks of its own rows.
#include "zephrin_rows.h"

#include <array>

#include "field_checks.h"

namespace {

// RadioRowsOf builds the template table from these keys. Because the table is constinit, that
// build must finish at compile time.
constexpr RadioRowKey keys[] = {
    {zephrin_rows::kEssid, "ESSID"},
    {zephrin_rows::kStationName, "station name"},
    {zephrin_rows::kMacAddress, "mac address"},
    {zephrin_rows::kRadioMode, "radio mode"},
    {zephrin_rows::kInternationalTimeout, "international timeout"},
    {zephrin_rows::kDsmu, "dsmu"},
    {zephrin_rows::kTransmitRate, "transmit rate"},
    {zephrin_rows::kAntennaDiversity, "antenna diversity"},
};
static_assert(KeysInRowOrder(keys, zephrin_rows::kCount), "one key per Zephrin row, in its order");

// This is the index of "Int'l Roaming". It is both the choice shown for an unknown mode word and
// the only mode that asks for the timeout.
constexpr int kInternationalRoaming = 2;
constexpr int kTimeoutBase = 20;

constexpr std::array<Choice, 3> radio_mode_choices{{
    {"Station", "station"},
    {"Micro AP", "microap"},
    {"Int'l Roaming", "international roaming"},
}};

constexpr std::array<Choice, 2> dsmu_choices{{{"no", "no"}, {"yes", "yes"}}};

// Index 0 holds the "none" label, matching kNoRateChoice, and the rates follow as the numbers the
// row holds.
constexpr std::array<const char*, 3> rate_choices{kNoRateLabel, "1", "2"};

const char rate_heading[] = "Error in TRANSMIT RATE :\n\t";

}  // namespace

constinit RadioRowTable<zephrin_rows::kCount> zephrin_empty_config = RadioRowsOf(keys);

const ChoiceWords zephrin_radio_modes{radio_mode_choices, kInternationalRoaming};

bool AsksForInternationalTimeout(int radio_mode) { return radio_mode == kInternationalRoaming; }

const ChoiceWords zephrin_dsmu_words{dsmu_choices, 1};

// For example, boxes "1" and "2" store "1 2", while "none" and "2" store just "2".
const TransmitRateList zephrin_transmit_rates{2, rate_choices, RateSpacing::between,
                                              RatePairPasses};

bool InternationalTimeoutPasses(const char* text, std::string& errors) {
  char reason[kReasonBufferSize] = {};
  // A return of 0 means the text passes. Otherwise the zeroed buffer holds the reason to append.
  if (IsNotInPlainBase(text, reason, kTimeoutBase) == 0) return true;
  errors += "Error in INTERNATIONAL TIMEOUT :\n\t";
  errors += reason;
  return false;
}

// This reads the first two texts without checking their count, so it needs at least two. "none"
// twice gives the non-null message, "1" twice gives the same-values message, and "none" with "1"
// passes.
bool RatePairPasses(std::span<const std::string> texts, std::string& errors) {
  const std::string& second = texts[1];
  if (texts[0] != second) return true;
  errors += rate_heading;
  errors += second == kNoRateLabel ? "You have to set a non null value\n"
                                   : "Values cannot be the same\n";
  return false;
}
