// rmp-peer over the test network: hand-written requests broadcast from the host namespace, the
// replies checked byte for byte, a few fault knobs, the journal, and a thousand devices at once.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "host_socket.h"
#include "peer_process.h"
#include "request_builder.h"
#include "wire_samples.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using peertest::HostSocket;
using samples::Bytes;
using testsupport::PeerProcess;

// Each single receive in these tests waits at most this long; the delayed-device test adds its own
// delay on top.
constexpr auto kPatience = HostSocket::kPatience;

// The device is taken by value, so the sample it came from keeps no faults; any faults already on
// it are replaced, not merged.
json WithFaults(json device, const json& faults) {
  device["faults"] = faults;
  return device;
}

// Wraps the devices in the {"devices": [...]} document that the peer reads as its device table.
json Devices(std::initializer_list<json> devices) { return {{"devices", devices}}; }

// The poll_burst events, once there are `count`: each is written after its burst has been sent.
std::vector<json> Bursts(const PeerProcess& peer, std::size_t count = 1) {
  // The predicate ignores the lines it is given and re-reads the journal, so it only stops once at
  // least `count` bursts are logged. The final read may return more than `count`.
  peer.WaitFor([&](const std::vector<json>&) { return peer.Events("poll_burst").size() >= count; },
               kPatience);
  return peer.Events("poll_burst");
}

// The source is the big-endian word at bytes 8..11, after the magic and the destination; for
// example 0x0A,0x00,0x00,0x02 gives 0x0A000002. Anything shorter than 12 bytes counts as source 0,
// so empty junk sorts first.
std::uint32_t SourceOf(const Bytes& datagram) {
  return datagram.size() < 12
             ? 0
             : std::uint32_t{datagram[8]} << 24 | std::uint32_t{datagram[9]} << 16 |
                   std::uint32_t{datagram[10]} << 8 | datagram[11];
}

TEST(PeerNetwork, AnswersThePollWithBothReplyForms) {
  PeerProcess peer(samples::SampleDevices());
  HostSocket host;
  host.Broadcast(samples::Poll());
  std::vector<Bytes> replies = host.ReceiveCount(2);
  // Both replies may arrive in either order. Sorting by source makes the expected order depend
  // only on A's address being the lower of the two.
  std::sort(replies.begin(), replies.end(),
            [](const Bytes& a, const Bytes& b) { return SourceOf(a) < SourceOf(b); });
  ASSERT_EQ(replies.size(), 2u);
  EXPECT_EQ(replies[0], samples::PollReplyA());
  EXPECT_EQ(replies[1], samples::PollReplyB());

  const std::vector<json> polls = peer.Received("poll");
  ASSERT_EQ(polls.size(), 1u);
  EXPECT_EQ(PeerProcess::Bytes(polls[0]), samples::Poll());
  // The journal records the host socket's address and port, the full 160 bytes of the padded poll,
  // and the broadcast destination 0xFFFFFFFF.
  EXPECT_EQ(polls[0]["from"], "198.18.0.1:20035");
  EXPECT_EQ(polls[0]["len"], 160);
  EXPECT_EQ(polls[0]["dst"], 0xFFFFFFFFu);
  EXPECT_EQ(polls[0]["src"], samples::kHost);
  EXPECT_EQ(polls[0]["serial"], 7);
  EXPECT_EQ(polls[0]["header_sum_ok"], true);
  EXPECT_EQ(polls[0]["data_sum_ok"], true);
  // Both sample devices answer the broadcast, so the count is 2; the silent-device test below
  // expects 1.
  EXPECT_EQ(polls[0]["answering"], 2);
  const std::vector<json> bursts = Bursts(peer);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]["devices"], 2);
  // Only the sign of the burst time is checked, because its size depends on the machine's load.
  EXPECT_GE(bursts[0]["seconds"].get<double>(), 0.0);
}

// Device A's answer to DataPacket(), whose "hello" has no NUL to end a password: status 7 alone.
// Header checksum 0x5421 (as DataReply's, with data length 1), data checksum 0x07000000.
Bytes MalformedStatusReply() {
  // The fields in order are the magic, the destination, source 0x0A000002, the echoed serial 9, a
  // zero word, type 4 with a two-byte extension, the extension, data length 1, the two checksums,
  // and the status byte. The header sum is 0x4612 + 0x0001 + 0x0A00 + 0x0002 + 0x0009 + 0x0402 +
  // 0x0001 = 0x5421.
  return samples::Concat({{'K', 'V', 'Q', 'Z'},
                          {0x46, 0x12, 0x00, 0x01},
                          {0x0A, 0x00, 0x00, 0x02},
                          {0x00, 0x00, 0x00, 0x09},
                          {0x00, 0x00, 0x00, 0x00},
                          {0x04, 2},
                          {0, 0},
                          {0x00, 0x01},
                          {0x54, 0x21},
                          {0x07, 0x00, 0x00, 0x00},
                          {0x07}});
}

TEST(PeerNetwork, AcknowledgesTheOpenRequestAndAnswersTheData) {
  PeerProcess peer(samples::SampleDevices());
  HostSocket host;
  host.Broadcast(samples::OpenRequest());
  EXPECT_EQ(host.Receive(kPatience), samples::OpenAck());
  host.Broadcast(samples::DataPacket());
  // The real peer runs command 16 on "hello", which has no NUL, so it gets the status reply and
  // not the echo that the unit tests' empty command table gives.
  EXPECT_EQ(host.Receive(kPatience), MalformedStatusReply());
  // An empty result means no further datagram came in besides the replies already taken.
  EXPECT_EQ(host.Fence(samples::kDeviceB), std::vector<Bytes>{});

  // Each request is journaled before its reply leaves, so the lines are there already.
  const std::vector<json> opens = peer.Received("open");
  ASSERT_EQ(opens.size(), 1u);
  // The extension is OpenRequestTo's {command, 1, 0, 5} with command 16 = 0x10, shown as hex. The
  // command field is that first byte.
  EXPECT_EQ(opens[0]["ext_hex"], "10010005");
  EXPECT_EQ(opens[0]["command"], 16);
  EXPECT_EQ(opens[0]["outcome"], "answered");
  // Open requests are built without a data checksum, so their line has no data_sum_ok key at all.
  EXPECT_FALSE(opens[0].contains("data_sum_ok"));
  const std::vector<json> data = peer.Received("data");
  ASSERT_EQ(data.size(), 1u);
  // 1468 is the padded size of DataPacketTo, and data_len counts only the five bytes of "hello".
  EXPECT_EQ(data[0]["len"], 1468);
  EXPECT_EQ(data[0]["type"], 16);
  EXPECT_EQ(data[0]["data_len"], 5);
  EXPECT_EQ(data[0]["data_sum_ok"], true);
  EXPECT_EQ(data[0]["request"], (json{{"command", 16}, {"malformed", true}}));
  EXPECT_EQ(PeerProcess::Bytes(data[0]), samples::DataPacket());
}

TEST(PeerNetwork, SilentDeviceIsJournaledButNeverAnswers) {
  PeerProcess peer(
      Devices({WithFaults(samples::DeviceA(), {{"silent", true}}), samples::DeviceB()}));
  HostSocket host;
  host.Broadcast(samples::Poll());
  EXPECT_EQ(host.Receive(kPatience), samples::PollReplyB());
  // A is silent, so B alone answers the broadcast.
  EXPECT_EQ(peer.Received("poll").at(0)["answering"], 1);
  host.Broadcast(samples::OpenRequest());
  // The open request goes to A, and A sends nothing back.
  EXPECT_EQ(host.Fence(samples::kDeviceB), std::vector<Bytes>{});
  const std::vector<json> opens = peer.Received("open");
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0]["outcome"], "silent");
}

TEST(PeerNetwork, RefusedOpenCarriesTheGivenExtensionBytes) {
  PeerProcess peer(Devices({WithFaults(samples::DeviceA(), {{"refuse_open", {0, 1}}})}));
  HostSocket host;
  host.Broadcast(samples::OpenRequest());
  const std::optional<Bytes> ack = host.Receive(kPatience);
  ASSERT_TRUE(ack);
  // The acknowledgement is 28 bytes: the 22-byte fixed header, a two-byte extension, the length
  // word and the header checksum, with no data checksum. Byte 20 holds the type 3, and bytes 22
  // and 23 carry the configured {0, 1}.
  ASSERT_EQ(ack->size(), 28u);
  EXPECT_EQ((*ack)[20], 3);
  EXPECT_EQ((*ack)[22], 0);
  EXPECT_EQ((*ack)[23], 1);
  EXPECT_EQ(peer.Received("open").at(0)["outcome"], "refused");
}

TEST(PeerNetwork, JunkArrivesBeforeTheAcknowledgementInOrder) {
  PeerProcess peer(Devices({WithFaults(
      samples::DeviceA(),
      {{"junk_before",
        {"short_ack", "long_ack", "wrong_type", "wrong_source", "zero_length", "short_data"}}})}));
  HostSocket host;
  host.Broadcast(samples::OpenRequest());
  // Six junk datagrams come first, then the real acknowledgement.
  const std::vector<Bytes> datagrams = host.ReceiveCount(7);
  EXPECT_EQ(host.Fence(samples::kDeviceA), std::vector<Bytes>{});  // poll replies come without junk
  std::vector<std::size_t> sizes;
  for (const Bytes& d : datagrams) sizes.push_back(d.size());
  // Short_ack is the ack less one byte (27), long_ack is the ack plus a zero byte (29), wrong_type
  // and wrong_source keep the ack's 28 bytes, zero_length is empty, short_data is the first 20
  // bytes, and the real ack comes last.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{27, 29, 28, 28, 0, 20, 28}));
  ASSERT_EQ(datagrams.size(), 7u);
  EXPECT_EQ(datagrams[2][20], 5);                            // wrong type
  EXPECT_EQ(SourceOf(datagrams[3]), samples::kDeviceA + 1);  // wrong source
  EXPECT_EQ(datagrams.back(), samples::OpenAck());
}

TEST(PeerNetwork, ZeroLengthDatagramsReplaceThePollReply) {
  PeerProcess peer(
      Devices({WithFaults(samples::DeviceA(), {{"zero_length_on_poll", 3}}), samples::DeviceB()}));
  HostSocket host;
  // The poll is addressed to A alone, so B sends nothing and only A's three empty datagrams
  // arrive.
  host.Broadcast(samples::PollRequest(samples::kDeviceA, 5));
  EXPECT_EQ(host.ReceiveCount(3), std::vector<Bytes>(3));
  EXPECT_EQ(host.Fence(samples::kDeviceB), std::vector<Bytes>{});
}

// The delay is far longer than a busy machine takes to answer, so that B's reply comes first
// whatever the load.
TEST(PeerNetwork, DelayedDeviceDoesNotHoldUpTheOthers) {
  constexpr auto kDelay = 3s;
  PeerProcess peer(Devices(
      {WithFaults(samples::DeviceA(), {{"delay_ms", kDelay.count() * 1000}}), samples::DeviceB()}));
  HostSocket host;
  const auto sent = std::chrono::steady_clock::now();
  host.Broadcast(samples::Poll());
  EXPECT_EQ(host.Receive(kPatience), samples::PollReplyB());
  // B's reply must come before A's delay has passed; otherwise A's delay would be holding up the
  // other devices.
  EXPECT_LT(std::chrono::steady_clock::now() - sent, kDelay);
  // A's reply is allowed the whole delay plus the usual patience.
  EXPECT_EQ(host.Receive(kDelay + kPatience), samples::PollReplyA());
  EXPECT_GE(std::chrono::steady_clock::now() - sent, kDelay);
}

TEST(PeerNetwork, AThousandDevicesAnswerOnePoll) {
  const json thousand = {{"generate", {{"count", 1000}, {"base", {{"rmp_address", "10.1.0.0"}}}}}};
  PeerProcess peer(thousand);
  HostSocket host;
  host.Broadcast(samples::Poll());
  std::set<std::uint32_t> sources;
  for (const Bytes& reply : host.ReceiveCount(1000)) {
    EXPECT_EQ(reply.size(), 160u);
    sources.insert(SourceOf(reply));
  }
  // There are 1000 distinct sources, the lowest is 0x0A010000 and the highest is 999 above it, so
  // the addresses are exactly consecutive.
  EXPECT_EQ(sources.size(), 1000u);
  EXPECT_EQ(*sources.begin(), 0x0A010000u);
  EXPECT_EQ(*sources.rbegin(), 0x0A010000u + 999);
  const std::vector<json> bursts = Bursts(peer);
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_EQ(bursts[0]["devices"], 1000);
  // The burst time is only printed, not checked.
  std::printf("poll burst of 1000 replies: %.6f s\n", bursts[0]["seconds"].get<double>());
}

TEST(PeerNetwork, PeerRefusesToRunOutsideTheLanNamespace) {
  testsupport::TemporaryDirectory directory;
  const std::string errors = (directory.path() / "stderr").string();
  // The devices path does not exist and stderr goes to a file, so the test can read the refusal
  // text. The text is also printed if the check fails.
  const std::string command = std::string(RMP_PEER_PATH) + " --devices /nonexistent 2>" + errors;
  const int status = std::system(command.c_str());
  // std::system returns a wait status; if the peer were killed by a signal, WIFEXITED would fail
  // here before the exit code is read.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  std::stringstream text;
  text << std::ifstream(errors).rdbuf();
  EXPECT_NE(text.str().find("rmp-peer: refusing to run: "), std::string::npos) << text.str();
}

}  // namespace
