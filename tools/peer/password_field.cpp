// Splitting off the password, and the commands whose requests carry one.
#include "peer/password_field.h"

#include <algorithm>
#include <array>

#include "peer/request_reader.h"

namespace peer {
namespace {

// Restart, configuration read, write and defaults, QD image erase, radio type, encryption level,
// component query, the three component upload steps and the information record.
constexpr std::array<std::uint8_t, 12> kPasswordedCodes = {0,  16, 17, 20, 36, 49,
                                                           52, 80, 81, 82, 83, 129};

}  // namespace

std::optional<PasswordedRequest> SplitPassword(std::span<const std::uint8_t> request) {
  RequestReader reader(request);
  const std::optional<std::string_view> password = reader.Text();
  if (!password) return std::nullopt;
  return PasswordedRequest{*password, reader.Rest()};
}

bool CarriesPassword(std::uint8_t code) {
  return std::ranges::find(kPasswordedCodes, code) != kPasswordedCodes.end();
}

}  // namespace peer
