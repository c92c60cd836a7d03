// Two sides measured in turn.
#include "alternating_rounds.h"

namespace bench {

// Times are stored by side, not by order of running. With three rounds the order is first, second;
// second, first; first, second.
std::optional<AlternatedTimes> AlternateRounds(int rounds, const std::function<double()>& first,
                                               const std::function<double()>& second) {
  AlternatedTimes times;
  for (int round = 0; round < rounds; ++round) {
    const bool first_leads = round % 2 == 0;
    const double lead = first_leads ? first() : second();
    // A failure on either side drops the rounds already measured as well.
    if (lead < 0) return std::nullopt;
    const double follow = first_leads ? second() : first();
    if (follow < 0) return std::nullopt;
    times.first.push_back(first_leads ? lead : follow);
    times.second.push_back(first_leads ? follow : lead);
  }
  return times;
}

}  // namespace bench
