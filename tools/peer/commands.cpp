// The command table and the echo that answers every code without a handler of its own.
#include "peer/commands.h"

#include <utility>

namespace peer {

CommandReply DataReply(std::span<const std::uint8_t> data) {
  CommandReply reply;
  reply.data.assign(data.begin(), data.end());
  return reply;
}

CommandReply StatusReply(std::uint8_t status) { return DataReply(std::array{status}); }

CommandReply EchoCommand(DeviceState&, std::span<const std::uint8_t> request) {
  return DataReply(request);
}

CommandTable::CommandTable() { handlers_.fill(EchoCommand); }

void CommandTable::Set(std::uint8_t code, CommandHandler handler) {
  handlers_[code] = std::move(handler);
}

CommandReply CommandTable::Run(std::uint8_t code, DeviceState& device,
                               std::span<const std::uint8_t> request) const {
  return handlers_[code](device, request);
}

}  // namespace peer
