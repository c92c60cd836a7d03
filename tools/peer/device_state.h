// A played device while the peer runs: its configuration and what it keeps between packets.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "peer/clock.h"
#include "peer/config_store.h"
#include "peer/device_config.h"

namespace peer {

// Opened by an accepted open request; the data packets of that command are answered in it. A
// retried data packet (its reply was lost) gets the same reply again, or again none, instead of
// running the command twice.
struct Session {
  std::uint32_t requester = 0;
  std::uint8_t command = 0;
  std::optional<std::vector<std::uint8_t>> answered_request;
  std::optional<std::vector<std::uint8_t>> reply;  // none: the request went unanswered
  // A reply held back by a late_ms knob leaves then; its retries get none before.
  std::optional<Clock::time_point> held_until;
};

struct ComponentUpload {
  ComponentWords component{};
  std::vector<std::uint8_t> image;
  std::uint32_t records = 0;
};

struct QdFlash {
  std::vector<std::uint8_t> image;
  std::uint32_t total = 0;  // of the block checksums
  std::uint32_t blocks = 0;
};

struct FirmwareState {
  std::optional<ComponentUpload> upload;  // announced, not yet finished
  // The record checksums since the update began. An update is a run of components, each
  // finished with the right total; any other announcement begins a new one, as a restart does.
  std::uint32_t update_total = 0;
  bool update_continues = false;
  std::optional<QdFlash> flash;  // erased, not yet finalized
  std::uint32_t records_received = 0;
  std::uint32_t images_kept = 0;
};

struct DeviceState {
  DeviceConfig config;
  std::vector<std::uint8_t> poll_reply;  // built once, readdressed for every poll
  std::optional<Session> session;
  std::mt19937_64 random;  // drives drop_fraction, seeded per device
  // Made from the factory rows when a command first needs it, so that idle devices of a large
  // table cost nothing.
  std::optional<ConfigStore> store;
  bool event_log_cleared = false;
  std::optional<Clock::time_point> down_until;  // restarting until then
  bool silenced = false;                        // silent_after_records was reached
  bool junk_streaming = false;                  // its junk_stream has begun
  std::map<std::uint8_t, std::uint32_t> runs;   // requests run per command code
  FirmwareState firmware;
};

// The device's rows, made on first use.
ConfigStore& Store(DeviceState& device);

}  // namespace peer
