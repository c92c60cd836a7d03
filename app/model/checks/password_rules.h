// The rules a new device password must pass before it is sent: at most 12 characters, then
// letters and digits only.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr std::size_t kPasswordLength = 12;

// The message of the first rule that `typed` breaks, or none when it may be sent. The empty
// password passes: it clears the device's password.
const char* NewPasswordRefusal(std::wstring_view typed);
