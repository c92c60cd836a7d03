// The MAC-address mode words.
#include "model/vocabulary/mac_modes.h"

#include <array>
#include <cctype>

namespace {

// The automatic modes, in box order: the first word that selects each, and what it stores.
struct AutomaticMode {
  MacMode mode;
  std::string_view first_word;
  std::string_view stored;
};
// Only the capture mode stores something other than its first word, so any "detect ..." value
// selects capture and saving writes "detect save".
constexpr std::array<AutomaticMode, 3> automatic_modes = {{
    {MacMode::kCapture, "detect", "detect save"},
    {MacMode::kDynamic, "dynamic", "dynamic"},
    {MacMode::kBuiltIn, "builtin", "builtin"},
}};

// Example: "  detect save" gives "detect"; an all-white-space value gives the empty word, which
// matches no automatic mode, so it counts as manual.
std::string_view FirstWord(std::string_view text) {
  const auto is_space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  std::size_t start = 0;
  while (start < text.size() && is_space(text[start])) ++start;
  std::size_t end = start;
  while (end < text.size() && !is_space(text[end])) ++end;
  return text.substr(start, end - start);
}

}  // namespace

MacMode MacModeOf(std::string_view value) {
  const std::string_view word = FirstWord(value);
  // Exact word match, letter case included: "Dynamic" or "dynamic2" select the manual mode.
  for (const AutomaticMode& automatic : automatic_modes)
    if (automatic.first_word == word) return automatic.mode;
  return MacMode::kManual;
}

std::optional<std::string_view> MacModeWord(MacMode mode) {
  for (const AutomaticMode& automatic : automatic_modes)
    if (automatic.mode == mode) return automatic.stored;
  return std::nullopt;
}
