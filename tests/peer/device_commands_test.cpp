// The command set of a played device, exchange by exchange: configuration reads and writes, the
// password, factory defaults, restart, logs, radio type, encryption level, signal bytes,
// components and the information record. Requests and replies are written out byte by byte.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "command_support.h"
#include "peer/request_journal.h"

namespace {

using commandtest::B;
using commandtest::DeviceA;
using commandtest::Requester;
using commandtest::Z;
using nlohmann::json;
using samples::Bytes;
using samples::Concat;
using namespace std::chrono_literals;

const Bytes kThreeRowRead = commandtest::ThreeRowRead();

// Builds one configuration row for a device's "config" list; all four fields are needed, since the
// devices file refuses a row without its value.
json Row(const std::string& interface, const std::string& section, const std::string& key,
         const std::string& value) {
  return {{"interface", interface}, {"section", section}, {"key", key}, {"value", value}};
}

TEST(PeerCommands, ConfigurationReadAnswersEachValueAndANulInRowOrder) {
  peer::Responder responder = commandtest::Responder({DeviceA()});
  Requester host(responder);
  // Each value comes back NUL-terminated, and the replies are simply concatenated, so three rows
  // give three strings back to back.
  EXPECT_EQ(host.Command(16, kThreeRowRead), Concat({Z("9600"), Z("8"), Z("10.0.0.2")}));
  // A key the device does not have answers an empty value; rows need not follow the table.
  EXPECT_EQ(host.Command(16, Concat({{0}, Z("uart0"), Z("hardware"), Z("no such key"), Z("baud")})),
            Concat({Z(""), Z("9600")}));
  // The lone 0 is the empty password string that begins every request to a device without a
  // password; with nothing after it the reply is empty rather than a status.
  EXPECT_EQ(host.Command(16, {0}), Bytes{});  // no rows, no values
}

TEST(PeerCommands, WrittenRowsAreReadBack) {
  peer::Responder responder = commandtest::Responder({DeviceA()});
  Requester host(responder);
  const Bytes write = Concat({{0},
                              Z("uart0"),
                              Z("hardware"),
                              {0},
                              Z("baud"),
                              Z("19200"),
                              {0, 0, 0},
                              Z("software"),
                              {0},
                              Z("line length"),
                              Z("64"),
                              {0, 0, 0, 0},
                              Z("new0"),
                              Z("extra"),
                              Z("q"),
                              Z("added"),
                              Z("yes")});
  // The write begins with the empty password; the one-byte reply 0 is success, which Status reads
  // as 0 (any longer reply would give -1).
  EXPECT_EQ(host.Status(17, write), 0);
  const Bytes read = Concat({{0},
                             Z("uart0"),
                             Z("hardware"),
                             Z("baud"),
                             {0},
                             Z("software"),
                             Z("line length"),
                             {0, 0},
                             Z("new0"),
                             Z("extra"),
                             Z("added")});
  // All three rows come back in the order the read names them, including the row under new0, so
  // the write's values stay in force for later reads without a restart.
  EXPECT_EQ(host.Command(16, read), Concat({Z("19200"), Z("64"), Z("yes")}));
}

TEST(PeerCommands, RequestsOutsideTheirLayoutGetStatusSeven) {
  peer::Responder responder = commandtest::Responder({DeviceA()});
  Requester host(responder);
  const struct {
    std::string name;
    std::uint8_t code;
    Bytes data;
  } cases[] = {
      {"password without its NUL", 49, B("secret")},
      {"read row without its NUL", 16, Concat({{0}, Z("uart0"), Z("hardware"), B("baud")})},
      {"write without the value", 17, Concat({{0}, Z("uart0"), Z("hardware"), {0}, Z("baud")})},
      {"component without a selector", 80, {0}},
      {"component with two selectors", 80, {0, 84, 72}},
      {"announcement of 15 bytes", 81, Concat({{0}, Bytes(15, 1)})},
      {"total of 3 bytes", 83, {0, 1, 2, 3}},
      {"block of 1035 bytes", 33, Bytes(1035, 0)},
  };
  // Status yields -1 for anything but a one-byte reply, so each case must answer exactly {7}, not
  // an echo or an empty reply.
  for (const auto& c : cases) EXPECT_EQ(host.Status(c.code, c.data), 7) << c.name;
}

TEST(PeerCommands, WrongPasswordIsRefusedWithStatusThreeByEveryPasswordedCommand) {
  peer::Responder responder = commandtest::Responder({DeviceA({{"password", "secret"}})});
  Requester host(responder);
  // Each of these codes checks the password; {0} sends an empty password, which this device
  // refuses because its password is set. Code 0 is among them, and the codes after it still
  // answer, so a refused restart does not take the device down.
  for (std::uint8_t code : {0, 16, 17, 20, 36, 49, 52, 80, 81, 82, 83, 129}) {
    EXPECT_EQ(host.Status(code, {0}), 3) << int{code};
    // A password one byte longer than the real one is refused too, so a shared prefix is not
    // enough.
    EXPECT_EQ(host.Status(code, Concat({Z("secret!"), {84}})), 3) << int{code};
  }
  // With the right password code 49 answers the device's radio type string.
  EXPECT_EQ(host.Command(49, Z("secret")), Z("Dravlin"));
  // A device without a password takes every password.
  peer::Responder open = commandtest::Responder({DeviceA()});
  EXPECT_EQ(Requester(open).Command(49, Z("anything")), Z("Dravlin"));
}

TEST(PeerCommands, WritingThePasswordRowChangesThePasswordAndDefaultsRestoreIt) {
  peer::Responder responder = commandtest::Responder({DeviceA({{"password", "secret"}})});
  Requester host(responder);
  const Bytes change =
      Concat({Z("secret"), Z("system"), Z("configure"), {0}, Z("password"), Z("fresh1")});
  // The password row is written like any other configuration row, authenticated with the old
  // password.
  EXPECT_EQ(host.Status(17, change), 0);
  // The old password stops working at once, before any restart.
  EXPECT_EQ(host.Status(49, Z("secret")), 3);
  EXPECT_EQ(host.Command(49, Z("fresh1")), Z("Dravlin"));
  // Code 20 restores factory defaults; it must itself be authenticated with the new password, and
  // afterwards the password from the file is back.
  EXPECT_EQ(host.Status(20, Z("fresh1")), 0);
  EXPECT_EQ(host.Command(49, Z("secret")), Z("Dravlin"));
}

TEST(PeerCommands, FactoryDefaultsRestoreTheFileRows) {
  peer::Responder responder =
      commandtest::Responder({DeviceA({{"config", {Row("uart0", "hardware", "baud", "38400")}}})});
  Requester host(responder);
  const Bytes baud = Concat({{0}, Z("uart0"), Z("hardware"), Z("baud")});
  EXPECT_EQ(host.Command(16, baud), Z("38400"));
  EXPECT_EQ(host.Status(17, Concat({{0}, Z("uart0"), Z("hardware"), {0}, Z("baud"), Z("300")})), 0);
  EXPECT_EQ(host.Command(16, baud), Z("300"));
  // Factory defaults throw away the written 300 and bring back the file's 38400 for the same row.
  EXPECT_EQ(host.Status(20, {0}), 0);
  EXPECT_EQ(host.Command(16, baud), Z("38400"));
}

// The poll reply's IPv4 address and station name, at data offsets 54 and 58.
struct PolledIdentity {
  // Four bytes in network order, as they appear in the poll reply.
  Bytes ip;
  std::string station;
};

// Sends one poll to DeviceA and returns nothing when the device gives no reply, as it does while
// restarting.
std::optional<PolledIdentity> Poll(peer::Responder& responder, peer::Clock::time_point now) {
  const peer::Response response =
      responder.Handle(peer::Decode(samples::PollRequest(samples::kDeviceA, 7)), now);
  if (response.replies.empty()) return std::nullopt;
  // The datagram carries a 52-byte header before the poll data, so data offsets 54 and 58 are
  // datagram offsets 106 and 110; the station field runs 32 bytes, to 142.
  const Bytes& reply = response.replies[0].datagrams.at(0);
  // The station name is NUL-padded in its fixed field, so it is cut at the first NUL.
  const std::string station(reply.begin() + 110, reply.begin() + 142);
  return PolledIdentity{Bytes(reply.begin() + 106, reply.begin() + 110),
                        station.substr(0, station.find('\0'))};
}

TEST(PeerCommands, RestartSilencesTheDeviceThenPutsTheWrittenRowsInForce) {
  peer::Responder responder =
      commandtest::Responder({DeviceA({{"restart_down_ms", 500}, {"password", "pw"}})});
  Requester host(responder);
  const peer::Clock::time_point start{};
  const Bytes write = Concat({Z("pw"),
                              Z("lan0"),
                              Z("ip"),
                              {0},
                              Z("ip address"),
                              Z("10.9.8.7"),
                              {0, 0, 0},
                              Z("hardware"),
                              {0},
                              Z("station name"),
                              Z("Renamed")});
  ASSERT_EQ(host.Status(17, write, start), 0);
  // Written rows are not yet in force: the poll still shows the file's 10.0.0.2.
  EXPECT_EQ(Poll(responder, start)->ip, (Bytes{10, 0, 0, 2}));  // not before the restart

  // Code 0 restarts the device, and the down time of 500 ms set above starts at this moment.
  EXPECT_EQ(host.Status(0, Z("pw"), start), 0);
  // One millisecond before the down time ends, polls and commands both go unanswered.
  EXPECT_EQ(Poll(responder, start + 499ms), std::nullopt);
  EXPECT_EQ(host.Command(49, Z("pw"), start + 499ms), std::nullopt);
  EXPECT_EQ(
      responder.Handle(peer::Decode(samples::OpenRequestTo(samples::kDeviceA, 49, 1)), start + 1ms)
          .outcome,
      peer::Outcome::restarting);

  // At exactly 500 ms the device answers again, now with the written IP address and station name.
  const std::optional<PolledIdentity> after = Poll(responder, start + 500ms);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->ip, (Bytes{10, 9, 8, 7}));
  EXPECT_EQ(after->station, "Renamed");
  EXPECT_EQ(host.Command(16, Concat({Z("pw"), Z("lan0"), Z("ip"), Z("ip address")}), start + 500ms),
            Z("10.9.8.7"));
}

TEST(PeerCommands, RestartAnswersItsRetryNeverButTheNextRequestAfterTheDownTime) {
  peer::Responder responder = commandtest::Responder({DeviceA()});
  Requester host(responder);
  const peer::Clock::time_point start{};
  EXPECT_EQ(host.Status(0, {0}, start), 0);
  // The retry comes in the session the restart ended, so it gets no reply at all.
  EXPECT_EQ(host.Data(0, {0}, start + 1ms), std::nullopt);  // the session went down with it
  // DeviceA sets no restart_down_ms, so after the default 300 ms a new restart request is answered
  // normally.
  EXPECT_EQ(host.Status(0, {0}, start + 300ms), 0);         // the default down time
}

TEST(PeerCommands, LogsAnswerTheirTextAndClearingEmptiesTheEventLog) {
  // 1407 bytes is the longest event log the devices file accepts.
  const std::string longest(1407, 'e');
  peer::Responder responder = commandtest::Responder({DeviceA({{"event_log", longest},
                                                               {"event_log_repeat", 2},
                                                               {"association_log", "roamed"},
                                                               {"forwarding_table", "F"}})});
  Requester host(responder);
  // With event_log_repeat 2 the log text is sent twice, 2814 bytes in one reply.
  EXPECT_EQ(host.Command(28, {}), B(longest + longest));
  EXPECT_EQ(host.Command(50, {}), B("roamed"));
  EXPECT_EQ(host.Command(51, {}), B("F"));  // one byte: a requester reads it as a status
  // Code 30 clears the event log and answers status 0.
  EXPECT_EQ(host.Status(30, {}), 0);
  EXPECT_EQ(host.Command(28, {}), Bytes{});
  // Only the event log is cleared; the association log keeps its text.
  EXPECT_EQ(host.Command(50, {}), B("roamed"));
}

TEST(PeerCommands, RadioTypeLevelAndSignalBytesComeFromTheFile) {
  peer::Responder defaults = commandtest::Responder({DeviceA()});
  Requester plain(defaults);
  // Without file values, code 52 answers {6, 0} and code 54 answers five signal bytes.
  EXPECT_EQ(plain.Command(52, {0}), (Bytes{6, 0}));
  EXPECT_EQ(plain.Command(54, {}), (Bytes{50, 60, 70, 80, 90}));

  peer::Responder given = commandtest::Responder(
      {DeviceA({{"radio_type", "Quixotic"}, {"encryption_level", {1, 14}}, {"rssi", {0, 1}}})});
  Requester host(given);
  // Code 49 answers the radio_type string from the file, NUL-terminated.
  EXPECT_EQ(host.Command(49, {0}), Z("Quixotic"));
  EXPECT_EQ(host.Command(52, {0}), (Bytes{1, 14}));
  EXPECT_EQ(host.Command(54, {}), (Bytes{0, 1}));
}

TEST(PeerCommands, ComponentsBySelector) {
  peer::Responder responder = commandtest::Responder({DeviceA(
      {{"components", {{"96", nullptr}, {"108", {0x102, 0, 0x8801, 0x9800, 3, 1, 0, 0}}}}})});
  Requester host(responder);
  const struct {
    std::uint8_t selector;
    Bytes reply;
  } cases[] = {
      // The hardware words of the sample device, its RMP address as serial number.
      {72, {0x01, 0x00, 0, 0, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0, 0, 0x0A, 0x00, 0x00, 0x02}},
      // Its product component.
      {84, {0x01, 0x01, 0, 0, 0x80, 0x00, 0x90, 0x00, 0xA0, 0x00, 0, 0, 0, 0, 0, 0}},
      {96, {1}},  // absent
      {108, {0x01, 0x02, 0, 0, 0x88, 0x01, 0x98, 0x00, 0, 3, 0, 1, 0, 0, 0, 0}},
      {85, {1}},  // no such selector
  };
  // The data is an empty password and one selector byte. A present component comes back as its
  // eight words, each big-endian: 108's words 0x102, 0, 0x8801, 0x9800, 3, 1, 0, 0 give 01 02 00
  // 00 88 01 98 00 00 03 00 01 00 00 00 00. An absent component or unknown selector answers {1}.
  for (const auto& c : cases)
    EXPECT_EQ(host.Command(80, {0, c.selector}), c.reply) << int{c.selector};
}

TEST(PeerCommands, InformationRecordIsSentBack) {
  peer::Responder responder = commandtest::Responder({DeviceA()});
  Requester host(responder);
  // After the empty password the five record bytes are returned unchanged.
  EXPECT_EQ(host.Command(129, Concat({{0}, {0x12, 0x34, 0x56, 0x78, 9}})),
            (Bytes{0x12, 0x34, 0x56, 0x78, 9}));
}

TEST(PeerCommands, CodesWithoutAHandlerStillEcho) {
  peer::Responder responder = commandtest::Responder({DeviceA()});
  // 0x2A has no handler, so the data comes back as sent.
  EXPECT_EQ(Requester(responder).Command(0x2A, {1, 2, 3}), (Bytes{1, 2, 3}));
}

// Random and cut request data for every code: the handlers and the journal's decoding read
// nothing past the data (a sanitizer build would catch it) and every request gets some reply.
TEST(PeerCommands, SurvivesArbitraryRequestData) {
  // A fixed seed makes every run send the same data, so a failure repeats.
  std::mt19937 random(11);
  // A down time of 0 keeps code 0, which restarts the device, from silencing the codes tried after
  // it.
  peer::Responder responder = commandtest::Responder({DeviceA({{"restart_down_ms", 0}})});
  Requester host(responder);
  for (int code = 0; code < 256; ++code) {
    if (code == 2 || code == 0x30) continue;  // the open request's and the poll's types
    for (int round = 0; round < 20; ++round) {
      // The first ten rounds send under 40 bytes, so short and cut layouts are tried often; the
      // rest send up to 1435 bytes.
      Bytes data(random() % (round < 10 ? 40 : 1436));
      for (std::uint8_t& byte : data)
        byte = static_cast<std::uint8_t>(random() % 4 == 0 ? 0 : random());
      SCOPED_TRACE(std::to_string(code) + " with " + std::to_string(data.size()) + " bytes");
      // The request journal's description of the same bytes must also build and serialize without
      // throwing.
      EXPECT_NO_THROW(peer::DescribeRequest(static_cast<std::uint8_t>(code), data).dump());
      // has_value needs both an answer to the open request and an answer to the data packet,
      // whatever the data.
      EXPECT_TRUE(host.Command(static_cast<std::uint8_t>(code), data).has_value());
    }
  }
}

}  // namespace
