// The transport over the test network: the bytes that reach a device and the replies it takes.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <string>

#include "transport_fixture.h"

namespace rmptest {
namespace {

using Clock = std::chrono::steady_clock;

const std::uint32_t kDevice = Address("10.0.0.2");

// The header checksum as the packet table defines it, summed here independently of the product.
std::uint16_t WordSum(const Bytes& b, std::size_t from, std::size_t to_inclusive) {
  std::uint32_t sum = 0;
  for (std::size_t at = from; at + 1 <= to_inclusive; at += 2) sum += (b.at(at) << 8) | b.at(at + 1);
  return static_cast<std::uint16_t>(sum);
}

void ExpectCommonHeader(const Bytes& b, std::uint32_t destination) {
  EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "KVQZ");
  EXPECT_EQ(Be32(b, 4), destination);
  EXPECT_EQ(Be32(b, 8), kOwnAddress);
  EXPECT_EQ(Be32(b, 16), 0u);
}

int Command(std::uint8_t code, const Bytes& request, std::span<std::uint8_t> reply,
            std::uint32_t timeout_us = 100'000) {
  return RMP_SendCommand(kDevice, code, request, timeout_us, reply);
}

TEST_F(TransportTest, PollIsBroadcastAsItsTable) {
  StartPeer({Device("10.0.0.2")});
  ASSERT_EQ(RMP_SendPoll(), 0);
  const std::vector<Bytes> polls = Seen("poll");
  ASSERT_EQ(polls.size(), 1u);
  const Bytes& b = polls[0];
  ASSERT_EQ(b.size(), 160u);
  ExpectCommonHeader(b, 0xFFFFFFFF);
  EXPECT_EQ(b[20], 0x30);
  EXPECT_EQ(b[21], 22);
  EXPECT_EQ(b[22], 0);
  EXPECT_EQ(b[23], 0);
  EXPECT_EQ(Be32(b, 24), 1u);
  EXPECT_TRUE(std::all_of(b.begin() + 28, b.begin() + 44, [](auto x) { return x == 0; }));
  EXPECT_EQ(b[44], 0);
  EXPECT_EQ(b[45], 0);
  EXPECT_EQ((b[46] << 8) | b[47], WordSum(b, 4, 45));
  EXPECT_EQ(Be32(b, 48), 0u);
  EXPECT_TRUE(std::all_of(b.begin() + 52, b.end(), [](auto x) { return x == 0; }));
}

TEST_F(TransportTest, CommandSendsOpenRequestThenDataPacket) {
  StartPeer({Device("10.0.0.2")});
  const Bytes request = {1, 2, 3, 4, 5};
  std::array<std::uint8_t, 100> reply{};
  ASSERT_EQ(Command(0x2A, request, reply), 5);
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 5), request);  // the peer echoes

  // A busy machine may answer later than the 0.1 s of an open try, so a second open request can
  // go out before the first one's acknowledgement is in: the data follows the last one.
  const std::vector<Bytes> opens = Seen("open");
  ASSERT_GE(opens.size(), 1u);
  const Bytes& open = opens.back();
  ASSERT_EQ(open.size(), 32u);
  ExpectCommonHeader(open, kDevice);
  EXPECT_EQ(Bytes(open.begin() + 20, open.begin() + 30), (Bytes{2, 4, 0x2A, 1, 0, 5, 0, 0, 0, 0}));
  EXPECT_EQ((open[30] << 8) | open[31], WordSum(open, 4, 29));

  const Bytes d = Seen("data").at(0);
  ASSERT_EQ(d.size(), 1468u);
  ExpectCommonHeader(d, kDevice);
  EXPECT_EQ(Be32(d, 12), Be32(open, 12) + 1);
  EXPECT_EQ(Bytes(d.begin() + 20, d.begin() + 26), (Bytes{0x2A, 0, 0, 0, 0, 5}));
  EXPECT_EQ((d[26] << 8) | d[27], WordSum(d, 4, 25));
  EXPECT_EQ(Be32(d, 28), 0x01020304u + 0x05000000u);
  EXPECT_EQ(Bytes(d.begin() + 32, d.begin() + 37), request);
  EXPECT_TRUE(std::all_of(d.begin() + 37, d.end(), [](auto x) { return x == 0; }));
}

TEST_F(TransportTest, EmptyRequestStillFills1468Bytes) {
  StartPeer({Device("10.0.0.2")});
  std::array<std::uint8_t, 100> reply{};
  ASSERT_EQ(Command(7, {}, reply), 0);
  const Bytes d = Seen("data").at(0);
  ASSERT_EQ(d.size(), 1468u);
  EXPECT_EQ(d[24], 0);
  EXPECT_EQ(d[25], 0);
  EXPECT_EQ(Be32(d, 28), 0u);
}

// Six junk datagrams precede each acknowledgement and data reply; each one is skipped within its
// try. Were it taken for the end of a try, every one of them would cost a try of its own.
TEST_F(TransportTest, DatagramsThatAreNoReplyOfTheDeviceAreSkipped) {
  StartPeer({Device("10.0.0.2", {{"faults", {{"junk_before", {"short_ack", "long_ack", "wrong_type",
                                                               "wrong_source", "zero_length",
                                                               "short_data"}}}}})});
  const Bytes request = {9, 8, 7};
  std::array<std::uint8_t, 100> reply{};
  // Data tries of 5 s, far longer than any reply takes: one data packet unless junk ends a try.
  ASSERT_EQ(Command(0x2B, request, reply, 5'000'000), 3);
  EXPECT_EQ(Bytes(reply.begin(), reply.begin() + 3), request);
  Fence();
  EXPECT_EQ(peer_->Received("data").size(), 1u);
  // The open tries wait only 0.1 s, which a busy machine may let pass once or twice.
  EXPECT_LT(peer_->Received("open").size(), 6u);
}

TEST_F(TransportTest, RefusedOpenFailsAtOnce) {
  StartPeer({Device("10.0.0.2", {{"faults", {{"refuse_open", {0, 0}}}}})});
  std::array<std::uint8_t, 100> reply{};
  const auto start = Clock::now();
  EXPECT_EQ(Command(0x11, {1}, reply), -1);
  // Its 150 tries would take 15 s; the refusal ends it at the first try, or at one of the next
  // few when a busy machine answers later than a try's 0.1 s.
  EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(7'500));
  Fence();
  EXPECT_LT(peer_->Received("open").size(), 10u);
  EXPECT_EQ(peer_->Received("data").size(), 0u);
}

TEST_F(TransportTest, DataReplyIsCutToWhatItCarriesAndWhatTheBufferHolds) {
  StartPeer({Device("10.0.0.2", {{"faults", {{"data_declared_extra", 300}}}}),
             Device("10.0.0.3", {{"faults", {{"data_reply_size", 200}}}})});
  std::array<std::uint8_t, 1000> big{};
  EXPECT_EQ(Command(1, {1, 2, 3, 4, 5}, big), 5);
  std::array<std::uint8_t, 50> small{};
  EXPECT_EQ(RMP_SendCommand(Address("10.0.0.3"), 1, Bytes(10, 7), 100'000, small), 50);
}

TEST_F(TransportTest, SerialCountsEveryPacketAcrossRetriesAndCommands) {
  // Replies 250 ms late: the first open try always times out after 0.1 s and a second one goes
  // out; the data tries wait 1 s.
  StartPeer({Device("10.0.0.2", {{"faults", {{"delay_ms", 250}}}})});
  std::array<std::uint8_t, 100> reply{};
  ASSERT_EQ(Command(0x2A, {1}, reply, 1'000'000), 1);
  ASSERT_EQ(Command(0x2B, {2}, reply, 1'000'000), 1);
  ASSERT_EQ(RMP_SendPoll(), 0);
  Seen("poll");
  std::vector<std::uint32_t> serials;
  for (const json& line : peer_->Journal())
    if (line.contains("serial") && line.value("src", 0u) == kOwnAddress) serials.push_back(line["serial"]);
  ASSERT_GE(serials.size(), 6u);  // at least two opens per command, two data packets, the poll
  for (std::size_t i = 1; i < serials.size(); ++i) EXPECT_EQ(serials[i], serials[i - 1] + 1);
}

TEST_F(TransportTest, OversizedRequestIsRefusedBeforeSending) {
  StartPeer({Device("10.0.0.2")});
  std::array<std::uint8_t, 100> reply{};
  EXPECT_EQ(Command(0x41, Bytes(1437, 1), reply), -1);
  EXPECT_EQ(Command(0x42, Bytes(1436, 1), reply), 100);
  // Everything that reached the device belongs to the second command.
  const std::vector<Bytes> data = Seen("data");
  for (const Bytes& open : Seen("open")) EXPECT_EQ(open.at(22), 0x42);
  for (const Bytes& packet : data) {
    EXPECT_EQ(packet.at(20), 0x42);
    EXPECT_EQ(packet.size(), 1468u);
  }
}

TEST_F(TransportTest, TenZeroLengthDatagramsEndAReceiveWithZero) {
  StartPeer({Device("10.0.0.2", {{"faults", {{"zero_length_on_poll", 10}}}})});
  testing::internal::CaptureStderr();
  ASSERT_EQ(RMP_SendPoll(), 0);
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer;
  // The socket hears its own broadcast first; the empty datagrams follow. The wait is long, so
  // that a receive ended by its ten reads cannot pass for one ended by silence.
  constexpr long kWaitUs = 10'000'000;
  const auto start = Clock::now();
  int n = RMP_Receive(kWaitUs, buffer);
  if (n == 160) n = RMP_Receive(kWaitUs, buffer);
  const auto took = Clock::now() - start;
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(n, 0);
  EXPECT_LT(took, std::chrono::microseconds(kWaitUs)) << "ended by the ten reads, not by silence";
  std::size_t count = 0;
  for (std::size_t at = 0; (at = errors.find("recvfrom: zero length read\n", at)) != std::string::npos; ++at)
    ++count;
  EXPECT_EQ(count, 10u);
}

// A datagram of the test's own, numbered, of `size` bytes (at least 4).
Bytes Numbered(std::uint32_t number, std::size_t size) {
  Bytes datagram(size, static_cast<std::uint8_t>(number));
  for (int i = 0; i < 4; ++i) datagram[i] = static_cast<std::uint8_t>(number >> (24 - 8 * i));
  return datagram;
}

void SendAllToTransport(const std::vector<Bytes>& datagrams) {
  for (const Bytes& datagram : datagrams) SendToTransport({&datagram});
}

// The socket's queue is read many datagrams at a time. Whatever was read and not yet handed out
// is handed out next, whole and in order, without a wait: were a receive to wait on the socket
// when the socket's queue is empty but datagrams read from it are left, it would sit out its
// time-out (and return 0) with the last of them still in hand.
TEST_F(TransportTest, QueuedDatagramsAreHandedOutOneByOneInOrderWithoutAWait) {
  std::vector<Bytes> sent;
  for (std::uint32_t i = 0; i < 200; ++i) sent.push_back(Numbered(i, 4 + i % 3 * 700));
  SendAllToTransport(sent);
  constexpr long kWaitUs = 10'000'000;
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer;
  const auto start = Clock::now();
  for (const Bytes& datagram : sent) {
    const int n = RMP_Receive(kWaitUs, buffer);
    ASSERT_EQ(n, static_cast<int>(datagram.size())) << Be32(datagram, 0);
    EXPECT_EQ(Bytes(buffer.begin(), buffer.begin() + n), datagram);
  }
  EXPECT_LT(Clock::now() - start, std::chrono::microseconds(kWaitUs)) << "no receive waited";
}

// Empty datagrams among queued ones: each is one of a receive's ten rounds, whether it was read
// with the datagrams before it or not, and the datagram after them is the next one handed out.
TEST_F(TransportTest, EmptyDatagramsCountTenToAReceiveWhereverTheyWereRead) {
  const struct {
    int empties;
    std::vector<int> results;  // of the receives in turn; 1 is the closing datagram
    std::vector<int> messages;  // "recvfrom: zero length read" of each
  } cases[] = {
      {9, {1}, {9}},
      {10, {0, 1}, {10, 0}},
      {25, {0, 0, 1}, {10, 10, 5}},
      {100, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 0}},
  };
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.empties);
    std::vector<Bytes> sent(static_cast<std::size_t>(c.empties));
    sent.push_back({'E', 'N', 'D'});
    SendAllToTransport(sent);
    for (std::size_t r = 0; r < c.results.size(); ++r) {
      testing::internal::CaptureStderr();
      const int n = RMP_Receive(10'000'000, buffer);
      const std::string errors = testing::internal::GetCapturedStderr();
      EXPECT_EQ(n, c.results[r] == 1 ? 3 : 0) << "receive " << r + 1;
      EXPECT_EQ(errors.size(), c.messages[r] * std::string("recvfrom: zero length read\n").size())
          << errors;
    }
  }
}

// Datagrams read from the old socket are not handed out after the transport was opened again.
TEST_F(TransportTest, OpeningAgainDropsWhatTheOldSocketRead) {
  SendAllToTransport({Numbered(1, 8), Numbered(2, 8)});
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer;
  ASSERT_EQ(RMP_Receive(10'000'000, buffer), 8);
  ASSERT_EQ(RMP_OpenCommunication(), 0);
  SendAllToTransport({Numbered(3, 8)});
  ASSERT_EQ(RMP_Receive(10'000'000, buffer), 8);
  EXPECT_EQ(Be32(Bytes(buffer.begin(), buffer.begin() + 8), 0), 3u);
}

// The descriptors of this process that are sockets.
std::vector<int> OpenSockets() {
  std::vector<int> sockets;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (!error && target.rfind("socket:", 0) == 0) sockets.push_back(std::stoi(entry.path().filename()));
  }
  return sockets;
}

int OpenDescriptorCount() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                        std::filesystem::directory_iterator()));
}

TEST_F(TransportTest, OpeningAgainReplacesTheSocket) {
  StartPeer({Device("10.0.0.2")});
  const int before = OpenDescriptorCount();
  for (int again = 0; again < 3; ++again) EXPECT_EQ(RMP_OpenCommunication(), 0) << again;
  EXPECT_EQ(OpenDescriptorCount(), before);
  std::array<std::uint8_t, 100> reply{};
  EXPECT_EQ(Command(0x2A, {1, 2}, reply), 2) << "the socket that replaced it works";
}

// A launched program must not inherit port 20035, and a scan of a large LAN needs a receive
// queue far larger than the kernel's default.
TEST_F(TransportTest, SocketIsClosedOnExecAndHasALargeReceiveQueue) {
  const std::vector<int> sockets = OpenSockets();
  ASSERT_EQ(sockets.size(), 1u);
  const int fd = sockets[0];
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &size), 0);
  EXPECT_EQ(ntohs(bound.sin_port), RMP_PORT);
  EXPECT_TRUE(fcntl(fd, F_GETFD) & FD_CLOEXEC);
  int queue = 0;
  size = sizeof queue;
  ASSERT_EQ(getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &queue, &size), 0);
  EXPECT_GE(queue, 4 * 1024 * 1024);
}

TEST_F(TransportTest, WaitOutsideOneMicrosecondTo15SecondsSendsNothing) {
  StartPeer({Device("10.0.0.2")});
  std::array<std::uint8_t, 100> reply{};
  EXPECT_EQ(Command(0x21, {1}, reply, 0), -1);
  EXPECT_EQ(Command(0x22, {1}, reply, 15'000'001), -1);
  EXPECT_EQ(Command(0x23, {1}, reply, 15'000'000), 1);
  for (const Bytes& open : Seen("open")) EXPECT_EQ(open.at(22), 0x23);
  for (const Bytes& data : Seen("data")) EXPECT_EQ(data.at(20), 0x23);
}

TEST_F(TransportTest, WithoutASocketAReceiveFailsWithOneMessage) {
  RMP_CloseCommunication();
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer;
  testing::internal::CaptureStderr();
  EXPECT_LT(RMP_Receive(100'000, buffer), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "recvfrom: Bad file descriptor\n");
}

}  // namespace
}  // namespace rmptest
