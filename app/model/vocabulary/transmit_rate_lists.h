// The transmit rates of a radio card that takes them as a list of numbers, one number per rate
// box: every box offers "none" and the same rates, and the row holds the number of every box that
// shows a rate, in box order.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "rmp/quor_config.h"

// The first choice of every box: it adds no number to the list.
inline constexpr int kNoRateChoice = 0;
inline constexpr char kNoRateLabel[] = "none";

// The header of every message of a card's check of its rate boxes.
inline constexpr char kRateCheckHeading[] = "Error in TRANSMIT RATE :\n\t";

// How the numbers stand in the row.
enum class RateSpacing {
  between,     // one blank between two numbers: "1 2"
  after_each,  // one blank after every number: "1 2 "
};

struct TransmitRateList {
  std::size_t boxes;
  // The choices of each box: "none" first, then every rate as the decimal number the row holds.
  std::span<const char* const> choices;
  RateSpacing spacing;
  // The card's check of the boxes' texts (one per box, in box order); a failure appends its
  // header and reason to `errors`.
  bool (*passes)(std::span<const std::string> texts, std::string& errors);
};

// The choice each box shows for the row's list, given the choice it shows now (`current`, one per
// box; -1 for none). The numbers are read one after the other from the start of the value, as
// strtol reads with base 0 ("0x2 01" holds 2 and 1); the first box where no number can be read
// shows "none", and so does every box after it. A number that is no rate of the boxes leaves its
// box as it is; whatever follows the last box's number is not read.
std::vector<int> ShownRates(const TransmitRateList& list, const quor_config& row,
                            std::span<const int> current);
// The list of the boxes' texts (one per box, in box order): the text of every box that does not
// show "none", spaced as the list's are. A box that shows no choice at all (its text is empty)
// counts as holding a rate, so its empty text stands in the list too.
void StoreRates(const TransmitRateList& list, std::span<const std::string> texts,
                quor_config& row);
