// What the in-process tests that open the transport share: device descriptions for the peer, the
// transport held open and port 20035 held by someone else.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "peer_process.h"

namespace guitest {

// What ends a test whose devices or list window could not be set up: the test fails with this
// reason, where a failed assertion in a helper would only leave the helper and let the test go on
// without them.
struct SetUpFailed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PeerDevice {
  std::string rmp_address;
  std::string serial;
  std::string ip;
  std::string mac;
  std::string station;
};

// The peer's devices file for these devices.
nlohmann::json DevicesConfig(const std::vector<PeerDevice>& devices);
// A peer playing these devices.
std::unique_ptr<testsupport::PeerProcess> StartPeer(const std::vector<PeerDevice>& devices);
// How many polls the peer has received, each checked to be the 160-byte poll.
int PollsReceived(const testsupport::PeerProcess& peer);

// The device API's transport, open for the object's life, as start-up leaves it.
class OpenTransport {
 public:
  OpenTransport();
  ~OpenTransport();
  bool ok() const { return ok_; }

 private:
  bool ok_;
};

// UDP port 20035 bound in this namespace, so that the transport cannot have it. Also tells
// whether the port was free: bound() is false while anyone else holds it.
class PortHolder {
 public:
  PortHolder();
  ~PortHolder();
  bool bound() const { return fd_ >= 0; }

 private:
  int fd_;
};

}  // namespace guitest
