// Reading the command content of a device: texts, byte lists, configuration rows and components.
#include "peer/content_fields.h"

#include <algorithm>
#include <array>
#include <string>

namespace peer {
namespace {

using nlohmann::json;

constexpr std::size_t kMaxRadioTypeLength = 99;  // the radio-type reply ends in a NUL within 100
constexpr std::size_t kMaxNameLength = 255;
constexpr std::int64_t kMaxRestartDownMs = 600'000;
constexpr std::int64_t kMaxLogRepeat = 1'000;
constexpr std::size_t kMaxShortReply = 100;  // the reply size of the level and signal requests

// Clears `out` first, so the list replaces any earlier value rather than adding to it. Entries
// beyond max_bytes are refused before any is read.
bool ReadByteList(const json& value, std::size_t max_bytes, std::vector<std::uint8_t>& out,
                  ConfigError& error) {
  if (!value.is_array() || value.size() > max_bytes)
    return Fail(error, "expected a list of at most " + std::to_string(max_bytes) + " bytes");
  out.clear();
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!ReadIntegerAs(value[i], out.emplace_back(), error)) {
      error.UnderIndex(i);
      return false;
    }
  }
  return true;
}

// One template serves the interface, section and key names through a member pointer, each up to
// 255 characters.
template <std::string RowAddress::*Field>
bool ReadRowName(const json& value, ConfigOverride& row, ConfigError& error) {
  return ReadText(value, kMaxNameLength, row.address.*Field, error);
}

bool ReadRowValue(const json& value, ConfigOverride& row, ConfigError& error) {
  return ReadText(value, kMaxLogLength, row.value, error);
}

constexpr std::array<FieldRule<ConfigOverride>, 4> kRowRules = {{
    {"interface", ReadRowName<&RowAddress::interface>},
    {"section", ReadRowName<&RowAddress::section>},
    {"key", ReadRowName<&RowAddress::key>},
    {"value", ReadRowValue},
}};

// Each list item is appended to content.config before it is read. A row counts as whole only when
// its object has four members, as many as the row rules.
bool ReadConfigRows(const json& value, DeviceContent& content, ConfigError& error) {
  if (!value.is_array()) return Fail(error, "expected a list of rows");
  for (std::size_t i = 0; i < value.size(); ++i) {
    ConfigOverride& row = content.config.emplace_back();
    const bool read = ReadFields<ConfigOverride>(value[i], kRowRules, row, error) &&
                      (value[i].size() == kRowRules.size() ||
                       Fail(error, "expected interface, section, key and value"));
    if (!read) {
      error.UnderIndex(i);
      return false;
    }
  }
  return true;
}

bool ReadPassword(const json& value, DeviceContent& content, ConfigError& error) {
  return ReadText(value, kMaxPasswordLength, content.password, error);
}

bool ReadRadioType(const json& value, DeviceContent& content, ConfigError& error) {
  return ReadText(value, kMaxRadioTypeLength, content.radio_type, error);
}

bool ReadRestartDown(const json& value, DeviceContent& content, ConfigError& error) {
  // Unlike a command's late_ms, zero is accepted here, with 600000 ms at most.
  return ReadMilliseconds(value, 0, kMaxRestartDownMs, content.restart_down, error);
}

// The LogKind value indexes content.logs, so each of the three log fields writes its own slot
// through one template instance.
template <LogKind Kind>
bool ReadLog(const json& value, DeviceContent& content, ConfigError& error) {
  return ReadText(value, kMaxLogLength, content.logs[static_cast<std::size_t>(Kind)].text, error);
}

template <LogKind Kind>
bool ReadLogRepeat(const json& value, DeviceContent& content, ConfigError& error) {
  // The repeat count must be between 1 and 1000.
  return ReadIntegerAs(value, content.logs[static_cast<std::size_t>(Kind)].repeat, error, 1,
                       kMaxLogRepeat);
}

// At most 100 bytes, the reply size of this request. The same bound holds for the signal bytes.
bool ReadEncryptionLevel(const json& value, DeviceContent& content, ConfigError& error) {
  return ReadByteList(value, kMaxShortReply, content.encryption_level, error);
}

bool ReadRssi(const json& value, DeviceContent& content, ConfigError& error) {
  return ReadByteList(value, kMaxShortReply, content.rssi, error);
}

// JSON null clears the component; otherwise the array must have exactly as many integers as
// ComponentWords holds, read in place.
bool ReadComponent(const json& value, std::optional<ComponentWords>& out, ConfigError& error) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (!value.is_array() || value.size() != ComponentWords{}.size())
    return Fail(error, "expected null (absent) or 8 integers");
  ComponentWords& words = out.emplace();
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (!ReadIntegerAs(value[i], words[i], error)) {
      error.UnderIndex(i);
      return false;
    }
  }
  return true;
}

bool ReadComponents(const json& value, DeviceContent& content, ConfigError& error) {
  if (!value.is_object()) return Fail(error, "expected an object keyed by selector");
  for (const auto& [key, component] : value.items()) {
    // The key must be the exact decimal text of a selector, so "072" matches nothing even though
    // it is 72 as a number.
    const auto selector = std::ranges::find_if(
        kComponentSelectors, [&key](std::uint8_t s) { return std::to_string(s) == key; });
    if (selector == kComponentSelectors.end()) {
      error.path = key;
      return Fail(error, "expected one of the selectors 72, 84, 96, 108");
    }
    if (!ReadComponent(component, content.components[*selector], error)) {
      error.Under(key);
      return false;
    }
  }
  return true;
}

constexpr std::array<FieldRule<DeviceContent>, 13> kContentRules = {{
    {"password", ReadPassword},
    {"radio_type", ReadRadioType},
    {"config", ReadConfigRows},
    {"restart_down_ms", ReadRestartDown},
    {"event_log", ReadLog<LogKind::event>},
    {"event_log_repeat", ReadLogRepeat<LogKind::event>},
    {"association_log", ReadLog<LogKind::association>},
    {"association_log_repeat", ReadLogRepeat<LogKind::association>},
    {"forwarding_table", ReadLog<LogKind::forwarding>},
    {"forwarding_table_repeat", ReadLogRepeat<LogKind::forwarding>},
    {"encryption_level", ReadEncryptionLevel},
    {"components", ReadComponents},
    {"rssi", ReadRssi},
}};

}  // namespace

// The span points at a namespace-scope constexpr array, so it stays valid for the whole run.
std::span<const FieldRule<DeviceContent>> ContentRules() { return kContentRules; }

}  // namespace peer
