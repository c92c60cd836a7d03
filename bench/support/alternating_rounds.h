// Two sides of a comparison measured in turn: round after round, each side going first in every
// other round, so that neither always runs on what the other left behind (a warm cache, a peer
// still busy, a machine that became busier), and the median of each side counts.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace bench {

struct AlternatedTimes {
  std::vector<double> first, second;  // the seconds of each round, in round order
};

// Runs `first` and `second` once each in each of `rounds` rounds: `first` before `second` in the
// even rounds, after it in the odd ones. Each returns its seconds, or a negative value when it
// failed, which ends the rounds with nullopt.
std::optional<AlternatedTimes> AlternateRounds(int rounds, const std::function<double()>& first,
                                               const std::function<double()>& second);

}  // namespace bench
