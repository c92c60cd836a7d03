// The Pellaro template table, its network operations and its network-name checks.
#include "model/radio_types/pellaro_rows.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "model/checks/field_checks.h"

namespace {

// The keys of the type's own rows, in the order of pellaro_rows::Row.
constexpr const char* own_keys[] = {
    "operating mode",    // kOperatingMode
    "refresh interval",  // kRefreshInterval
};

constexpr std::array<Choice, 2> operation_choices{{{"Infrastructure", "ess"}, {"Ad-hoc", "ibss"}}};

constexpr std::size_t kLongestName = 32;
// "0x" and two digits.
constexpr std::size_t kLongestNumber = 4;
constexpr std::string_view number_prefix = "0x";
constexpr std::string_view header = "Error in SSID1 : \n\t";

bool Fails(std::string_view reason, std::string& errors) {
  errors += header;
  errors += reason;
  return false;
}

}  // namespace

static_assert(KeyForEachOwnRow(own_keys, pellaro_rows::kCount),
              "a key for each Pellaro row of its own");
constinit RadioRowTable<pellaro_rows::kCount> pellaro_empty_config = RadioRowsOf("ESSID", own_keys);

const ChoiceWords pellaro_network_operations{operation_choices, 0};

bool PassesEssidChecks(const std::string& name, std::string& errors) {
  if (name.size() > kLongestName) return Fails("string too long.\n", errors);
  if (!name.starts_with(number_prefix)) return true;
  // These two reasons end without a newline: the next message follows on the same line.
  if (name.size() > kLongestNumber) return Fails("Number too long", errors);
  char reason[kReasonBufferSize] = {};
  std::int32_t number = 0;
  if (IsNotInPlainBase(name.c_str(), reason, 16, &number) != 0) return Fails(reason, errors);
  if (number % 2 != 0) return Fails("The number should be even", errors);
  return true;
}
