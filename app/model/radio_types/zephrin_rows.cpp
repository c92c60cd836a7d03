// The "Zephrin" template table and the words and checks of its own rows.
#include "model/radio_types/zephrin_rows.h"

#include <array>

#include "model/checks/field_checks.h"

namespace {

// The keys of the type's own rows, in the order of zephrin_rows::Row.
constexpr const char* own_keys[] = {
    "radio mode",             // kRadioMode
    "international timeout",  // kInternationalTimeout
    "dsmu",                   // kDsmu
    "transmit rate",          // kTransmitRate
    "antenna diversity",      // kAntennaDiversity
};

// Index of "Int'l Roaming": the choice any unknown word shows, and the only mode that asks for its
// timeout.
constexpr int kInternationalRoaming = 2;
// The timeout's digits run from 0 to 9, then from a to j.
constexpr int kTimeoutBase = 20;

constexpr std::array<Choice, 3> radio_mode_choices{{
    {"Station", "station"},
    {"Micro AP", "microap"},
    {"Int'l Roaming", "international roaming"},
}};

constexpr std::array<Choice, 2> dsmu_choices{{{"no", "no"}, {"yes", "yes"}}};

constexpr std::array<const char*, 3> rate_choices{kNoRateLabel, "1", "2"};

}  // namespace

static_assert(KeyForEachOwnRow(own_keys, zephrin_rows::kCount),
              "a key for each Zephrin row of its own");
constinit RadioRowTable<zephrin_rows::kCount> zephrin_empty_config = RadioRowsOf("ESSID", own_keys);

const ChoiceWords zephrin_radio_modes{radio_mode_choices, kInternationalRoaming};

bool AsksForInternationalTimeout(int radio_mode) { return radio_mode == kInternationalRoaming; }

// Any other word, the empty one included, shows index 1, "yes".
const ChoiceWords zephrin_dsmu_words{dsmu_choices, 1};

// Two boxes; RatePairPasses reads exactly texts[0] and texts[1], so the list must keep at least
// two.
const TransmitRateList zephrin_transmit_rates{2, rate_choices, RateSpacing::between,
                                              RatePairPasses};

bool InternationalTimeoutPasses(const char* text, std::string& errors) {
  char reason[kReasonBufferSize] = {};
  // A zero result passes; otherwise the reason written into `reason` follows the header.
  if (IsNotInPlainBase(text, reason, kTimeoutBase) == 0) return true;
  errors += "Error in INTERNATIONAL TIMEOUT :\n\t";
  errors += reason;
  return false;
}

bool RatePairPasses(std::span<const std::string> texts, std::string& errors) {
  const std::string& second = texts[1];
  // Boxes that differ always pass: "1" and "none" set one rate.
  if (texts[0] != second) return true;
  errors += kRateCheckHeading;
  // Equal boxes fail: "none" twice sets no rate, and "1" twice repeats one.
  errors += second == kNoRateLabel ? "You have to set a non null value\n"
                                   : "Values cannot be the same\n";
  return false;
}
