// What the played devices answer, packet by packet: the sample exchange byte for byte, sessions
// and retries, the packets they ignore, and every fault knob.
#include "peer/responder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "peer/devices.h"
#include "peer/journal.h"
#include "request_builder.h"
#include "wire_samples.h"

namespace {

using nlohmann::json;
using samples::Bytes;

// There is no NUL in these bytes. The real command set reads them as a malformed password, while
// the empty command table used here echoes them.
const Bytes kHello = {'h', 'e', 'l', 'l', 'o'};

std::vector<peer::DeviceConfig> Devices(const json& document) {
  std::vector<peer::DeviceConfig> devices;
  peer::ConfigError error;
  // A table that fails to read is a non-fatal failure with the parser's message, and whatever was
  // read is still returned.
  EXPECT_TRUE(peer::ReadDeviceTable(document, devices, error)) << error.Text();
  return devices;
}

peer::Responder SampleResponder(peer::CommandTable commands = {}) {
  // An empty command table makes every data packet be echoed; seed 1 fixes any random drops.
  return peer::Responder(Devices(samples::SampleDevices()), std::move(commands), 1);
}

// Device A of the samples with the given faults, alone.
peer::Responder FaultyA(const json& faults, std::uint64_t seed = 1) {
  json device = samples::DeviceA();
  device["faults"] = faults;
  // The seed is passed through so drop tests can compare runs.
  return peer::Responder(Devices({{"devices", {device}}}), {}, seed);
}

peer::Response Send(peer::Responder& responder, const Bytes& datagram,
                    peer::Clock::time_point now = {}) {
  // The default `now` is the clock's epoch, which is enough for tests that do not look at timing.
  return responder.Handle(peer::Decode(datagram), now);
}

// The one datagram a response holds; fails the test if it holds anything else.
Bytes Only(const peer::Response& response) {
  EXPECT_EQ(response.replies.size(), 1u);
  if (response.replies.size() != 1 || response.replies[0].datagrams.size() != 1) {
    ADD_FAILURE() << "expected exactly one datagram";
    // Returning empty bytes makes the caller's comparison fail too, instead of reading a datagram
    // that is not there.
    return {};
  }
  return response.replies[0].datagrams[0];
}

std::uint16_t Be16At(const Bytes& bytes, std::size_t at) {
  // at() throws on a short datagram instead of reading past it.
  return static_cast<std::uint16_t>(bytes.at(at) << 8 | bytes.at(at + 1));
}
std::uint32_t Be32At(const Bytes& bytes, std::size_t at) {
  return std::uint32_t{Be16At(bytes, at)} << 16 | Be16At(bytes, at + 2);
}

TEST(PeerResponder, EveryDeviceAnswersThePollInTableOrder) {
  peer::Responder responder = SampleResponder();
  const peer::Response response = Send(responder, samples::Poll());
  EXPECT_EQ(response.outcome, peer::Outcome::answered);
  ASSERT_EQ(response.replies.size(), 2u);
  EXPECT_EQ(response.replies[0].device, samples::kDeviceA);
  EXPECT_EQ(response.replies[0].datagrams, std::vector<Bytes>{samples::PollReplyA()});
  EXPECT_EQ(response.replies[1].datagrams, std::vector<Bytes>{samples::PollReplyB()});
  // No delay is configured, so the reply leaves at once.
  EXPECT_EQ(response.replies[0].delay.count(), 0);
}

TEST(PeerResponder, APollToOneDeviceIsAnsweredByItAlone) {
  peer::Responder responder = SampleResponder();
  // The poll is addressed to B, so A stays quiet.
  const peer::Response response = Send(responder, samples::PollRequest(samples::kDeviceB, 7));
  ASSERT_EQ(response.replies.size(), 1u);
  EXPECT_EQ(response.replies[0].device, samples::kDeviceB);
}

TEST(PeerResponder, AnswersTheOpenRequestThenEchoesTheData) {
  peer::Responder responder = SampleResponder();
  const peer::Response ack = Send(responder, samples::OpenRequest());
  EXPECT_EQ(ack.outcome, peer::Outcome::answered);
  EXPECT_EQ(Only(ack), samples::OpenAck());
  const peer::Response reply = Send(responder, samples::DataPacket());
  EXPECT_EQ(reply.outcome, peer::Outcome::answered);
  // With no command installed, the data is echoed back as the sample data reply.
  EXPECT_EQ(Only(reply), samples::DataReply());
}

TEST(PeerResponder, DataNeedsAnOpenedSessionOfItsCommandFromItsSource) {
  const struct {
    std::string name;
    Bytes open;
    Bytes data;
  } cases[] = {
      {"no open request", {}, samples::DataPacket()},
      {"another command", samples::OpenRequestTo(samples::kDeviceA, 17, 8), samples::DataPacket()},
      {"another source", samples::OpenRequestTo(samples::kDeviceA, 16, 8, samples::kHost + 1),
       samples::DataPacket()},
      {"another device", samples::OpenRequestTo(samples::kDeviceB, 16, 8), samples::DataPacket()},
  };
  // Each case uses a fresh responder, so no session is left over from another case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    peer::Responder responder = SampleResponder();
    if (!c.open.empty()) {
      // The open itself must be answered, so the no_session below comes only from the mismatch in
      // command, source or device.
      EXPECT_EQ(Send(responder, c.open).outcome, peer::Outcome::answered);
    }
    const peer::Response response = Send(responder, c.data);
    EXPECT_EQ(response.outcome, peer::Outcome::no_session);
    EXPECT_TRUE(response.replies.empty());
  }
}

TEST(PeerResponder, ARetriedDataPacketGetsTheSameReplyWithoutRunningTheCommandAgain) {
  int runs = 0;
  peer::CommandTable commands;
  commands.Set(16, [&runs](peer::DeviceState&, std::span<const std::uint8_t>) {
    ++runs;
    return peer::StatusReply(static_cast<std::uint8_t>(runs));
  });
  peer::Responder responder = SampleResponder(std::move(commands));
  Send(responder, samples::OpenRequest());
  const Bytes first =
      Only(Send(responder, samples::DataPacketTo(samples::kDeviceA, 16, 9, kHello)));
  const Bytes retry =
      Only(Send(responder, samples::DataPacketTo(samples::kDeviceA, 16, 10, kHello)));
  EXPECT_EQ(runs, 1);
  // Byte 32 is the first data byte, here the status that counts the runs.
  EXPECT_EQ(first.at(32), 1);
  EXPECT_EQ(retry.at(32), 1);
  // The retry only changes the serial (9 to 10), so it is answered from the stored reply, but with
  // its own serial at bytes 12..15.
  EXPECT_EQ(Be32At(retry, 12), 10u);  // but it answers the retry's serial
  Send(responder, samples::DataPacketTo(samples::kDeviceA, 16, 11, {'x'}));
  EXPECT_EQ(runs, 2);  // other data in the same session runs it again
  Send(responder, samples::OpenRequestTo(samples::kDeviceA, 16, 12));
  Send(responder, samples::DataPacketTo(samples::kDeviceA, 16, 13, {'x'}));
  EXPECT_EQ(runs, 3);  // and so does the same data in a new session
}

TEST(PeerResponder, CommandTableDispatchesByCodeAndEchoesTheRest) {
  peer::CommandTable commands;
  commands.Set(17, [](peer::DeviceState&, std::span<const std::uint8_t>) {
    return peer::DataReply(Bytes{'o', 'k'});
  });
  peer::Responder responder = SampleResponder(std::move(commands));
  Send(responder, samples::OpenRequestTo(samples::kDeviceA, 17, 1));
  const Bytes handled =
      Only(Send(responder, samples::DataPacketTo(samples::kDeviceA, 17, 2, kHello)));
  // Command 17 has a handler, so its reply data replaces the request data; command 16 has none and
  // is echoed.
  EXPECT_EQ(Bytes(handled.begin() + 32, handled.end()), (Bytes{'o', 'k'}));
  Send(responder, samples::OpenRequestTo(samples::kDeviceA, 16, 3));
  const Bytes echoed =
      Only(Send(responder, samples::DataPacketTo(samples::kDeviceA, 16, 4, kHello)));
  EXPECT_EQ(Bytes(echoed.begin() + 32, echoed.end()), kHello);
}

TEST(PeerResponder, EchoesTheDataThatArrivedWhenMoreIsDeclared) {
  peer::Responder responder = SampleResponder();
  Send(responder, samples::OpenRequest());
  samples::RequestFields fields;
  fields.destination = samples::kDeviceA;
  fields.type = 16;
  fields.data = {1, 2, 3};
  // The header declares 40 bytes while only 3 follow and no padding is added.
  fields.declared_length = 40;
  const Bytes reply = Only(Send(responder, samples::Request(fields)));
  // The reply is 32 header bytes plus the 3 bytes that arrived, and it declares 3.
  EXPECT_EQ(reply.size(), 35u);
  EXPECT_EQ(Be16At(reply, 24), 3);
}

TEST(PeerResponder, IgnoresPacketsItCannotTrust) {
  Bytes bad_magic = samples::OpenRequest();
  bad_magic[0] = 'X';
  Bytes bad_header_sum = samples::OpenRequest();
  // The open request is 32 bytes: 28 bytes of padded header, the length word, then the header
  // checksum at 30..31. Flipping a bit in byte 31 spoils that checksum.
  bad_header_sum[31] ^= 1;
  Bytes bad_data_sum = samples::DataPacket();
  // Byte 32 is the first data byte ('h'), so the data no longer matches its checksum at 28..31.
  bad_data_sum[32] ^= 1;
  const Bytes open = samples::OpenRequest();
  samples::RequestFields reply_shaped;
  reply_shaped.destination = samples::kDeviceA;
  reply_shaped.type = 4;
  // Type 4 with a two-byte extension has a reply's shape, as in the status reply.
  reply_shaped.extension = {0, 0};
  samples::RequestFields open_without_code;
  open_without_code.destination = samples::kDeviceA;
  // A type 2 request with no extension has no byte to take the command from.
  open_without_code.type = 2;
  open_without_code.data_checksum = false;
  const Bytes data = samples::DataPacket();

  const struct {
    std::string name;
    Bytes datagram;
    peer::Outcome outcome;
  } cases[] = {
      {"empty", {}, peer::Outcome::malformed},
      {"fixed header only", Bytes(open.begin(), open.begin() + 22), peer::Outcome::malformed},
      {"no header checksum", Bytes(open.begin(), open.begin() + 31), peer::Outcome::malformed},
      {"no data checksum", Bytes(data.begin(), data.begin() + 31), peer::Outcome::malformed},
      {"bad magic", bad_magic, peer::Outcome::bad_magic},
      {"bad header checksum", bad_header_sum, peer::Outcome::bad_header_sum},
      {"bad data checksum", bad_data_sum, peer::Outcome::bad_data_sum},
      {"unknown device", samples::OpenRequestTo(0x0A000009, 16, 8), peer::Outcome::no_device},
      {"a reply", samples::Request(reply_shaped), peer::Outcome::not_a_request},
      {"open without a command code", samples::Request(open_without_code),
       peer::Outcome::malformed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    peer::Responder responder = SampleResponder();
    const peer::Response response = Send(responder, c.datagram);
    // Comparing names makes a failure print readable outcomes.
    EXPECT_EQ(peer::OutcomeName(response.outcome), peer::OutcomeName(c.outcome));
    EXPECT_TRUE(response.replies.empty());
  }
}

TEST(PeerResponder, SilentDeviceAnswersNothing) {
  peer::Responder responder = FaultyA({{"silent", true}});
  // A broadcast poll that no device answers is unanswered; one addressed to the silent device is
  // silent.
  EXPECT_EQ(Send(responder, samples::Poll()).outcome, peer::Outcome::unanswered);
  EXPECT_EQ(Send(responder, samples::PollRequest(samples::kDeviceA, 1)).outcome,
            peer::Outcome::silent);
  EXPECT_EQ(Send(responder, samples::OpenRequest()).outcome, peer::Outcome::silent);
}

TEST(PeerResponder, PollsOnlyDeviceIgnoresTheExchange) {
  peer::Responder responder = FaultyA({{"polls_only", true}});
  EXPECT_EQ(Only(Send(responder, samples::Poll())), samples::PollReplyA());
  EXPECT_EQ(Send(responder, samples::OpenRequest()).outcome, peer::Outcome::polls_only);
  EXPECT_EQ(Send(responder, samples::DataPacket()).outcome, peer::Outcome::polls_only);
}

TEST(PeerResponder, RefusedOpenCarriesTheGivenBytesAndOpensNoSession) {
  peer::Responder responder = FaultyA({{"refuse_open", {0, 1}}});
  const peer::Response response = Send(responder, samples::OpenRequest());
  EXPECT_EQ(response.outcome, peer::Outcome::refused);
  const Bytes expected = samples::Concat({{'K', 'V', 'Q', 'Z'},
                                          {0x46, 0x12, 0x00, 0x01},
                                          {0x0A, 0x00, 0x00, 0x02},
                                          {0x00, 0x00, 0x00, 0x08},
                                          {0x00, 0x00, 0x00, 0x00},
                                          {0x03, 2},
                                          {0, 1},
                                          {0x00, 0x00},
                                          {0x53, 0x20}});  // 0x541F - 0x0100 + 0x0001
  EXPECT_EQ(Only(response), expected);
  // A refusal opens no session, so the next data packet finds none.
  EXPECT_EQ(Send(responder, samples::DataPacket()).outcome, peer::Outcome::no_session);
}

TEST(PeerResponder, NoDataReplyAcknowledgesButNeverAnswers) {
  peer::Responder responder = FaultyA({{"no_data_reply", true}});
  EXPECT_EQ(Only(Send(responder, samples::OpenRequest())), samples::OpenAck());
  const peer::Response response = Send(responder, samples::DataPacket());
  EXPECT_EQ(response.outcome, peer::Outcome::no_data_reply);
  EXPECT_TRUE(response.replies.empty());
}

TEST(PeerResponder, DelayIsCarriedByEveryReply) {
  peer::Responder responder = FaultyA({{"delay_ms", 200}});
  const std::chrono::milliseconds delay(200);
  // The delay applies to polls, acknowledgements and data replies alike.
  EXPECT_EQ(Send(responder, samples::Poll()).replies.at(0).delay, delay);
  EXPECT_EQ(Send(responder, samples::OpenRequest()).replies.at(0).delay, delay);
  EXPECT_EQ(Send(responder, samples::DataPacket()).replies.at(0).delay, delay);
}

int AnsweredPolls(peer::Responder& responder, int polls) {
  int answered = 0;
  for (int i = 0; i < polls; ++i)
    answered += Send(responder, samples::Poll()).outcome == peer::Outcome::answered;
  return answered;
}

TEST(PeerResponder, DropsTheGivenFractionReproduciblyPerSeed) {
  peer::Responder first = FaultyA({{"drop_fraction", 0.3}}, 42);
  const int answered = AnsweredPolls(first, 2000);
  EXPECT_GT(answered, 1300);  // 1400 expected; 5 standard deviations are about 100
  EXPECT_LT(answered, 1500);
  peer::Responder again = FaultyA({{"drop_fraction", 0.3}}, 42);
  EXPECT_EQ(AnsweredPolls(again, 2000), answered);
  peer::Responder other = FaultyA({{"drop_fraction", 0.3}}, 43);
  // A different seed is expected to drop a different set of polls.
  EXPECT_NE(AnsweredPolls(other, 2000), answered);
}

TEST(PeerResponder, DropsApplyToEveryDatagramAddressedToTheDevice) {
  peer::Responder responder = FaultyA({{"drop_fraction", 1.0}});
  // With every datagram dropped, the broadcast poll shows as unanswered, while packets addressed
  // to A show as dropped.
  EXPECT_EQ(Send(responder, samples::Poll()).outcome, peer::Outcome::unanswered);
  EXPECT_EQ(Send(responder, samples::PollRequest(samples::kDeviceA, 1)).outcome,
            peer::Outcome::dropped);
  EXPECT_EQ(Send(responder, samples::OpenRequest()).outcome, peer::Outcome::dropped);
}

TEST(PeerResponder, ZeroLengthDatagramsReplaceThePollReply) {
  peer::Responder responder = FaultyA({{"zero_length_on_poll", 3}});
  const peer::Response response = Send(responder, samples::Poll());
  ASSERT_EQ(response.replies.size(), 1u);
  // The three empty datagrams form one reply in place of the poll reply.
  EXPECT_EQ(response.replies[0].datagrams, std::vector<Bytes>(3));
}

// The junk before a reply, in the order given: what each kind must look like on the wire.
void ExpectJunkBefore(const std::vector<Bytes>& datagrams, const Bytes& accepting_ack,
                      const Bytes& real) {
  // There are six junk datagrams in the configured order, then the real datagram.
  ASSERT_EQ(datagrams.size(), 7u);
  const Bytes& short_ack = datagrams[0];
  const Bytes& long_ack = datagrams[1];
  const Bytes& wrong_type = datagrams[2];
  const Bytes& wrong_source = datagrams[3];
  // Short and long are built from an accepting acknowledgement even when the real datagram is a
  // data reply.
  EXPECT_EQ(short_ack, Bytes(accepting_ack.begin(), accepting_ack.begin() + 27));
  EXPECT_EQ(long_ack, samples::Concat({accepting_ack, {0}}));
  EXPECT_EQ(wrong_type.size(), real.size());
  EXPECT_EQ(wrong_type.at(20), 5);
  EXPECT_EQ(Bytes(wrong_type.begin() + 28, wrong_type.end()), Bytes(real.begin() + 28, real.end()));
  EXPECT_EQ(Be16At(wrong_type, 26),
            static_cast<std::uint16_t>(Be16At(real, 26) + 0x0100 * (5 - real.at(20))));
  EXPECT_EQ(wrong_source.size(), real.size());
  EXPECT_EQ(Be32At(wrong_source, 8), samples::kDeviceA + 1);
  // The source's last byte is the low byte of the word at 10, so adding 1 adds 1 to the header
  // sum.
  EXPECT_EQ(Be16At(wrong_source, 26), static_cast<std::uint16_t>(Be16At(real, 26) + 1));
  EXPECT_TRUE(datagrams[4].empty());
  EXPECT_EQ(datagrams[5], Bytes(real.begin(), real.begin() + 20));
  EXPECT_EQ(datagrams[6], real);
}

const json kAllJunk = {
    {"junk_before",
     {"short_ack", "long_ack", "wrong_type", "wrong_source", "zero_length", "short_data"}}};

TEST(PeerResponder, JunkPrecedesTheOpenAcknowledgement) {
  peer::Responder responder = FaultyA(kAllJunk);
  const peer::Response response = Send(responder, samples::OpenRequest());
  ASSERT_EQ(response.replies.size(), 1u);
  ExpectJunkBefore(response.replies[0].datagrams, samples::OpenAck(), samples::OpenAck());
}

TEST(PeerResponder, JunkPrecedesTheDataReply) {
  peer::Responder responder = FaultyA(kAllJunk);
  Send(responder, samples::OpenRequest());
  const peer::Response response = Send(responder, samples::DataPacket());
  ASSERT_EQ(response.replies.size(), 1u);
  // The junk acknowledgements before a data reply carry the data packet's serial 9 instead of the
  // open's 8.
  Bytes ack_for_serial_9 = samples::OpenAck();
  ack_for_serial_9[15] = 9;
  ack_for_serial_9[27] = 0x20;  // header checksum 0x541F + 1
  ExpectJunkBefore(response.replies[0].datagrams, ack_for_serial_9, samples::DataReply());
}

TEST(PeerResponder, JunkIsNotSentBeforePollReplies) {
  peer::Responder responder = FaultyA(kAllJunk);
  EXPECT_EQ(Only(Send(responder, samples::Poll())), samples::PollReplyA());
}

// A hostile host in the device's place: from the first packet the device receives on, one
// junk datagram for its sender every so often, whatever else the device does or does not send.
TEST(PeerResponder, JunkStreamBeginsOnceAtTheFirstPacket) {
  // With the device also silent, only the stream can send anything.
  const json stream = {{"junk_stream", {{"kind", "wrong_source"}, {"every_ms", 50}}},
                       {"silent", true}};
  const struct {
    std::string name;
    Bytes first;
  } cases[] = {{"a poll", samples::Poll()}, {"an open request", samples::OpenRequest()}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    peer::Responder responder = FaultyA(stream);
    const peer::Response response = Send(responder, c.first);
    EXPECT_TRUE(response.replies.empty());
    ASSERT_EQ(response.streams.size(), 1u);
    EXPECT_EQ(response.streams[0].device, samples::kDeviceA);
    EXPECT_EQ(response.streams[0].every, std::chrono::milliseconds(50));
    // The accepting acknowledgement with the source one higher, its header summed again.
    const Bytes& junk = response.streams[0].datagram;
    ASSERT_EQ(junk.size(), 28u);
    EXPECT_EQ(junk.at(20), 3);
    EXPECT_EQ(Be32At(junk, 8), samples::kDeviceA + 1);
    // A later packet starts no second stream.
    EXPECT_TRUE(Send(responder, samples::OpenRequest()).streams.empty());
  }
}

TEST(PeerResponder, BadChecksumsAreOneOffInEveryReply) {
  peer::Responder responder = FaultyA({{"bad_checksums", true}});
  const Bytes poll_reply = Only(Send(responder, samples::Poll()));
  const Bytes ack = Only(Send(responder, samples::OpenRequest()));
  const Bytes data_reply = Only(Send(responder, samples::DataPacket()));
  const struct {
    std::string name;
    Bytes spoiled, right;
    // The poll reply's 22-byte extension puts its length word at 44 and checksum at 46; replies
    // with no extension have the checksum at 26.
    std::size_t header_sum;  // offset of the header checksum; the data checksum follows it
    bool data_sum;
  } cases[] = {
      {"poll reply", poll_reply, samples::PollReplyA(), 46, true},
      {"open acknowledgement", ack, samples::OpenAck(), 26, false},
      {"data reply", data_reply, samples::DataReply(), 26, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(c.spoiled.size(), c.right.size());
    EXPECT_EQ(Be16At(c.spoiled, c.header_sum),
              static_cast<std::uint16_t>(Be16At(c.right, c.header_sum) + 1));
    const std::size_t data_sum = c.header_sum + 2;
    if (c.data_sum) {
      // The data checksum is one higher too, unless the reply has none, as the acknowledgement
      // has.
      EXPECT_EQ(Be32At(c.spoiled, data_sum), Be32At(c.right, data_sum) + 1);
    }
    Bytes rest = c.spoiled;
    // Putting the right checksum bytes back (6 with a data checksum, 2 without) must give the
    // right reply exactly.
    std::copy_n(c.right.begin() + static_cast<std::ptrdiff_t>(c.header_sum), c.data_sum ? 6 : 2,
                rest.begin() + static_cast<std::ptrdiff_t>(c.header_sum));
    EXPECT_EQ(rest, c.right) << "nothing else differs";
  }
}

TEST(PeerResponder, PollReplyCanBeCutOrPadded) {
  const Bytes whole = samples::PollReplyA();
  Bytes padded = whole;
  // 65507 is the largest UDP payload over IPv4; the reply is padded with zeros to that size.
  padded.resize(65507, 0);
  const struct {
    std::size_t size;
    Bytes expected;
  } cases[] = {
      {0, {}},
      {100, Bytes(whole.begin(), whole.begin() + 100)},
      {65507, padded},
  };
  for (const auto& c : cases) {
    peer::Responder responder = FaultyA({{"poll_reply_size", c.size}});
    EXPECT_EQ(Only(Send(responder, samples::Poll())), c.expected) << c.size;
  }
}

TEST(PeerResponder, DataReplySizeAndDeclaredLengthCanBeSkewed) {
  const struct {
    json faults;
    Bytes data;
    std::uint16_t declared;
  } cases[] = {
      {{{"data_declared_extra", 10}}, kHello, 15},
      {{{"data_reply_size", 2}}, {'h', 'e'}, 2},
      {{{"data_reply_size", 8}}, {'h', 'e', 'l', 'l', 'o', 0, 0, 0}, 8},
      {{{"data_reply_size", 0}, {"data_declared_extra", 3}}, {}, 3},
      {{{"data_declared_extra", 65535}}, kHello, 65535},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.faults.dump());
    peer::Responder responder = FaultyA(c.faults);
    Send(responder, samples::OpenRequest());
    const Bytes reply = Only(Send(responder, samples::DataPacket()));
    // Every data reply has 32 bytes before its data.
    ASSERT_EQ(reply.size(), 32 + c.data.size());
    EXPECT_EQ(Be16At(reply, 24), c.declared);
    EXPECT_EQ(Bytes(reply.begin() + 32, reply.end()), c.data);
  }
}

// Damaged and cut copies of every sample: never a read past the datagram (a sanitizer build would
// catch it), and a reply only to what still passes every check.
TEST(PeerResponder, SurvivesDamagedDatagrams) {
  // A fixed seed makes every damaged datagram the same on each run.
  std::mt19937 random(7);
  // All junk kinds are turned on so the junk-building paths also run on damaged input.
  peer::Responder responder = FaultyA(kAllJunk);
  const Bytes originals[] = {samples::Poll(), samples::OpenRequest(), samples::DataPacket(),
                             samples::OpenAck(), samples::PollReplyA()};
  for (const Bytes& original : originals) {
    for (int round = 0; round < 500; ++round) {
      Bytes damaged = original;
      for (int flips = 1 + round % 4; flips > 0; --flips)
        damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
      // Odd rounds also cut the datagram to a random length from empty up to its whole size.
      if (round % 2 == 1) damaged.resize(random() % (damaged.size() + 1));
      const Bytes exact(damaged.begin(), damaged.end());  // no spare capacity to read into
      const peer::DecodedPacket packet = peer::Decode(exact);
      const peer::Response response = responder.Handle(packet, peer::Clock::now());
      // Any reply at all means the packet passed the magic and header checks.
      if (!response.replies.empty()) {
        EXPECT_TRUE(packet.MagicOk());
        EXPECT_EQ(packet.header_sum_ok, true);
      }
      // The journal line must be buildable and serializable for any damaged packet.
      EXPECT_NO_THROW(peer::DatagramLine(0, "x", packet, response).dump());
    }
  }
}

}  // namespace
