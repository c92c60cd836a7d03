// The misbehaviours a played device can be told to show, one knob per field. Every knob is off by
// default; tools/peer/README.md documents each of them.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "peer/command_faults.h"
#include "peer/json_fields.h"

namespace peer {

// Datagrams sent just before an open acknowledgement or a data reply.
enum class JunkKind { short_ack, long_ack, wrong_type, wrong_source, zero_length, short_data };

// A junk datagram sent again and again, as a hostile or noisy host on the LAN would.
struct JunkStream {
  JunkKind kind = JunkKind::short_ack;
  std::chrono::milliseconds every{0};
};

struct Faults {
  // Answers nothing.
  bool silent = false;
  // Answers polls, ignores open requests and data.
  bool polls_only = false;
  // Acknowledges open requests with these extension bytes instead of 1, 0.
  std::optional<std::array<std::uint8_t, 2>> refuse_open;
  // Acknowledges the open request, then never answers the data.
  bool no_data_reply = false;
  // Of the datagrams addressed to the device, polls included.
  double drop_fraction = 0.0;
  // Before every reply; other devices answer meanwhile.
  std::chrono::milliseconds delay{0};
  // Sent in this order before each open acknowledgement and data reply.
  std::vector<JunkKind> junk_before;
  // Empty datagrams sent in place of the poll reply.
  unsigned zero_length_on_poll = 0;
  // Added to the data reply's data-length field.
  std::uint16_t data_declared_extra = 0;
  // The exact number of data bytes in the data reply (the reply cut or zero-padded).
  std::optional<std::size_t> data_reply_size;
  // Per command code: the reply replaced, reshaped or left out.
  std::vector<CommandFault> commands;
  // Answers the first n component records, then nothing at all until the peer stops.
  std::optional<std::uint32_t> silent_after_records;
  // From the first packet the device receives on, to that packet's sender until the peer stops.
  std::optional<JunkStream> junk_stream;
  // The poll reply cut or zero-padded to this many bytes.
  std::optional<std::size_t> poll_reply_size;
  // Every reply of the device's own carries header and data checksums one off.
  bool bad_checksums = false;
};

// Reads the "faults" object of a device.
bool ReadFaults(const nlohmann::json& value, Faults& faults, ConfigError& error);

}  // namespace peer
