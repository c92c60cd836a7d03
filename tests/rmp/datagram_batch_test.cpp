// The batch of datagrams read in one call, over a local datagram socket pair: what goes in
// comes out in order, each datagram on its own and whole up to the receive size.
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <vector>

#include "rmp/datagram_batch.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Connects a pair of local datagram sockets. Test datagrams are sent on `ends_[0]`, and the batch
// reads them from `ends_[1]`.
class DatagramBatchTest : public testing::Test {
 protected:
  // `SOCK_DGRAM` keeps message boundaries, so each `Send` arrives as its own datagram, even a
  // zero-length one.
  void SetUp() override { ASSERT_EQ(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, ends_), 0); }
  void TearDown() override {
    close(ends_[0]);
    close(ends_[1]);
  }

  void Send(const Bytes& datagram) {
    ASSERT_EQ(send(ends_[0], datagram.data(), datagram.size(), 0),
              static_cast<ssize_t>(datagram.size()));
  }
  // `MSG_DONTWAIT` makes a read of an empty queue return -1 at once instead of blocking the test.
  int Receive() { return batch_.receive(ends_[1], MSG_DONTWAIT); }
  // Takes the next datagram into a buffer of the receive size and keeps only the `n` bytes that
  // `take` reports.
  Bytes Take() {
    std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer{};
    const std::size_t n = batch_.take(buffer);
    return Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
  }

  int ends_[2] = {-1, -1};
  datagram_batch batch_;
};

// A datagram of `size` bytes that tells where it came in the stream.
Bytes Numbered(std::size_t size, std::uint8_t number) { return Bytes(size, number); }

// Each datagram is filled with its position in the stream plus one, so a datagram handed out in
// the wrong order or cut wrongly shows up. The 1501- and 4000-byte ones come out cut to 1500
// bytes.
TEST_F(DatagramBatchTest, HandsOutEachDatagramInTurnWholeUpToTheReceiveSize) {
  const struct {
    std::size_t sent;
    std::size_t handed_out;
  } cases[] = {{160, 160}, {0, 0}, {1, 1}, {1500, 1500}, {1501, 1500}, {4000, 1500}, {28, 28}};
  for (std::size_t i = 0; i < std::size(cases); ++i)
    Send(Numbered(cases[i].sent, static_cast<std::uint8_t>(i + 1)));
  // One read gathers all seven datagrams.
  ASSERT_EQ(Receive(), static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].sent);
    // The queued count falls by one with each datagram taken, from 7 down to 1.
    EXPECT_EQ(batch_.queued(), std::size(cases) - i);
    EXPECT_EQ(Take(), Numbered(cases[i].handed_out, static_cast<std::uint8_t>(i + 1)));
  }
  EXPECT_EQ(batch_.queued(), 0u);
}

TEST_F(DatagramBatchTest, AQueueLongerThanTheBatchIsReadInTurns) {
  // Ten more datagrams than the batch holds: the first read returns `capacity` of them and the
  // second read the remaining 10, still in order.
  const std::size_t sent = datagram_batch::capacity + 10;
  for (std::size_t i = 0; i < sent; ++i) Send(Numbered(3, static_cast<std::uint8_t>(i)));
  std::size_t handed_out = 0;
  for (const std::size_t turn : {datagram_batch::capacity, std::size_t{10}}) {
    ASSERT_EQ(Receive(), static_cast<int>(turn));
    for (std::size_t i = 0; i < turn; ++i, ++handed_out)
      EXPECT_EQ(Take(), Numbered(3, static_cast<std::uint8_t>(handed_out)));
  }
  EXPECT_EQ(handed_out, sent);
}

TEST_F(DatagramBatchTest, ClearDropsWhatWasReadAndNotHandedOut) {
  for (std::uint8_t i = 1; i <= 3; ++i) Send(Numbered(5, i));
  ASSERT_EQ(Receive(), 3);
  EXPECT_EQ(Take(), Numbered(5, 1));
  // `clear` drops the two datagrams that were read but not taken.
  batch_.clear();
  EXPECT_EQ(batch_.queued(), 0u);
  Send(Numbered(5, 4));
  ASSERT_EQ(Receive(), 1);
  EXPECT_EQ(Take(), Numbered(5, 4)) << "the cleared datagrams are gone";
}

TEST_F(DatagramBatchTest, AnEmptyQueueReadsNothing) {
  EXPECT_EQ(Receive(), -1);
  EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
  EXPECT_EQ(batch_.queued(), 0u);
}

// A read on descriptor -1 fails with `EBADF`, yet the datagram read before is gone as well.
TEST_F(DatagramBatchTest, AReadReplacesWhatTheBatchHeldEvenWhenItFails) {
  Send(Numbered(5, 1));
  ASSERT_EQ(Receive(), 1);
  EXPECT_EQ(batch_.receive(-1, MSG_DONTWAIT), -1);
  EXPECT_EQ(errno, EBADF);
  EXPECT_EQ(batch_.queued(), 0u);
}

}  // namespace
