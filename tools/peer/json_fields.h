// Reading JSON objects through tables of named fields, with errors that name the path of the
// offending value ("devices[2].faults.delay_ms: ..."). No exceptions: every reader returns a bool.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace peer {

struct ConfigError {
  std::string path;  // empty at the top level
  std::string message;

  std::string Text() const;
  // Called on the way out of a nested value, so the path grows from the inside outwards.
  void Under(std::string_view field);
  void UnderIndex(std::size_t index);
};

bool Fail(ConfigError& error, std::string message);

// One accepted key of an object and how its value is read into the target.
template <class Target>
struct FieldRule {
  std::string_view name;
  bool (*read)(const nlohmann::json& value, Target& target, ConfigError& error);
};

// Reads every key of `object` through its rule; a key without a rule is an error (a misspelt
// knob must not pass silently).
template <class Target>
bool ReadFields(const nlohmann::json& object, std::span<const FieldRule<Target>> rules,
                Target& target, ConfigError& error) {
  if (!object.is_object()) return Fail(error, "expected an object");
  for (const auto& [key, value] : object.items()) {
    const FieldRule<Target>* rule = nullptr;
    for (const FieldRule<Target>& candidate : rules)
      if (candidate.name == key) rule = &candidate;
    if (rule == nullptr) {
      error.path = key;
      return Fail(error, "unknown field");
    }
    if (!rule->read(value, target, error)) {
      error.Under(key);
      return false;
    }
  }
  return true;
}

bool ReadFlag(const nlohmann::json& value, bool& out, ConfigError& error);
bool ReadInteger(const nlohmann::json& value, std::int64_t low, std::int64_t high,
                 std::int64_t& out, ConfigError& error);
bool ReadFraction(const nlohmann::json& value, double& out, ConfigError& error);  // 0 to 1
// A whole number of milliseconds from `low` to `high`.
bool ReadMilliseconds(const nlohmann::json& value, std::int64_t low, std::int64_t high,
                      std::chrono::milliseconds& out, ConfigError& error);
// A string of at most `max_bytes` bytes without NUL characters.
bool ReadText(const nlohmann::json& value, std::size_t max_bytes, std::string& out,
              ConfigError& error);
// "a.b.c.d" into a 32-bit number, first byte most significant.
bool ReadDottedQuad(const nlohmann::json& value, std::uint32_t& out, ConfigError& error);
std::string DottedQuad(std::uint32_t address);
std::optional<std::uint32_t> ParseDottedQuad(const std::string& text);

// The widest range of Int that a signed 64-bit reading can hold.
template <class Int>
constexpr std::int64_t kIntegerHigh =
    static_cast<std::uint64_t>(std::numeric_limits<Int>::max()) >
            static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
        ? std::numeric_limits<std::int64_t>::max()
        : static_cast<std::int64_t>(std::numeric_limits<Int>::max());

template <class Int>
bool ReadIntegerAs(const nlohmann::json& value, Int& out, ConfigError& error,
                   std::int64_t low = std::numeric_limits<Int>::min(),
                   std::int64_t high = kIntegerHigh<Int>) {
  std::int64_t wide = 0;
  if (!ReadInteger(value, low, high, wide, error)) return false;
  out = static_cast<Int>(wide);
  return true;
}

}  // namespace peer
