// The transmit rates of a radio card that takes one named rate: the text each entry of the rate
// box shows and the word its row holds, in one table read both ways.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "choice_words.h"

// Eight rates, from "1 Mbps fixed" "low" to "11 Mbps fixed" "high fixed".
extern const std::array<Choice, 8> transmit_rate_choices;
// A word of no rate is shown as "11 Mbps auto".
inline constexpr int kRateShownForAnyOtherWord = 3;

// The rate whose word is exactly `value`, letter case included.
std::optional<int> FindTransmitRate(std::string_view value);
// The word of `selection`; a box without a selection stores what it shows, the empty text.
void StoreTransmitRate(int selection, quor_config& row);
