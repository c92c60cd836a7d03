// Journal lines for received datagrams: every field the journal promises, and only those the
// datagram's bytes reach.
#include "peer/journal.h"

#include <gtest/gtest.h>

#include <string>

#include "wire_samples.h"

namespace {

using nlohmann::json;
using samples::Bytes;

json LineFor(const Bytes& datagram, peer::Response response = {}) {
  return peer::DatagramLine(1.5, "198.18.0.1:20035", peer::Decode(datagram), response);
}

TEST(PeerJournal, PollLineHoldsEveryHeaderField) {
  // A response answering with two replies shows up as "answering": 2.
  peer::Response response{peer::Outcome::answered, {peer::Reply{}, peer::Reply{}}, {}, {}};
  const json line = LineFor(samples::Poll(), response);
  const json expected = {
      {"t", 1.5},
      {"len", 160},
      {"from", "198.18.0.1:20035"},
      {"hex",
       "4b56515a"
       "ffffffff"
       "46120001"
       "00000007"
       "00000000"
       "3016"
       "000000000001" +
           std::string(32, '0') +
           "0000"
           "762f"
           "00000000" +
           std::string(216, '0')},
      {"magic", "KVQZ"},
      {"dst", 0xFFFFFFFFu},
      {"src", samples::kHost},
      {"serial", 7},
      {"reserved", 0},
      {"type", 0x30},
      {"ext_len", 22},
      {"ext_hex", "000000000001" + std::string(32, '0')},
      {"data_len", 0},
      {"header_sum_ok", true},
      {"data_sum_ok", true},
      {"kind", "poll"},
      {"outcome", "answered"},
      {"answering", 2},
  };
  EXPECT_EQ(line, expected) << line.dump(2);
}

// With the default response there is no "answering" field.
TEST(PeerJournal, OpenRequestLineHasNoDataChecksumVerdict) {
  const json line = LineFor(samples::OpenRequest());
  EXPECT_EQ(line["kind"], "open");
  EXPECT_EQ(line["ext_hex"], "10010005");
  EXPECT_EQ(line["header_sum_ok"], true);
  EXPECT_FALSE(line.contains("data_sum_ok"));
  EXPECT_FALSE(line.contains("answering"));
}

// Ten bytes reach neither the decoded header fields nor the checksums, so the line keeps only the
// raw fields, kind "other" and the outcome.
TEST(PeerJournal, ShortDatagramLineHasOnlyWhatArrived) {
  const Bytes poll = samples::Poll();
  const json line =
      LineFor(Bytes(poll.begin(), poll.begin() + 10), {peer::Outcome::malformed, {}, {}, {}});
  EXPECT_EQ(line, (json{{"t", 1.5},
                        {"len", 10},
                        {"from", "198.18.0.1:20035"},
                        {"hex", "4b56515affffffff4612"},
                        {"kind", "other"},
                        {"outcome", "malformed"}}));
}

// 45 bytes reach the extension length but not the data length or either checksum, so the line has
// no verdicts.
TEST(PeerJournal, HeaderWithoutChecksumFieldsHasNoVerdicts) {
  const Bytes poll = samples::Poll();
  const json line = LineFor(Bytes(poll.begin(), poll.begin() + 45));
  EXPECT_EQ(line["ext_len"], 22);
  EXPECT_FALSE(line.contains("data_len"));
  EXPECT_FALSE(line.contains("header_sum_ok"));
}

// Bytes that are not printable, and the backslash, are written as \xNN, while the fourth byte
// stays 'Z'. nlohmann::json's dump throws on invalid UTF-8, so the magic must never be copied raw.
TEST(PeerJournal, MagicThatIsNotTextStaysValidJson) {
  Bytes poll = samples::Poll();
  poll[0] = 0x00;
  poll[1] = 0xFF;
  poll[2] = '\\';
  const json line = LineFor(poll);
  EXPECT_EQ(line["magic"], "\\x00\\xff\\x5cZ");
  EXPECT_NO_THROW(line.dump());
}

}  // namespace
