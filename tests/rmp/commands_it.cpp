// The device commands against the peer: the request bytes that reach the device, the statuses of
// its replies, and a configuration written, restarted and read back.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "rmp/device_commands.h"
#include "transport_fixture.h"

namespace rmptest {
namespace {

// Builds a config row. The value is copied with strncpy bounded to one less than the array, so a
// long value is cut and never reaches the last byte.
quor_config Row(const char* interface, const char* section, const char* key, const char* value = "") {
  quor_config row;
  row.interface = interface;
  row.section = section;
  row.key = key;
  std::strncpy(row.value.data(), value, row.value.size() - 1);
  return row;
}

// Joins the texts, each followed by a NUL, as they lie in request data.
Bytes Texts(std::initializer_list<std::string> parts) {
  Bytes out;
  for (const std::string& p : parts) {
    out.insert(out.end(), p.begin(), p.end());
    out.push_back(0);
  }
  return out;
}

class DeviceCommandTest : public TransportTest {
 protected:
  // Scans until the device answers again, as it does once its restart is over.
  void RescanUntilListed() {
    // Rescans until exactly one device is listed or kPatience has passed. Each attempt clears the
    // previous scan, so an old listing cannot end the wait.
    for (auto deadline = std::chrono::steady_clock::now() + kPatience;
         std::chrono::steady_clock::now() < deadline;) {
      QUOR_ClearScan();
      ASSERT_EQ(QUOR_Scan(), 0);
      if (QUOR_GetScannedCount() == 1) return;
    }
    FAIL() << "the device did not come back";
  }
  // The request data of the last data packet with this command code (to this device).
  Bytes LastRequest(int code, std::optional<std::uint32_t> device = std::nullopt) {
    Bytes last;
    for (const json& line : peer_->Received("data"))
      if (line.value("type", -1) == code && (!device || line.value("dst", 0u) == *device)) {
        const Bytes packet = testsupport::PeerProcess::Bytes(line);
        last.assign(packet.begin() + 32, packet.begin() + 32 + line.value("data_len", 0));
      }
    return last;
  }
  // The row's value up to its first NUL.
  std::string Value(const quor_config& row) { return row.value.data(); }
};

TEST_F(DeviceCommandTest, RequestsCarryTheLayoutsOfTheTables) {
  StartListedDevice();
  quor_config read[] = {Row("uart0", "hardware", "baud"), Row("uart0", "hardware", "data bits"),
                        Row("lan0", "ip", "ip address")};
  ASSERT_EQ(QUOR_ReadConfig(0, "", read, 3), 0);
  // The read request holds the password, then the interface and section followed by the keys of
  // the rows that share them. The row with another interface starts after two extra zero bytes.
  Bytes expected = Texts({"", "uart0", "hardware", "baud", "data bits"});
  expected.insert(expected.end(), {0, 0});
  const Bytes lan = Texts({"lan0", "ip", "ip address"});
  expected.insert(expected.end(), lan.begin(), lan.end());
  EXPECT_EQ(LastRequest(16), expected);
  EXPECT_EQ(Value(read[0]), "9600");
  EXPECT_EQ(Value(read[1]), "8");
  EXPECT_EQ(Value(read[2]), "10.0.0.2");

  const quor_config write[] = {Row("uart0", "hardware", "baud", "19200"),
                               Row("uart0", "software", "line length", "80")};
  ASSERT_EQ(QUOR_WriteConfig(0, "", write, 2), 0);
  // In a write, an empty text follows the section and each key is followed by its value. The
  // second row keeps the interface but changes the section, so it starts after three zero bytes
  // with the section and an empty text.
  Bytes written = Texts({"", "uart0", "hardware", "", "baud", "19200"});
  written.insert(written.end(), {0, 0, 0});
  const Bytes second = Texts({"software", "", "line length", "80"});
  written.insert(written.end(), second.begin(), second.end());
  EXPECT_EQ(LastRequest(17), written);

  component product;
  ASSERT_EQ(QUOR_GetComponent(0, "", product, 84), 0);
  // The empty password gives one zero byte, followed by the code 84 as one byte.
  EXPECT_EQ(LastRequest(80), (Bytes{0, 84}));
  EXPECT_EQ(product.type, PR_COMP);
  EXPECT_EQ(product.vendor(), PR_VEND_TORWEND);
}

using Rows = std::vector<quor_config>;
// Runs one command; what it leaves behind goes into `observed` (a row value, a text, a record).
using CommandRun = std::uint8_t (*)(int index, Rows& rows, std::string& observed);

std::uint8_t ReadTwo(int index, Rows& rows, std::string& observed) {
  const std::uint8_t s = QUOR_ReadConfig(index, "", rows.data(), 2);
  // Both values are joined with '|', so "old" marks a row the reply left alone.
  observed = std::string(rows[0].value.data()) + "|" + rows[1].value.data();
  return s;
}
std::uint8_t WriteTwo(int index, Rows& rows, std::string& observed) {
  observed = "";
  return QUOR_WriteConfig(index, "", rows.data(), 2);
}
std::uint8_t EventLog(int index, Rows&, std::string& observed) {
  std::array<char, QUOR_LOG_SIZE> log;
  // The log is prefilled with '?', so a log the call never wrote would not read as empty text.
  log.fill('?');
  const std::uint8_t s = QUOR_ReadEventLog(index, log);
  observed = log.data();
  return s;
}
std::uint8_t RadioType(int index, Rows&, std::string& observed) {
  std::array<char, 101> type{};
  // n starts at -1, so a call that leaves it unwritten shows ":-1".
  int n = -1;
  const std::uint8_t s = QUOR_GetRadioType(index, "", type, &n);
  observed = std::string(type.data()) + ":" + std::to_string(n);
  return s;
}
std::uint8_t SignalStrength(int index, Rows&, std::string& observed) {
  std::uint8_t a = 0, e = 0;
  // Only the first and fifth outputs are requested, and the other three are passed as null.
  const std::uint8_t s = QUOR_GetRSSI(index, &a, nullptr, nullptr, nullptr, &e);
  observed = std::to_string(a) + "," + std::to_string(e);
  return s;
}
// The record the component command starts from, and its 16 bytes in wire order.
const component kOldComponent{SW_COMP, 0, 1, 2, 3, 4, 5};
const Bytes kOldComponentWire = {0x01, 0x02, 0x00, 0x00, 0x00, 0x01, 0x00, 0x02,
                                 0x00, 0x03, 0x00, 0x04, 0x00, 0x00, 0x00, 0x05};

// A record's fields in hex as the wire groups them: six words and the 32-bit last field.
std::string WireGroups(const Bytes& wire) {
  std::string text;
  char hex[3];
  for (std::size_t i = 0; i < wire.size(); ++i) {
    if (i > 0 && i % 2 == 0 && i <= 12) text += ' ';
    std::snprintf(hex, sizeof hex, "%02X", wire[i]);
    text += hex;
  }
  return text;
}

std::uint8_t ComponentRecord(int index, Rows&, std::string& observed) {
  component c = kOldComponent;
  // Requests code 72 into a copy of kOldComponent, so fields the reply does not reach keep their
  // old values in the printed text.
  const std::uint8_t s = QUOR_GetComponent(index, "", c, 72);
  char text[64];
  std::snprintf(text, sizeof text, "%04X %04X %04X %04X %04X %04X %08X", c.type, c.second_word,
                c.word4, c.word6, c.word8, c.word10, c.word12);
  observed = text;
  return s;
}

TEST_F(DeviceCommandTest, ReplyRulesMapTheDevicesReplies) {
  struct Case {
    std::string what;
    json commands;  // the peer's per-command knobs
    CommandRun run;
    std::uint8_t status;
    std::string observed;
  };
  std::vector<Case> cases = {
      {"read: one byte 0 is success and an empty first value", {{"16", {{"reply", {0}}}}}, ReadTwo, 0, "|old"},
      {"read: one byte 5 is the status, rows unchanged", {{"16", {{"reply", {5}}}}}, ReadTwo, 5, "old|old"},
      {"read: fewer values than rows", {{"16", {{"reply", {'4', '2', 0}}}}}, ReadTwo, 0, "42|old"},
      {"write: an empty reply is success", {{"17", {{"reply", json::array()}}}}, WriteTwo, 0, ""},
      {"write: the first of two bytes is the status", {{"17", {{"reply", {6, 0}}}}}, WriteTwo, 6, ""},
      {"write: one byte is the status", {{"17", {{"reply", {9}}}}}, WriteTwo, 9, ""},
      {"event log: one byte is a status, never a log", {{"28", {{"reply", {'A'}}}}}, EventLog, 'A', ""},
      {"event log: two bytes are the text", {{"28", {{"reply", {'O', 'K'}}}}}, EventLog, 0, "OK"},
      {"event log: an empty reply is an empty text", {{"28", {{"reply", json::array()}}}}, EventLog, 0, ""},
      {"radio type: a reply starting with 1 is status 1", {{"49", {{"reply", {1, 'Z', 'e'}}}}}, RadioType, 1, ":-1"},
      {"radio type: one byte 0 is success", {{"49", {{"reply", {0}}}}}, RadioType, 0, ":1"},
      {"radio type: text up to its NUL, length of the reply", {{"49", {{"reply", {'Z', 'e', 'p', 0, 'x'}}}}},
       RadioType, 0, "Zep:5"},
      {"signal strength: first byte 0 is 9", {{"54", {{"reply", {0, 1, 2, 3, 4}}}}}, SignalStrength, 9, "0,0"},
      {"signal strength: five bytes", {{"54", {{"reply", {7, 1, 2, 3, 4}}}}}, SignalStrength, 0, "7,4"},
      // The single byte 0 overwrites only the high byte of the record's type.
      {"component: one byte 0 is success", {{"80", {{"reply", {0}}}}}, ComponentRecord, 0,
       "0002 0000 0001 0002 0003 0004 00000005"},
      {"component: one byte 1 is the status", {{"80", {{"reply", {1}}}}}, ComponentRecord, 1,
       "0102 0000 0001 0002 0003 0004 00000005"},
  };
  // A shorter component reply overwrites the record's wire bytes it carries and no others.
  for (const std::size_t n : {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}) {
    // A one-byte reply is a status, covered above, so n = 1 is left out. Reply byte i is 0xA0 + i,
    // and the expected record is the old wire with its first n bytes replaced; for example, n = 3
    // gives "A0A1 A200 0001 0002 0003 0004 00000005".
    Bytes reply, after = kOldComponentWire;
    for (std::size_t i = 0; i < n; ++i) {
      after[i] = static_cast<std::uint8_t>(0xA0 + i);
      reply.push_back(after[i]);
    }
    cases.push_back({"component: a reply of " + std::to_string(n) + " bytes", {{"80", {{"reply", reply}}}},
                     ComponentRecord, 0, WireGroups(after)});
  }
  // One device per case, each with its own knobs; they list in the order of their addresses.
  json devices = json::array();
  for (std::size_t i = 0; i < cases.size(); ++i)
    devices.push_back(Device("10.0.1." + std::to_string(10 + i),
                             {{"ip", "10.0.1." + std::to_string(10 + i)}, {"faults", {{"commands", cases[i].commands}}}}));
  peer_ = std::make_unique<testsupport::PeerProcess>(json{{"devices", devices}});
  QUOR_ClearScan();
  ASSERT_EQ(QUOR_Scan(), 0);
  ASSERT_EQ(QUOR_GetScannedCount(), static_cast<int>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    // Both rows start as "old", so a value the reply did not set still reads "old".
    Rows rows = {Row("uart0", "hardware", "baud", "old"), Row("uart0", "hardware", "data bits", "old")};
    std::string observed;
    EXPECT_EQ(c.run(static_cast<int>(i), rows, observed), c.status);
    EXPECT_EQ(observed, c.observed);
  }
}

TEST_F(DeviceCommandTest, LogsAreCutTo1407CharactersAndClearingEmptiesTheEventLog) {
  // Two copies of 704 'e' make 1408 characters, and the read returns the first 1407 of them.
  StartListedDevice({{"event_log", std::string(704, 'e')},
               {"event_log_repeat", 2},
               {"association_log", "roaming"},
               {"forwarding_table", "table"}});
  std::array<char, QUOR_LOG_SIZE> text;
  ASSERT_EQ(QUOR_ReadEventLog(0, text), 0);
  EXPECT_EQ(std::string(text.data()), std::string(1407, 'e'));
  ASSERT_EQ(QUOR_ReadRoamLog(0, text), 0);
  EXPECT_STREQ(text.data(), "roaming");
  ASSERT_EQ(QUOR_ReadForwardTable(0, text), 0);
  EXPECT_STREQ(text.data(), "table");
  ASSERT_EQ(QUOR_ClearEventLog(0), 0);
  ASSERT_EQ(QUOR_ReadEventLog(0, text), 0);
  EXPECT_STREQ(text.data(), "");
  EXPECT_TRUE(LastRequest(28).empty());  // log reads carry no password
}

TEST_F(DeviceCommandTest, ConfigurationSurvivesARestart) {
  StartListedDevice({{"restart_down_ms", 200}});
  const Rows written = {Row("uart0", "hardware", "baud", "38400"), Row("uart0", "software", "line length", "77"),
                        Row("uart0", "software", "protocol", "telnet"), Row("lan0", "ip", "ip address", "10.9.8.7"),
                        Row("lan0", "ip", "netmask", "255.255.0.0")};
  ASSERT_EQ(QUOR_WriteConfig(0, "", written.data(), static_cast<int>(written.size())), 0);
  ASSERT_EQ(QUOR_ResetQuor(0, ""), 0);
  // The device has to be listed again before index 0 reaches it.
  RescanUntilListed();
  EXPECT_EQ(QUOR_GetDeviceIPAddr(0)[1], 9);  // the written address is in force after the restart
  Rows read = written;
  // Values are zeroed before the read, so any match can only come from the device's reply.
  for (quor_config& row : read) row.value.fill(0);
  ASSERT_EQ(QUOR_ReadConfig(0, "", read.data(), static_cast<int>(read.size())), 0);
  for (std::size_t i = 0; i < read.size(); ++i) EXPECT_EQ(Value(read[i]), Value(written[i])) << i;
}

TEST_F(DeviceCommandTest, PasswordIsSentAndAWrongOneIsRefused) {
  StartListedDevice({{"password", "Secret12"}, {"radio_type", "Zephrin"}, {"encryption_level", {8, 1}}});
  std::array<char, 101> type{};
  int n = 0;
  // Both an empty password and one that differs only in case get status 3; only the exact text is
  // accepted.
  EXPECT_EQ(QUOR_GetRadioType(0, "", type, &n), 3);
  EXPECT_EQ(QUOR_GetRadioType(0, "secret12", type, &n), 3);
  ASSERT_EQ(QUOR_GetRadioType(0, "Secret12", type, &n), 0);
  EXPECT_STREQ(type.data(), "Zephrin");
  // The radio-type request data is just the password and its NUL.
  EXPECT_EQ(LastRequest(49), Texts({"Secret12"}));
  std::array<std::uint8_t, 100> level{};
  ASSERT_EQ(QUOR_GetEncryptionLevel(0, "Secret12", level, &n), 0);
  // The encryption level set as {8, 1} comes back as two bytes.
  EXPECT_EQ(n, 2);
  EXPECT_EQ(level[0], 8);
  EXPECT_EQ(QUOR_WriteConfigDefault(0, "wrong"), 3);
  EXPECT_EQ(QUOR_WriteConfigDefault(0, "Secret12"), 0);
}

// Only the record's first two words travel in network order; the others go as the caller's
// bytes, which on a little-endian host is each word low byte first.
constexpr bool kLittleEndian = std::endian::native == std::endian::little;

TEST_F(DeviceCommandTest, InformationRecordTurnsOnlyItsFirstTwoWords) {
  using Record = std::array<std::uint16_t, 4>;
  const struct {
    const char* what;
    json knob;  // the device's knob for command 129
    std::uint8_t status;
    Record after;
  } cases[] = {
      {"the device echoes the record", json::object(), 0, {0x0102, 0x0304, 0x0506, 0x0708}},
      // The reply's first two words are read big-endian, the others as they lie in memory.
      {"the device answers its own record",
       {{"reply", {0x0A, 0x0B, 0x0C, 0x0D, 0x11, 0x22, 0x33, 0x44}}},
       0,
       {0x0A0B, 0x0C0D, kLittleEndian ? 0x2211 : 0x1122, kLittleEndian ? 0x4433 : 0x3344}},
      // A refusal leaves the first two words as they were sent: bytes 01 02 and 03 04.
      {"the device refuses",
       {{"status", 5}},
       5,
       {kLittleEndian ? 0x0201 : 0x0102, kLittleEndian ? 0x0403 : 0x0304, 0x0506, 0x0708}},
  };
  json devices = json::array();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    json device = Device("10.0.3." + std::to_string(i + 1), {{"ip", "10.0.3." + std::to_string(i + 1)}});
    if (!cases[i].knob.empty()) device["faults"] = {{"commands", {{"129", cases[i].knob}}}};
    devices.push_back(device);
  }
  peer_ = std::make_unique<testsupport::PeerProcess>(json{{"devices", devices}});
  QUOR_ClearScan();
  ASSERT_EQ(QUOR_Scan(), 0);
  ASSERT_EQ(QUOR_GetScannedCount(), static_cast<int>(std::size(cases)));
  // The request is "pw" and a NUL, then the first two words high byte first, then the last two
  // words as host memory bytes (rest).
  const Bytes sent = {'p', 'w', 0, 0x01, 0x02, 0x03, 0x04};
  const Bytes rest = kLittleEndian ? Bytes{0x06, 0x05, 0x08, 0x07} : Bytes{0x05, 0x06, 0x07, 0x08};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].what);
    Record record = {0x0102, 0x0304, 0x0506, 0x0708};
    int n = -1;
    // The call is given 8 bytes. n becomes 8 on success and stays at -1 on a refusal.
    EXPECT_EQ(QUOR_GetDravlinInfoRecord(static_cast<int>(i), "pw", record, 8, &n), cases[i].status);
    EXPECT_EQ(record, cases[i].after);
    EXPECT_EQ(n, cases[i].status == 0 ? 8 : -1);
    Bytes expected = sent;
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Each case's device receives its own request, so the search is narrowed to that device's RMP
    // address.
    EXPECT_EQ(LastRequest(129, QUOR_GetDeviceRMPAddr(static_cast<int>(i))), expected);
  }
}

TEST_F(DeviceCommandTest, OverLongRequestsReachNothing) {
  StartListedDevice();
  // Twenty rows of 255-character values, an 800-word record and a 1500-character password each
  // make a request that every call refuses with a nonzero status.
  Rows many(20, Row("uart0", "hardware", "baud", std::string(255, 'v').c_str()));
  EXPECT_NE(QUOR_WriteConfig(0, "", many.data(), 20), 0);
  std::vector<std::uint16_t> record(800, 1);
  int n = 0;
  EXPECT_NE(QUOR_GetDravlinInfoRecord(0, "", record, 1600, &n), 0);
  std::array<char, 101> type{};
  EXPECT_NE(QUOR_GetRadioType(0, std::string(1500, 'p').c_str(), type, &n), 0);
  Fence();
  // The peer saw neither an open nor a data packet, so none of the refused requests reached it.
  EXPECT_TRUE(peer_->Received("open").empty());
  EXPECT_TRUE(peer_->Received("data").empty());
}

}  // namespace
}  // namespace rmptest
