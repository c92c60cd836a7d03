// What a device does with the data of a command: one handler per command code. Codes without a
// handler of their own echo the request data.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "peer/device_state.h"
#include "peer/kept_image.h"

namespace peer {

struct CommandReply {
  std::vector<std::uint8_t> data;
  bool unanswered = false;         // no reply at all, to the request or its retries
  bool restart = false;            // the device goes down for its restart time after replying
  std::optional<KeptImage> image;  // firmware the command finished receiving
  std::chrono::milliseconds held{0};  // a late_ms knob: the reply leaves that much later
};

// A reply of these bytes, and a reply of one status byte.
CommandReply DataReply(std::span<const std::uint8_t> data);
CommandReply StatusReply(std::uint8_t status);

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
