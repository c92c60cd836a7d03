// The words of the MAC-address row: which mode of the MAC-address box a stored value selects, and
// what each automatic mode stores.
#pragma once

#include <optional>
#include <string_view>

enum class MacMode { kCapture, kDynamic, kBuiltIn, kManual };

// By the value's first word (leading white space skipped): "detect", "dynamic" or "builtin";
// anything else, the empty value included, is a manual address.
MacMode MacModeOf(std::string_view value);
// "detect save", "dynamic" or "builtin"; none for a manual address, which stores the typed text.
std::optional<std::string_view> MacModeWord(MacMode mode);
