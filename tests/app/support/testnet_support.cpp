// Devices, transport and port helpers of the in-process transport tests.
#include "testnet_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "rmp/discovery.h"

namespace guitest {

nlohmann::json DevicesConfig(const std::vector<PeerDevice>& devices) {
  nlohmann::json list = nlohmann::json::array();
  for (const PeerDevice& d : devices) {
    // One object per device with five string keys; no devices gives {"devices": []}.
    list.push_back({{"rmp_address", d.rmp_address},
                    {"serial", d.serial},
                    {"ip", d.ip},
                    {"mac", d.mac},
                    {"station", d.station}});
  }
  return {{"devices", list}};
}

std::unique_ptr<testsupport::PeerProcess> StartPeer(const std::vector<PeerDevice>& devices) {
  return std::make_unique<testsupport::PeerProcess>(DevicesConfig(devices));
}

int PollsReceived(const testsupport::PeerProcess& peer) {
  const std::vector<nlohmann::json> polls = peer.Received("poll");
  // A poll of another length is a failed expectation, yet it is still counted.
  for (const nlohmann::json& poll : polls) EXPECT_EQ(poll.at("len"), 160) << poll.dump();
  return static_cast<int>(polls.size());
}

// ok() is true only when opening answered QUOR_OK; the destructor closes regardless.
OpenTransport::OpenTransport() : ok_(QUOR_OpenCommunication() == QUOR_OK) {}

OpenTransport::~OpenTransport() { QUOR_CloseCommunication(); }

// SOCK_CLOEXEC keeps spawned helpers from inheriting the socket.
PortHolder::PortHolder() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(20035);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  // Binding to INADDR_ANY conflicts with any holder of the port; a failed socket or bind leaves
  // fd_ at -1, so bound() is false.
  if (fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

PortHolder::~PortHolder() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace guitest
