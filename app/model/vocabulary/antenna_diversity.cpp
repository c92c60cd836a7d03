// The two states of the antenna-diversity box and their words.
#include "model/vocabulary/antenna_diversity.h"

#include <array>

namespace {

constexpr std::array<Choice, 2> antenna_diversity_states{{{"unticked", "no"}, {"ticked", "yes"}}};

}  // namespace

const ChoiceWords antenna_diversity_words{antenna_diversity_states, 0};
