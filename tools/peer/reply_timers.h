// Replies waiting for their device's delay, earliest first; replies due at the same moment leave
// in the order they were scheduled.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "peer/clock.h"
#include "peer/datagram.h"

namespace peer {

class ReplyTimers {
 public:
  void Add(Clock::time_point due, std::vector<Outgoing> datagrams);
  std::optional<Clock::time_point> NextDue() const;
  // Every datagram due at or before `now`, in due order.
  std::vector<Outgoing> TakeDue(Clock::time_point now);

 private:
  struct Entry {
    Clock::time_point due;
    std::uint64_t order;
    std::vector<Outgoing> datagrams;
  };
  static bool Later(const Entry& a, const Entry& b);

  std::vector<Entry> heap_;  // a min-heap by (due, order)
  std::uint64_t next_order_ = 0;
};

}  // namespace peer
