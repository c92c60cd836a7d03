// The choices of a control that stands for one row, each with the word the row holds for it:
// one table per control, read both ways by the functions below.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "rmp/quor_config.h"

// One entry of a radio box or combo box (or the two states of a check box) and the word its row
// holds for it.
struct Choice {
  const char* label;
  const char* word;
};

// A control whose selection stands for one row.
struct ChoiceWords {
  std::span<const Choice> choices;
  // The selection that a word of no choice is shown as; none: the selection stays as it is.
  std::optional<int> otherwise;
};

// Whether `selection` is one of `count` choices.
bool IsSelection(int selection, std::size_t count);
// The first choice whose word is exactly `value`, letter case included.
std::optional<int> ChoiceOfWord(std::span<const Choice> choices, std::string_view value);
// The selection that shows the row's value, given the selection shown now.
int ShownChoice(const ChoiceWords& words, const quor_config& row, int current);
// Writes the word of `selection` into the row; a selection outside the choices writes nothing.
void StoreChoice(const ChoiceWords& words, int selection, quor_config& row);
