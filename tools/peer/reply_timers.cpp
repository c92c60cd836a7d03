// The heap of delayed replies and junk streams.
#include "peer/reply_timers.h"

#include <algorithm>
#include <iterator>

namespace peer {

// Heap comparator: true when `a` should leave after `b`. The std heap algorithms keep the greatest
// element under this ordering at the front, so the front is the entry with the earliest `due`.
// Among entries with the same `due`, the lowest `order` (the one scheduled first) is at the front.
bool ReplyTimers::Later(const Entry& a, const Entry& b) {
  return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void ReplyTimers::Push(Entry entry) {
  // Every push, a re-pushed repeating entry included, gets a fresh and higher `order`, so a repeat
  // lines up behind entries already waiting for the same moment.
  entry.order = next_order_++;
  heap_.push_back(std::move(entry));
  std::push_heap(heap_.begin(), heap_.end(), Later);
}

void ReplyTimers::Add(Clock::time_point due, std::vector<Outgoing> datagrams,
                      std::optional<nlohmann::json> note) {
  Push({due, 0, std::move(datagrams), Clock::duration::zero(), std::move(note)});
}

void ReplyTimers::AddRepeating(Clock::time_point first, Clock::duration period,
                               std::vector<Outgoing> datagrams) {
  Push({first, 0, std::move(datagrams), period, std::nullopt});
}

std::optional<Clock::time_point> ReplyTimers::NextDue() const {
  if (heap_.empty()) return std::nullopt;
  return heap_.front().due;
}

ReplyTimers::Due ReplyTimers::TakeDue(Clock::time_point now) {
  Due due;
  std::vector<Entry> again;
  // The front is always the earliest entry, so the loop stops at the first entry that is due after
  // `now` and never looks deeper into the heap.
  while (!heap_.empty() && heap_.front().due <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    Entry entry = std::move(heap_.back());
    heap_.pop_back();
    if (entry.note) due.notes.push_back(std::move(*entry.note));
    if (entry.period > Clock::duration::zero()) {
      // A repeating entry copies its datagrams because it keeps them for its next turn; one-shot
      // entries move theirs out further down.
      due.datagrams.insert(due.datagrams.end(), entry.datagrams.begin(), entry.datagrams.end());
      entry.due += entry.period;
      // Missed turns are skipped rather than sent in a burst: due 100, period 10, now 135 gives
      // 110, which is not after 135, so the next turn becomes 145.
      if (entry.due <= now) entry.due = now + entry.period;
      again.push_back(std::move(entry));
    } else {
      std::move(entry.datagrams.begin(), entry.datagrams.end(), std::back_inserter(due.datagrams));
    }
  }
  // Repeating entries go back only after every due entry has been taken, each with a new order.
  for (Entry& entry : again) Push(std::move(entry));
  return due;
}

}  // namespace peer
