// Reading the devices file: the samples, defaults, generated devices, every fault knob and the
// errors that name the offending value.
#include "peer/devices.h"

#include <gtest/gtest.h>

#include <string>

#include "peer/poll_reply.h"
#include "wire_samples.h"

namespace {

using nlohmann::json;
using samples::Bytes;

// Parses a document that must be valid; on failure the test reports the reader's error text and
// the list is whatever was read.
std::vector<peer::DeviceConfig> Read(const json& document) {
  std::vector<peer::DeviceConfig> devices;
  peer::ConfigError error;
  EXPECT_TRUE(peer::ReadDeviceTable(document, devices, error)) << error.Text();
  return devices;
}

// Parses a document that must be refused and returns the error text, with the document dumped if
// it was accepted.
std::string ErrorOf(const json& document) {
  std::vector<peer::DeviceConfig> devices;
  peer::ConfigError error;
  EXPECT_FALSE(peer::ReadDeviceTable(document, devices, error)) << document.dump();
  return error.Text();
}

// Wraps the given fields as the only device, starting from the required rmp_address; update
// overwrites keys already present, so a case can still replace rmp_address with a bad one.
json OneDevice(const json& fields) {
  json device = {{"rmp_address", "10.0.0.2"}};
  device.update(fields);
  return {{"devices", {device}}};
}

TEST(PeerDevices, ReadsTheSamples) {
  const auto devices = Read(samples::SampleDevices());
  ASSERT_EQ(devices.size(), 2u);
  const peer::DeviceConfig& a = devices[0];
  // Device A gives its RMP address as a dotted string, which is read into the same 32-bit number
  // as the sample constant.
  EXPECT_EQ(a.rmp_address, samples::kDeviceA);
  EXPECT_EQ(a.serial, "SN-0001");
  EXPECT_EQ(a.mac, (peer::MacAddress{0x00, 0x11, 0x22, 0x33, 0x44, 0x55}));
  EXPECT_EQ(a.ip, 0x0A000002u);
  EXPECT_EQ(a.station, "Lobby");
  EXPECT_EQ(a.words[0], 0x0102);
  EXPECT_EQ(a.words[17], 0x2324);
  // The sample's reply form selects the longer of the two poll reply layouts; device B uses the
  // short one.
  EXPECT_EQ(a.reply_form, peer::ReplyForm::long_form);
  EXPECT_EQ(devices[1].rmp_address, samples::kDeviceB);  // given as a number
  EXPECT_EQ(devices[1].reply_form, peer::ReplyForm::short_form);
}

TEST(PeerDevices, PollReplyDataHasBothForms) {
  const auto devices = Read(samples::SampleDevices());
  const Bytes a = samples::PollReplyA();
  const Bytes b = samples::PollReplyB();
  // Poll data starts after the 52-byte header, so each sample datagram is compared from byte 52
  // on.
  EXPECT_EQ(peer::PollReplyData(devices[0]), Bytes(a.begin() + 52, a.end()));
  EXPECT_EQ(peer::PollReplyData(devices[1]), Bytes(b.begin() + 52, b.end()));
}

// Every left-out field is derived from the RMP address 0x0A000002.
TEST(PeerDevices, LeftOutFieldsGetDefaultsFromTheAddress) {
  const auto devices = Read({{"devices", {{{"rmp_address", 0x0A000002}}}}});
  ASSERT_EQ(devices.size(), 1u);
  const peer::DeviceConfig& d = devices[0];
  // The serial is RMP followed by the address as eight upper-case hex digits.
  EXPECT_EQ(d.serial, "RMP0A000002");
  // The MAC is 02 00 followed by the four address bytes.
  EXPECT_EQ(d.mac, (peer::MacAddress{0x02, 0x00, 0x0A, 0x00, 0x00, 0x02}));
  EXPECT_EQ(d.ip, 0x0A000002u);
  // The station is "Station " followed by the derived serial.
  EXPECT_EQ(d.station, "Station RMP0A000002");
  EXPECT_EQ(d.words[6], 2);   // firmware major
  EXPECT_EQ(d.words[7], 31);  // firmware minor
  EXPECT_EQ(d.reply_form, peer::ReplyForm::long_form);
  // The default product component is type 0x0101, second 0, product 0x8000, vendor 0x9000 and
  // options 0xA000, the same words the component test gets back for selector 84.
  EXPECT_EQ(d.product.type, 0x0101);
  EXPECT_EQ(d.product.second, 0);
  EXPECT_EQ(d.product.product, 0x8000);
  EXPECT_EQ(d.product.vendor, 0x9000);
  EXPECT_EQ(d.product.options, 0xA000);
  // No fault knob is on by default.
  EXPECT_FALSE(d.faults.silent);
  EXPECT_FALSE(d.faults.refuse_open);
  EXPECT_TRUE(d.faults.junk_before.empty());
}

TEST(PeerDevices, ReadsTheProductComponent) {
  const auto devices = Read(OneDevice({{"product",
                                        {{"type", 0x100},
                                         {"second", 7},
                                         {"product", 0x8001},
                                         {"vendor", 0x9002},
                                         {"options", 8}}}}));
  const peer::ProductComponent& p = devices.at(0).product;
  EXPECT_EQ(p.type, 0x100);
  EXPECT_EQ(p.second, 7);
  EXPECT_EQ(p.product, 0x8001);
  EXPECT_EQ(p.vendor, 0x9002);
  EXPECT_EQ(p.options, 8);
}

// Sets every device-wide fault knob at once, each to a value other than its default, so a knob
// that is read into the wrong field or not read at all shows up.
TEST(PeerDevices, ReadsEveryFaultKnob) {
  const auto devices = Read(OneDevice(
      {{"faults",
        {{"silent", true},
         {"polls_only", true},
         {"refuse_open", {0, 1}},
         {"no_data_reply", true},
         {"drop_fraction", 0.3},
         {"delay_ms", 200},
         {"junk_before",
          {"short_ack", "long_ack", "wrong_type", "wrong_source", "zero_length", "short_data"}},
         {"zero_length_on_poll", 3},
         {"data_declared_extra", 10},
         {"data_reply_size", 2},
         {"junk_stream", {{"kind", "wrong_source"}, {"every_ms", 50}}},
         {"poll_reply_size", 65507},
         {"bad_checksums", true}}}}));
  const peer::Faults& f = devices.at(0).faults;
  EXPECT_TRUE(f.silent);
  EXPECT_TRUE(f.polls_only);
  EXPECT_EQ(f.refuse_open, (std::array<std::uint8_t, 2>{0, 1}));
  EXPECT_TRUE(f.no_data_reply);
  EXPECT_DOUBLE_EQ(f.drop_fraction, 0.3);
  // delay_ms is read into a millisecond duration.
  EXPECT_EQ(f.delay, std::chrono::milliseconds(200));
  EXPECT_EQ(f.junk_before,
            (std::vector<peer::JunkKind>{peer::JunkKind::short_ack, peer::JunkKind::long_ack,
                                         peer::JunkKind::wrong_type, peer::JunkKind::wrong_source,
                                         peer::JunkKind::zero_length, peer::JunkKind::short_data}));
  EXPECT_EQ(f.zero_length_on_poll, 3u);
  EXPECT_EQ(f.data_declared_extra, 10);
  EXPECT_EQ(f.data_reply_size, 2u);
  ASSERT_TRUE(f.junk_stream);
  EXPECT_EQ(f.junk_stream->kind, peer::JunkKind::wrong_source);
  // every_ms is likewise read into a duration.
  EXPECT_EQ(f.junk_stream->every, std::chrono::milliseconds(50));
  // 65507 is the largest poll_reply_size the reader accepts.
  EXPECT_EQ(f.poll_reply_size, 65507u);
  EXPECT_TRUE(f.bad_checksums);
}

TEST(PeerDevices, ReadsTheCommandContent) {
  const auto devices = Read(
      OneDevice({{"password", "secret"},
                 {"radio_type", "Hathrin"},
                 {"config", {{{"interface", "a"}, {"section", "b"}, {"key", "c"}, {"value", "d"}}}},
                 {"restart_down_ms", 50},
                 {"event_log", "events"},
                 {"event_log_repeat", 3},
                 {"association_log", "roams"},
                 {"forwarding_table_repeat", 2},
                 {"encryption_level", {14}},
                 {"components", {{"72", nullptr}, {"84", {1, 2, 3, 4, 5, 6, 7, 8}}}},
                 {"rssi", {1, 2}},
                 {"faults",
                  {{"commands", {{"82", {{"status", 5}, {"from", 2}}}, {"28", {{"length", 1408}}}}},
                   {"silent_after_records", 3}}}}));
  // Command content hangs off the device through content, dereferenced here.
  const peer::DeviceContent& c = *devices.at(0).content;
  EXPECT_EQ(c.password, "secret");
  EXPECT_EQ(c.radio_type, "Hathrin");
  ASSERT_EQ(c.config.size(), 1u);
  EXPECT_EQ(c.config[0].address, (peer::RowAddress{"a", "b", "c"}));
  EXPECT_EQ(c.config[0].value, "d");
  EXPECT_EQ(c.restart_down, std::chrono::milliseconds(50));
  // logs[0] holds the event log, logs[1] the association log and logs[2] the forwarding table,
  // whose repeat comes from forwarding_table_repeat.
  EXPECT_EQ(c.logs[0].text, "events");
  EXPECT_EQ(c.logs[0].repeat, 3u);
  EXPECT_EQ(c.logs[1].text, "roams");
  EXPECT_EQ(c.logs[2].repeat, 2u);
  // The encryption level is kept as given, here a single byte.
  EXPECT_EQ(c.encryption_level, std::vector<std::uint8_t>{14});
  // A null component is stored as an empty optional, not dropped from the map.
  EXPECT_EQ(c.components.at(72), std::nullopt);
  EXPECT_EQ(c.components.at(84), (peer::ComponentWords{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(c.rssi, (std::vector<std::uint8_t>{1, 2}));
  const peer::Faults& f = devices.at(0).faults;
  ASSERT_EQ(f.commands.size(), 2u);
  EXPECT_EQ(f.silent_after_records, 3u);
  // FaultFor takes the knobs, a command code and the request's count for that code; with from 2,
  // code 82's second request gets the knob and its first does not.
  const peer::CommandFault* record = peer::FaultFor(f.commands, 82, 2);
  ASSERT_NE(record, nullptr);
  // A status knob is stored as a one-byte reply, the same form as a given reply.
  EXPECT_EQ(record->reply, std::vector<std::uint8_t>{5});
  EXPECT_EQ(peer::FaultFor(f.commands, 82, 1), nullptr);
  // A knob without from applies from the first request; length keeps the 1408 it was given.
  EXPECT_EQ(peer::FaultFor(f.commands, 28, 1)->length, 1408u);
}

TEST(PeerDevices, GeneratedDevicesShareTheirCommandContent) {
  const auto devices =
      Read({{"generate", {{"count", 3}, {"base", {{"rmp_address", 1}, {"event_log", "x"}}}}}});
  ASSERT_EQ(devices.size(), 3u);
  // The generated devices' content compares equal, and carries the base's event_log.
  EXPECT_EQ(devices[0].content, devices[2].content);
  EXPECT_EQ(devices[2].content->logs[0].text, "x");
}

TEST(PeerDevices, GeneratedDevicesAreNumbered) {
  const auto devices = Read({{"devices", {samples::DeviceA()}},
                             {"generate",
                              {{"count", 1000},
                               {"base",
                                {{"rmp_address", "10.1.0.0"},
                                 {"serial", "ABCDEFGHIJKL"},
                                 {"station", "Bench"},
                                 {"ip", "192.168.0.250"},
                                 {"mac", "00:11:22:33:44:FE"}}}}}});
  // One listed device plus 1000 generated ones.
  ASSERT_EQ(devices.size(), 1001u);
  EXPECT_EQ(devices[0].serial, "SN-0001");  // listed devices come first
  const peer::DeviceConfig& first = devices[1];
  const peer::DeviceConfig& last = devices[1000];
  EXPECT_EQ(first.rmp_address, 0x0A010000u);
  // Addresses count up by one from the base, so the last of 1000 is base + 999.
  EXPECT_EQ(last.rmp_address, 0x0A010000u + 999);
  // Indices for 1000 devices take three digits, 000 to 999, so the 12-character serial keeps only
  // the base's first nine characters before the index.
  EXPECT_EQ(first.serial, "ABCDEFGHI000");  // cut so that the index fits in 12 characters
  EXPECT_EQ(last.serial, "ABCDEFGHI999");
  EXPECT_EQ(first.station, "Bench000");
  EXPECT_EQ(last.station, "Bench999");
  EXPECT_EQ(devices[7].ip, 0xC0A80000u + 250 + 6);  // 192.168.1.0: counts on into the next byte
  // devices[3] has index 2: the MAC's last byte 0xFE plus 2 overflows to 0x00 and carries 1 into
  // the byte before, 0x44 to 0x45.
  EXPECT_EQ(devices[3].mac, (peer::MacAddress{0x00, 0x11, 0x22, 0x33, 0x45, 0x00}));  // carried
}

TEST(PeerDevices, GeneratedDefaultsFollowTheNumberedAddress) {
  const auto devices =
      Read({{"generate", {{"count", 2}, {"base", {{"rmp_address", "10.0.0.9"}}}}}});
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[1].serial, "RMP0A00000A");
  EXPECT_EQ(devices[1].ip, 0x0A00000Au);
  EXPECT_EQ(devices[1].mac, (peer::MacAddress{0x02, 0x00, 0x0A, 0x00, 0x00, 0x0A}));
}

// Each error names the offending value by its path, with dots for object fields and brackets for
// list indices, followed by what was expected.
TEST(PeerDevices, ErrorsNameTheOffendingValue) {
  const struct {
    // A whole devices file, which need not be an object.
    json document;
    std::string error;
  } cases[] = {
      {json::array(), "expected an object"},
      {{{"device", json::array()}}, "device: unknown field"},
      {{{"devices", {json::object()}}}, "devices[0].rmp_address: is required"},
      {OneDevice({{"serail", "x"}}), "devices[0].serail: unknown field"},
      {OneDevice({{"rmp_address", "10.0.0"}}),
       "devices[0].rmp_address: expected an IPv4 address such as \"10.0.0.2\""},
      {OneDevice({{"rmp_address", "255.255.255.255"}}),
       "devices[0].rmp_address: 255.255.255.255 is the poll's destination"},
      {OneDevice({{"rmp_address", 4294967295u}}),
       "devices[0].rmp_address: expected an integer from 0 to 4294967294"},
      {OneDevice({{"serial", "1234567890123"}}),
       "devices[0].serial: expected a string of at most 12 bytes"},
      {OneDevice({{"station", std::string(33, 'x')}}),
       "devices[0].station: expected a string of at most 32 bytes"},
      {OneDevice({{"mac", "00:11:22:33:44"}}),
       "devices[0].mac: expected a MAC address such as \"00:11:22:33:44:55\""},
      {OneDevice({{"mac", "00-11-22-33-44-55"}}),
       "devices[0].mac: expected a MAC address such as \"00:11:22:33:44:55\""},
      {OneDevice({{"ip", 5}}), "devices[0].ip: expected an IPv4 address such as \"10.0.0.2\""},
      {OneDevice({{"words", json::array({1, 2})}}), "devices[0].words: expected 18 integers"},
      {OneDevice({{"words", {0, 0, 0, 70000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}}),
       "devices[0].words[3]: expected an integer from 0 to 65535"},
      {OneDevice({{"reply_form", 100}}), "devices[0].reply_form: expected 90 or 108"},
      {OneDevice({{"product", {{"vendor", "x"}}}}),
       "devices[0].product.vendor: expected an integer from 0 to 65535"},
      {OneDevice({{"faults", {{"silent", 1}}}}),
       "devices[0].faults.silent: expected true or false"},
      {OneDevice({{"faults", {{"delay_ms", -1}}}}),
       "devices[0].faults.delay_ms: expected an integer from 0 to 600000"},
      {OneDevice({{"faults", {{"drop_fraction", 1.5}}}}),
       "devices[0].faults.drop_fraction: expected a number from 0 to 1"},
      {OneDevice({{"faults", {{"refuse_open", {1}}}}}),
       "devices[0].faults.refuse_open: expected two bytes such as [0, 1]"},
      {OneDevice({{"faults", {{"refuse_open", {1, 256}}}}}),
       "devices[0].faults.refuse_open[1]: expected an integer from 0 to 255"},
      {OneDevice({{"faults", {{"junk_before", {"short_ack", "bogus"}}}}}),
       "devices[0].faults.junk_before[1]: expected one of short_ack, long_ack, wrong_type, "
       "wrong_source, "
       "zero_length, short_data"},
      {OneDevice({{"faults", {{"slient", true}}}}), "devices[0].faults.slient: unknown field"},
      {OneDevice({{"password", "1234567890123"}}),
       "devices[0].password: expected a string of at most 12 bytes"},
      {OneDevice({{"event_log", std::string(1408, 'x')}}),
       "devices[0].event_log: expected a string of at most 1407 bytes"},
      {OneDevice({{"event_log_repeat", 0}}),
       "devices[0].event_log_repeat: expected an integer from 1 to 1000"},
      {OneDevice({{"config", {{{"interface", "a"}, {"section", "b"}, {"key", "c"}}}}}),
       "devices[0].config[0]: expected interface, section, key and value"},
      {OneDevice({{"config", {{{"interface", "a"}, {"sektion", "b"}}}}}),
       "devices[0].config[0].sektion: unknown field"},
      {OneDevice({{"encryption_level", {300}}}),
       "devices[0].encryption_level[0]: expected an integer from 0 to 255"},
      {OneDevice({{"components", {{"73", nullptr}}}}),
       "devices[0].components.73: expected one of the selectors 72, 84, 96, 108"},
      {OneDevice({{"components", {{"84", {1, 2}}}}}),
       "devices[0].components.84: expected null (absent) or 8 integers"},
      {OneDevice({{"restart_down_ms", -1}}),
       "devices[0].restart_down_ms: expected an integer from 0 to 600000"},
      {OneDevice({{"faults", {{"commands", {{"256", {{"status", 1}}}}}}}}),
       "devices[0].faults.commands.256: expected a command code from 0 to 255"},
      {OneDevice({{"faults", {{"commands", {{"82", {{"status", 1}, {"length", 2}}}}}}}}),
       "devices[0].faults.commands.82: expected exactly one of status, reply, length, no_reply "
       "and late_ms"},
      {OneDevice({{"faults", {{"commands", {{"82", {{"from", 2}}}}}}}}),
       "devices[0].faults.commands.82: expected exactly one of status, reply, length, no_reply "
       "and late_ms"},
      {OneDevice({{"faults", {{"commands", {{"82", {{"status", 256}}}}}}}}),
       "devices[0].faults.commands.82.status: expected an integer from 0 to 255"},
      {OneDevice({{"faults", {{"junk_stream", {{"kind", "short_ack"}}}}}}),
       "devices[0].faults.junk_stream: expected both kind and every_ms"},
      {OneDevice({{"faults", {{"junk_stream", {{"kind", "noise"}, {"every_ms", 5}}}}}}),
       "devices[0].faults.junk_stream.kind: expected one of short_ack, long_ack, wrong_type, "
       "wrong_source, zero_length, short_data"},
      {OneDevice({{"faults", {{"junk_stream", {{"kind", "short_ack"}, {"every_ms", 0}}}}}}),
       "devices[0].faults.junk_stream.every_ms: expected an integer from 1 to 60000"},
      {OneDevice({{"faults", {{"poll_reply_size", 65508}}}}),
       "devices[0].faults.poll_reply_size: expected an integer from 0 to 65507"},
      {OneDevice({{"faults", {{"commands", {{"49", {{"late_ms", 0}}}}}}}}),
       "devices[0].faults.commands.49.late_ms: expected an integer from 1 to 600000"},
      {OneDevice({{"faults", {{"silent_after_records", 0}}}}),
       "devices[0].faults.silent_after_records: expected an integer from 1 to 4294967295"},
      {{{"devices", {samples::DeviceA(), samples::DeviceA()}}},
       "two devices have the RMP address 10.0.0.2"},
      {{{"generate", {{"count", 2}}}}, "generate.base: is required"},
      {{{"generate", {{"count", 0}, {"base", {{"rmp_address", 1}}}}}},
       "generate.count: expected an integer from 1 to 100000"},
      {{{"generate", {{"count", 2}, {"base", {{"rmp_address", "255.255.255.254"}}}}}},
       "generate.base.rmp_address: the numbered addresses reach 255.255.255.255"},
      {{{"generate", {{"count", 3}, {"base", {{"rmp_address", 1}, {"ip", "255.255.255.254"}}}}}},
       "generate.base.ip: the numbered addresses pass 255.255.255.255"},
      {{{"devices", {{{"rmp_address", 1}}}},
        {"generate", {{"count", 2}, {"base", {{"rmp_address", 0}}}}}},
       "two devices have the RMP address 0.0.0.1"},
  };
  // Each document must be refused with exactly this text; on a mismatch the document is dumped.
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.document), c.error) << c.document.dump();
}

}  // namespace
