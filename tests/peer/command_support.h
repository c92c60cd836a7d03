// For the tests of the command set: a requester that runs one command against a responder (the
// open request, then the data packet) and reads the reply's data out of the datagram by its fixed
// offsets.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "peer/device_commands.h"
#include "peer/devices.h"
#include "peer/responder.h"
#include "request_builder.h"
#include "request_texts.h"
#include "wire_samples.h"

namespace commandtest {

using samples::Bytes;

inline peer::Responder Responder(std::initializer_list<nlohmann::json> devices) {
  nlohmann::json list = nlohmann::json::array();
  for (const nlohmann::json& device : devices) list.push_back(device);
  std::vector<peer::DeviceConfig> configs;
  peer::ConfigError error;
  EXPECT_TRUE(peer::ReadDeviceTable({{"devices", list}}, configs, error)) << error.Text();
  return peer::Responder(std::move(configs), peer::DeviceCommands(), 1);
}

class Requester {
 public:
  explicit Requester(peer::Responder& responder, std::uint32_t device = samples::kDeviceA)
      : responder_(responder), device_(device) {}

  // The reply data; none when the device answered the open request or the data with nothing.
  std::optional<Bytes> Command(std::uint8_t code, const Bytes& data,
                               peer::Clock::time_point now = {}) {
    const peer::Response ack =
        responder_.Handle(peer::Decode(samples::OpenRequestTo(device_, code, ++serial_)), now);
    if (ack.replies.empty()) return std::nullopt;
    return Data(code, data, now);
  }

  // The data packet alone, in the session the last Command opened (a retry, say).
  std::optional<Bytes> Data(std::uint8_t code, const Bytes& data,
                            peer::Clock::time_point now = {}) {
    last_ =
        responder_.Handle(peer::Decode(samples::DataPacketTo(device_, code, ++serial_, data)), now);
    if (last_.replies.empty()) return std::nullopt;
    const Bytes& datagram = last_.replies.back().datagrams.back();
    const std::size_t length = static_cast<std::size_t>(datagram.at(24) << 8 | datagram.at(25));
    EXPECT_EQ(datagram.size(), 32 + length);
    return Bytes(datagram.begin() + 32, datagram.end());
  }

  // The status byte of a one-byte reply (-1 for any other reply).
  int Status(std::uint8_t code, const Bytes& data, peer::Clock::time_point now = {}) {
    const std::optional<Bytes> reply = Command(code, data, now);
    return reply && reply->size() == 1 ? (*reply)[0] : -1;
  }

  // The response to the last data packet: its outcome and kept images.
  const peer::Response& last() const { return last_; }

 private:
  peer::Responder& responder_;
  std::uint32_t device_;
  std::uint32_t serial_ = 100;
  peer::Response last_;
};

}  // namespace commandtest
