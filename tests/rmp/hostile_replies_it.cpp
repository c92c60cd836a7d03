// Replies as a hostile or broken device may send them: cut short, larger than any receive,
// with wrong checksums, from the wrong source, without their terminator, and a flood of 10,000
// devices. Nothing wrong may be listed, and every status is the one the protocol gives.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <functional>
#include <set>
#include <string>

#include "rmp/device_commands.h"
#include "transport_fixture.h"

namespace rmptest {
namespace {

json At(const std::string& address, json extra = json::object()) {
  json device = Device(address, {{"ip", address}});
  device.update(extra);
  return device;
}

json Faulty(const std::string& address, json faults, json extra = json::object()) {
  extra["faults"] = std::move(faults);
  return At(address, std::move(extra));
}

void ScanAsTheListWindowDoes() {
  QUOR_ClearScan();
  for (int run = 0; run < 3; ++run) ASSERT_EQ(QUOR_Scan(), 0);
}

std::string Listed(int index) {
  const auto ip = QUOR_GetDeviceIPAddr(index);
  char text[128];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u %s|%s", ip[0], ip[1], ip[2], ip[3],
                QUOR_GetDeviceSerialNumber(index), QUOR_GetDeviceStationName(index));
  return text;
}

TEST_F(TransportTest, PollRepliesThatAreCutOrOversizedOrWronglySummed) {
  const std::string twelve = "ABCDEFGHIJKL", thirty_two(32, 'S');
  StartPeer({
      At("10.0.4.1", {{"serial", "PLAIN"}, {"station", "plain"}}),
      // Declares 108 data bytes and carries 107 of them; then none at all (an empty datagram).
      Faulty("10.0.4.2", {{"poll_reply_size", 159}}, {{"serial", "CUT"}}),
      Faulty("10.0.4.3", {{"poll_reply_size", 0}}, {{"serial", "EMPTY"}}),
      Faulty("10.0.4.4", {{"poll_reply_size", 89 + 52}}, {{"serial", "CUT90"}, {"reply_form", 90}}),
      // 65,507 bytes: the receive takes its first 1500, which hold the whole reply.
      Faulty("10.0.4.5", {{"poll_reply_size", 65507}}, {{"serial", "HUGE"}, {"station", "huge"}}),
      // Checksums are not examined.
      Faulty("10.0.4.6", {{"bad_checksums", true}}, {{"serial", "BADSUM"}, {"station", "badsum"}}),
      // Serial number and station name fill their fields, with no terminator on the wire.
      At("10.0.4.7", {{"serial", twelve}, {"station", thirty_two}}),
  });
  ScanAsTheListWindowDoes();
  std::vector<std::string> listed;
  for (int i = 0; i < QUOR_GetScannedCount(); ++i) listed.push_back(Listed(i));
  EXPECT_EQ(listed, (std::vector<std::string>{"10.0.4.1 PLAIN|plain", "10.0.4.5 HUGE|huge",
                                              "10.0.4.6 BADSUM|badsum",
                                              "10.0.4.7 " + twelve + "|" + thirty_two}));
}

// A command run on the device at `index`: its status and what it left behind.
using CommandRun = std::function<std::uint8_t(int index, std::string& observed)>;

std::uint8_t RadioType(int index, std::string& observed) {
  std::array<char, 101> type;
  type.fill('?');
  int n = -1;
  const std::uint8_t status = QUOR_GetRadioType(index, "", type, &n);
  observed = std::string(type.data()) + ":" + std::to_string(n);
  return status;
}

std::uint8_t EventLog(int index, std::string& observed) {
  std::array<char, QUOR_LOG_SIZE> log;
  log.fill('?');
  const std::uint8_t status = QUOR_ReadEventLog(index, log);
  observed = log.data();
  return status;
}

TEST_F(TransportTest, CommandRepliesThatAreCutOrOversizedOrWronglySummedOrUnterminated) {
  const std::string log(704, 'e');
  const struct {
    const char* what;
    json device;
    CommandRun run;
    std::uint8_t status;
    std::string observed;
  } cases[] = {
      {"a 65,507-byte reply gives what a receive holds, cut to the buffer",
       Faulty("10.0.5.1", {{"data_reply_size", 65475}}, {{"event_log", log}, {"event_log_repeat", 2}}),
       EventLog, 0, std::string(1407, 'e')},
      {"a reply that declares 300 bytes more than it carries",
       Faulty("10.0.5.2", {{"data_declared_extra", 300}}, {{"radio_type", "Zephrin"}}), RadioType, 0,
       "Zephrin:8"},
      {"wrong checksums are not examined",
       Faulty("10.0.5.3", {{"bad_checksums", true}}, {{"radio_type", "Zephrin"}}), RadioType, 0,
       "Zephrin:8"},
      {"replies from the wrong source and cut short before the real ones",
       Faulty("10.0.5.4", {{"junk_before", {"wrong_source", "short_ack", "short_data", "long_ack"}}},
              {{"radio_type", "Pellaro"}}),
       RadioType, 0, "Pellaro:8"},
      {"a radio type without its terminator",
       Faulty("10.0.5.5", {{"commands", {{"49", {{"reply", {'Z', 'e', 'p'}}}}}}}), RadioType, 0,
       "Zep:3"},
      {"a log of one byte is a status", Faulty("10.0.5.6", {{"commands", {{"28", {{"reply", {'x'}}}}}}}),
       EventLog, 'x', ""},
  };
  json devices = json::array();
  for (const auto& c : cases) devices.push_back(c.device);
  peer_ = std::make_unique<testsupport::PeerProcess>(json{{"devices", devices}});
  ScanAsTheListWindowDoes();
  ASSERT_EQ(QUOR_GetScannedCount(), static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    std::string observed;
    EXPECT_EQ(cases[i].run(static_cast<int>(i), observed), cases[i].status);
    EXPECT_EQ(observed, cases[i].observed);
  }
}

// Ten thousand devices answer each poll at once. The receive queue holds most of a burst and the
// three runs make up for what overflowed; whatever is listed must be one of them, once, in order.
TEST_F(TransportTest, FloodOfTenThousandDevicesListsNothingWrong) {
  constexpr int kDevices = 10'000;
  const std::uint32_t base = Address("10.1.0.0");
  peer_ = std::make_unique<testsupport::PeerProcess>(
      json{{"generate", {{"count", kDevices}, {"base", {{"rmp_address", "10.1.0.0"}, {"ip", "10.2.0.0"}}}}}});
  ScanAsTheListWindowDoes();
  const int listed = QUOR_GetScannedCount();
  std::printf("listed %d of %d devices\n", listed, kDevices);
  EXPECT_GE(listed, kDevices / 2);
  std::set<std::uint32_t> addresses;
  for (int i = 0; i < listed; ++i) {
    const std::uint32_t address = QUOR_GetDeviceRMPAddr(i);
    const std::uint32_t n = address - base;
    ASSERT_LT(n, static_cast<std::uint32_t>(kDevices)) << i;
    EXPECT_TRUE(addresses.insert(address).second) << "listed twice: " << address;
    const auto ip = QUOR_GetDeviceIPAddr(i);
    EXPECT_EQ(ip[2] << 8 | ip[3], static_cast<int>(n)) << i;
    char serial[16];
    std::snprintf(serial, sizeof serial, "RMP%08X", address);
    EXPECT_STREQ(QUOR_GetDeviceSerialNumber(i), serial) << i;
    if (i > 0) {
      EXPECT_LT(QUOR_GetDeviceRMPAddr(i - 1), address) << "in address order";
    }
  }
}

}  // namespace
}  // namespace rmptest
