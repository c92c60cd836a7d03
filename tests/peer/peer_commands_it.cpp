// rmp-peer's command set over the test network: a configuration round trip across a restart, and
// a component upload kept in a file next to the journal. Requests are written out by hand.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "host_socket.h"
#include "peer_process.h"
#include "request_builder.h"
#include "request_texts.h"

namespace {

using namespace std::chrono_literals;
using commandtest::Z;
using nlohmann::json;
using peertest::HostSocket;
using samples::Bytes;
using samples::Concat;
using testsupport::PeerProcess;

// The test's side of one command: open request, acknowledgement, data packet, the reply's data.
class NetworkRequester {
 public:
  // Each exchange uses two fresh serials. The acknowledgement must be 28 bytes with byte 22 equal
  // to 1. The reply's data starts at offset 32, and its length is the big-endian field at bytes
  // 24..25, clamped to what arrived. For example, a 33-byte reply claiming 5 bytes yields 1 byte.
  std::optional<Bytes> Command(std::uint8_t code, const Bytes& data) {
    host_.Broadcast(samples::OpenRequestTo(samples::kDeviceA, code, ++serial_));
    const std::optional<Bytes> ack = host_.Receive(HostSocket::kPatience);
    if (!ack || ack->size() != 28 || (*ack)[22] != 1) return std::nullopt;
    host_.Broadcast(samples::DataPacketTo(samples::kDeviceA, code, ++serial_, data));
    const std::optional<Bytes> reply = host_.Receive(HostSocket::kPatience);
    if (!reply || reply->size() < 32) return std::nullopt;
    const std::size_t length =
        std::min<std::size_t>((*reply)[24] << 8 | (*reply)[25], reply->size() - 32);
    return Bytes(reply->begin() + 32, reply->begin() + 32 + static_cast<std::ptrdiff_t>(length));
  }

  // Polls the device; its serial number is that of the poll line in the journal.
  std::uint32_t Poll() {
    host_.Broadcast(samples::PollRequest(samples::kDeviceA, ++serial_));
    return serial_;
  }

  // The IPv4 address in the device's poll reply, polling until it answers; none when it has not
  // within the time given.
  std::optional<Bytes> PolledIp(std::chrono::milliseconds within) {
    // Polls every 100 ms until a reply of at least 110 bytes comes. The address is read from bytes
    // 106..109, and the loop covers a device that is down restarting.
    for (auto deadline = std::chrono::steady_clock::now() + within;
         std::chrono::steady_clock::now() < deadline;) {
      Poll();
      const std::optional<Bytes> reply = host_.Receive(100ms);
      if (reply && reply->size() >= 110) return Bytes(reply->begin() + 106, reply->begin() + 110);
    }
    return std::nullopt;
  }

 private:
  HostSocket host_;
  // Requests and polls share this counter, so serials never repeat within one requester.
  std::uint32_t serial_ = 1000;
};

TEST(PeerCommandsNetwork, WrittenRowsSurviveARestartAndTheIpRowComesIntoForce) {
  // Down long enough that a poll sent right after the restart finds it down on a busy machine.
  PeerProcess peer(
      json{{"devices", {commandtest::DeviceA({{"password", "pw"}, {"restart_down_ms", 3000}})}}});
  NetworkRequester host;
  // Two interfaces, three sections.
  const Bytes write = Concat({Z("pw"),
                              Z("uart0"),
                              Z("hardware"),
                              {0},
                              Z("baud"),
                              Z("57600"),
                              {0, 0, 0},
                              Z("software"),
                              {0},
                              Z("line length"),
                              Z("512"),
                              {0, 0, 0, 0},
                              Z("lan0"),
                              Z("ip"),
                              {0},
                              Z("ip address"),
                              Z("10.0.0.77")});
  EXPECT_EQ(host.Command(17, write), Bytes{0});
  // Command 0 restarts the device. A wrong password gets 3, and the right one gets 0.
  EXPECT_EQ(host.Command(0, Z("wrong")), Bytes{3});
  EXPECT_EQ(host.Command(0, Z("pw")), Bytes{0});
  // The poll's serial identifies its journal line, which must show the device still restarting.
  const std::uint32_t while_down = host.Poll();
  EXPECT_TRUE(peer.WaitFor(
      [&](const std::vector<json>&) {
        for (const json& line : peer.Received("poll"))
          if (line.value("serial", 0u) == while_down) return line["outcome"] == "restarting";
        return false;
      },
      HostSocket::kPatience));
  // The written IP address only comes into force after the restart, as the poll reply then shows.
  EXPECT_EQ(host.PolledIp(10s), (Bytes{10, 0, 0, 77}));

  const Bytes read = Concat({Z("pw"),
                             Z("uart0"),
                             Z("hardware"),
                             Z("baud"),
                             {0},
                             Z("software"),
                             Z("line length"),
                             {0, 0},
                             Z("lan0"),
                             Z("ip"),
                             Z("ip address")});
  // Command 16 reads the rows back, and the values come back NUL-terminated in the order they were
  // asked for.
  EXPECT_EQ(host.Command(16, read), Concat({Z("57600"), Z("512"), Z("10.0.0.77")}));

  const std::vector<json> data = peer.Received("data");
  ASSERT_FALSE(data.empty());
  // The first data line is the write request, which the journal shows decoded into the password
  // and its rows.
  const json& written = data.front()["request"];
  EXPECT_EQ(written["password"], "pw");
  ASSERT_EQ(written["rows"].size(), 3u);
  EXPECT_EQ(written["rows"][2], (json{{"interface", "lan0"},
                                      {"section", "ip"},
                                      {"qualifier", ""},
                                      {"key", "ip address"},
                                      {"value", "10.0.0.77"}}));
  bool saw_restarting = false;
  for (const json& line : peer.Received("poll")) saw_restarting |= line["outcome"] == "restarting";
  EXPECT_TRUE(saw_restarting);
}

Bytes Record(std::uint32_t address, std::uint8_t fill) {
  Bytes record;
  samples::PutBe(record, address, 4);
  samples::PutBe(record, 1024, 4);
  record.insert(record.end(), 1024, fill);
  // Each data byte is `fill`, so each data word is fill * 0x01010101. For example, Record(0, 0x11)
  // sums to 0x400 + 256 * 0x11111111, which wraps to 0x11111500.
  const std::uint32_t word = std::uint32_t{fill} * 0x01010101u;
  samples::PutBe(record, address + 1024 + 256 * word, 4);
  return record;
}

std::uint32_t ChecksumOf(const Bytes& record) {
  return std::uint32_t{record[1032]} << 24 | std::uint32_t{record[1033]} << 16 |
         std::uint32_t{record[1034]} << 8 | record[1035];
}

Bytes Finish(std::uint32_t total) {
  Bytes request = {0};  // the empty password
  samples::PutBe(request, total, 4);
  return request;
}

// A file that cannot be opened reads as empty, so the comparison fails instead of throwing.
Bytes ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(PeerCommandsNetwork, UploadedComponentIsKeptByteForByteNextToTheJournal) {
  PeerProcess peer(json{{"devices", {commandtest::DeviceA()}}});
  NetworkRequester host;
  const Bytes announcement =
      Concat({{0}, {0x01, 0x02, 0, 0, 0x88, 0x01, 0x98, 0, 0, 2, 0, 32, 0, 0, 0, 0}});
  const Bytes records[] = {Record(0, 0x11), Record(0x400, 0x22), Record(0x800, 0x33)};
  ASSERT_EQ(host.Command(81, announcement), Bytes{0});
  std::uint32_t total = 0;
  for (const Bytes& record : records) {
    ASSERT_EQ(host.Command(82, Concat({{0}, record})), Bytes{0});
    total += ChecksumOf(record);
  }
  ASSERT_EQ(host.Command(83, Finish(total)), Bytes{0});

  const std::vector<json> images = peer.Events("image");
  ASSERT_EQ(images.size(), 1u);
  EXPECT_EQ(images[0]["accepted"], true);
  EXPECT_EQ(images[0]["pieces"], 3);
  const std::string path = images[0].value("path", "");
  EXPECT_EQ(path, (peer.directory() / "10.0.0.2-1.img").string());
  EXPECT_EQ(ReadFile(path), Concat({records[0], records[1], records[2]}));

  // The next component of the same update: its total goes on from the first's, and one more is
  // refused.
  ASSERT_EQ(host.Command(81, announcement), Bytes{0});
  ASSERT_EQ(host.Command(82, Concat({{0}, records[0]})), Bytes{0});
  // The second component's total goes on from the first component's total. One too many is refused
  // with 4, and the image is still reported, marked not accepted.
  EXPECT_EQ(host.Command(83, Finish(total + ChecksumOf(records[0]) + 1)), Bytes{4});
  EXPECT_EQ(peer.Events("image").at(1)["accepted"], false);
}

}  // namespace
