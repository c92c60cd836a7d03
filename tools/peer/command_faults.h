// Fault knobs for one command code: its reply replaced by a status byte or given bytes, cut or
// padded to a length, left out or held back, from the n-th request of that code on.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

#include "peer/json_fields.h"

namespace peer {

struct CommandFault {
  enum class Effect {
    reply,     // these bytes instead of the command's reply; the command does not run
    length,    // the command runs; its reply cut or zero-padded to `length`
    no_reply,  // no reply at all; the command does not run
    late,      // the command runs; its reply leaves `late` after the request arrived
  };
  std::uint8_t code = 0;
  std::uint32_t from = 1;  // counted over the device's requests of this code, retries excluded
  Effect effect = Effect::reply;
  std::vector<std::uint8_t> reply;
  std::size_t length = 0;
  std::chrono::milliseconds late{0};
};

// The "commands" object of a device's faults: {"82": {"status": 5, "from": 2}, ...}.
bool ReadCommandFaults(const nlohmann::json& value, std::vector<CommandFault>& faults,
                       ConfigError& error);

// The knob for the `run`-th request of `code`, if one applies.
const CommandFault* FaultFor(const std::vector<CommandFault>& faults, std::uint8_t code,
                             std::uint32_t run);

}  // namespace peer
