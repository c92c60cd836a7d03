// A LAN with a hostile or merely busy host on it: datagrams that never stop, another copy of the
// utility at work, a host that floods polls with new addresses, a reply that comes too late and
// stale answers waiting in the queue. The waits of the protocol bound silence; none of these may
// keep a scan or a command going for ever, fill memory, nor make an answer of something sent
// before it.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rmp/device_commands.h"
#include "rmp/device_list.h"
#include "transport_fixture.h"

namespace rmptest {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

const std::uint32_t kDevice = Address("10.0.0.2");

// A device that answers nothing itself while a junk datagram of `kind` goes to whoever sent it
// a packet, every `every_ms`: a host that keeps the LAN busy.
json JunkStreamer(const std::string& rmp_address, const std::string& kind, int every_ms) {
  return Device(rmp_address, {{"faults",
                               {{"silent", true},
                                {"junk_stream", {{"kind", kind}, {"every_ms", every_ms}}}}}});
}

std::size_t OpensWithCode(const std::vector<Bytes>& opens, std::uint8_t code) {
  return static_cast<std::size_t>(std::count_if(opens.begin(), opens.end(),
                                                [&](const Bytes& open) { return open.at(22) == code; }));
}

// A host of the test's own that sends `datagrams` in turn, one every `every`, from its own socket
// to the transport's port, until it is destroyed; `pause_every` (when set) holds it back for
// 0.15 s that often, long enough to end a try's 0.1 s wait.
class DatagramStream {
 public:
  DatagramStream(std::vector<Bytes> datagrams, Clock::duration every,
                 Clock::duration pause_every = Clock::duration::zero())
      : datagrams_(std::move(datagrams)), every_(every), pause_every_(pause_every),
        sender_([this] { Run(); }) {}
  ~DatagramStream() {
    stop_ = true;
    sender_.join();
  }
  // Sends `datagram` once, after the stream's next one.
  void SendOnce(Bytes datagram) {
    const std::lock_guard<std::mutex> lock(once_lock_);
    once_.push_back(std::move(datagram));
  }

 private:
  void Run() {
    std::size_t next = 0;
    for (auto pause = Clock::now() + pause_every_; !stop_;) {
      SendToTransport({&datagrams_[next++ % datagrams_.size()]});
      {
        const std::lock_guard<std::mutex> lock(once_lock_);
        for (const Bytes& datagram : once_) SendToTransport({&datagram});
        once_.clear();
      }
      std::this_thread::sleep_for(every_);
      if (pause_every_ != Clock::duration::zero() && Clock::now() >= pause) {
        std::this_thread::sleep_for(150ms);
        pause += pause_every_;
      }
    }
  }

  const std::vector<Bytes> datagrams_;
  const Clock::duration every_, pause_every_;
  std::mutex once_lock_;
  std::vector<Bytes> once_;
  std::atomic<bool> stop_{false};
  std::thread sender_;
};

void Put32(Bytes& packet, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) packet.at(at + i) = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// An RMP packet of `size` bytes from `source`: magic, addresses, type and extension length; the
// rest as the caller fills it.
Bytes Packet(std::size_t size, std::uint32_t source, std::uint8_t type, std::uint8_t extension) {
  Bytes packet(size, 0);
  std::memcpy(packet.data(), "KVQZ", 4);
  Put32(packet, 4, 0xFFFFFFFF);
  Put32(packet, 8, source);
  packet[20] = type;
  packet[21] = extension;
  return packet;
}

// A 90-byte poll reply from `source`, its IP address the source's too, as every device answers.
Bytes PollReply(std::uint32_t source) {
  Bytes reply = Packet(52 + 90, source, 0x31, 22);
  reply[44] = 0, reply[45] = 90;
  std::memcpy(reply.data() + 52 + 36, "SN-FLOOD0000", 12);
  Put32(reply, 52 + 54, source);
  return reply;
}

// What another copy of the utility broadcasts while it works elsewhere on the LAN: its polls,
// open requests and data packets (an upload record among them).
std::vector<Bytes> AnotherUtilitysTraffic() {
  const std::uint32_t other = Address("198.18.0.9") & 0x7FFFFFFF;
  Bytes poll = Packet(160, other, 0x30, 22);
  Bytes open = Packet(32, other, 2, 4);
  open[22] = 0x31, open[23] = 1, open[25] = 5;
  Bytes data = Packet(1468, other, 0x52, 0);
  data[24] = 0x04, data[25] = 0x0C;  // 1036 bytes: a flash record
  std::fill(data.begin() + 32, data.begin() + 32 + 1036, 0x5A);
  return {poll, open, data};
}

// The three runs of one scan, as the list window makes them.
std::chrono::milliseconds ScanThreeTimes() {
  QUOR_ClearScan();
  const auto start = Clock::now();
  const auto deadline = start + QUOR_SCAN_BOUND;
  for (int run = 0; run < 3; ++run) EXPECT_EQ(QUOR_Scan(deadline), 0) << "run " << run + 1;
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

// Polls, commands and upload records of another utility every 5 ms, far more often than the
// scan's half-second wait: none of them is a poll reply, so each run ends half a second after
// the last reply, as on a quiet LAN.
TEST_F(TransportTest, AnotherUtilitysTrafficDoesNotHoldAScan) {
  StartPeer({Device("10.0.0.2")});
  const DatagramStream traffic(AnotherUtilitysTraffic(), 5ms);
  const auto took = ScanThreeTimes();
  EXPECT_LT(took, 6s) << "three runs of 0.5 s of silence each";
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(0), kDevice);
}

// Replies of the poll's form every 20 ms restart the runs' waits (one of another vendor, one too
// short to list, one from the listed device again): the three runs together end at the scan's
// bound, with the devices that answered, and a run that starts after it sends no poll.
TEST_F(TransportTest, AScanEndsAtItsBoundForAllItsRunsWhileRepliesKeepComing) {
  StartPeer({Device("10.0.0.2")});
  Bytes other_vendor = PollReply(Address("10.0.0.66"));
  other_vendor[45] = 108;
  other_vendor.resize(52 + 108);
  other_vendor[52 + 92] = 0x01, other_vendor[52 + 93] = 0x01;  // PR_COMP of vendor 0
  Bytes too_short = PollReply(Address("10.0.0.67"));
  too_short[45] = 108;
  const DatagramStream replies({other_vendor, too_short, PollReply(kDevice)}, 20ms);
  const auto took = ScanThreeTimes();
  EXPECT_GE(took, 30s);
  EXPECT_LT(took, 40s);
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(0), kDevice);
  EXPECT_EQ(Seen("poll").size(), 1u);
}

// A host answering polls with ever new addresses as fast as it can: the list stops at its bound,
// the scan says so once and ends with the list as it stands. The bound is lowered so that the
// flood reaches it in a moment on any machine; the product's is 500,000.
TEST_F(TransportTest, AFloodOfNewAddressesFillsTheListToItsBoundAndNoFurther) {
  ASSERT_EQ(device_list_bound(), 500'000u);
  set_device_list_bound(20'000);
  std::atomic<bool> stop{false};
  std::thread flooder([&] {
    const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(RMP_PORT);
    to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (std::uint32_t address = 0x0A000001; !stop; ++address) {
      const Bytes reply = PollReply(address);
      sendto(s, reply.data(), reply.size(), 0, reinterpret_cast<sockaddr*>(&to), sizeof to);
    }
    close(s);
  });
  testing::internal::CaptureStderr();
  const auto took = ScanThreeTimes();
  const std::string said = testing::internal::GetCapturedStderr();
  stop = true;
  flooder.join();
  set_device_list_bound(500'000);
  EXPECT_EQ(QUOR_GetScannedCount(), 20'000);
  EXPECT_EQ(said, "The device list is full: 20000 devices. The scan ends here.\n");
  EXPECT_LT(took, QUOR_SCAN_BOUND);
}

// Runs a command whose tries junk keeps going: it fails once a try has lasted the phase's 15 s,
// or, should a pause in the junk on a busy machine let a try end, at the latest once the phase
// has lasted 30 s.
void ExpectCutOffAtFifteenSeconds(std::uint8_t code, std::uint32_t timeout_us) {
  std::array<std::uint8_t, 100> reply{};
  const auto start = Clock::now();
  EXPECT_EQ(RMP_SendCommand(kDevice, code, Bytes{1}, timeout_us, reply), -1);
  const auto took = Clock::now() - start;
  EXPECT_GE(took, 15s);
  EXPECT_LT(took, 35s);
}

// Acknowledgements from another source every 20 ms, far more often than the 0.1 s wait of a
// try: the first try would never end. It is cut off once it has lasted the open phase's 15 s,
// which ends the exchange.
TEST_F(TransportTest, OpenTryEndsAtItsBoundWhileWrongAcknowledgementsKeepComing) {
  StartPeer({JunkStreamer("10.0.0.2", "wrong_source", 20)});
  ExpectCutOffAtFifteenSeconds(0x31, 100'000);
  // In silence those 15 s are 150 tries; a pause in the junk on a busy machine may end a try
  // now and then, but the junk keeps most of them going.
  EXPECT_LT(OpensWithCode(Seen("open"), 0x31), 75u);
}

// The same in the data phase: acknowledged, then junk instead of the data reply. Three tries of
// 5 s: the junk every 0.1 s keeps the first one going for the phase's 15 s.
TEST_F(TransportTest, DataTryEndsAtItsBoundWhileJunkKeepsComing) {
  StartPeer({Device("10.0.0.2", {{"faults",
                                  {{"no_data_reply", true},
                                   {"junk_stream", {{"kind", "short_data"}, {"every_ms", 100}}}}}})});
  ExpectCutOffAtFifteenSeconds(0x32, 5'000'000);
  EXPECT_EQ(Seen("data").size(), 1u);
}

// Wrong-source acknowledgements every 20 ms with a pause every 10 s hold each open try until the
// pause ends it; the device's own acceptance comes at 28 s, and the junk then holds each data
// try the same way. Each phase alone would last up to twice its 15 s; the exchange as a whole
// ends once it has lasted its two phases' 15 s each.
TEST_F(TransportTest, JunkThatPausesAndALateAcceptanceCannotHoldTheExchangeBeyondThirtySeconds) {
  Bytes wrong_source = Packet(28, kDevice + 1, 3, 2);
  wrong_source[22] = 1;
  Bytes accepted = Packet(28, kDevice, 3, 2);
  accepted[22] = 1;
  std::array<std::uint8_t, 100> reply{};
  const auto start = Clock::now();
  {
    DatagramStream junk({wrong_source}, 20ms, 10s);
    std::thread accept([&] {
      std::this_thread::sleep_until(start + 28s);
      junk.SendOnce(accepted);
    });
    EXPECT_EQ(RMP_SendCommand(kDevice, 0x33, Bytes{1}, 100'000, reply), -1);
    accept.join();
  }
  const auto took = Clock::now() - start;
  EXPECT_GE(took, 29s);
  EXPECT_LT(took, 35s);
}

class StaleReplyTest : public TransportTest {
 protected:
  // An accepting acknowledgement and a data reply "Zephrin" from the device's address: taken as
  // the answer to the encryption-level request, the level byte would be 'Z' (0x5A, 40- and
  // 128-bit keys).
  static std::vector<Bytes> StaleAnswers() {
    Bytes ack(28, 0), data_reply(40, 0);
    for (Bytes* packet : {&ack, &data_reply}) {
      std::memcpy(packet->data(), "KVQZ", 4);
      Put32(*packet, 4, kOwnAddress);
      Put32(*packet, 8, kDevice);
      (*packet)[21] = 2;
    }
    ack[20] = 3, ack[22] = 1, ack[23] = 0;
    data_reply[20] = 4, data_reply[25] = 8;
    std::memcpy(data_reply.data() + 32, "Zephrin", 8);
    return {ack, data_reply};
  }

  // The encryption level as the listed device answers it.
  static void ExpectTheDevicesOwnLevel() {
    std::array<std::uint8_t, 100> level{};
    int n = 0;
    ASSERT_EQ(QUOR_GetEncryptionLevel(0, "", level, &n), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(level[0], 6);  // the peer's default level reply: 6, 0
    EXPECT_EQ(level[1], 0);
  }
};

// The stale answers wait in the socket's queue before the encryption level is asked.
TEST_F(StaleReplyTest, AnswersQueuedBeforeTheOpenRequestAreDropped) {
  StartListedDevice();
  const std::vector<Bytes> stale = StaleAnswers();
  SendToTransport({&stale[0], &stale[1]});
  ExpectTheDevicesOwnLevel();
}

// The socket's queue is read many datagrams at a time: a receive that took a datagram before
// them read the stale answers with it, and they wait, read but not handed out, for the next
// receive.
TEST_F(StaleReplyTest, AnswersReadButNotHandedOutBeforeTheOpenRequestAreDropped) {
  StartListedDevice();
  const Bytes before = {'x'};
  const std::vector<Bytes> stale = StaleAnswers();
  SendToTransport({&before, &stale[0], &stale[1]});
  std::array<std::uint8_t, RMP_RECEIVE_SIZE> buffer;
  ASSERT_EQ(RMP_Receive(10'000'000, buffer), 1);
  ExpectTheDevicesOwnLevel();
}

// The device holds its radio-type reply back 31 s, past the command's give-up however slowly a
// busy machine runs its tries (the exchange ends within 30 s); when it comes, the next command
// still gets its own answer.
TEST_F(StaleReplyTest, LateReplyIsNotTheNextCommandsAnswer) {
  StartListedDevice({{"faults", {{"commands", {{"49", {{"late_ms", 31'000}}}}}}}});
  std::array<char, 101> type{};
  int n = 0;
  EXPECT_EQ(QUOR_GetRadioType(0, "", type, &n), 130);
  ASSERT_TRUE(peer_->WaitFor([&](const auto&) { return !peer_->Events("late_reply").empty(); }, 30s));
  std::array<std::uint8_t, 100> level{};
  ASSERT_EQ(QUOR_GetEncryptionLevel(0, "", level, &n), 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(level[0], 6);
  EXPECT_EQ(level[1], 0);
}

}  // namespace
}  // namespace rmptest
