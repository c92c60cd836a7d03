// Delayed replies leave in due order, and those due together in the order they were scheduled.
#include "peer/reply_timers.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Each entry is a single datagram whose only byte is the tag, so Tags can tell entries apart by
// release order; the first field is left empty.
std::vector<peer::Outgoing> One(std::uint8_t tag) { return {peer::Outgoing{{}, {tag}}}; }

std::vector<std::uint8_t> Tags(const std::vector<peer::Outgoing>& datagrams) {
  std::vector<std::uint8_t> tags;
  // at(0) throws on an empty datagram instead of reading past it.
  for (const peer::Outgoing& d : datagrams) tags.push_back(d.bytes.at(0));
  return tags;
}

TEST(PeerReplyTimers, ReleasesDueRepliesInOrder) {
  // A default time point is the clock's epoch, so every due time below is an offset from it.
  const peer::Clock::time_point t0{};
  peer::ReplyTimers timers;
  EXPECT_EQ(timers.NextDue(), std::nullopt);
  timers.Add(t0 + 300ms, One(3));
  timers.Add(t0 + 100ms, One(1));
  timers.Add(t0 + 200ms, One(2));
  // This entry is due at the same time as tag 1 but is added later, so it must come out after 1.
  timers.Add(t0 + 100ms, One(4));
  EXPECT_EQ(timers.NextDue(), t0 + 100ms);
  EXPECT_TRUE(timers.TakeDue(t0 + 99ms).datagrams.empty());
  // Taking at 200 ms releases both 100 ms entries in the order they were added (1 then 4), then
  // the 200 ms one.
  EXPECT_EQ(Tags(timers.TakeDue(t0 + 200ms).datagrams), (std::vector<std::uint8_t>{1, 4, 2}));
  EXPECT_EQ(timers.NextDue(), t0 + 300ms);
  EXPECT_EQ(Tags(timers.TakeDue(t0 + 1s).datagrams), (std::vector<std::uint8_t>{3}));
  EXPECT_EQ(timers.NextDue(), std::nullopt);
}

TEST(PeerReplyTimers, NotesComeOutWithTheirDatagrams) {
  const peer::Clock::time_point t0{};
  peer::ReplyTimers timers;
  timers.Add(t0 + 100ms, One(1), nlohmann::json{{"event", "late_reply"}});
  timers.Add(t0 + 200ms, One(2));
  const peer::ReplyTimers::Due first = timers.TakeDue(t0 + 100ms);
  EXPECT_EQ(Tags(first.datagrams), (std::vector<std::uint8_t>{1}));
  EXPECT_EQ(first.notes, (std::vector<nlohmann::json>{{{"event", "late_reply"}}}));
  EXPECT_TRUE(timers.TakeDue(t0 + 200ms).notes.empty());
}

// A stream goes back in after each turn; one that fell behind starts again from the wake-up
// instead of sending the missed turns at once.
TEST(PeerReplyTimers, RepeatingEntryComesBackEachPeriod) {
  const peer::Clock::time_point t0{};
  peer::ReplyTimers timers;
  timers.AddRepeating(t0 + 50ms, 50ms, One(7));
  timers.Add(t0 + 120ms, One(1));
  EXPECT_EQ(Tags(timers.TakeDue(t0 + 50ms).datagrams), (std::vector<std::uint8_t>{7}));
  EXPECT_EQ(timers.NextDue(), t0 + 100ms);
  // The stream was due at 100 ms and is taken at 120 ms; 100 + 50 = 150 is still ahead, so it
  // keeps its beat and goes out before tag 1, which was due later at 120.
  EXPECT_EQ(Tags(timers.TakeDue(t0 + 120ms).datagrams), (std::vector<std::uint8_t>{7, 1}));
  EXPECT_EQ(timers.NextDue(), t0 + 150ms);
  // The stream was due at 150 ms; 150 + 50 = 200 is already past at 400 ms. So only one datagram
  // goes out, and the next turn is 400 + 50 = 450.
  EXPECT_EQ(Tags(timers.TakeDue(t0 + 400ms).datagrams), (std::vector<std::uint8_t>{7}));
  EXPECT_EQ(timers.NextDue(), t0 + 450ms);
}

}  // namespace
