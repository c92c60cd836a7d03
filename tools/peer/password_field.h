// The password that leads a request: its characters and one NUL, then the command's own data.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace peer {

struct PasswordedRequest {
  std::string_view password;
  std::span<const std::uint8_t> body;  // what follows the password's NUL
};

// Empty when no NUL ends the password.
std::optional<PasswordedRequest> SplitPassword(std::span<const std::uint8_t> request);

// Whether the request of a command code starts with the password.
bool CarriesPassword(std::uint8_t code);

}  // namespace peer
