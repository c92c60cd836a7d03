// Antenna diversity, on or off in one check box: only a stored "yes" ticks it.
#pragma once

#include "model/vocabulary/choice_words.h"

// Unticked "no", ticked "yes"; any other word, "YES" and the empty value included, is unticked.
extern const ChoiceWords antenna_diversity_words;
inline constexpr int kAntennaDiversityTicked = 1;
