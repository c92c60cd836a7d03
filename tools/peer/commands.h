// What a device does with the data of a command: one handler per command code. Codes without a
// handler of their own echo the request data.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "peer/device_state.h"

namespace peer {

struct CommandReply {
  std::vector<std::uint8_t> data;
};

using CommandHandler =
    std::function<CommandReply(DeviceState& device, std::span<const std::uint8_t> request)>;

CommandReply EchoCommand(DeviceState& device, std::span<const std::uint8_t> request);

class CommandTable {
 public:
  CommandTable();  // every code echoes

  void Set(std::uint8_t code, CommandHandler handler);
  CommandReply Run(std::uint8_t code, DeviceState& device,
                   std::span<const std::uint8_t> request) const;

 private:
  std::array<CommandHandler, 256> handlers_;
};

}  // namespace peer
