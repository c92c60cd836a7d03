// The Pellaro network operations.
#include "pellaro_network_operations.h"

#include <array>

namespace {

constexpr std::array<Choice, 2> operation_choices{{{"Infrastructure", "ess"}, {"Ad-hoc", "ibss"}}};

}  // namespace

// Index 0, "Infrastructure", is what any other stored word shows.
const ChoiceWords pellaro_network_operations{operation_choices, 0};
