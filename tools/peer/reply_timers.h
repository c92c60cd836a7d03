// Replies waiting for their device's delay, earliest first; replies due at the same moment leave
// in the order they were scheduled. A repeating entry (a junk stream) goes back in after each turn.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "peer/clock.h"
#include "peer/datagram.h"

namespace peer {

class ReplyTimers {
 public:
  // `note`: a journal line to write when the datagrams leave.
  void Add(Clock::time_point due, std::vector<Outgoing> datagrams,
           std::optional<nlohmann::json> note = std::nullopt);
  // The datagrams leave at `first` and then every `period` (above zero) until the peer stops; a
  // turn missed by a late wake-up is not made up.
  void AddRepeating(Clock::time_point first, Clock::duration period,
                    std::vector<Outgoing> datagrams);
  std::optional<Clock::time_point> NextDue() const;

  struct Due {
    std::vector<Outgoing> datagrams;   // in due order
    std::vector<nlohmann::json> notes;  // of the entries among them that carry one
  };
  // Everything due at or before `now`.
  Due TakeDue(Clock::time_point now);

 private:
  struct Entry {
    Clock::time_point due;
    std::uint64_t order;
    std::vector<Outgoing> datagrams;
    Clock::duration period{0};  // zero: once
    std::optional<nlohmann::json> note;
  };
  static bool Later(const Entry& a, const Entry& b);
  void Push(Entry entry);

  std::vector<Entry> heap_;  // a min-heap by (due, order)
  std::uint64_t next_order_ = 0;
};

}  // namespace peer
