// The "Zephrin" vocabularies and checks.
#include "zephrin_rows.h"

#include <array>

#include "field_checks.h"

namespace {

constexpr int kInternationalRoaming = 2;
constexpr int kTimeoutBase = 20;

constexpr std::array<Choice, 3> radio_mode_choices{{
    {"Station", "station"},
    {"Micro AP", "microap"},
    {"Int'l Roaming", "international roaming"},
}};

constexpr std::array<Choice, 2> dsmu_choices{{{"no", "no"}, {"yes", "yes"}}};

constexpr std::array<const char*, 3> rate_choices{kNoRateLabel, "1", "2"};

const char rate_heading[] = "Error in TRANSMIT RATE :\n\t";

}  // namespace

const ChoiceWords zephrin_radio_modes{radio_mode_choices, kInternationalRoaming};

bool AsksForInternationalTimeout(int radio_mode) { return radio_mode == kInternationalRoaming; }

const ChoiceWords zephrin_dsmu_words{dsmu_choices, 1};

const TransmitRateList zephrin_transmit_rates{2, rate_choices, RateSpacing::between};

bool InternationalTimeoutPasses(const char* text, std::string& errors) {
  char reason[kReasonBufferSize] = {};
  if (IsNotInPlainBase(text, reason, kTimeoutBase) == 0) return true;
  errors += "Error in INTERNATIONAL TIMEOUT :\n\t";
  errors += reason;
  return false;
}

bool RatePairPasses(std::string_view first, std::string_view second, std::string& errors) {
  if (first != second) return true;
  errors += rate_heading;
  errors += second == kNoRateLabel ? "You have to set a non null value\n"
                                   : "Values cannot be the same\n";
  return false;
}
