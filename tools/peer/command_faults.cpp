// Reading the per-command knobs: each names exactly one effect, and optionally where it starts.
#include "peer/command_faults.h"

#include <array>
#include <charconv>
#include <optional>
#include <string>

#include "peer/codec.h"

namespace peer {
namespace {

using nlohmann::json;

// What one knob object says, before it is checked to name exactly one effect.
struct Knob {
  // The effects counter stays apart from the fault because "status" and "reply" both set
  // Effect::reply. Counting each effect knob read lets ReadCommandFaults refuse an object that
  // names two of them.
  CommandFault fault;
  int effects = 0;
};

bool ReadStatus(const json& value, Knob& knob, ConfigError& error) {
  std::uint8_t status = 0;
  if (!ReadIntegerAs(value, status, error)) return false;
  knob.fault.effect = CommandFault::Effect::reply;
  knob.fault.reply = {status};
  ++knob.effects;
  return true;
}

bool ReadReply(const json& value, Knob& knob, ConfigError& error) {
  // The list may hold at most kMaxReplyData entries, as many bytes as one data reply can carry.
  // Each entry is read into a byte.
  if (!value.is_array() || value.size() > kMaxReplyData)
    return Fail(error, "expected a list of bytes");
  knob.fault.effect = CommandFault::Effect::reply;
  knob.fault.reply.clear();
  for (std::size_t i = 0; i < value.size(); ++i) {
    // Each entry is appended first and then read in place, so the list grows one byte per accepted
    // entry.
    if (!ReadIntegerAs(value[i], knob.fault.reply.emplace_back(), error)) {
      error.UnderIndex(i);
      return false;
    }
  }
  ++knob.effects;
  return true;
}

bool ReadLength(const json& value, Knob& knob, ConfigError& error) {
  // The effect is counted before its value is read. A failed read makes ReadCommandFaults refuse
  // the whole command anyway, so the count matters only when the read succeeds.
  knob.fault.effect = CommandFault::Effect::length;
  ++knob.effects;
  return ReadIntegerAs(value, knob.fault.length, error, 0, kMaxReplyData);
}

bool ReadNoReply(const json& value, Knob& knob, ConfigError& error) {
  bool set = false;
  if (!ReadFlag(value, set, error)) return false;
  // An explicit false is refused rather than ignored, so a present "no_reply" knob always means an
  // effect.
  if (!set) return Fail(error, "leave the knob out instead of false");
  knob.fault.effect = CommandFault::Effect::no_reply;
  ++knob.effects;
  return true;
}

// As long as the longest delay of a whole device.
constexpr std::int64_t kMaxLateMs = 600'000;

bool ReadLate(const json& value, Knob& knob, ConfigError& error) {
  knob.fault.effect = CommandFault::Effect::late;
  ++knob.effects;
  // Zero is refused, so "late_ms" always delays, by 1 to 600000 ms.
  return ReadMilliseconds(value, 1, kMaxLateMs, knob.fault.late, error);
}

bool ReadFrom(const json& value, Knob& knob, ConfigError& error) {
  // "from" is no effect and does not touch the counter, so an object holding only "from" fails the
  // exactly-one check.
  return ReadIntegerAs(value, knob.fault.from, error, 1);
}

constexpr std::array<FieldRule<Knob>, 6> kKnobRules = {{
    {"status", ReadStatus},
    {"reply", ReadReply},
    {"length", ReadLength},
    {"no_reply", ReadNoReply},
    {"late_ms", ReadLate},
    {"from", ReadFrom},
}};

std::optional<std::uint8_t> CommandCode(const std::string& key) {
  std::uint8_t code = 0;
  // The whole key must parse as a decimal byte. "82" gives 82, "08" gives 8, while "256" (out of
  // range), "-1", " 82", "82x" and an empty key are all refused.
  const auto [end, failure] = std::from_chars(key.data(), key.data() + key.size(), code);
  if (failure != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return code;
}

}  // namespace

bool ReadCommandFaults(const json& value, std::vector<CommandFault>& faults, ConfigError& error) {
  if (!value.is_object()) return Fail(error, "expected an object keyed by command code");
  for (const auto& [key, knob_value] : value.items()) {
    const std::optional<std::uint8_t> code = CommandCode(key);
    if (!code) {
      error.path = key;
      return Fail(error, "expected a command code from 0 to 255");
    }
    Knob knob;
    knob.fault.code = *code;
    // ReadFields runs first, so a field error is reported before the count is checked. The check
    // accepts only exactly one effect, not zero or two.
    const bool read = ReadFields<Knob>(knob_value, kKnobRules, knob, error) &&
                      (knob.effects == 1 ||
                       Fail(error,
                            "expected exactly one of status, reply, length, no_reply and late_ms"));
    if (!read) {
      error.Under(key);
      return false;
    }
    faults.push_back(std::move(knob.fault));
  }
  return true;
}

const CommandFault* FaultFor(const std::vector<CommandFault>& faults, std::uint8_t code,
                             std::uint32_t run) {
  for (const CommandFault& fault : faults)
    if (fault.code == code && run >= fault.from) return &fault;
  return nullptr;
}

}  // namespace peer
