// The large LANs of the scan benchmarks: the peer's devices file for a LAN of generated devices
// that all answer each poll at once, and the peer's own time to send its replies to polls, the
// part of a scan that no reader can beat, printed beside the scans it belongs to.
#pragma once

#include <functional>

#include <nlohmann/json.hpp>

namespace testsupport {
class PeerProcess;
}

namespace bench {

// `devices` devices from RMP address 10.1.0.0 and IP address 10.2.0.0 on, each numbered on.
nlohmann::json GeneratedLan(int devices);

// Runs `scan`, which polls the peer `polls` times, and returns the seconds the peer took to send
// its replies to those polls (waiting up to 5 s for its journal to have them all).
double PeerBurstsDuring(const testsupport::PeerProcess& peer, int polls,
                        const std::function<void()>& scan);

}  // namespace bench
