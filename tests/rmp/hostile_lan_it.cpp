// A LAN with a hostile host on it: datagrams that never stop, a reply that comes too late and
// stale answers waiting in the queue. The waits of the protocol bound silence; none of these may
// keep a scan or a command going for ever, nor make an answer of something sent before it.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "device_commands.h"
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

// Datagrams every 20 ms from two hosts, far more often than the scan's half-second wait:
// each restarts it, and the run ends at its bound with the devices that answered.
TEST_F(TransportTest, ScanEndsAtItsBoundWhileHostsKeepSending) {
  StartPeer({Device("10.0.0.2"), JunkStreamer("10.0.0.66", "short_ack", 20),
             JunkStreamer("10.0.0.67", "short_data", 20)});
  QUOR_ClearScan();
  const auto start = Clock::now();
  EXPECT_EQ(QUOR_Scan(), 0);
  const auto took = Clock::now() - start;
  EXPECT_GE(took, 30s);
  EXPECT_LT(took, 40s);
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(0), kDevice);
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

// A host of the test's own that sends a wrong-source acknowledgement every 20 ms and pauses
// for 0.15 s every 10 s: long enough to end a try, so that each try would start afresh.
class PausingJunk {
 public:
  PausingJunk() : sender_([this] { Run(); }) {}
  ~PausingJunk() {
    stop_ = true;
    sender_.join();
  }

 private:
  void Run() {
    Bytes ack(28, 0);
    std::memcpy(ack.data(), "KVQZ", 4);
    for (int i = 0; i < 4; ++i) ack[8 + i] = static_cast<std::uint8_t>((kDevice + 1) >> (24 - 8 * i));
    ack[20] = 3, ack[21] = 2, ack[22] = 1;
    for (auto pause = Clock::now() + 10s; !stop_;) {
      SendToTransport({&ack});
      std::this_thread::sleep_for(20ms);
      if (Clock::now() >= pause) {
        std::this_thread::sleep_for(150ms);
        pause += 10s;
      }
    }
  }

  std::atomic<bool> stop_{false};
  std::thread sender_;
};

// Each try would be cut off only after 15 s of its own and the pauses end every try before
// that: the phase as a whole ends once it has lasted twice its 15 s.
TEST_F(TransportTest, JunkThatPausesCannotHoldThePhaseBeyondThirtySeconds) {
  std::array<std::uint8_t, 100> reply{};
  const auto start = Clock::now();
  {
    PausingJunk junk;
    EXPECT_EQ(RMP_SendCommand(kDevice, 0x33, Bytes{1}, 100'000, reply), -1);
  }
  const auto took = Clock::now() - start;
  EXPECT_GE(took, 29s);
  EXPECT_LT(took, 35s);
}

class StaleReplyTest : public TransportTest {};

// An accepting acknowledgement and a data reply "Zephrin" from the device's address, waiting in
// the queue before the encryption level is asked: taken as its answer, the level byte would be
// 'Z' (0x5A, 40- and 128-bit keys).
TEST_F(StaleReplyTest, AnswersQueuedBeforeTheOpenRequestAreDropped) {
  StartListedDevice();
  Bytes ack(28, 0), data_reply(40, 0);
  for (Bytes* packet : {&ack, &data_reply}) {
    std::memcpy(packet->data(), "KVQZ", 4);
    for (int i = 0; i < 4; ++i) (*packet)[4 + i] = static_cast<std::uint8_t>(kOwnAddress >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i) (*packet)[8 + i] = static_cast<std::uint8_t>(kDevice >> (24 - 8 * i));
    (*packet)[21] = 2;
  }
  ack[20] = 3, ack[22] = 1, ack[23] = 0;
  data_reply[20] = 4, data_reply[25] = 8;
  std::memcpy(data_reply.data() + 32, "Zephrin", 8);
  SendToTransport({&ack, &data_reply});

  std::array<std::uint8_t, 100> level{};
  int n = 0;
  ASSERT_EQ(QUOR_GetEncryptionLevel(0, "", level, &n), 0);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(level[0], 6);  // the peer's default level reply: 6, 0
  EXPECT_EQ(level[1], 0);
}

// The device holds its radio-type reply back 32 s, past the command's give-up; when it comes,
// the next command still gets its own answer. The give-up comes after the tries' 15 s of silence,
// later on a busy machine, where 150 tries take longer than their waits, but never after the
// phase's bound of twice that: a reply held back less than 30 s could come in time.
TEST_F(StaleReplyTest, LateReplyIsNotTheNextCommandsAnswer) {
  StartListedDevice({{"faults", {{"commands", {{"49", {{"late_ms", 32'000}}}}}}}});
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
