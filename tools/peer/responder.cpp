// The devices' side of discovery and of the command exchange, with their fault knobs.
#include "peer/responder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <utility>

#include "peer/device_restart.h"
#include "peer/junk.h"
#include "peer/poll_reply.h"

namespace peer {
namespace {

// Indexed by the numeric value of Outcome, so the order must follow the enum's; the static_assert
// below checks only the count.
constexpr std::array<std::string_view, 16> kOutcomeNames = {
    "answered",       "refused",      "unanswered", "malformed",     "bad_magic",
    "bad_header_sum", "bad_data_sum", "no_device",  "not_a_request", "silent",
    "dropped",        "polls_only",   "no_session", "no_data_reply", "restarting",
    "held"};
static_assert(kOutcomeNames.size() == static_cast<std::size_t>(Outcome::held) + 1);

// The two extension bytes of an accepting open acknowledgement. They are used for accepted opens,
// for the ack that junk is made from, and for junk streams.
constexpr std::uint8_t kAccepted[2] = {1, 0};

// SplitMix64: spreads one seed into unrelated streams, one per device.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

// The poll reply is built once, before the config moves into the state. XORing the seed with the
// mixed address gives each device its own stream, while the same seed replays the same draws per
// device.
DeviceState MakeState(DeviceConfig config, std::uint64_t seed) {
  DeviceState state;
  state.poll_reply = PollReplyPacket(config);
  state.random.seed(Mix(seed ^ Mix(config.rmp_address)));
  state.config = std::move(config);
  return state;
}

// The reply goes back to the request's source, from this device, echoing the request's serial.
ReplyAddressing AddressingFor(const DeviceState& device, const FixedHeader& request) {
  return {
      .requester = request.source, .device = device.config.rmp_address, .serial = request.serial};
}

// What the device itself sends, spoiled as its bad_checksums knob says.
std::vector<std::uint8_t> AsSent(const DeviceState& device, std::vector<std::uint8_t> datagram) {
  if (device.config.faults.bad_checksums) SpoilChecksums(datagram);
  return datagram;
}

// The junk the device is told to send first, then the real reply.
Reply WithJunk(const DeviceState& device, const FixedHeader& request,
               std::vector<std::uint8_t> real) {
  // The real reply is spoiled before the junk is made from it, so with bad_checksums on, the junk
  // derives from the spoiled bytes.
  real = AsSent(device, std::move(real));
  Reply reply{.device = device.config.rmp_address,
              .delay = device.config.faults.delay,
              .datagrams = {},
              .late_command = std::nullopt};
  const std::vector<JunkKind>& junk = device.config.faults.junk_before;
  if (!junk.empty()) {
    const std::vector<std::uint8_t> accepting_ack =
        BuildOpenAck(AddressingFor(device, request), kAccepted[0], kAccepted[1]);
    // One junk datagram per listed kind, in list order, each shaped from the real reply and an
    // accepting ack; the real reply always comes last.
    for (JunkKind kind : junk) reply.datagrams.push_back(MakeJunk(kind, real, accepting_ack));
  }
  reply.datagrams.push_back(std::move(real));
  return reply;
}

Reply PollReplyOf(const DeviceState& device, const FixedHeader& request) {
  const Faults& faults = device.config.faults;
  Reply reply{.device = device.config.rmp_address,
              .delay = faults.delay,
              .datagrams = {},
              .late_command = std::nullopt};
  // This knob replaces the poll reply outright: that many empty datagrams, with no real reply and
  // no checksum spoiling.
  if (faults.zero_length_on_poll > 0) {
    reply.datagrams.assign(faults.zero_length_on_poll, {});
    return reply;
  }
  // The cached packet is copied, readdressed to this poller, spoiled, and only then cut or
  // zero-padded, so the size knob acts on the final bytes.
  std::vector<std::uint8_t> datagram = device.poll_reply;
  Readdress(datagram, request.source, request.serial);
  datagram = AsSent(device, std::move(datagram));
  if (faults.poll_reply_size) datagram.resize(*faults.poll_reply_size, 0);
  reply.datagrams.push_back(std::move(datagram));
  return reply;
}

// An outcome with no replies, images or streams.
Response Ignored(Outcome why) { return {why, {}, {}, {}}; }

// The reply under a per-command knob: the knob's bytes or none at all instead of running the
// command, or the command's own reply cut or padded.
CommandReply Faulted(const CommandFault& fault, const std::function<CommandReply()>& run) {
  // The reply and no_reply effects never run the command, so it has no side effects and produces
  // no image. The late effect runs the command and marks how long to hold its reply. The length
  // effect runs the command, then cuts or zero-pads the reply data to `fault.length`.
  CommandReply reply;
  switch (fault.effect) {
    case CommandFault::Effect::reply:
      return DataReply(fault.reply);
    case CommandFault::Effect::no_reply:
      reply.unanswered = true;
      return reply;
    case CommandFault::Effect::late:
      reply = run();
      reply.held = fault.late;
      return reply;
    case CommandFault::Effect::length:
      reply = run();
      break;
  }
  reply.data.resize(fault.length, 0);
  return reply;
}

}  // namespace

std::string_view OutcomeName(Outcome outcome) {
  return kOutcomeNames[static_cast<std::size_t>(outcome)];
}

// Each address maps to its device's index in `devices_`. emplace keeps the first index for a
// repeated address, which is why the addresses must be unique.
Responder::Responder(std::vector<DeviceConfig> devices, CommandTable commands, std::uint64_t seed)
    : commands_(std::move(commands)) {
  devices_.reserve(devices.size());
  by_address_.reserve(devices.size());
  for (DeviceConfig& config : devices) {
    by_address_.emplace(config.rmp_address, devices_.size());
    devices_.push_back(MakeState(std::move(config), seed));
  }
}

// Checks run in this order: a header and header-sum result must exist, then the magic, then the
// header sum. Types with a data checksum must then have a data-sum result, and a result of false
// is rejected.
Response Responder::Handle(const DecodedPacket& packet, Clock::time_point now) {
  if (!packet.header || !packet.header_sum_ok) return Ignored(Outcome::malformed);
  if (!packet.MagicOk()) return Ignored(Outcome::bad_magic);
  if (!*packet.header_sum_ok) return Ignored(Outcome::bad_header_sum);
  const FixedHeader& header = *packet.header;
  if (HasDataChecksum(header.type) && !packet.data_sum_ok) return Ignored(Outcome::malformed);
  if (packet.data_sum_ok == false) return Ignored(Outcome::bad_data_sum);

  const PacketKind kind = Classify(packet);
  if (kind == PacketKind::other) return Ignored(Outcome::not_a_request);
  // Only a poll sent to kEveryone reaches every device; everything else needs a device at its
  // destination address.
  if (kind == PacketKind::poll && header.destination == kEveryone) return PollEveryone(header, now);
  const auto found = by_address_.find(header.destination);
  if (found == by_address_.end()) return Ignored(Outcome::no_device);
  DeviceState& device = devices_[found->second];
  Response response = Addressed(device, kind, packet, now);
  // The junk stream starts even when the device ignored this packet (silent, down or dropped).
  StartJunkStream(device, header, response);
  return response;
}

void Responder::StartJunkStream(DeviceState& device, const FixedHeader& request,
                                Response& response) {
  const std::optional<JunkStream>& stream = device.config.faults.junk_stream;
  // `junk_streaming` stays set, so each device starts its stream at most once for the Responder's
  // life.
  if (!stream || device.junk_streaming) return;
  device.junk_streaming = true;
  // The ack-shaped kinds reshape the device's accepting acknowledgement, and so do the others.
  const std::vector<std::uint8_t> ack =
      BuildOpenAck(AddressingFor(device, request), kAccepted[0], kAccepted[1]);
  // The same ack serves as both sources, so every stream kind is shaped from the accepting
  // acknowledgement.
  response.streams.push_back(
      {device.config.rmp_address, MakeJunk(stream->kind, ack, ack), stream->every});
}

bool Responder::Drops(DeviceState& device) {
  const double fraction = device.config.faults.drop_fraction;
  // No random number is drawn when the fraction is zero, so devices without this knob never
  // advance their stream. generate_canonical returns a value in [0, 1), so a fraction of 0.25
  // drops about a quarter of packets and 1 drops all of them.
  return fraction > 0 && std::generate_canonical<double, 53>(device.random) < fraction;
}

Response Responder::PollEveryone(const FixedHeader& request, Clock::time_point now) {
  Response response;
  response.replies.reserve(devices_.size());
  for (DeviceState& device : devices_) {
    StartJunkStream(device, request, response);
    // Short-circuiting means a drop is drawn only for devices that are neither silent nor down.
    if (!device.config.faults.silent && !device.silenced && IsUp(device, now) && !Drops(device))
      response.replies.push_back(PollReplyOf(device, request));
  }
  // A broadcast poll that no device answers is reported as unanswered.
  response.outcome = response.replies.empty() ? Outcome::unanswered : Outcome::answered;
  return response;
}

Response Responder::Addressed(DeviceState& device, PacketKind kind, const DecodedPacket& packet,
                              Clock::time_point now) {
  const Faults& faults = device.config.faults;
  // Silence and restarts are checked before the drop draw, so those devices consume no random
  // numbers.
  if (faults.silent || device.silenced) return Ignored(Outcome::silent);
  if (!IsUp(device, now)) return Ignored(Outcome::restarting);
  if (Drops(device)) return Ignored(Outcome::dropped);
  if (kind == PacketKind::poll)
    return {Outcome::answered, {PollReplyOf(device, *packet.header)}, {}, {}};
  // Polls are still answered above; polls_only refuses only opens and data packets.
  if (faults.polls_only) return Ignored(Outcome::polls_only);
  return kind == PacketKind::open ? Open(device, packet) : Data(device, packet, now);
}

Response Responder::Open(DeviceState& device, const DecodedPacket& packet) {
  const FixedHeader& request = *packet.header;
  if (packet.extension.empty())
    return Ignored(Outcome::malformed);  // the command code is its first byte
  const auto& refusal = device.config.faults.refuse_open;
  // Every open clears the old session. A refused open leaves none, so that requester's data
  // packets then get no_session.
  device.session.reset();
  if (!refusal)
    device.session = Session{.requester = request.source,
                             .command = packet.extension[0],
                             .answered_request = {},
                             .reply = {},
                             .held_until = {}};
  const std::array<std::uint8_t, 2> answer =
      refusal.value_or(std::array<std::uint8_t, 2>{kAccepted[0], kAccepted[1]});
  return {refusal ? Outcome::refused : Outcome::answered,
          {WithJunk(device, request,
                    BuildOpenAck(AddressingFor(device, request), answer[0], answer[1]))},
          {},
          {}};
}

CommandReply Responder::Run(DeviceState& device, std::uint8_t code,
                            std::span<const std::uint8_t> request) {
  // Runs are counted per device and per code, starting at 1, and counted even when a fault
  // replaces the command. FaultFor is given this count, so it can pick particular runs.
  const std::uint32_t run = ++device.runs[code];
  const auto command = [&] { return commands_.Run(code, device, request); };
  const CommandFault* fault = FaultFor(device.config.faults.commands, code, run);
  return fault ? Faulted(*fault, command) : command();
}

Responder::Answered Responder::Answer(DeviceState& device, std::span<const std::uint8_t> request,
                                     Clock::time_point now, Response& response) {
  const Session& session = *device.session;
  // A retry with the same bytes reuses the stored reply without running the command again. While a
  // late reply is still held, the retry gets nothing and is flagged `retry_held`; after that, the
  // stored reply goes out with no extra hold.
  if (session.answered_request && std::ranges::equal(*session.answered_request, request)) {
    if (session.held_until && now < *session.held_until) return {std::nullopt, {}, true};
    return {session.reply, {}, false};
  }
  CommandReply reply = Run(device, session.command, request);
  // A finished firmware image is handed to the caller through the response.
  if (reply.image) response.images.push_back(std::move(*reply.image));
  std::optional<std::vector<std::uint8_t>> data;
  if (!reply.unanswered) data = std::move(reply.data);
  // After a restart nothing is stored for retries, but the data from this run is still returned
  // and sent.
  if (reply.restart) {
    GoDown(device, now);  // which ends the session: a retry finds the device down
  } else {
    device.session->answered_request.emplace(request.begin(), request.end());
    device.session->reply = data;
    device.session->held_until.reset();
    // Example: a hold of 500 ms set at time t means retries before t + 500 ms are held.
    if (reply.held.count() > 0) device.session->held_until = now + reply.held;
  }
  return {std::move(data), reply.held, false};
}

Response Responder::Data(DeviceState& device, const DecodedPacket& packet, Clock::time_point now) {
  const FixedHeader& request = *packet.header;
  // The data packet must come from the source that opened the session, and its type must equal the
  // command code taken at the open.
  if (!device.session || device.session->requester != request.source ||
      device.session->command != request.type)
    return Ignored(Outcome::no_session);
  const Faults& faults = device.config.faults;
  if (faults.no_data_reply) return Ignored(Outcome::no_data_reply);

  Response response;
  Answered answered = Answer(device, packet.data, now, response);
  std::optional<std::vector<std::uint8_t>>& data = answered.data;
  if (!data) {
    response.outcome = answered.retry_held ? Outcome::held : Outcome::no_data_reply;
    return response;
  }
  if (faults.data_reply_size) data->resize(*faults.data_reply_size, 0);
  // The declared length may differ from the real one: 10 bytes with an extra of 5 declares 15, and
  // 65530 with an extra of 10 is capped at 65535.
  const std::size_t declared =
      std::min<std::size_t>(data->size() + faults.data_declared_extra, 0xFFFF);
  Reply reply = WithJunk(
      device, request,
      BuildDataReply(AddressingFor(device, request), *data, static_cast<std::uint16_t>(declared)));
  // The hold adds to the device's own delay, and `late_command` tells the journal to note when the
  // reply leaves.
  if (answered.held.count() > 0) {
    reply.delay += answered.held;
    reply.late_command = request.type;
  }
  response.replies.push_back(std::move(reply));
  return response;
}

}  // namespace peer
