// Discovery over the test network: which replies make devices and in which order they list.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>

#include "failing_wait.h"
#include "transport_fixture.h"

namespace rmptest {
namespace {

using Clock = std::chrono::steady_clock;

json At(const std::string& rmp, const std::string& ip, const std::string& serial, json extra = json::object()) {
  json d = Device(rmp, {{"ip", ip}, {"serial", serial}});
  d.update(extra);
  return d;
}

class DiscoveryTest : public TransportTest {
 protected:
  // As the list window does: clear, then three runs.
  void ScanThreeTimes() {
    QUOR_ClearScan();
    for (int run = 0; run < 3; ++run) ASSERT_EQ(QUOR_Scan(), 0);
  }
  std::vector<std::string> Listed() {
    std::vector<std::string> out;
    for (int i = 0; i < QUOR_GetScannedCount(); ++i) {
      const auto ip = QUOR_GetDeviceIPAddr(i);
      out.push_back(std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." + std::to_string(ip[2]) +
                    "." + std::to_string(ip[3]) + " " + QUOR_GetDeviceSerialNumber(i));
    }
    return out;
  }
};

TEST_F(DiscoveryTest, ListsByAddressThenSerialNumber) {
  StartPeer({At("10.1.0.1", "10.0.0.10", "S10"), At("10.1.0.2", "10.0.0.2", "S2"),
             At("10.1.0.3", "9.255.255.255", "S9"), At("10.1.0.4", "10.0.0.1", "B"),
             At("10.1.0.5", "10.0.0.1", "A"), At("10.1.0.6", "10.0.0.1", "0")});
  ScanThreeTimes();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"9.255.255.255 S9", "10.0.0.1 0", "10.0.0.1 A",
                                                "10.0.0.1 B", "10.0.0.2 S2", "10.0.0.10 S10"}));
  EXPECT_EQ(Seen("poll", 3).size(), 3u);
}

TEST_F(DiscoveryTest, RecordHoldsWhatTheReplyCarries) {
  json words = json::array();
  for (int w = 0; w < 18; ++w) words.push_back(0xFF00 + w);
  const std::string station(32, 'N');
  StartPeer({At("10.1.0.9", "192.168.7.9", "ZRB000000042",
                {{"mac", "00:1a:2b:3c:4d:5e"}, {"station", station}, {"words", words}})});
  ScanThreeTimes();
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(0), Address("10.1.0.9"));
  EXPECT_STREQ(QUOR_GetDeviceSerialNumber(0), "ZRB000000042");
  EXPECT_STREQ(QUOR_GetDeviceStationName(0), station.c_str());
  const auto mac = QUOR_GetDeviceMACAddr(0);
  EXPECT_EQ(Bytes(mac.begin(), mac.end()), (Bytes{0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e}));
  const auto image = QUOR_GetQDImageComponent(0);
  EXPECT_EQ(image[2], 0xFF06);  // firmware major and minor are words 6 and 7
  EXPECT_EQ(image[3], 0xFF07);
  EXPECT_EQ(QUOR_GetHardwareImageSupplier(0)[4], 0xFF11);
  EXPECT_EQ(QUOR_GetConverterUtilityActor()[0], 20);
}

TEST_F(DiscoveryTest, FormsAndVendorFilter) {
  StartPeer({At("10.1.0.1", "10.0.0.1", "LONG"), At("10.1.0.2", "10.0.0.2", "SHORT", {{"reply_form", 90}}),
             At("10.1.0.3", "10.0.0.3", "VASKEL", {{"product", {{"vendor", 0x9002}}}}),
             At("10.1.0.4", "10.0.0.4", "HWTYPE", {{"product", {{"type", 0x100}}}}),
             At("10.1.0.5", "10.0.0.5", "AP", {{"product", {{"product", 0x8001}, {"options", 8}}}})});
  ScanThreeTimes();
  EXPECT_EQ(Listed(), (std::vector<std::string>{"10.0.0.1 LONG", "10.0.0.2 SHORT", "10.0.0.5 AP"}));
}

TEST_F(DiscoveryTest, OneRecordPerDeviceAcrossScansAndLateAnswersCount) {
  StartPeer({At("10.1.0.1", "10.0.0.1", "EARLY")});
  QUOR_ClearScan();
  ASSERT_EQ(QUOR_Scan(), 0);
  ASSERT_EQ(QUOR_Scan(), 0);
  // A second peer process on the same port: its device answers only the third poll.
  // One of them sorts before the devices listed already.
  const auto late = StartedPeer({At("10.1.0.2", "10.0.0.2", "LATE"), At("10.1.0.3", "9.0.0.1", "FIRST")});
  ASSERT_EQ(QUOR_Scan(), 0);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"9.0.0.1 FIRST", "10.0.0.1 EARLY", "10.0.0.2 LATE"}));
}

// A receive that fails, as a failing socket makes it, ends the run at once with 129; what the
// runs before found stays listed, and the next run, its socket working again, adds to it.
TEST_F(DiscoveryTest, AFailedReceiveGives129AndKeepsTheDevicesFoundSoFar) {
  StartPeer({At("10.1.0.1", "10.0.0.1", "FOUND")});
  QUOR_ClearScan();
  ASSERT_EQ(QUOR_Scan(), 0);
  testing::internal::CaptureStderr();
  std::uint8_t status;
  {
    const testsupport::FailingWait failing_socket;
    status = QUOR_Scan();
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "select: Interrupted system call\n");
  EXPECT_EQ(status, 129);
  EXPECT_EQ(Listed(), std::vector<std::string>{"10.0.0.1 FOUND"});

  const auto later = StartedPeer({At("10.1.0.2", "10.0.0.2", "LATER")});
  ASSERT_EQ(QUOR_Scan(), 0);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"10.0.0.1 FOUND", "10.0.0.2 LATER"}));
}

// A hand-made poll reply from the given RMP address, declaring 108 data bytes and carrying
// `carried` of them; its product component names this build's vendor.
Bytes HandMadeReply(std::uint32_t source, std::size_t carried = 108) {
  Bytes reply(52 + carried, 0);
  std::memcpy(reply.data(), "KVQZ", 4);
  for (int i = 0; i < 4; ++i) reply[8 + i] = static_cast<std::uint8_t>(source >> (24 - 8 * i));
  reply[44] = 0, reply[45] = 108;
  reply[52 + 92] = 0x01, reply[52 + 93] = 0x01, reply[52 + 98] = 0x90;
  return reply;
}

TEST_F(DiscoveryTest, ShortRepliesAreDropped) {
  const Bytes short_one = HandMadeReply(Address("10.0.0.77"), 107);
  const Bytes whole = HandMadeReply(Address("10.0.0.77"));
  QUOR_ClearScan();
  ASSERT_EQ(RMP_SendPoll(), 0);
  SendToTransport({&short_one, &whole});
  ASSERT_EQ(QUOR_Scan(), 0);
  ASSERT_EQ(QUOR_GetScannedCount(), 1);  // only the whole one
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(0), Address("10.0.0.77"));
}

// A row for the poll's own every-device address would address every command to every device.
TEST_F(DiscoveryTest, ReplyFromTheEveryDeviceAddressIsDropped) {
  const Bytes from_everyone = HandMadeReply(0xFFFFFFFF);
  const Bytes from_one = HandMadeReply(Address("10.0.0.78"));
  QUOR_ClearScan();
  ASSERT_EQ(RMP_SendPoll(), 0);
  SendToTransport({&from_everyone, &from_one});
  ASSERT_EQ(QUOR_Scan(), 0);
  ASSERT_EQ(QUOR_GetScannedCount(), 1);
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(0), Address("10.0.0.78"));
}

TEST_F(DiscoveryTest, ScanWithoutAnswersEndsAfterHalfASecond) {
  StartPeer({At("10.1.0.1", "10.0.0.1", "QUIET", {{"faults", {{"silent", true}}}})});
  QUOR_ClearScan();
  const auto start = Clock::now();
  EXPECT_EQ(QUOR_Scan(), 0);
  const auto took = Clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(500));
  // Its own looped-back poll restarts the wait once; a busy machine adds to that, but a run that
  // went on would take many more silences.
  EXPECT_LT(took, std::chrono::seconds(3));
  EXPECT_EQ(QUOR_GetScannedCount(), 0);
}

// Every device of a large LAN answers at once, and the replies wait in the receive queue until
// the scan reads them: here the whole burst is queued before the scan begins, its peer gone, so
// that nothing but the queue can hold the replies (some 830 bytes of it each, far more than
// the kernel's default queue holds).
TEST_F(DiscoveryTest, ABurstThatWaitsInTheQueueIsListedWhole) {
  constexpr int kDevices = 40'000;
  peer_ = std::make_unique<testsupport::PeerProcess>(
      json{{"generate", {{"count", kDevices}, {"base", {{"rmp_address", "10.1.0.0"}}}}}});
  QUOR_ClearScan();
  ASSERT_EQ(RMP_SendPoll(), 0);
  ASSERT_TRUE(peer_->WaitFor([&](const auto&) { return !peer_->Events("poll_burst").empty(); },
                             kPatience));
  EXPECT_EQ(peer_->Events("poll_burst").at(0).value("datagrams", 0), kDevices);
  peer_.reset();  // the scan's own poll finds no device
  ASSERT_EQ(QUOR_Scan(), 0);
  ASSERT_EQ(QUOR_GetScannedCount(), kDevices);
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(0), Address("10.1.0.0"));
  EXPECT_EQ(QUOR_GetDeviceRMPAddr(kDevices - 1), Address("10.1.0.0") + kDevices - 1);
}

TEST(DiscoveryOpen, PortAlreadyTakenGives129) {
  const int holder = socket(AF_INET, SOCK_DGRAM, 0);
  ASSERT_GE(holder, 0);
  sockaddr_in any{};
  any.sin_family = AF_INET;
  any.sin_port = htons(RMP_PORT);
  ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&any), sizeof any), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(QUOR_OpenCommunication(), 129);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("bind: "), std::string::npos);
  close(holder);
  EXPECT_EQ(QUOR_OpenCommunication(), 0);  // nothing was left open by the failure
  QUOR_CloseCommunication();
}

}  // namespace
}  // namespace rmptest
