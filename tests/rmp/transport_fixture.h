// Integration fixture: the transport open in the host namespace, one device peer in the lan
// namespace per test, and the wire bytes that the peer saw.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "peer_process.h"
#include "rmp/discovery.h"
#include "rmp/rmpadmin.h"

namespace rmptest {

using Bytes = std::vector<std::uint8_t>;
using nlohmann::json;

// The transport's own RMP address: the harness resolves the host name to 198.18.0.1, whose top
// bit is cleared (198 = 0xC6 becomes 0x46).
inline constexpr std::uint32_t kOwnAddress = 0x46120001;

inline std::uint32_t Address(const std::string& dotted) {
  unsigned a, b, c, d;
  if (std::sscanf(dotted.c_str(), "%u.%u.%u.%u", &a, &b, &c, &d) != 4) return 0;
  return (a << 24) | (b << 16) | (c << 8) | d;
}

inline json Device(const std::string& rmp_address, json extra = json::object()) {
  json device = {{"rmp_address", rmp_address}};
  device.update(extra);
  return device;
}

// Sends datagrams to the transport's port from a second socket in the host namespace, as any
// host on the LAN may: a hostile responder of the test's own. Over the loopback each is queued
// at the transport's socket by the time its send returns.
inline void SendToTransport(std::initializer_list<const Bytes*> datagrams) {
  const int s = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(s, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(RMP_PORT);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  for (const Bytes* datagram : datagrams)
    EXPECT_EQ(sendto(s, datagram->data(), datagram->size(), 0, reinterpret_cast<sockaddr*>(&to),
                     sizeof to),
              static_cast<ssize_t>(datagram->size()));
  close(s);
}

inline std::uint32_t Be32(const Bytes& b, std::size_t at) {
  return (std::uint32_t{b.at(at)} << 24) | (std::uint32_t{b.at(at + 1)} << 16) |
         (std::uint32_t{b.at(at + 2)} << 8) | b.at(at + 3);
}

class TransportTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(RMP_OpenCommunication(), 0); }
  void TearDown() override {
    QUOR_ClearScan();
    RMP_CloseCommunication();
    peer_.reset();
  }

  void StartPeer(std::initializer_list<json> devices) { peer_ = StartedPeer(devices); }

  // A peer of one device at 10.0.0.2, scanned for, so that it is device 0 of the list.
  void StartListedDevice(json extra = json::object()) {
    StartPeer({Device("10.0.0.2", std::move(extra))});
    QUOR_ClearScan();
    ASSERT_EQ(QUOR_Scan(), 0);
    ASSERT_EQ(QUOR_GetScannedCount(), 1);
  }

  // A braced list of one would make a json object, not a list: build the list explicitly.
  static std::unique_ptr<testsupport::PeerProcess> StartedPeer(std::initializer_list<json> devices) {
    json list = json::array();
    for (const json& d : devices) list.push_back(d);
    return std::make_unique<testsupport::PeerProcess>(json{{"devices", list}});
  }

  // The datagrams of a kind that the peer received, waiting until at least `count` are there.
  std::vector<Bytes> Seen(const std::string& kind, std::size_t count = 1) {
    peer_->WaitFor(
        [&](const std::vector<json>&) { return peer_->Received(kind).size() >= count; },
        kPatience);
    std::vector<Bytes> out;
    for (const json& line : peer_->Received(kind)) out.push_back(testsupport::PeerProcess::Bytes(line));
    return out;
  }

  // Returns once the peer has journaled everything the transport sent so far: a poll goes out
  // last, and the peer takes the datagrams in the order they came. Its replies are dropped by
  // the next command.
  void Fence() {
    const std::size_t polls = peer_->Received("poll").size();
    ASSERT_EQ(RMP_SendPoll(), 0);
    ASSERT_EQ(Seen("poll", polls + 1).size(), polls + 1);
  }

  // How long a datagram that is sure to come may take to be journaled, however busy the machine.
  static constexpr std::chrono::seconds kPatience{10};

  std::unique_ptr<testsupport::PeerProcess> peer_;
};

}  // namespace rmptest
