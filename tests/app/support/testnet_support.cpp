// Devices, transport, port and interruption helpers of the in-process transport tests.
#include "testnet_support.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "discovery.h"

namespace guitest {

nlohmann::json DevicesConfig(const std::vector<DeviceSpec>& devices) {
  nlohmann::json list = nlohmann::json::array();
  for (const DeviceSpec& d : devices) {
    list.push_back({{"rmp_address", d.rmp_address},
                    {"serial", d.serial},
                    {"ip", d.ip},
                    {"mac", d.mac},
                    {"station", d.station}});
  }
  return {{"devices", list}};
}

std::unique_ptr<testsupport::PeerProcess> StartPeer(const std::vector<DeviceSpec>& devices) {
  return std::make_unique<testsupport::PeerProcess>(DevicesConfig(devices));
}

int PollsReceived(const testsupport::PeerProcess& peer) {
  const std::vector<nlohmann::json> polls = peer.Received("poll");
  for (const nlohmann::json& poll : polls) EXPECT_EQ(poll.at("len"), 160) << poll.dump();
  return static_cast<int>(polls.size());
}

OpenTransport::OpenTransport() : ok_(QUOR_OpenCommunication() == QUOR_OK) {}

OpenTransport::~OpenTransport() { QUOR_CloseCommunication(); }

PortHolder::PortHolder() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(20035);
  address.sin_addr.s_addr = htonl(INADDR_ANY);
  if (fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd_);
    fd_ = -1;
  }
}

PortHolder::~PortHolder() {
  if (fd_ >= 0) close(fd_);
}

namespace {
void IgnoreInterrupt(int) {}
}  // namespace

InterruptWait::InterruptWait(std::chrono::milliseconds delay) {
  struct sigaction interrupt {};
  interrupt.sa_handler = IgnoreInterrupt;  // no SA_RESTART: the wait returns EINTR
  sigemptyset(&interrupt.sa_mask);
  sigaction(SIGUSR2, &interrupt, &previous_);
  const pthread_t waiting = pthread_self();
  interrupter_ = std::thread([waiting, delay] {
    std::this_thread::sleep_for(delay);
    pthread_kill(waiting, SIGUSR2);
  });
}

InterruptWait::~InterruptWait() {
  interrupter_.join();
  sigaction(SIGUSR2, &previous_, nullptr);
}

}  // namespace guitest
