// The journal's decoding of command requests and its line for a kept image.
#include "peer/request_journal.h"

#include <gtest/gtest.h>

#include "command_support.h"
#include "peer/journal.h"

namespace {

using commandtest::B;
using commandtest::Z;
using nlohmann::json;
using samples::Bytes;
using samples::Concat;

TEST(PeerRequestJournal, ConfigurationRequestsShowTheirRows) {
  const Bytes read = commandtest::ThreeRowRead();
  // The read starts with a lone NUL, the empty password, before its rows.
  EXPECT_EQ(peer::DescribeRequest(16, read),
            (json{{"command", 16},
                  {"password", ""},
                  {"rows",
                   {{{"interface", "uart0"}, {"section", "hardware"}, {"key", "baud"}},
                    {{"interface", "uart0"}, {"section", "hardware"}, {"key", "data bits"}},
                    {{"interface", "lan0"}, {"section", "ip"}, {"key", "ip address"}}}}}));
  // A write row carries its qualifier between the section and the key, then the value; the
  // password "pw" comes first.
  const Bytes write = Concat({Z("pw"), Z("uart0"), Z("hardware"), Z("q"), Z("baud"), Z("9600")});
  EXPECT_EQ(peer::DescribeRequest(17, write)["rows"], (json{{{"interface", "uart0"},
                                                             {"section", "hardware"},
                                                             {"key", "baud"},
                                                             {"qualifier", "q"},
                                                             {"value", "9600"}}}));
}

TEST(PeerRequestJournal, EachCommandShowsWhatItsDataSays) {
  // A flash record is 1036 bytes: a 4-byte address, a 4-byte length, 1024 data bytes and a 4-byte
  // checksum. Here only the address and checksum are set.
  Bytes record(1036, 0);
  record[3] = 0x10;     // address 0x10
  record[1035] = 0x11;  // checksum 0x11, one more than it sums to
  // Commands 33, 37 and 28 are not among those carrying a password, so their data is read from its
  // first byte; the others show the password split off first.
  const struct {
    std::string name;
    std::uint8_t code;
    Bytes data;
    json expected;
  } cases[] = {
      {"component query", 80, {0, 84}, {{"command", 80}, {"password", ""}, {"selector", 84}}},
      {"announcement",
       81,
       Concat({Z("pw"), {0x01, 0x02}, Bytes(13, 0), {9}}),
       {{"command", 81}, {"password", "pw"}, {"component", {0x102, 0, 0, 0, 0, 0, 0, 9}}}},
      {"record",
       82,
       Concat({{0}, record}),
       {{"command", 82},
        {"password", ""},
        {"record", {{"address", 16}, {"length", 0}, {"checksum", 17}, {"checksum_ok", false}}}}},
      {"finish",
       83,
       Concat({{0}, {0, 0, 1, 0}}),
       {{"command", 83}, {"password", ""}, {"total", 256}}},
      {"block", 33, record, {{"command", 33}, {"block_checksum", 17}}},
      {"finalize", 37, {0, 0, 0, 5}, {{"command", 37}, {"total", 5}}},
      {"information record",
       129,
       Concat({{0}, {0xAB, 0xCD}}),
       {{"command", 129}, {"password", ""}, {"record_hex", "abcd"}}},
      {"log read", 28, {}, {{"command", 28}}},
      {"restart", 0, Z("x"), {{"command", 0}, {"password", "x"}}},
      {"no NUL after the password", 49, B("pw"), {{"command", 49}, {"malformed", true}}},
      {"short record",
       82,
       Concat({{0}, {1, 2}}),
       {{"command", 82}, {"password", ""}, {"malformed", true}}},
      {"unprintable password",
       0,
       Concat({{'a', '\\', 0xE9}, {0}}),
       {{"command", 0}, {"password", "a\\x5c\\xe9"}}},
  };
  // Each case name goes with its failure, so one broken command does not hide the others.
  for (const auto& c : cases)
    EXPECT_EQ(peer::DescribeRequest(c.code, c.data), c.expected) << c.name;
}

TEST(PeerRequestJournal, DataLinesCarryTheRequestAndOpenLinesTheCommand) {
  // This builds a journal line at time 0 from "x" with an empty response. The data line's request
  // is decoded with the packet's type, 80, as the command.
  const json data = peer::DatagramLine(
      0, "x", peer::Decode(samples::DataPacketTo(samples::kDeviceA, 80, 3, {0, 84})), {});
  EXPECT_EQ(data["request"], (json{{"command", 80}, {"password", ""}, {"selector", 84}}));
  const json open = peer::DatagramLine(0, "x", peer::Decode(samples::OpenRequest()), {});
  // An open line takes its command from the first extension byte (16 in OpenRequest) and carries
  // no decoded request.
  EXPECT_EQ(open["command"], 16);
  EXPECT_FALSE(open.contains("request"));
}

TEST(PeerRequestJournal, ImageLineNamesTheImageAndItsFile) {
  peer::KeptImage image;
  image.device = samples::kDeviceA;
  image.sequence = 2;
  image.component = peer::ComponentWords{1, 2, 3, 4, 5, 6, 7, 8};
  image.bytes = Bytes(2072, 0);
  image.pieces = 2;
  image.summed_total = 10;
  image.received_total = 11;
  // The image is two pieces of 1036 bytes, 2072 in all; the path appears in the line as a plain
  // string.
  const json line = peer::ImageLine(1.5, image, std::filesystem::path("/tmp/d/10.0.0.2-2.img"));
  EXPECT_EQ(line, (json{{"event", "image"},
                        {"t", 1.5},
                        {"device", samples::kDeviceA},
                        {"kind", "component"},
                        {"sequence", 2},
                        {"bytes", 2072},
                        {"pieces", 2},
                        {"summed_total", 10},
                        {"received_total", 11},
                        {"accepted", false},
                        {"component", {1, 2, 3, 4, 5, 6, 7, 8}},
                        {"path", "/tmp/d/10.0.0.2-2.img"}}));
}

}  // namespace
