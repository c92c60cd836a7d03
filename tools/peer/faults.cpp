// The "faults" object of a device: one table row per knob.
#include "peer/faults.h"

#include <array>

#include "peer/codec.h"
#include "peer/junk.h"

namespace peer {
namespace {

using nlohmann::json;

// Long enough for any test of a requester's waits, short enough to catch a unit mix-up.
constexpr std::int64_t kMaxDelayMs = 600'000;
// Upper bound for zero_length_on_poll, which may be 0.
constexpr std::int64_t kMaxZeroLengthDatagrams = 1'000;
// The largest UDP payload: a poll reply may be cut to nothing or padded to that.
constexpr std::int64_t kMaxDatagram = 65'507;
// A junk stream's interval runs from 1 ms to 60 s.
constexpr std::int64_t kMaxStreamIntervalMs = 60'000;
// The message for any value that is not a known junk kind name. Its list has to be kept in step
// with JunkKindNamed by hand.
constexpr char kJunkKinds[] =
    "expected one of short_ack, long_ack, wrong_type, wrong_source, zero_length, short_data";

// A value that is not a string gets the same message as an unknown name, not a separate type
// error.
bool ReadJunkKind(const json& value, JunkKind& kind, ConfigError& error) {
  const auto named =
      value.is_string() ? JunkKindNamed(value.get_ref<const std::string&>()) : std::nullopt;
  if (!named) return Fail(error, kJunkKinds);
  kind = *named;
  return true;
}

// Needs exactly two elements, each read as a byte. A failing element is reported under its index.
// [0, 1] sets refuse_open to {0, 1}, while [0] or [0, 1, 2] fails.
bool ReadRefusal(const json& value, Faults& faults, ConfigError& error) {
  if (!value.is_array() || value.size() != 2)
    return Fail(error, "expected two bytes such as [0, 1]");
  std::array<std::uint8_t, 2> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!ReadIntegerAs(value[i], bytes[i], error)) {
      error.UnderIndex(i);
      return false;
    }
  }
  faults.refuse_open = bytes;
  return true;
}

// Kinds are appended to junk_before in list order, so duplicates are kept.
bool ReadJunk(const json& value, Faults& faults, ConfigError& error) {
  if (!value.is_array()) return Fail(error, "expected a list of junk kinds");
  for (std::size_t i = 0; i < value.size(); ++i) {
    if (!ReadJunkKind(value[i], faults.junk_before.emplace_back(), error)) {
      error.UnderIndex(i);
      return false;
    }
  }
  return true;
}

bool ReadStreamKind(const json& value, JunkStream& stream, ConfigError& error) {
  return ReadJunkKind(value, stream.kind, error);
}

bool ReadStreamInterval(const json& value, JunkStream& stream, ConfigError& error) {
  return ReadMilliseconds(value, 1, kMaxStreamIntervalMs, stream.every, error);
}

constexpr std::array<FieldRule<JunkStream>, 2> kStreamRules = {{
    {"kind", ReadStreamKind},
    {"every_ms", ReadStreamInterval},
}};

// ReadFields accepts an object that lacks either key, so both are required here. The stream is
// built in a local and stored only once both checks pass.
bool ReadJunkStream(const json& value, Faults& faults, ConfigError& error) {
  JunkStream stream;
  if (!ReadFields<JunkStream>(value, kStreamRules, stream, error)) return false;
  if (!value.contains("kind") || !value.contains("every_ms"))
    return Fail(error, "expected both kind and every_ms");
  faults.junk_stream = stream;
  return true;
}

// From 0, which cuts the reply to nothing, up to the largest UDP payload.
bool ReadPollReplySize(const json& value, Faults& faults, ConfigError& error) {
  return ReadIntegerAs(value, faults.poll_reply_size.emplace(), error, 0, kMaxDatagram);
}

// One instance per bool member of Faults, so each flag row in the table shares this reader.
template <bool Faults::*Flag>
bool ReadFaultFlag(const json& value, Faults& faults, ConfigError& error) {
  return ReadFlag(value, faults.*Flag, error);
}

bool ReadDropFraction(const json& value, Faults& faults, ConfigError& error) {
  return ReadFraction(value, faults.drop_fraction, error);
}

// Delay from 0 up to kMaxDelayMs (ten minutes).
bool ReadDelay(const json& value, Faults& faults, ConfigError& error) {
  return ReadMilliseconds(value, 0, kMaxDelayMs, faults.delay, error);
}

bool ReadZeroLengthOnPoll(const json& value, Faults& faults, ConfigError& error) {
  return ReadIntegerAs(value, faults.zero_length_on_poll, error, 0, kMaxZeroLengthDatagrams);
}

// Bounded only by the field's own type.
bool ReadDeclaredExtra(const json& value, Faults& faults, ConfigError& error) {
  return ReadIntegerAs(value, faults.data_declared_extra, error);
}

// At most kMaxReplyData bytes; 0 is accepted.
bool ReadDataReplySize(const json& value, Faults& faults, ConfigError& error) {
  return ReadIntegerAs(value, faults.data_reply_size.emplace(), error, 0, kMaxReplyData);
}

bool ReadPerCommand(const json& value, Faults& faults, ConfigError& error) {
  return ReadCommandFaults(value, faults.commands, error);
}

// At least 1, so 0 is rejected; no upper bound beyond the field's type.
bool ReadSilentAfterRecords(const json& value, Faults& faults, ConfigError& error) {
  return ReadIntegerAs(value, faults.silent_after_records.emplace(), error, 1);
}

// The size must equal the number of rows listed, one per accepted key of the "faults" object.
constexpr std::array<FieldRule<Faults>, 15> kFaultRules = {{
    {"silent", ReadFaultFlag<&Faults::silent>},
    {"polls_only", ReadFaultFlag<&Faults::polls_only>},
    {"refuse_open", ReadRefusal},
    {"no_data_reply", ReadFaultFlag<&Faults::no_data_reply>},
    {"drop_fraction", ReadDropFraction},
    {"delay_ms", ReadDelay},
    {"junk_before", ReadJunk},
    {"zero_length_on_poll", ReadZeroLengthOnPoll},
    {"data_declared_extra", ReadDeclaredExtra},
    {"data_reply_size", ReadDataReplySize},
    {"commands", ReadPerCommand},
    {"silent_after_records", ReadSilentAfterRecords},
    {"junk_stream", ReadJunkStream},
    {"poll_reply_size", ReadPollReplySize},
    {"bad_checksums", ReadFaultFlag<&Faults::bad_checksums>},
}};

}  // namespace

// Keys absent from the object leave their fields as they were in faults.
bool ReadFaults(const json& value, Faults& faults, ConfigError& error) {
  return ReadFields<Faults>(value, kFaultRules, faults, error);
}

}  // namespace peer
