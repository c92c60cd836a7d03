// Delayed replies leave in due order, and those due together in the order they were scheduled.
#include "peer/reply_timers.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

std::vector<peer::Outgoing> One(std::uint8_t tag) { return {peer::Outgoing{{}, {tag}}}; }

std::vector<std::uint8_t> Tags(const std::vector<peer::Outgoing>& datagrams) {
  std::vector<std::uint8_t> tags;
  for (const peer::Outgoing& d : datagrams) tags.push_back(d.bytes.at(0));
  return tags;
}

TEST(PeerReplyTimers, ReleasesDueRepliesInOrder) {
  const peer::Clock::time_point t0{};
  peer::ReplyTimers timers;
  EXPECT_EQ(timers.NextDue(), std::nullopt);
  timers.Add(t0 + 300ms, One(3));
  timers.Add(t0 + 100ms, One(1));
  timers.Add(t0 + 200ms, One(2));
  timers.Add(t0 + 100ms, One(4));
  EXPECT_EQ(timers.NextDue(), t0 + 100ms);
  EXPECT_TRUE(timers.TakeDue(t0 + 99ms).empty());
  EXPECT_EQ(Tags(timers.TakeDue(t0 + 200ms)), (std::vector<std::uint8_t>{1, 4, 2}));
  EXPECT_EQ(timers.NextDue(), t0 + 300ms);
  EXPECT_EQ(Tags(timers.TakeDue(t0 + 1s)), (std::vector<std::uint8_t>{3}));
  EXPECT_EQ(timers.NextDue(), std::nullopt);
}

}  // namespace
