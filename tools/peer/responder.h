// What the played devices do with one received packet: which of them answer, with which datagrams
// and after which delay, and the firmware they finished receiving. Pure protocol logic; the server
// owns the socket, the clock and the files.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "peer/clock.h"
#include "peer/codec.h"
#include "peer/commands.h"
#include "peer/device_config.h"
#include "peer/device_state.h"
#include "peer/kept_image.h"

namespace peer {

// Why a packet was answered or not; the journal names it.
enum class Outcome {
  answered,
  refused,     // open request acknowledged with refusing extension bytes
  unanswered,  // a poll that no device answered
  malformed,   // too short for its header and checksum fields
  bad_magic,
  bad_header_sum,
  bad_data_sum,
  no_device,      // no played device has the destination address
  not_a_request,  // neither poll, open request nor data packet
  silent,
  dropped,
  polls_only,
  no_session,  // data packet without an accepted open request of that command from that source
  no_data_reply,
  restarting,  // the device is down after a restart
  held,        // a retry of a request whose reply a late_ms knob still holds back
};

std::string_view OutcomeName(Outcome outcome);

// The datagrams that one device sends, in order, once its delay has passed.
struct Reply {
  std::uint32_t device = 0;
  std::chrono::milliseconds delay{0};
  std::vector<std::vector<std::uint8_t>> datagrams;
  // The command whose reply a late_ms knob held back; the journal tells when it leaves.
  std::optional<std::uint8_t> late_command;
};

// A junk datagram that one device sends to the packet's sender every `every`, until the peer
// stops.
struct JunkStreamStart {
  std::uint32_t device = 0;
  std::vector<std::uint8_t> datagram;
  std::chrono::milliseconds every{0};
};

struct Response {
  Outcome outcome = Outcome::answered;
  std::vector<Reply> replies;
  std::vector<KeptImage> images;
  std::vector<JunkStreamStart> streams;
};

class Responder {
 public:
  // RMP addresses must be unique (the device file reader sees to it).
  Responder(std::vector<DeviceConfig> devices, CommandTable commands, std::uint64_t seed);

  // `now` is when the packet arrived: restarts are timed by it.
  Response Handle(const DecodedPacket& packet, Clock::time_point now);

  std::size_t DeviceCount() const { return devices_.size(); }

 private:
  Response PollEveryone(const FixedHeader& request, Clock::time_point now);
  Response Addressed(DeviceState& device, PacketKind kind, const DecodedPacket& packet,
                     Clock::time_point now);
  Response Open(DeviceState& device, const DecodedPacket& packet);
  Response Data(DeviceState& device, const DecodedPacket& packet, Clock::time_point now);
  struct Answered {
    std::optional<std::vector<std::uint8_t>> data;  // none: no reply
    std::chrono::milliseconds held{0};              // how long a late_ms knob holds it back
    bool retry_held = false;  // a retry while the first reply is still held back
  };
  Answered Answer(DeviceState& device, std::span<const std::uint8_t> request, Clock::time_point now,
                  Response& response);
  // The device's junk_stream, once: from its first packet on.
  void StartJunkStream(DeviceState& device, const FixedHeader& request, Response& response);
  CommandReply Run(DeviceState& device, std::uint8_t code, std::span<const std::uint8_t> request);
  bool Drops(DeviceState& device);

  std::vector<DeviceState> devices_;
  std::unordered_map<std::uint32_t, std::size_t> by_address_;
  CommandTable commands_;
};

}  // namespace peer
