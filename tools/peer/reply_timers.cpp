// The heap of delayed replies.
#include "peer/reply_timers.h"

#include <algorithm>
#include <iterator>

namespace peer {

bool ReplyTimers::Later(const Entry& a, const Entry& b) {
  return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void ReplyTimers::Add(Clock::time_point due, std::vector<Outgoing> datagrams) {
  heap_.push_back({due, next_order_++, std::move(datagrams)});
  std::push_heap(heap_.begin(), heap_.end(), Later);
}

std::optional<Clock::time_point> ReplyTimers::NextDue() const {
  if (heap_.empty()) return std::nullopt;
  return heap_.front().due;
}

std::vector<Outgoing> ReplyTimers::TakeDue(Clock::time_point now) {
  std::vector<Outgoing> due;
  while (!heap_.empty() && heap_.front().due <= now) {
    std::pop_heap(heap_.begin(), heap_.end(), Later);
    std::move(heap_.back().datagrams.begin(), heap_.back().datagrams.end(),
              std::back_inserter(due));
    heap_.pop_back();
  }
  return due;
}

}  // namespace peer
