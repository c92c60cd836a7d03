// The devices' side of discovery and of the command exchange, with their fault knobs.
#include "peer/responder.h"

#include <algorithm>
#include <array>
#include <random>
#include <utility>

#include "peer/junk.h"
#include "peer/poll_reply.h"

namespace peer {
namespace {

constexpr std::array<std::string_view, 14> kOutcomeNames = {
    "answered",       "refused",      "unanswered", "malformed",     "bad_magic",
    "bad_header_sum", "bad_data_sum", "no_device",  "not_a_request", "silent",
    "dropped",        "polls_only",   "no_session", "no_data_reply"};
static_assert(kOutcomeNames.size() == static_cast<std::size_t>(Outcome::no_data_reply) + 1);

constexpr std::uint8_t kAccepted[2] = {1, 0};

// SplitMix64: spreads one seed into unrelated streams, one per device.
std::uint64_t Mix(std::uint64_t x) {
  x += 0x9E3779B97F4A7C15ull;
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

DeviceState MakeState(DeviceConfig config, std::uint64_t seed) {
  DeviceState state;
  state.poll_reply = BuildPollReply({.device = config.rmp_address}, PollReplyData(config));
  state.random.seed(Mix(seed ^ Mix(config.rmp_address)));
  state.config = std::move(config);
  return state;
}

ReplyAddressing AddressingFor(const DeviceState& device, const FixedHeader& request) {
  return {
      .requester = request.source, .device = device.config.rmp_address, .serial = request.serial};
}

// The junk the device is told to send first, then the real reply.
Reply WithJunk(const DeviceState& device, const FixedHeader& request,
               std::vector<std::uint8_t> real) {
  Reply reply{
      .device = device.config.rmp_address, .delay = device.config.faults.delay, .datagrams = {}};
  const std::vector<JunkKind>& junk = device.config.faults.junk_before;
  if (!junk.empty()) {
    const std::vector<std::uint8_t> accepting_ack =
        BuildOpenAck(AddressingFor(device, request), kAccepted[0], kAccepted[1]);
    for (JunkKind kind : junk) reply.datagrams.push_back(MakeJunk(kind, real, accepting_ack));
  }
  reply.datagrams.push_back(std::move(real));
  return reply;
}

Reply PollReplyOf(const DeviceState& device, const FixedHeader& request) {
  const Faults& faults = device.config.faults;
  Reply reply{.device = device.config.rmp_address, .delay = faults.delay, .datagrams = {}};
  if (faults.zero_length_on_poll > 0) {
    reply.datagrams.assign(faults.zero_length_on_poll, {});
    return reply;
  }
  std::vector<std::uint8_t> datagram = device.poll_reply;
  Readdress(datagram, request.source, request.serial);
  reply.datagrams.push_back(std::move(datagram));
  return reply;
}

Response Ignored(Outcome why) { return {why, {}}; }

}  // namespace

std::string_view OutcomeName(Outcome outcome) {
  return kOutcomeNames[static_cast<std::size_t>(outcome)];
}

Responder::Responder(std::vector<DeviceConfig> devices, CommandTable commands, std::uint64_t seed)
    : commands_(std::move(commands)) {
  devices_.reserve(devices.size());
  by_address_.reserve(devices.size());
  for (DeviceConfig& config : devices) {
    by_address_.emplace(config.rmp_address, devices_.size());
    devices_.push_back(MakeState(std::move(config), seed));
  }
}

Response Responder::Handle(const DecodedPacket& packet) {
  if (!packet.header || !packet.header_sum_ok) return Ignored(Outcome::malformed);
  if (!packet.MagicOk()) return Ignored(Outcome::bad_magic);
  if (!*packet.header_sum_ok) return Ignored(Outcome::bad_header_sum);
  const FixedHeader& header = *packet.header;
  if (HasDataChecksum(header.type) && !packet.data_sum_ok) return Ignored(Outcome::malformed);
  if (packet.data_sum_ok == false) return Ignored(Outcome::bad_data_sum);

  const PacketKind kind = Classify(packet);
  if (kind == PacketKind::other) return Ignored(Outcome::not_a_request);
  if (kind == PacketKind::poll && header.destination == kEveryone) return PollEveryone(header);
  const auto found = by_address_.find(header.destination);
  if (found == by_address_.end()) return Ignored(Outcome::no_device);
  return Addressed(devices_[found->second], kind, packet);
}

bool Responder::Drops(DeviceState& device) {
  const double fraction = device.config.faults.drop_fraction;
  return fraction > 0 && std::generate_canonical<double, 53>(device.random) < fraction;
}

Response Responder::PollEveryone(const FixedHeader& request) {
  Response response;
  response.replies.reserve(devices_.size());
  for (DeviceState& device : devices_)
    if (!device.config.faults.silent && !Drops(device))
      response.replies.push_back(PollReplyOf(device, request));
  response.outcome = response.replies.empty() ? Outcome::unanswered : Outcome::answered;
  return response;
}

Response Responder::Addressed(DeviceState& device, PacketKind kind, const DecodedPacket& packet) {
  const Faults& faults = device.config.faults;
  if (faults.silent) return Ignored(Outcome::silent);
  if (Drops(device)) return Ignored(Outcome::dropped);
  if (kind == PacketKind::poll) return {Outcome::answered, {PollReplyOf(device, *packet.header)}};
  if (faults.polls_only) return Ignored(Outcome::polls_only);
  return kind == PacketKind::open ? Open(device, packet) : Data(device, packet);
}

Response Responder::Open(DeviceState& device, const DecodedPacket& packet) {
  const FixedHeader& request = *packet.header;
  if (packet.extension.empty())
    return Ignored(Outcome::malformed);  // the command code is its first byte
  const auto& refusal = device.config.faults.refuse_open;
  device.session.reset();
  if (!refusal)
    device.session = Session{.requester = request.source,
                             .command = packet.extension[0],
                             .answered_request = {},
                             .reply = {}};
  const std::array<std::uint8_t, 2> answer =
      refusal.value_or(std::array<std::uint8_t, 2>{kAccepted[0], kAccepted[1]});
  return {refusal ? Outcome::refused : Outcome::answered,
          {WithJunk(device, request,
                    BuildOpenAck(AddressingFor(device, request), answer[0], answer[1]))}};
}

std::vector<std::uint8_t> Responder::Answer(DeviceState& device,
                                            std::span<const std::uint8_t> request) {
  const Session& session = *device.session;
  if (session.answered_request && std::ranges::equal(*session.answered_request, request))
    return session.reply;
  std::vector<std::uint8_t> reply = commands_.Run(session.command, device, request).data;
  if (device.session) {  // a handler may end the session (a restart, say)
    device.session->answered_request.emplace(request.begin(), request.end());
    device.session->reply = reply;
  }
  return reply;
}

Response Responder::Data(DeviceState& device, const DecodedPacket& packet) {
  const FixedHeader& request = *packet.header;
  if (!device.session || device.session->requester != request.source ||
      device.session->command != request.type)
    return Ignored(Outcome::no_session);
  const Faults& faults = device.config.faults;
  if (faults.no_data_reply) return Ignored(Outcome::no_data_reply);

  std::vector<std::uint8_t> data = Answer(device, packet.data);
  if (faults.data_reply_size) data.resize(*faults.data_reply_size, 0);
  const std::size_t declared =
      std::min<std::size_t>(data.size() + faults.data_declared_extra, 0xFFFF);
  return {Outcome::answered,
          {WithJunk(device, request,
                    BuildDataReply(AddressingFor(device, request), data,
                                   static_cast<std::uint16_t>(declared)))}};
}

}  // namespace peer
