// The Pellaro network-name checks.
#include "pellaro_rows.h"

#include <cstdint>
#include <string_view>

#include "field_checks.h"

namespace {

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
