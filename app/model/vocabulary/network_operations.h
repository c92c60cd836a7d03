// How a radio card takes part in its network, chosen in a box whose last choice, the access
// point's, only an access point offers; and the channel row below the box, asked for every
// operation but the client's (choice 0). Each radio type that has the box gives its operations
// in its own rows' file.
#pragma once

#include <span>

#include "model/vocabulary/choice_words.h"

// What shows the channel row after a stored access-point word on a box without that choice: the
// word itself, or the selection that the box keeps.
enum class ChannelShownBy { stored_word, kept_selection };

struct NetworkOperations {
  ChoiceWords words;  // in box order; the last choice is the access point's
  ChannelShownBy channel_shown_by;
};

// The choices of the box: the access point's only on an access point.
std::span<const Choice> OfferedOperations(const NetworkOperations& operations, bool access_point);

// Every choice but the client's has a channel.
bool ChannelShownFor(int selection);

// What a stored operation shows on a box holding `offered` choices with `current` selected.
struct ShownOperation {
  int selection;  // a choice the box does not hold leaves `current`
  bool enabled;   // false while the access point's word is shown: it is kept as it was stored
  bool channel_shown;
};
ShownOperation ShowOperation(const NetworkOperations& operations, const quor_config& row,
                             std::size_t offered, int current);
