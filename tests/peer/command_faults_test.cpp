// Per-command fault knobs: a reply replaced by a status byte or given bytes, reshaped to a length,
// or left out, from the n-th request of a code on; and a device that goes silent after n records.
#include <gtest/gtest.h>

#include "command_support.h"

namespace {

using commandtest::B;
using commandtest::DeviceA;
using commandtest::Requester;
using commandtest::Z;
using nlohmann::json;
using samples::Bytes;
using samples::Concat;

peer::Responder WithKnobs(const json& faults, const json& extra = json::object()) {
  json device = DeviceA(extra);
  device["faults"] = faults;
  return commandtest::Responder({device});
}

Bytes ValidRecord() {
  Bytes record(1036, 0);  // address, length and data 0: checksum 0
  return Concat({{0}, record});
}

const Bytes kAnnouncement = Concat({{0}, Bytes(16, 0)});

TEST(PeerCommandFaults, KnobsReplaceOrReshapeTheReply) {
  const struct {
    std::string name;
    json knob;
    std::optional<Bytes> reply;
  } cases[] = {
      {"status byte", {{"status", 5}}, Bytes{5}},
      {"given bytes", {{"reply", {5, 1}}}, Bytes{5, 1}},
      {"one byte of data", {{"reply", {'L'}}}, Bytes{'L'}},
      {"empty reply", {{"reply", json::array()}}, Bytes{}},
      {"cut", {{"length", 3}}, B("abc")},
      {"padded", {{"length", 8}}, Concat({B("abcdef"), {0, 0}})},
      {"no reply", {{"no_reply", true}}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    peer::Responder responder =
        WithKnobs({{"commands", {{"28", c.knob}}}}, {{"event_log", "abcdef"}});
    Requester host(responder);
    EXPECT_EQ(host.Command(28, {}), c.reply);
    EXPECT_EQ(host.Command(50, {}), Bytes{});  // other codes are untouched
  }
}

TEST(PeerCommandFaults, ReplacedRepliesDoNotRunTheCommand) {
  peer::Responder responder =
      WithKnobs({{"commands", {{"30", {{"status", 9}}}}}}, {{"event_log", "kept"}});
  Requester host(responder);
  EXPECT_EQ(host.Status(30, {}), 9);
  EXPECT_EQ(host.Command(28, {}), B("kept"));
}

TEST(PeerCommandFaults, KnobAppliesFromTheNthRequestOfItsCode) {
  peer::Responder responder = WithKnobs({{"commands", {{"82", {{"status", 3}, {"from", 3}}}}}});
  Requester host(responder);
  ASSERT_EQ(host.Status(81, kAnnouncement), 0);
  EXPECT_EQ(host.Status(82, ValidRecord()), 0);
  EXPECT_EQ(host.Status(82, ValidRecord()), 0);
  // A retry of the second record is the same request, not the third.
  EXPECT_EQ(host.Data(82, ValidRecord()), Bytes{0});
  EXPECT_EQ(host.Status(82, ValidRecord()), 3);
  EXPECT_EQ(host.Status(82, ValidRecord()), 3);
}

TEST(PeerCommandFaults, UnansweredRequestStaysUnansweredOnRetry) {
  peer::Responder responder = WithKnobs({{"commands", {{"81", {{"no_reply", true}}}}}});
  Requester host(responder);
  EXPECT_EQ(host.Command(81, kAnnouncement), std::nullopt);
  EXPECT_EQ(host.last().outcome, peer::Outcome::no_data_reply);
  EXPECT_EQ(host.Data(81, kAnnouncement), std::nullopt);
  EXPECT_EQ(host.Status(82, ValidRecord()), 2);  // nothing was announced
}

// The command runs at once and its reply leaves late; a retry meanwhile gets nothing, and one
// after the reply has left gets the same reply again.
TEST(PeerCommandFaults, LateReplyLeavesLaterAndItsRetriesWaitForIt) {
  using namespace std::chrono_literals;
  peer::Responder responder =
      WithKnobs({{"commands", {{"28", {{"late_ms", 16000}}}}}}, {{"event_log", "abc"}});
  Requester host(responder);
  const peer::Clock::time_point t0 = peer::Clock::now();
  EXPECT_EQ(host.Command(28, {}, t0), B("abc"));
  ASSERT_EQ(host.last().replies.size(), 1u);
  EXPECT_EQ(host.last().replies[0].delay, 16000ms);
  EXPECT_EQ(host.last().replies[0].late_command, 28);
  EXPECT_EQ(host.Data(28, {}, t0 + 15s), std::nullopt);
  EXPECT_EQ(host.last().outcome, peer::Outcome::held);
  EXPECT_EQ(host.Data(28, {}, t0 + 16s), B("abc"));
  EXPECT_EQ(host.last().replies.at(0).delay, 0ms);
  EXPECT_EQ(host.Command(50, {}, t0), Bytes{});  // other codes are untouched
  EXPECT_EQ(host.last().replies.at(0).delay, 0ms);
}

TEST(PeerCommandFaults, DeviceGoesSilentAfterTheNthRecord) {
  peer::Responder responder = WithKnobs({{"silent_after_records", 2}});
  Requester host(responder);
  ASSERT_EQ(host.Status(81, kAnnouncement), 0);
  EXPECT_EQ(host.Status(82, ValidRecord()), 0);
  EXPECT_EQ(host.Status(82, ValidRecord()), 0);
  EXPECT_EQ(host.Command(82, ValidRecord()), std::nullopt);
  EXPECT_EQ(host.Command(49, {0}), std::nullopt);
  EXPECT_TRUE(responder.Handle(peer::Decode(samples::Poll()), {}).replies.empty());
}

}  // namespace
