// Choices and their words, both ways.
#include "model/vocabulary/choice_words.h"

#include "model/rows/row_text.h"

bool IsSelection(int selection, std::size_t count) {
  // Negatives are rejected before the cast, so -1 cannot wrap to a huge unsigned value that would
  // pass the bound.
  return selection >= 0 && static_cast<std::size_t>(selection) < count;
}

std::optional<int> ChoiceOfWord(std::span<const Choice> choices, std::string_view value) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (value == choices[i].word) return static_cast<int>(i);
  return std::nullopt;
}

int ShownChoice(const ChoiceWords& words, const quor_config& row, int current) {
  if (const std::optional<int> choice = ChoiceOfWord(words.choices, RowValue(row))) return *choice;
  // A word of no choice shows `otherwise` when the table has one, else keeps `current`; e.g.
  // antenna diversity, with otherwise 0, shows "YES" as unticked.
  return words.otherwise.value_or(current);
}

void StoreChoice(const ChoiceWords& words, int selection, quor_config& row) {
  if (IsSelection(selection, words.choices.size()))
    StoreRowBytes(row, words.choices[static_cast<std::size_t>(selection)].word);
}
