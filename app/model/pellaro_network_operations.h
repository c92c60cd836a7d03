// How a Pellaro card takes part in its network: a box of two choices, each with the word its row
// holds.
#pragma once

#include "choice_words.h"

// "Infrastructure" "ess", "Ad-hoc" "ibss"; any other stored word shows "Infrastructure".
extern const ChoiceWords pellaro_network_operations;
