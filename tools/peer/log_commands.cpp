// The three logs: the devices file's text, repeated as often as it says (so that a log can be
// longer than a requester's buffer), at most as much as one reply carries. Clearing empties the
// event log for the rest of the run.
#include <algorithm>

#include "peer/codec.h"
#include "peer/command_handlers.h"
#include "peer/statuses.h"

namespace peer {
namespace {

CommandReply LogReply(const DeviceState& device, LogKind kind) {
  const LogText& log = device.config.content->logs[static_cast<std::size_t>(kind)];
  CommandReply reply;
  for (std::uint32_t i = 0; i < log.repeat && reply.data.size() < kMaxReplyData; ++i)
    reply.data.insert(reply.data.end(), log.text.begin(), log.text.end());
  reply.data.resize(std::min(reply.data.size(), kMaxReplyData));
  return reply;
}

}  // namespace

CommandReply ReadEventLog(DeviceState& device, std::span<const std::uint8_t>) {
  return device.event_log_cleared ? CommandReply{} : LogReply(device, LogKind::event);
}

CommandReply ClearEventLog(DeviceState& device, std::span<const std::uint8_t>) {
  device.event_log_cleared = true;
  return StatusReply(status::ok);
}

CommandReply ReadAssociationLog(DeviceState& device, std::span<const std::uint8_t>) {
  return LogReply(device, LogKind::association);
}

CommandReply ReadForwardingTable(DeviceState& device, std::span<const std::uint8_t>) {
  return LogReply(device, LogKind::forwarding);
}

}  // namespace peer
